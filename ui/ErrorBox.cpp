#include "ErrorBox.h"

namespace ui {

QString FitForDisplay(const QString& text)
{
    QString shown = text;
    if (shown.size() > ErrorTextDisplayLimit) {
        const qsizetype kept = (ErrorTextDisplayLimit - 1) / 2;
        shown = text.left(kept) + QChar(0x2026) + text.right(kept);
    }
    const QChar zeroWidthSpace(0x200B);
    QString broken;
    int run = 0;
    for (const QChar c : shown) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > ErrorTextUnbrokenRun) {
            broken += zeroWidthSpace;
            run = 1;
        }
        broken += c;
    }
    return broken;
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
