// A multi-line edit box; Unit1 uses it read-only for the result line.
#pragma once

#include <QPlainTextEdit>

namespace ui {

class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent);

    QString Text() const { return toPlainText(); }
    // The whole text at once; the same text again changes nothing.
    void SetText(const QString& text);

    // Read-only still lets the user focus the box and select its text.
    void SetReadOnly(bool readOnly);
    void SetAlignment(Qt::Alignment alignment);
    void SetWordWrap(bool wrap);
    void SetColor(const QColor& color);
};

}  // namespace ui
