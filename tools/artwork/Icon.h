// The program's icon: the quartz crystal symbol, black on white.
#pragma once

#include <QImage>

namespace artwork {

// 32 x 32, a 16-colour palette without transparency.
QImage DrawIcon();

}  // namespace artwork
