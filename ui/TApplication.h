// The application object: title, main window, message loop, termination,
// the default error display and the settings-change notice.
#pragma once

#include "ErrorBox.h"
#include "TForm.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class TApplication : public QApplication {
public:
    // Qt sees a command line of the program's name alone: the real one is
    // ignored. Display scaling is switched off before Qt starts.
    TApplication();
    ~TApplication() override;

    QString Title() const { return title_; }
    void SetTitle(const QString& title);

    // Creates a form the application owns; the first one, while there is
    // no other, becomes the main form. The reference is set before the
    // form is shown.
    template <class Form> void CreateForm(Form*& reference)
    {
        reference = new Form();
        AddForm(reference);
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form in the start-up show state of the platform.
    void ShowMainForm();
    // Shows the main form and runs the message loop until the main form
    // closes; then destroys the forms. Returns the loop's exit code.
    int Run();
    void Terminate();

    // Runs an event handler; a failure leaving it goes to the error
    // display and never on into Qt.
    template <class Handler> void Dispatch(Handler&& handler) noexcept
    {
        try {
            handler();
        } catch (const std::exception&) {
            HandleException();
        }
    }
    // Called inside a catch block: drops EAbort, shows every other failure.
    void HandleException() noexcept;
    // The default error display for a failure's code page 1251 message.
    void ShowException(const std::string& message);

    // Replaces the message box, e.g. by a recorder in tests; an empty
    // function restores the message box.
    using ErrorBoxDisplay = std::function<void(const ErrorBox&)>;
    void SetErrorBoxDisplay(ErrorBoxDisplay display) { errorBoxDisplay_ = std::move(display); }

    // The system announced changed locale settings: read the decimal
    // separator again. Qt calls it on QEvent::LocaleChange.
    void SettingsChanged();

protected:
    bool notify(QObject* receiver, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void AddForm(TForm* form);

    QString title_;
    QPointer<TForm> mainForm_;
    std::vector<QPointer<TForm>> forms_;
    ErrorBoxDisplay errorBoxDisplay_;
};

// The one application object, set while it exists.
extern TApplication* Application;

}  // namespace ui
