// Whether the program has a display to open its window on, asked before Qt
// starts, which would otherwise abort with a page of plugin advice.
#pragma once

#include <string>

namespace ui {

// Empty when a display is there, else one line that says what is missing.
std::string MissingDisplay();

}  // namespace ui
