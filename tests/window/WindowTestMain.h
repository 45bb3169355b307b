// The tests' entry: one application object for the process, as in the
// program, with the program's title.
#pragma once

#include "Unit1/Unit1.h"
#include "ui/PlatformSettings.h"
#include "ui/TApplication.h"

#include "calc/ArithmeticMode.h"

#include <QTest>

// A fresh Form1, shown in the platform's start-up state.
inline bool ShowFreshForm1()
{
    delete Form1;
    Form1 = nullptr;
    ui::Application->CreateForm(Form1);
    ui::Application->ShowMainForm();
    if (ui::Platform().startupShowState == ui::TShowState::MinimizedNoActivate)
        return QTest::qWaitForWindowExposed(Form1) || Form1->isMinimized();
    return QTest::qWaitForWindowActive(Form1);
}

#define LDFO_WINDOW_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv)                                                                     \
    {                                                                                                   \
        calc::SetupArithmeticMode();                                                                    \
        ui::TApplication application;                                                                   \
        application.SetTitle(QStringLiteral("Di & Vo"));                                                \
        TestClass test;                                                                                 \
        return QTest::qExec(&test, argc, argv);                                                         \
    }
