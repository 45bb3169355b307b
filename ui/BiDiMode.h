// Reading order of a window or control. Right-to-left takes effect only
// when the platform has right-to-left language support on, and it never
// moves a control or changes its alignment.
#pragma once

class QWidget;

namespace ui {

enum class TBiDiMode { bdLeftToRight, bdRightToLeftNoAlign };

void SetBiDiMode(QWidget* control, TBiDiMode mode);

}  // namespace ui
