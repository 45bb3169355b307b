#include "TImage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace ui {

TImage::TImage(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

QImage TImage::ReadPicture(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

void TImage::LoadPicture(const QString& path, QSize fallbackSize)
{
    picture_ = ReadPicture(path);
    if (picture_.isNull()) {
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
