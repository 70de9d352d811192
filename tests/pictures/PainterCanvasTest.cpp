#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>

#include "PainterCanvas.h"
#include "RoadDrawing.h"
#include "Rounding.h"

namespace drevanto {
namespace {

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

TEST(PainterCanvasTest, BoxesAndLinesLeaveOutTheirFarEdge) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter, 20, 20);
        canvas.SetPenColor(0x0000FF);
        canvas.SetBrushColor(0x0000FF);
        canvas.SetPenWidth(1);
        canvas.Rectangle(2, 2, 6, 6);
        canvas.SetPenColor(kBlack);
        canvas.SetPenWidth(0);
        canvas.Line(0, 10, 10, 10);
    }
    EXPECT_EQ(Pixel(image, 2, 2), QColor(Qt::red));
    EXPECT_EQ(Pixel(image, 5, 5), QColor(Qt::red));
    EXPECT_EQ(Pixel(image, 6, 5), QColor(Qt::white));
    EXPECT_EQ(Pixel(image, 5, 6), QColor(Qt::white));
    EXPECT_EQ(Pixel(image, 0, 10), QColor(Qt::black));
    EXPECT_EQ(Pixel(image, 9, 10), QColor(Qt::black));
    EXPECT_EQ(Pixel(image, 10, 10), QColor(Qt::white));
    EXPECT_EQ(Pixel(image, 5, 11), QColor(Qt::white));  // width 0 is one pixel
}

// A Banker ring at s = 25 painted for real: red outline, white centre, silver
// grid in the second pixel of each gap, white first gap pixel.
TEST(PainterCanvasTest, MainRoadRingAndGridPixels) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter, 100, 100);
        DrawGameResult(canvas, "B", "T", 25, 2, true, RoadStyle{});
    }
    EXPECT_EQ(Pixel(image, 12, 2), QColor(255, 0, 0));   // top of the ring
    EXPECT_EQ(Pixel(image, 2, 12), QColor(255, 0, 0));   // left of the ring
    EXPECT_EQ(Pixel(image, 12, 12), QColor(Qt::white));  // its centre
    EXPECT_EQ(Pixel(image, 40, 26), QColor(192, 192, 192));
    EXPECT_EQ(Pixel(image, 26, 40), QColor(192, 192, 192));
    EXPECT_EQ(Pixel(image, 25, 40), QColor(Qt::white));
    EXPECT_EQ(Pixel(image, 40, 25), QColor(Qt::white));
}

// Paints one bead of a road at cell size s in the cell at (8, 8) of a white
// image and gives the picture; every painted pixel has the pen or brush colour.
QImage PaintOneBead(int s, bool mainRoad) {
    QImage image(s + 16, s + 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas recording(painter, s + 16, s + 16);
    DrawGameResult(recording, "", "", s, 2, mainRoad, RoadStyle{false, RoadPalette{}});
    const RoadPalette palette;
    const int a = mainRoad ? RoundHalfEven(5LL * s, 100) : 0;
    const int b = mainRoad ? RoundHalfEven(95LL * s, 100) : s;
    recording.SetPenColor(palette.Banker);
    recording.SetBrushColor(mainRoad ? kWhite : palette.Banker);
    recording.SetPenWidth(mainRoad ? RoundHalfEven(s, 5) : RoundHalfEven(s, 10));
    recording.Ellipse(8 + a, 8 + a, 8 + b, 8 + b);
    painter.end();
    return image;
}

// Every ring (s = 10 ... 50) and disc (s = 5 ... 30) is symmetric about both
// axes of its box, and reaches exactly half its pen (rounded down) beyond the
// box's outermost pixels: a one-pixel pen stays inside the box.
TEST(PainterCanvasTest, BeadsAreSymmetricAndInsideTheirBoxAtEverySliderSize) {
    for (const bool mainRoad : {true, false}) {
        const int from = mainRoad ? 10 : 5, to = mainRoad ? 50 : 30;
        for (int s = from; s <= to; ++s) {
            SCOPED_TRACE((mainRoad ? "ring s = " : "disc s = ") + std::to_string(s));
            const QImage image = PaintOneBead(s, mainRoad);
            const int a = mainRoad ? RoundHalfEven(5LL * s, 100) : 0;
            const int b = mainRoad ? RoundHalfEven(95LL * s, 100) : s;
            const int pen = std::max(1, mainRoad ? RoundHalfEven(s, 5) : RoundHalfEven(s, 10));
            const int reach = (pen - 1) / 2;
            const int left = 8 + a - reach, right = 8 + b - 1 + reach;  // inclusive
            int minX = image.width(), maxX = -1, minY = image.height(), maxY = -1;
            bool symmetric = true;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c == QColor(Qt::white)) continue;
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                    const int mx = 2 * 8 + a + b - 1 - x, my = 2 * 8 + a + b - 1 - y;
                    symmetric = symmetric && image.pixelColor(mx, y) == c && image.pixelColor(x, my) == c &&
                                image.pixelColor(y, x) == c;
                }
            }
            EXPECT_TRUE(symmetric);
            EXPECT_EQ(minX, left);
            EXPECT_EQ(maxX, right);
            EXPECT_EQ(minY, left);
            EXPECT_EQ(maxY, right);
            if (mainRoad) {  // the centre of a ring is white
                EXPECT_EQ(image.pixelColor(8 + (a + b) / 2, 8 + (a + b) / 2), QColor(Qt::white));
            }
        }
    }
}

// The default ring (s = 25, pen 5, box 1 ... 24 in its cell) has no notch on
// its inner edge and no spike on its outer edge at the bottom middle.
TEST(PainterCanvasTest, DefaultRingHasNeitherNotchNorSpike) {
    const QImage image = PaintOneBead(25, true);
    const QColor red(255, 0, 0);
    EXPECT_EQ(image.pixelColor(8 + 12, 8 + 21), red);
    EXPECT_EQ(image.pixelColor(8 + 12, 8 + 3), red);
    EXPECT_EQ(image.pixelColor(8 + 12, 8 + 26), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(8 + 12, 8 - 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(8 + 12, 8 + 20), QColor(Qt::white));
}

// A start-up size disc (s = 12, pen 1) covers 0 <= x < 12 of its box.
TEST(PainterCanvasTest, ThinDiscCoversItsBoxExactly) {
    const QImage image = PaintOneBead(12, false);
    EXPECT_EQ(image.pixelColor(8 + 0, 8 + 6), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(8 + 11, 8 + 6), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(8 + 12, 8 + 6), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(8 + 6, 8 + 12), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(8 - 1, 8 + 6), QColor(Qt::white));
}

}  // namespace
}  // namespace drevanto
