// A single-line entry field with a sunken border and no length limit.
#pragma once

#include <QLineEdit>

namespace ui {

class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent);

    // Whole text selected when the field gets the focus other than by a
    // mouse click, which puts the caret at the click instead.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool on) { autoSelect_ = on; }
    void SetColor(const QColor& color);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool autoSelect_ = true;
};

}  // namespace ui
