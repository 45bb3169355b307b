// The schematic picture and the icon kept in res/: their format, where the
// field labels' ink lies, where the entry fields may sit, and that the
// generator still draws exactly these files.
#include "artwork/Icon.h"
#include "artwork/LabelFont.h"
#include "artwork/Schematic.h"

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

// Failures show boxes as left, top, right, bottom.
void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.left() << "," << rect.top() << "," << rect.right() << "," << rect.bottom();
}

namespace {

const QString ResDir = QStringLiteral(LDFO_RES_DIR);

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

QRect InkWithin(const QImage& image, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Dark(image, x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

struct Label {
    const char* text;
    QRect box;  // inclusive corners
};

// left, top, right, bottom; right and bottom are the last inked pixel.
const Label FieldLabels[] = {
    {"F1(кГц)-", QRect(QPoint(22, 44), QPoint(81, 58))},
    {"F2(кГц)-", QRect(QPoint(22, 75), QPoint(81, 89))},
    {"C2-", QRect(QPoint(242, 119), QPoint(260, 128))},
    {"Cs-", QRect(QPoint(129, 219), QPoint(147, 228))},
    {"C1-", QRect(QPoint(99, 249), QPoint(116, 258))},
    {"C3-", QRect(QPoint(338, 251), QPoint(356, 260))},
};

// The entry fields over the picture: window positions less the picture's
// offset of 8, width x height.
const QRect Fields[] = {
    {119, 243, 36, 26},  // Edit1, C1
    {264, 114, 45, 26},  // Edit2, C2
    {328, 264, 45, 26},  // Edit3, C3
    {150, 214, 36, 26},  // Edit4, Cs
    {86, 39, 85, 27},    // Edit5, F1
    {86, 70, 85, 27},    // Edit6, F2
};

class Schematic : public testing::Test {
protected:
    static void SetUpTestSuite() { picture = QImage(ResDir + "/schematic.png"); }
    static QImage picture;
};
QImage Schematic::picture;

TEST_F(Schematic, Is590By320In8BitGrey)
{
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(590, 320));
    EXPECT_EQ(picture.format(), QImage::Format_Grayscale8);
}

TEST_F(Schematic, EachFieldLabelsInkFillsItsBox)
{
    // A margin of 3 pixels around each box holds nothing else.
    for (const Label& label : FieldLabels) {
        SCOPED_TRACE(label.text);
        EXPECT_EQ(InkWithin(picture, label.box.adjusted(-3, -3, 3, 3)), label.box);
    }
}

TEST_F(Schematic, EntryFieldsCoverNoDrawing)
{
    for (const QRect& field : Fields) {
        SCOPED_TRACE(field.x());
        EXPECT_TRUE(InkWithin(picture, field).isNull())
            << "ink at " << InkWithin(picture, field).x() << "," << InkWithin(picture, field).y();
    }
}

TEST_F(Schematic, RightmostTenColumnsAreWhite)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = picture.width() - 10; x < picture.width(); ++x)
            ASSERT_EQ(qGray(picture.pixel(x, y)), 255) << x << "," << y;
}

TEST_F(Schematic, IsWhatTheGeneratorDraws)
{
    const QImage drawn = artwork::DrawSchematic();
    ASSERT_EQ(drawn.size(), picture.size());
    ASSERT_EQ(drawn.format(), picture.format());
    EXPECT_TRUE(drawn == picture) << "run the target ldfo-artwork-update and look at the result";
}

TEST(Icon, Is32By32With16OpaqueColoursBlackOnWhite)
{
    const QImage icon(ResDir + "/icon.png");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_EQ(icon.colorCount(), 16);
    EXPECT_FALSE(icon.hasAlphaChannel());
    int black = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            ASSERT_TRUE(pixel == 0xff000000 || pixel == 0xffffffff) << x << "," << y;
            black += pixel == 0xff000000;
        }
    }
    // The leads reach the left and right edges at mid-height.
    EXPECT_TRUE(Dark(icon, 0, 15) && Dark(icon, 31, 15));
    EXPECT_GT(black, 0);
}

TEST(Icon, IsWhatTheGeneratorDraws)
{
    const QImage icon(ResDir + "/icon.png");
    const QImage drawn = artwork::DrawIcon();
    ASSERT_EQ(drawn.size(), icon.size());
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            ASSERT_EQ(drawn.pixel(x, y), icon.pixel(x, y)) << x << "," << y;
}

}  // namespace

int main(int argc, char** argv)
{
    // Drawing needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (!artwork::LoadLabelFont()) {
        std::fprintf(stderr, "Liberation Sans Bold is missing\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
