// bare-qt-window: the window's widgets straight on Qt Widgets, without our
// layer: the yardstick for the start-up time of ldfo.
//
// Switches for trying cuts, by environment:
//   BARE_ICON=none  no icon
//   BARE_PNG_ONLY=1 the icon and the picture read as PNG with format
//                   detection off: otherwise Qt loads every image format
//                   plugin to ask it whether it reads the file
//   BARE_PICTURE=raw  the picture drawn from pixels decoded at build time
//                   (RawSchematic.cpp) instead of a QLabel showing the PNG
//   BARE_PICTURE=image  the PNG decoded into a QImage and drawn as it is,
//                   without the conversion a QPixmap makes
//   BARE_TIMING=1   print at each step the milliseconds since exec, the CPU
//                   milliseconds and the page faults so far to stderr, as
//                   "  12.3 ms  step", "  8.1 ms  step_cpu" and
//                   "  640 faults  step" lines, which measure.sh collects
//                   (exec time from first-frame-watch's FIRST_FRAME_WATCH_EXEC_NS)
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>

#include "RawSchematic.h"

namespace {

void Mark(const char* step)
{
    static const bool on = std::getenv("BARE_TIMING") != nullptr;
    static const char* exec = std::getenv("FIRST_FRAME_WATCH_EXEC_NS");
    if (!on)
        return;
    timespec now{}, cpu{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const double ns = now.tv_sec * 1e9 + now.tv_nsec - (exec ? std::atof(exec) : 0);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "%8.1f ms  %s\n%8.1f ms  %s_cpu\n%8ld faults  %s\n", ns / 1e6, step,
                 (cpu.tv_sec * 1e9 + cpu.tv_nsec) / 1e6, step, usage.ru_minflt + usage.ru_majflt, step);
}

QFont Bold(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

bool Is(const char* variable, const char* value)
{
    const char* set = std::getenv(variable);
    return set != nullptr && std::strcmp(set, value) == 0;
}

// Marks the first paint of the window.
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!painted_)
            Mark("painted");
        painted_ = true;
    }

private:
    bool painted_ = false;
};

QImage ReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Draws an image as it is: the build-time decoded pixels in place, without
// a copy, or a decoded PNG without converting it first.
class ImagePicture : public QWidget {
public:
    ImagePicture(QWidget* parent, QImage image) : QWidget(parent), image_(std::move(image)) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

}  // namespace

int main(int argc, char** argv)
{
    Mark("main");
    QApplication application(argc, argv);
    Mark("application");
    Window window;
    window.setWindowTitle(QStringLiteral("Расчёт Ld и Fo"));
    const QString icon = QStringLiteral(":/ldfo/icon.png");
    if (Is("BARE_PNG_ONLY", "1"))
        window.setWindowIcon(QIcon(QPixmap::fromImage(ReadPng(icon))));
    else if (!Is("BARE_ICON", "none"))
        window.setWindowIcon(QIcon(icon));
    window.setFixedSize(595, 366);
    Mark("icon");

    if (Is("BARE_PICTURE", "raw")) {
        const QImage pixels(raw_schematic_rgb32, RawSchematicWidth, RawSchematicHeight,
                            RawSchematicWidth * 4, QImage::Format_RGB32);
        (new ImagePicture(&window, pixels))->setGeometry(8, 8, 580, 320);
    } else if (Is("BARE_PICTURE", "image")) {
        const QString path = QStringLiteral(":/ldfo/schematic.png");
        const QImage decoded = Is("BARE_PNG_ONLY", "1") ? ReadPng(path) : QImage(path);
        (new ImagePicture(&window, decoded))->setGeometry(8, 8, 580, 320);
    } else {
        auto* picture = new QLabel(&window);
        picture->setGeometry(8, 8, 580, 320);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QString path = QStringLiteral(":/ldfo/schematic.png");
        picture->setPixmap(Is("BARE_PNG_ONLY", "1") ? QPixmap::fromImage(ReadPng(path)) : QPixmap(path));
    }
    Mark("picture");

    // The font database and the first font, apart from the widgets.
    QFontMetrics(Bold(15)).height();
    Mark("fonts");

    const struct {
        int left, top, width, height, font;
        const char* text;
    } fields[] = {
        {127, 251, 36, 26, 15, "22"},     {272, 122, 45, 26, 15, "820"},
        {336, 272, 45, 26, 15, "330"},    {158, 222, 36, 26, 15, "6,3"},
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
    Mark("widgets");

    window.show();
    Mark("shown");
    return application.exec();
}
