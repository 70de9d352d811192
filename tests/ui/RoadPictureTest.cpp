#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "MainFormFixture.h"
#include "PainterCanvas.h"
#include "RoadDrawing.h"
#include "RecordingCanvas.h"
#include "RoadImage.h"

namespace drevanto {
namespace {

// What a picture draws, the whole of it.
std::vector<CanvasOp> Drawing(const RoadImage* image) {
    const QSize size = image->PictureSize();
    RecordingCanvas canvas(size.width(), size.height());
    image->DrawArea(canvas, PictureArea{0, 0, size.width(), size.height()});
    return canvas.Ops();
}

// x positions of the vertical grid lines a picture is drawn with.
std::vector<int> VerticalLines(const RoadImage* image) {
    std::vector<int> xs;
    for (const CanvasOp& op : Drawing(image))
        if (op.kind == CanvasOp::Kind::Line && op.pen == kSilver && op.x1 == op.x2) xs.push_back(op.x1);
    return xs;
}

int FirstVerticalLine(const RoadImage* image) {
    const std::vector<int> xs = VerticalLines(image);
    return xs.empty() ? -1 : xs.front();
}

std::vector<CanvasOp> Beads(const RoadImage* image) {
    std::vector<CanvasOp> beads;
    for (const CanvasOp& op : Drawing(image))
        if (op.kind == CanvasOp::Kind::Ellipse) beads.push_back(op);
    return beads;
}

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

class RoadPictureTest : public MainFormTest {};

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

TEST_F(RoadPictureTest, StartUpPicturesUseGapZeroUntilTheirFirstRedraw) {
    EXPECT_EQ(FirstVerticalLine(form->Controls().ImageMainRoad), 25);
    EXPECT_EQ(FirstVerticalLine(form->Controls().ImageBigEyeRoad), 12);
    EXPECT_EQ(FirstVerticalLine(form->Controls().ImageCockroachRoad), 12);

    Hand('T');  // a tie redraws the main road only
    EXPECT_EQ(FirstVerticalLine(form->Controls().ImageMainRoad), 26);
    EXPECT_EQ(FirstVerticalLine(form->Controls().ImageBigEyeRoad), 12);

    Hand('B');
    EXPECT_EQ(FirstVerticalLine(form->Controls().ImageBigEyeRoad), 13);
    EXPECT_EQ(FirstVerticalLine(form->Controls().ImageSmallRoad), 13);
    EXPECT_EQ(FirstVerticalLine(form->Controls().ImageCockroachRoad), 13);
}

TEST_F(RoadPictureTest, BeadsTakeTheirColourFromTheMark) {
    Hand('B', "1000");      // W
    Hand('B', "", "1000");  // L
    Hand('B');              // T
    Hand('P', "", "1000");  // W
    const std::vector<CanvasOp> beads = Beads(form->Controls().ImageMainRoad);
    ASSERT_EQ(beads.size(), 4u);
    EXPECT_EQ(beads[0].pen, form->Drawing().RoadPalette.BankerWin);
    EXPECT_EQ(beads[1].pen, form->Drawing().RoadPalette.BankerLose);
    EXPECT_EQ(beads[2].pen, form->Drawing().RoadPalette.Banker);
    EXPECT_EQ(beads[3].pen, form->Drawing().RoadPalette.PlayerWin);
    EXPECT_EQ(beads[3].x1, 27 + 1);
}

TEST_F(RoadPictureTest, SliderRedrawsItsOwnRoadOnly) {
    Hands("BBPPB");
    const auto mainOps = Drawing(form->Controls().ImageMainRoad);
    form->Controls().TrackBarBigEyeRoad->setValue(20);
    EXPECT_EQ(form->Drawing().BigEyeRoadView.CellSize, 20);
    EXPECT_EQ(FirstVerticalLine(form->Controls().ImageBigEyeRoad), 21);
    EXPECT_EQ(Beads(form->Controls().ImageBigEyeRoad).front().x2, 20);
    EXPECT_EQ(Drawing(form->Controls().ImageMainRoad), mainOps);
    EXPECT_EQ(FirstVerticalLine(form->Controls().ImageSmallRoad), 13);
}

TEST_F(RoadPictureTest, GridToggleRedrawsEveryRoad) {
    Hands("BP");
    form->Controls().SpeedButtonUseGrid->click();
    EXPECT_FALSE(form->Controls().SpeedButtonUseGrid->isChecked());
    for (const RoadImage* image :
         {form->Controls().ImageMainRoad, form->Controls().ImageBigEyeRoad, form->Controls().ImageSmallRoad, form->Controls().ImageCockroachRoad})
        EXPECT_TRUE(VerticalLines(image).empty());
    EXPECT_EQ(Beads(form->Controls().ImageMainRoad).size(), 2u);
    form->Controls().SpeedButtonUseGrid->click();
    EXPECT_EQ(FirstVerticalLine(form->Controls().ImageMainRoad), 26);
}

// A long column grows the picture so the newest bead is wholly inside it and
// in view; stepping back does not shrink it again.
TEST_F(RoadPictureTest, LongColumnGrowsThePictureAndFollowsTheNewestBead) {
    form->show();
    QApplication::processEvents();
    for (int hand = 0; hand < 40; ++hand) Hand('B');
    const CanvasOp newest = Beads(form->Controls().ImageMainRoad).back();
    EXPECT_EQ(newest.y1, 39 * 27 + 1);
    EXPECT_LE(newest.y2, form->Controls().ImageMainRoad->PictureSize().height());
    const RoadImage* area = form->Controls().ScrollBoxMainRoad;
    const int top = area->verticalScrollBar()->value();
    EXPECT_LE(top, newest.y1);
    EXPECT_GE(top + area->viewport()->height(), newest.y2);

    const int grown = form->Controls().ImageMainRoad->PictureSize().height();
    form->Controls().ButtonBack->click();
    EXPECT_EQ(form->Controls().ImageMainRoad->PictureSize().height(), grown);
}

// When the user has scrolled away from the end, a new hand leaves the view alone.
TEST_F(RoadPictureTest, ViewAwayFromTheEndStaysPut) {
    form->show();
    QApplication::processEvents();
    for (int hand = 0; hand < 40; ++hand) Hand('B');
    form->Controls().ScrollBoxMainRoad->verticalScrollBar()->setValue(0);
    Hand('B');
    EXPECT_EQ(form->Controls().ScrollBoxMainRoad->verticalScrollBar()->value(), 0);
}

TEST_F(RoadPictureTest, PictureRepaintsFromWhatWasDrawn) {
    Hand('B', "1000");
    const QImage part = form->Controls().ImageMainRoad->Render(QRect(0, 0, 30, 30));
    EXPECT_EQ(part.pixelColor(12, 2), QColor(0xBF, 0, 0));  // BankerWin, dark red
    EXPECT_EQ(part.pixelColor(12, 12), QColor(Qt::white));
    EXPECT_EQ(part.pixelColor(10, 26), QColor(192, 192, 192));
}

}  // namespace
}  // namespace drevanto
