#include "Icon.h"

namespace artwork {

namespace {

// The sixteen colours of the classic 4-bit palette; the icon uses black (0)
// and white (15).
constexpr QRgb Palette[16] = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xff808080,
    0xffc0c0c0, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};
constexpr int Black = 0, White = 15;

void Fill(QImage& image, int left, int top, int right, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            image.setPixel(x, y, Black);
}

}  // namespace

QImage DrawIcon()
{
    QImage image(32, 32, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(std::begin(Palette), std::end(Palette)));
    image.fill(White);
    // Leads from the edges to the plates.
    Fill(image, 0, 15, 7, 16);
    Fill(image, 24, 15, 31, 16);
    // The two plates.
    Fill(image, 8, 5, 9, 26);
    Fill(image, 22, 5, 23, 26);
    // The crystal between them: an upright hollow rectangle.
    Fill(image, 12, 7, 19, 8);
    Fill(image, 12, 23, 19, 24);
    Fill(image, 12, 7, 13, 24);
    Fill(image, 18, 7, 19, 24);
    return image;
}

}  // namespace artwork
