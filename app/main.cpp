// ldfo: the crystal calculator's window. Takes no command line.
#include "Unit1/Unit1.h"
#include "ui/TApplication.h"

#include "calc/ArithmeticMode.h"
#include "calc/DecimalSeparator.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

int main()
{
    // Qt would abort with a long message; one line says it better.
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM")) {
        std::fputs("ldfo: no display found (DISPLAY is not set); "
                   "start it inside a graphical session\n",
                   stderr);
        return 1;
    }
    calc::SetupArithmeticMode();
    calc::ReadDecimalSeparatorFromLocale();

    ui::TApplication application;
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ldfo.ldfo"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/ldfo/icon.png")));
    ui::Application->SetTitle(QStringLiteral("Di & Vo"));
    ui::Application->CreateForm(Form1);
    ui::Application->Run();
    return 0;
}
