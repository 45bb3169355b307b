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
        picture_ = QImage(fallbackSize, QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

}  // namespace ui
