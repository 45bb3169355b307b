#include "TEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <climits>

namespace ui {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(INT_MAX);
    setFrame(true);
    // Left even when the reading order is right-to-left.
    setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    setFocusPolicy(Qt::StrongFocus);
}

void TEdit::SetColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, color);
    setPalette(palette);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        if (autoSelect_)
            selectAll();
    }
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    // No default or cancel button: Enter and Esc do nothing here.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

}  // namespace ui
