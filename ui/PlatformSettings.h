// What the desktop tells a starting program: the show state its launcher
// asks for and whether right-to-left language support is on. Linux has
// neither, so the defaults hold; tests set them to try the other cases.
#pragma once

namespace ui {

enum class TShowState {
    Default,              // shown normally
    Maximized,            // maximized, although the window has no maximize button
    MinimizedNoActivate,  // starts minimized; shown when restored
};

struct PlatformSettings {
    TShowState startupShowState = TShowState::Default;
    bool rightToLeftLanguageSupport = false;
};

PlatformSettings& Platform();

}  // namespace ui
