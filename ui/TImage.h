// A picture at its natural size from the control's top-left corner,
// clipped to the control; it never takes the focus.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace ui {

class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent);

    // A picture that cannot be loaded leaves a white one of fallbackSize.
    void LoadPicture(const QString& path, QSize fallbackSize);
    // An image file read by the format its name ends in. Left to guess,
    // Qt would first load every image format plugin to ask it.
    static QImage ReadPicture(const QString& path);
    QPixmap Picture() const { return QPixmap::fromImage(picture_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Kept as decoded and drawn as it is: making a pixmap of it at start-up
    // costs more (a converted copy, made on pool threads) than drawing it.
    QImage picture_;
};

}  // namespace ui
