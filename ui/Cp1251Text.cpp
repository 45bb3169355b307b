#include "Cp1251Text.h"

#include "calc/Cp1251.h"

namespace ui {

std::string ToCp1251(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return calc::Utf8ToCp1251(std::string_view(utf8.constData(), utf8.size()));
}

QString FromCp1251(const std::string& cp1251)
{
    return QString::fromStdString(calc::Cp1251ToUtf8(cp1251));
}

}  // namespace ui
