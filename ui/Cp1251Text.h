// The crossing between Qt's Unicode text and the system's code page 1251.
#pragma once

#include <QString>
#include <string>

namespace ui {

std::string ToCp1251(const QString& text);
QString FromCp1251(const std::string& cp1251);

}  // namespace ui
