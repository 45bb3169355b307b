#include "ErrorBox.h"

namespace ui {

QString ElideForDisplay(const QString& text)
{
    if (text.size() <= ErrorTextDisplayLimit)
        return text;
    const qsizetype kept = (ErrorTextDisplayLimit - 1) / 2;
    return text.left(kept) + QChar(0x2026) + text.right(kept);
}

void ShowMessageBox(const ErrorBox& box, QWidget* owner)
{
    QMessageBox messageBox(box.icon, box.caption, box.text, box.buttons, owner);
    // A quoted field text must show as typed, never as markup.
    messageBox.setTextFormat(Qt::PlainText);
    messageBox.setWindowModality(Qt::ApplicationModal);
    messageBox.exec();
}

}  // namespace ui
