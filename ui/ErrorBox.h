// The box the default error display shows, as plain data so that it can be
// shown by Qt or recorded instead.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace ui {

struct ErrorBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// A box cannot usefully show a text of many thousand characters (a field
// can hold any amount): beyond the limit the middle gives way to "…", and
// long runs without a space get invisible break points so that the box
// wraps them instead of growing past the screen.
inline constexpr int ErrorTextDisplayLimit = 400;
inline constexpr int ErrorTextUnbrokenRun = 40;
QString FitForDisplay(const QString& text);

// Modal to the whole application; returns when the user dismisses it.
void ShowMessageBox(const ErrorBox& box, QWidget* owner);

}  // namespace ui
