#include "BrowserDecimalSymbol.h"

#include "calc/Cp1251.h"
#include "calc/DecimalSeparator.h"

#include <string>

namespace web {

char UseBrowserDecimalSymbol(std::string_view utf8Symbol)
{
    const std::string cp1251 = calc::Utf8ToCp1251(utf8Symbol);
    const bool lackedBy1251 = cp1251 == "?" && utf8Symbol != "?";
    calc::SetDecimalSeparator(lackedBy1251 ? '.' : calc::DecimalSeparatorFromSymbol(cp1251.c_str()));
    return calc::DecimalSeparator();
}

}  // namespace web
