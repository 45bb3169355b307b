#include "PlatformSettings.h"

namespace ui {

PlatformSettings& Platform()
{
    static PlatformSettings settings;
    return settings;
}

}  // namespace ui
