#include "TButton.h"

#include "TApplication.h"

#include <QKeyEvent>

namespace ui {

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Application->Dispatch([this] { OnClick(this); });
    });
}

void TButton::SetCaption(const QString& caption)
{
    caption_ = caption;
    setText(QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")));
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys go along the tab order, whatever the reading order.
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        break;
    default:
        QPushButton::keyPressEvent(event);
    }
}

}  // namespace ui
