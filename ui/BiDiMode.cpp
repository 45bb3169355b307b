#include "BiDiMode.h"

#include "PlatformSettings.h"

#include <QWidget>

namespace ui {

void SetBiDiMode(QWidget* control, TBiDiMode mode)
{
    const bool rightToLeft =
        mode == TBiDiMode::bdRightToLeftNoAlign && Platform().rightToLeftLanguageSupport;
    // Positions are absolute and no layout is used, so this mirrors nothing.
    control->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace ui
