// A picture at its natural size from the control's top-left corner,
// clipped to the control; it never takes the focus.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace ui {

class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent);

    // A picture that cannot be loaded leaves a white one of fallbackSize.
    void LoadPicture(const QString& path, QSize fallbackSize);
    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace ui
