// raw-picture: writes a picture's pixels as raw 32-bit RGB words (QImage's
// Format_RGB32), so that a program can show it without decoding it.
// Usage: raw-picture in.png out.raw
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: raw-picture in.png out.raw\n", stderr);
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (image.isNull() || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "raw-picture: cannot convert %s to %s\n", argv[1], argv[2]);
        return 1;
    }
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    std::printf("%dx%d\n", image.width(), image.height());
    return 0;
}
