// Calculate, Exit and the error display, driven through the window.
#include "WindowTestMain.h"

#include "ui/ErrorBox.h"
#include "ui/TApplication.h"

#include "calc/DecimalSeparator.h"
#include "calc/Exceptions.h"
#include "calc/Quantities.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const QString CommaLine = QStringLiteral("Lкв =13,72 мГн;    Fo =8862,1 кГц;");
const QString PointLine = QStringLiteral("Lкв =13.72 мГн;    Fo =8862.1 кГц;");

void ClickCalculate() { QTest::mouseClick(Form1->Button2, Qt::LeftButton); }

// Throws from a plain event handler, outside any button.
class FailingReceiver : public QObject {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw calc::EZeroDivide();
        if (event->type() == QEvent::User + 1)
            throw calc::EAbort("silent");
        return QObject::event(event);
    }
};

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private:
    std::vector<ui::ErrorBox> boxes;

    void RecordBoxes()
    {
        ui::Application->SetErrorBoxDisplay([this](const ui::ErrorBox& box) { boxes.push_back(box); });
    }

private slots:
    void init()
    {
        ui::Platform() = ui::PlatformSettings{};
        calc::SetDecimalSeparator(',');
        boxes.clear();
        RecordBoxes();
        QVERIFY(ShowFreshForm1());
    }

    void defaultResultLine_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("line");
        QTest::newRow("comma") << ',' << CommaLine;
        QTest::newRow("point") << '.' << PointLine;
    }

    void defaultResultLine()
    {
        QFETCH(char, separator);
        QFETCH(QString, line);
        calc::SetDecimalSeparator(separator);
        ClickCalculate();
        QCOMPARE(Form1->Memo1->Text(), line);
        QVERIFY(boxes.empty());
    }

    void secondCalculateChangesNothing()
    {
        ClickCalculate();
        QSignalSpy changes(Form1->Memo1, &QPlainTextEdit::textChanged);
        ClickCalculate();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(Form1->Memo1->Text(), CommaLine);
        QCOMPARE(Form1->Memo1->blockCount(), 1);
    }

    void clickLeavesFocusOnCalculateForSpaceAndEnter()
    {
        ClickCalculate();
        QCOMPARE(QApplication::focusWidget(), Form1->Button2);
        const QString first = Form1->Memo1->Text();

        Form1->Edit1->setText("47");
        QTest::keyClick(Form1->Button2, Qt::Key_Space);
        const QString second = Form1->Memo1->Text();
        QVERIFY(second != first);

        Form1->Edit1->setText("22");
        QTest::keyClick(Form1->Button2, Qt::Key_Return);
        QCOMPARE(Form1->Memo1->Text(), first);
        QCOMPARE(QApplication::focusWidget(), Form1->Button2);
        QVERIFY(boxes.empty());
    }

    void failuresShowTheirMessage_data()
    {
        QTest::addColumn<QStringList>("changes");  // field number, text, ...
        QTest::addColumn<QString>("message");
        QTest::newRow("empty Edit1")
            << QStringList{"1", ""} << "'' is not a valid floating point value.";
        QTest::newRow("abc in Edit3")
            << QStringList{"1", "47", "3", "abc"} << "'abc' is not a valid floating point value.";
        QTest::newRow("zero C2") << QStringList{"2", "0"} << "Floating point division by zero.";
        QTest::newRow("zero frequencies")
            << QStringList{"5", "0", "6", "0"} << "Invalid floating point operation.";
        QTest::newRow("1e400 in Edit1") << QStringList{"1", "1e400"} << "Floating point overflow.";
        QTest::newRow("markup stays text")
            << QStringList{"2", "<b>7</b>"} << "'<b>7</b>' is not a valid floating point value.";
        QTest::newRow("letters code page 1251 lacks") << QStringList{"4", "日本"}
                                                      << "'?"
                                                         "?' is not a valid floating point value.";
    }

    void failuresShowTheirMessage()
    {
        QFETCH(QStringList, changes);
        QFETCH(QString, message);
        std::vector<ui::TEdit*> edits{Form1->Edit1, Form1->Edit2, Form1->Edit3,
                                      Form1->Edit4, Form1->Edit5, Form1->Edit6};
        ClickCalculate();
        const double ld = calc::Ld, fo = calc::Fo;
        QStringList texts;
        for (auto* edit : edits)
            texts << edit->text();
        const QStringList defaults = texts;
        for (int i = 0; i < changes.size(); i += 2)
            texts[changes[i].toInt() - 1] = changes[i + 1];
        for (int i = 0; i < 6; ++i)
            edits[i]->setText(texts[i]);

        ClickCalculate();
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].caption, QStringLiteral("Di & Vo"));
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(Form1->Memo1->Text(), CommaLine);
        QCOMPARE(calc::Ld, ld);
        QCOMPARE(calc::Fo, fo);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(edits[i]->text(), texts[i]);
        QVERIFY(Form1->isVisible());
        if (changes == QStringList{"1", "47", "3", "abc"})
            QCOMPARE(calc::C1, 47.0);  // stored before Edit3 was read

        // Corrected, the same command gives the result again.
        for (int i = 0; i < 6; ++i)
            edits[i]->setText(defaults[i]);
        Form1->Memo1->SetText(QString());
        ClickCalculate();
        QCOMPARE(Form1->Memo1->Text(), CommaLine);
        QCOMPARE(boxes.size(), std::size_t(1));
    }

    void hugeFieldGivesAShortenedBox()
    {
        const QString huge(100000, QLatin1Char('9'));
        Form1->Edit1->setText(huge + "x");
        QCOMPARE(Form1->Edit1->text().size(), 100001);
        ClickCalculate();
        QCOMPARE(boxes.size(), std::size_t(1));
        // Invisible break points let the box wrap the digits.
        const QStringList runs = boxes[0].text.split(QRegularExpression("[\\s\\x{200B}]"));
        for (const QString& run : runs)
            QVERIFY(run.size() <= ui::ErrorTextUnbrokenRun);
        const QString text = QString(boxes[0].text).remove(QChar(0x200B));
        QVERIFY(text.size() <= ui::ErrorTextDisplayLimit);
        QVERIFY(text.startsWith("'999"));
        QVERIFY(text.contains(QChar(0x2026)));
        QVERIFY(text.endsWith("9x' is not a valid floating point value."));
        QCOMPARE(Form1->Edit1->text().size(), 100001);
        QCOMPARE(Form1->Memo1->Text(), QString());
    }

    void separatorFollowsTheSettingsNotice()
    {
        if (!std::getenv("LOCPATH"))
            QSKIP("LOCPATH with the test locales is not set");
        qputenv("LC_ALL", "ru_RU.UTF-8");
        QEvent notice(QEvent::LocaleChange);
        QCoreApplication::sendEvent(ui::Application, &notice);
        if (calc::DecimalSeparator() != ',')
            QSKIP("the test locale ru_RU.UTF-8 is not available");
        ClickCalculate();
        QCOMPARE(Form1->Memo1->Text(), CommaLine);

        qputenv("LC_ALL", "C");
        ui::Application->SettingsChanged();
        ClickCalculate();
        QCOMPARE(Form1->Memo1->Text(), PointLine);
        QVERIFY(boxes.empty());
    }

    void failureOutsideAButtonReachesTheDisplay()
    {
        FailingReceiver receiver;
        QEvent fault(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &fault);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("Floating point division by zero."));

        QEvent abort(QEvent::Type(QEvent::User + 1));
        QCoreApplication::sendEvent(&receiver, &abort);
        QCOMPARE(boxes.size(), std::size_t(1));
    }

    void realMessageBoxIsModalAndGivesFocusBack()
    {
        ui::Application->SetErrorBoxDisplay({});
        ClickCalculate();
        Form1->Edit1->setText("");
        QCOMPARE(QApplication::focusWidget(), Form1->Button2);

        bool seen = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Di & Vo"));
            QCOMPARE(box->text(), QStringLiteral("'' is not a valid floating point value."));
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            // The window takes no input while the box is up. Sent to the
            // window as the window system would, so modality applies.
            QWindow* window = Form1->windowHandle();
            QTest::mouseClick(window, Qt::LeftButton, {}, Form1->Button1->geometry().center());
            QTest::keyClick(window, Qt::Key_Tab);
            QVERIFY(Form1->isVisible());
            QCOMPARE(Form1->focusWidget(), Form1->Button2);
            seen = true;
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        // Should the checks above fail, the box still goes away.
        QTimer::singleShot(5000, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        ClickCalculate();
        QVERIFY(seen);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Button2);
        QCOMPARE(Form1->Memo1->Text(), CommaLine);
        QCOMPARE(Form1->Edit1->text(), QString());
    }

    void exitEndsTheLoopWithZero_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Exit clicked") << 0;
        QTest::newRow("Enter on Exit") << 1;
        QTest::newRow("close box") << 2;
        QTest::newRow("after a calculation") << 3;
    }

    void exitEndsTheLoopWithZero()
    {
        QFETCH(int, way);
        const std::vector<std::function<void()>> ways{
            [] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); },
            [] { QTest::keyClick(Form1->Button1, Qt::Key_Return); },
            [] { Form1->windowHandle()->close(); },
            [] {
                ClickCalculate();
                QTest::mouseClick(Form1->Button1, Qt::LeftButton);
            },
        };
        QTimer::singleShot(0, ways[way]);
        // A stuck loop fails the test instead of hanging it.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        const int exitCode = ui::Application->Run();
        Form1 = nullptr;  // destroyed with the other forms at the end of the run
        QCOMPARE(exitCode, 0);
        QVERIFY(boxes.empty());
    }
};

LDFO_WINDOW_TEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
