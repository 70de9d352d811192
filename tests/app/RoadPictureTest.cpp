#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "MainFormFixture.h"
#include "RecordingCanvas.h"
#include "RoadDrawing.h"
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

class RoadPictureTest : public MainFormTest {};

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
