// bare-qt-window: the window's widgets straight on Qt Widgets, without our
// layer: the yardstick for the start-up time of ldfo.
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace {

QFont Bold(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Расчёт Ld и Fo"));
    window.setWindowIcon(QIcon(QStringLiteral(":/ldfo/icon.png")));
    window.setFixedSize(595, 366);

    auto* picture = new QLabel(&window);
    picture->setGeometry(8, 8, 580, 320);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(QStringLiteral(":/ldfo/schematic.png")));

    const struct { int left, top, width, height, font; const char* text; } fields[] = {
        {127, 251, 36, 26, 15, "22"}, {272, 122, 45, 26, 15, "820"},
        {336, 272, 45, 26, 15, "330"}, {158, 222, 36, 26, 15, "6,3"},
        {94, 47, 85, 27, 16, "8862,531"}, {94, 78, 85, 27, 16, "8866,043"},
    };
    for (const auto& field : fields) {
        auto* edit = new QLineEdit(QString::fromUtf8(field.text), &window);
        edit->setGeometry(field.left, field.top, field.width, field.height);
        edit->setFont(Bold(field.font));
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, Qt::cyan);
        edit->setPalette(palette);
    }

    auto* memo = new QPlainTextEdit(&window);
    memo->setGeometry(8, 336, 457, 25);
    memo->setFont(Bold(15));
    memo->setReadOnly(true);

    auto* calculate = new QPushButton(QStringLiteral("Расчёт"), &window);
    calculate->setGeometry(472, 336, 57, 25);
    calculate->setFont(Bold(13));
    auto* exit = new QPushButton(QStringLiteral("Выход"), &window);
    exit->setGeometry(530, 336, 57, 25);
    exit->setFont(Bold(13));
    QObject::connect(exit, &QPushButton::clicked, &window, &QWidget::close);

    window.show();
    return application.exec();
}
