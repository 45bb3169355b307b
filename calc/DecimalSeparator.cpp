#include "DecimalSeparator.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace calc {

namespace {
char separatorInForce = '.';
}

char DecimalSeparator() { return separatorInForce; }

void SetDecimalSeparator(char separator) { separatorInForce = separator; }

char DecimalSeparatorFromSymbol(const char* symbol)
{
    if (symbol == nullptr || std::strlen(symbol) != 1)
        return '.';
    return symbol[0];
}

void ReadDecimalSeparatorFromLocale()
{
    // "" asks for the locale the environment names, by the usual precedence.
    locale_t userLocale = newlocale(LC_NUMERIC_MASK, "", locale_t(0));
    if (userLocale == locale_t(0)) {
        separatorInForce = '.';
        return;
    }
    separatorInForce = DecimalSeparatorFromSymbol(nl_langinfo_l(RADIXCHAR, userLocale));
    freelocale(userLocale);
}

}  // namespace calc
