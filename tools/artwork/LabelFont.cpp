#include "LabelFont.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace artwork {

namespace {

constexpr const char* FontFile = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
QString family;

// Leftmost, topmost, rightmost, bottommost dark pixel.
QRect DarkBounds(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

bool LoadLabelFont()
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(FontFile));
    if (id < 0)
        return false;
    family = QFontDatabase::applicationFontFamilies(id).value(0);
    return !family.isEmpty();
}

QFont LabelFont(int pixelSize, int stretch)
{
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setStretch(stretch);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

QRect InkBounds(const QFont& font, const QString& text)
{
    constexpr int margin = 40;
    const QFontMetrics metrics(font);
    QImage scratch(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin,
                   QImage::Format_Grayscale8);
    scratch.fill(255);
    const QPoint origin(margin, margin + metrics.ascent());
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(origin, text);
    }
    return DarkBounds(scratch).translated(-origin);
}

FittedLabel FitLabel(const QString& text, const QRect& box)
{
    // Hinting gives the crispest glyphs, but only some ink heights; unhinted
    // glyphs reach the others. Within each, prefer the stretch nearest the
    // font's own width.
    for (const auto hinting :
         {QFont::PreferFullHinting, QFont::PreferVerticalHinting, QFont::PreferNoHinting}) {
        for (int widening = 0; widening <= 40; ++widening) {
            for (const int stretch : {100 - widening, 100 + widening}) {
                for (int size = 6; size <= 40; ++size) {
                    QFont font = LabelFont(size, stretch);
                    font.setHintingPreference(hinting);
                    const QRect ink = InkBounds(font, text);
                    if (ink.height() > box.height())
                        break;
                    if (ink.size() == box.size())
                        return {font, box.topLeft() - ink.topLeft()};
                }
                if (widening == 0)
                    break;
            }
        }
    }
    throw std::runtime_error("no font size fits the label " + text.toStdString());
}

}  // namespace artwork
