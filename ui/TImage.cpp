#include "TImage.h"

#include <QPainter>

namespace ui {

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::LoadPicture(const QString& path, QSize fallbackSize)
{
    if (!picture_.load(path)) {
        picture_ = QPixmap(fallbackSize);
        picture_.fill(Qt::white);
    }
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace ui
