#include "TApplication.h"

#include "Cp1251Text.h"
#include "PlatformSettings.h"
#include "TForm.h"

#include "calc/DecimalSeparator.h"
#include "calc/ErrorText.h"
#include "calc/Exceptions.h"

#include <QWidget>

namespace ui {

TApplication* Application = nullptr;

namespace {

int fakeArgc = 1;
char programName[] = "ldfo";
char* fakeArgv[] = {programName, nullptr};

// Positions, sizes and font heights are pixels on every display.
int& PrepareQt()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    fakeArgc = 1;
    return fakeArgc;
}

}  // namespace

TApplication::TApplication() : QApplication(PrepareQt(), fakeArgv) { Application = this; }

TApplication::~TApplication()
{
    for (auto& form : forms_)
        delete form.data();
    Application = nullptr;
}

void TApplication::SetTitle(const QString& title)
{
    title_ = title;
    for (auto& form : forms_) {
        if (form)
            form->SetIconName(title_);
    }
}

void TApplication::AddForm(TForm* form)
{
    forms_.emplace_back(form);
    if (!mainForm_)
        mainForm_ = form;
    form->SetIconName(title_);
}

void TApplication::ShowMainForm()
{
    if (mainForm_)
        mainForm_->ShowInState(Platform().startupShowState);
}

int TApplication::Run()
{
    ShowMainForm();
    const int exitCode = exec();
    for (auto& form : forms_)
        delete form.data();
    forms_.clear();
    return exitCode;
}

void TApplication::Terminate() { exit(0); }

void TApplication::HandleException() noexcept
{
    try {
        throw;
    } catch (const calc::EAbort&) {
    } catch (const calc::Exception& failure) {
        ShowException(failure.Message);
    } catch (const std::exception& failure) {
        ShowException(failure.what());
    }
}

void TApplication::ShowException(const std::string& message)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const ErrorBox box{
        Title(),
        FitForDisplay(FromCp1251(calc::ErrorDisplayText(message))),
        QMessageBox::Critical,
        QMessageBox::Ok,
    };
    const QPointer<QWidget> focusBefore = focusWidget();
    if (errorBoxDisplay_)
        errorBoxDisplay_(box);
    else
        ShowMessageBox(box, activeWindow() ? activeWindow() : mainForm_.data());
    if (focusBefore) {
        focusBefore->activateWindow();
        focusBefore->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void TApplication::SettingsChanged() { calc::ReadDecimalSeparatorFromLocale(); }

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // The layer's handlers catch their own failures; this is the backstop
    // for any other that would otherwise unwind through Qt's event loop.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        HandleException();
        return true;
    }
}

bool TApplication::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        SettingsChanged();
    return QApplication::event(event);
}

}  // namespace ui
