// The window at start and under keyboard and mouse.
#include "WindowTestMain.h"

#include "ui/TApplication.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <vector>

namespace {

QWidget* FocusedControl() { return QApplication::focusWidget(); }

std::vector<ui::TEdit*> Edits()
{
    return {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6};
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::vector<ui::ErrorBox> boxes;

private slots:
    void init()
    {
        ui::Platform() = ui::PlatformSettings{};
        boxes.clear();
        ui::Application->SetErrorBoxDisplay([this](const ui::ErrorBox& box) { boxes.push_back(box); });
        QVERIFY(ShowFreshForm1());
    }

    void cleanup() { QVERIFY(boxes.empty()); }

    void startState()
    {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Расчёт Ld и Fo"));
        QCOMPARE(Form1->windowIconText(), QStringLiteral("Di & Vo"));
        const QStringList defaults{"22", "820", "330", "6,3", "8862,531", "8866,043"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(Edits()[i]->text(), defaults[i]);
        QCOMPARE(Form1->Memo1->Text(), QString());
        QCOMPARE(FocusedControl(), Form1->Edit1);
        QCOMPARE(Form1->Edit1->selectedText(), QStringLiteral("22"));

        QTest::keyClicks(Form1->Edit1, "47");
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("47"));
    }

    void windowFrame()
    {
        // Pixels are pixels, whatever the display's resolution.
        QCOMPARE(Form1->devicePixelRatioF(), 1.0);
        QCOMPARE(Form1->size(), QSize(595, 366));
        QCOMPARE(Form1->minimumSize(), QSize(595, 366));
        QCOMPARE(Form1->maximumSize(), QSize(595, 366));
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = Form1->frameGeometry();
        QCOMPARE(frame.topLeft(),
                 QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2));
    }

    void controlsGeometryAndLook_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("Edit1") << "Edit1" << QRect(127, 251, 36, 26) << 15 << "C1";
        QTest::newRow("Edit2") << "Edit2" << QRect(272, 122, 45, 26) << 15 << "C2";
        QTest::newRow("Edit3") << "Edit3" << QRect(336, 272, 45, 26) << 15 << "C3";
        QTest::newRow("Edit4") << "Edit4" << QRect(158, 222, 36, 26) << 15 << "Cs";
        QTest::newRow("Edit5") << "Edit5" << QRect(94, 47, 85, 27) << 16 << "F1";
        QTest::newRow("Edit6") << "Edit6" << QRect(94, 78, 85, 27) << 16 << "F2";
        QTest::newRow("Memo1") << "Memo1" << QRect(8, 336, 457, 25) << 15 << "Результат";
        QTest::newRow("Button2") << "Button2" << QRect(472, 336, 57, 25) << 13 << "Расчёт";
        QTest::newRow("Button1") << "Button1" << QRect(530, 336, 57, 25) << 13 << "Выход";
    }

    void controlsGeometryAndLook()
    {
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QFETCH(int, fontHeight);
        QFETCH(QString, accessibleName);
        const std::map<QString, QWidget*> controls{
            {"Edit1", Form1->Edit1}, {"Edit2", Form1->Edit2},     {"Edit3", Form1->Edit3},
            {"Edit4", Form1->Edit4}, {"Edit5", Form1->Edit5},     {"Edit6", Form1->Edit6},
            {"Memo1", Form1->Memo1}, {"Button2", Form1->Button2}, {"Button1", Form1->Button1},
        };
        QWidget* widget = controls.at(control);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->accessibleName(), accessibleName);
        const QFontInfo font(widget->font());
        QCOMPARE(font.pixelSize(), fontHeight);
        QVERIFY(font.bold());
        // Arial, or the metric-compatible font fontconfig puts in its place.
        QVERIFY2(font.family() == "Arial" || font.family() == "Liberation Sans",
                 qPrintable(font.family()));
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(edit->palette().color(QPalette::Base), QColor(0, 255, 255));
            QCOMPARE(edit->maxLength(), INT_MAX);
        }
    }

    void memoAndPicture()
    {
        QCOMPARE(Form1->Memo1->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::ToolTipBase));
        QCOMPARE(Form1->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(Form1->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        QCOMPARE(Form1->Image1->geometry(), QRect(8, 8, 580, 320));
        QCOMPARE(Form1->Image1->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Form1->Image1->Picture().size(), QSize(590, 320));
        // Drawn from the corner at natural size: the control shows the
        // picture's own pixels there.
        const QImage shown = Form1->Image1->grab().toImage();
        const QImage picture = Form1->Image1->Picture().toImage();
        for (const QPoint p : {QPoint(0, 0), QPoint(579, 319), QPoint(290, 160), QPoint(40, 50)})
            QCOMPARE(shown.pixelColor(p), picture.pixelColor(p));
    }

    void tabOrder_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::newRow("Tab") << true;
        QTest::newRow("Shift+Tab") << false;
    }

    void tabOrder()
    {
        QFETCH(bool, forward);
        std::vector<QWidget*> order{Form1->Edit2,   Form1->Edit3,   Form1->Edit4,
                                    Form1->Edit5,   Form1->Edit6,   Form1->Memo1,
                                    Form1->Button1, Form1->Button2, Form1->Edit1};
        if (!forward) {
            std::reverse(order.begin(), order.end() - 1);
        }
        for (QWidget* expected : order) {
            if (forward)
                QTest::keyClick(FocusedControl(), Qt::Key_Tab);
            else
                QTest::keyClick(FocusedControl(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(FocusedControl(), expected);
            if (auto* edit = qobject_cast<QLineEdit*>(expected))
                QCOMPARE(edit->selectedText(), edit->text());
        }
    }

    void clickPutsCaretWithoutSelection()
    {
        ui::TEdit* edit = Form1->Edit5;
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        QCOMPARE(FocusedControl(), edit);
        QVERIFY(!edit->hasSelectedText());
        QCOMPARE(edit->cursorPosition(), edit->text().size());
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
        QCOMPARE(edit->cursorPosition(), 0);
        QVERIFY(!edit->hasSelectedText());
    }

    void enterAndEscInFieldsDoNothing()
    {
        for (ui::TEdit* edit : Edits()) {
            edit->setFocus(Qt::TabFocusReason);
            const QString text = edit->text();
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(edit, key);
                QCOMPARE(FocusedControl(), edit);
                QCOMPARE(edit->text(), text);
                QVERIFY(Form1->isVisible());
            }
        }
        QCOMPARE(Form1->Memo1->Text(), QString());
    }

    void focusedButtonShowsDefaultFrame()
    {
        QVERIFY(!Form1->Button2->isDefault());
        Form1->Button2->setFocus(Qt::TabFocusReason);
        QVERIFY(Form1->Button2->isDefault());
        Form1->Button1->setFocus(Qt::TabFocusReason);
        QVERIFY(!Form1->Button2->isDefault());
        QVERIFY(Form1->Button1->isDefault());
    }

    void arrowKeysOnButtonsFollowTabOrder_data()
    {
        QTest::addColumn<bool>("fromButton1");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Button1 Right") << true << int(Qt::Key_Right) << "Button2";
        QTest::newRow("Button1 Down") << true << int(Qt::Key_Down) << "Button2";
        QTest::newRow("Button1 Left") << true << int(Qt::Key_Left) << "Memo1";
        QTest::newRow("Button1 Up") << true << int(Qt::Key_Up) << "Memo1";
        QTest::newRow("Button2 Right") << false << int(Qt::Key_Right) << "Edit1";
        QTest::newRow("Button2 Left") << false << int(Qt::Key_Left) << "Button1";
    }

    void arrowKeysOnButtonsFollowTabOrder()
    {
        QFETCH(bool, fromButton1);
        QFETCH(int, key);
        QFETCH(QString, expected);
        ui::TButton* button = fromButton1 ? Form1->Button1 : Form1->Button2;
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key(key));
        const std::map<QString, QWidget*> controls{{"Button1", Form1->Button1},
                                                   {"Button2", Form1->Button2},
                                                   {"Edit1", Form1->Edit1},
                                                   {"Memo1", Form1->Memo1}};
        QCOMPARE(FocusedControl(), controls.at(expected));
        if (expected == "Edit1")
            QCOMPARE(Form1->Edit1->selectedText(), QStringLiteral("22"));
    }

    void memoIsReadOnlyButSelectable()
    {
        Form1->Memo1->SetText(QStringLiteral("Lкв =13,72 мГн;    Fo =8862,1 кГц;"));
        const QString text = Form1->Memo1->Text();
        Form1->Memo1->setFocus(Qt::TabFocusReason);
        QCOMPARE(FocusedControl(), Form1->Memo1);
        QTest::keyClicks(Form1->Memo1, "xyz");
        QTest::keyClick(Form1->Memo1, Qt::Key_Backspace);
        QTest::keyClick(Form1->Memo1, Qt::Key_Return);
        QCOMPARE(Form1->Memo1->Text(), text);
        QTest::keyClick(Form1->Memo1, Qt::Key_Home);
        QTest::keyClick(Form1->Memo1, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(Form1->Memo1->textCursor().selectedText(), text);
    }

    void startupShowStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("default") << int(ui::TShowState::Default);
        QTest::newRow("maximized") << int(ui::TShowState::Maximized);
        QTest::newRow("minimized") << int(ui::TShowState::MinimizedNoActivate);
    }

    void startupShowStates()
    {
        QFETCH(int, state);
        ui::Platform().startupShowState = ui::TShowState(state);
        QVERIFY(ShowFreshForm1());
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->isMaximized(), state == int(ui::TShowState::Maximized));
        QCOMPARE(Form1->isMinimized(), state == int(ui::TShowState::MinimizedNoActivate));
        if (state == int(ui::TShowState::Maximized)) {
            QTRY_COMPARE(Form1->frameGeometry().size(),
                         QGuiApplication::primaryScreen()->availableGeometry().size());
        } else {
            QCOMPARE(Form1->size(), QSize(595, 366));
        }
        // Controls keep their places whatever the window's state.
        QCOMPARE(Form1->Button1->geometry(), QRect(530, 336, 57, 25));
    }

    void rightToLeftReadingWithoutMirroring()
    {
        ui::Platform().rightToLeftLanguageSupport = true;
        QVERIFY(ShowFreshForm1());
        QCOMPARE(Form1->layoutDirection(), Qt::RightToLeft);
        QVERIFY(Form1->windowTitle().contains(QStringLiteral("Расчёт Ld и Fo")));
        QVERIFY(Form1->windowTitle().startsWith(QChar(0x202B)));
        for (QWidget* w :
             std::vector<QWidget*>{Form1->Edit1, Form1->Edit6, Form1->Memo1, Form1->Button2})
            QCOMPARE(w->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(Form1->Button1->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(Form1->Edit1->geometry(), QRect(127, 251, 36, 26));
        QCOMPARE(Form1->Button2->geometry(), QRect(472, 336, 57, 25));
        QVERIFY(Form1->Edit1->alignment() & Qt::AlignAbsolute);
        QVERIFY(Form1->Edit1->alignment() & Qt::AlignLeft);
    }

    void editKeyPressWouldMoveAlongTheFields_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (int i = 0; i < 6; ++i)
            QTest::addRow("Edit%d", i + 1) << i << i + 1;
    }

    void editKeyPressWouldMoveAlongTheFields()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        const std::vector<ui::TEdit*> edits = Edits();
        std::vector<QWidget*> chain(edits.begin(), edits.end());
        chain.push_back(Form1->Button2);
        char key = '\r';
        Form1->EditKeyPress(chain[from], key);
        QCOMPARE(key, '\r');
        QCOMPARE(FocusedControl(), chain[to]);
        if (auto* edit = qobject_cast<QLineEdit*>(chain[to]))
            QCOMPARE(edit->selectedText(), edit->text());
    }

    void editKeyPressOtherwise()
    {
        char key = '\r';
        Form1->EditKeyPress(Form1->Memo1, key);
        QCOMPARE(key, '\0');
        QCOMPARE(FocusedControl(), Form1->Edit1);
        key = 'a';
        Form1->EditKeyPress(Form1->Edit1, key);
        QCOMPARE(key, 'a');
        QCOMPARE(FocusedControl(), Form1->Edit1);
    }
};

LDFO_WINDOW_TEST_MAIN(WindowTest)
#include "WindowTest.moc"
