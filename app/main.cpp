// ldfo: the crystal calculator's window. Takes no command line.
#include "Unit1/Unit1.h"
#include "ui/DisplayCheck.h"
#include "ui/TApplication.h"
#include "ui/TImage.h"

#include "calc/ArithmeticMode.h"
#include "calc/DecimalSeparator.h"
#include "res/version.h"

#include <QGuiApplication>
#include <cstdio>
#include <string>

int main()
{
    // Qt would abort with a page of plugin advice; one line says it better.
    if (const std::string missing = ui::MissingDisplay(); !missing.empty()) {
        std::fprintf(stderr, "ldfo: %s\n", missing.c_str());
        return 1;
    }
    calc::SetupArithmeticMode();
    calc::ReadDecimalSeparatorFromLocale();

    ui::TApplication application;
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ldfo.ldfo"));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(res::FileVersion));
    const QString icon = QStringLiteral(":/ldfo/icon.png");
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(ui::TImage::ReadPicture(icon))));
    ui::Application->SetTitle(QStringLiteral("Di & Vo"));
    ui::Application->CreateForm(Form1);
    ui::Application->Run();
    return 0;
}
