// A push button: pressed by a click, or by Space or Enter while it has the
// focus, when it also shows the heavier frame of a default button.
#pragma once

#include <QPushButton>
#include <functional>

namespace ui {

using TNotifyEvent = std::function<void(QObject* Sender)>;

class TButton : public QPushButton {
public:
    explicit TButton(QWidget* parent);

    // Shown exactly: "&" marks no access key.
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString caption_;
};

}  // namespace ui
