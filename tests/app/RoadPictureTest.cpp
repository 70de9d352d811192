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
#include "RoadPanel.h"
#include "WindowProbe.h"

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
    EXPECT_EQ(FirstVerticalLine(Child<RoadImage>(*form, "ImageMainRoad")), 25);
    EXPECT_EQ(FirstVerticalLine(Child<RoadImage>(*form, "ImageBigEyeRoad")), 12);
    EXPECT_EQ(FirstVerticalLine(Child<RoadImage>(*form, "ImageCockroachRoad")), 12);

    Hand('T');  // a tie redraws the main road only
    EXPECT_EQ(FirstVerticalLine(Child<RoadImage>(*form, "ImageMainRoad")), 26);
    EXPECT_EQ(FirstVerticalLine(Child<RoadImage>(*form, "ImageBigEyeRoad")), 12);

    Hand('B');
    EXPECT_EQ(FirstVerticalLine(Child<RoadImage>(*form, "ImageBigEyeRoad")), 13);
    EXPECT_EQ(FirstVerticalLine(Child<RoadImage>(*form, "ImageSmallRoad")), 13);
    EXPECT_EQ(FirstVerticalLine(Child<RoadImage>(*form, "ImageCockroachRoad")), 13);
}

TEST_F(RoadPictureTest, BeadsTakeTheirColourFromTheMark) {
    Hand('B', "1000");      // W
    Hand('B', "", "1000");  // L
    Hand('B');              // T
    Hand('P', "", "1000");  // W
    const std::vector<CanvasOp> beads = Beads(Child<RoadImage>(*form, "ImageMainRoad"));
    ASSERT_EQ(beads.size(), 4u);
    EXPECT_EQ(beads[0].pen, form->Palette().BankerWin);
    EXPECT_EQ(beads[1].pen, form->Palette().BankerLose);
    EXPECT_EQ(beads[2].pen, form->Palette().Banker);
    EXPECT_EQ(beads[3].pen, form->Palette().PlayerWin);
    EXPECT_EQ(beads[3].x1, 27 + 1);
}

TEST_F(RoadPictureTest, SliderRedrawsItsOwnRoadOnly) {
    Hands("BBPPB");
    const auto mainOps = Drawing(Child<RoadImage>(*form, "ImageMainRoad"));
    Child<QSlider>(*form, "TrackBarBigEyeRoad")->setValue(20);
    EXPECT_EQ(Child<RoadPanel>(*form, "PanelBigEyeRoad")->View().CellSize, 20);
    EXPECT_EQ(FirstVerticalLine(Child<RoadImage>(*form, "ImageBigEyeRoad")), 21);
    EXPECT_EQ(Beads(Child<RoadImage>(*form, "ImageBigEyeRoad")).front().x2, 20);
    EXPECT_EQ(Drawing(Child<RoadImage>(*form, "ImageMainRoad")), mainOps);
    EXPECT_EQ(FirstVerticalLine(Child<RoadImage>(*form, "ImageSmallRoad")), 13);
}

TEST_F(RoadPictureTest, GridToggleRedrawsEveryRoad) {
    Hands("BP");
    Child<QToolButton>(*form, "SpeedButtonUseGrid")->click();
    EXPECT_FALSE(Child<QToolButton>(*form, "SpeedButtonUseGrid")->isChecked());
    for (const RoadImage* image :
         {Child<RoadImage>(*form, "ImageMainRoad"), Child<RoadImage>(*form, "ImageBigEyeRoad"),
          Child<RoadImage>(*form, "ImageSmallRoad"), Child<RoadImage>(*form, "ImageCockroachRoad")})
        EXPECT_TRUE(VerticalLines(image).empty());
    EXPECT_EQ(Beads(Child<RoadImage>(*form, "ImageMainRoad")).size(), 2u);
    Child<QToolButton>(*form, "SpeedButtonUseGrid")->click();
    EXPECT_EQ(FirstVerticalLine(Child<RoadImage>(*form, "ImageMainRoad")), 26);
}

// A long column grows the picture so the newest bead is wholly inside it and
// in view; stepping back does not shrink it again.
TEST_F(RoadPictureTest, LongColumnGrowsThePictureAndFollowsTheNewestBead) {
    form->show();
    QApplication::processEvents();
    for (int hand = 0; hand < 40; ++hand) Hand('B');
    const CanvasOp newest = Beads(Child<RoadImage>(*form, "ImageMainRoad")).back();
    EXPECT_EQ(newest.y1, 39 * 27 + 1);
    EXPECT_LE(newest.y2, Child<RoadImage>(*form, "ImageMainRoad")->PictureSize().height());
    const RoadImage* area = Child<RoadImage>(*form, "ImageMainRoad");
    const int top = area->verticalScrollBar()->value();
    EXPECT_LE(top, newest.y1);
    EXPECT_GE(top + area->viewport()->height(), newest.y2);

    const int grown = Child<RoadImage>(*form, "ImageMainRoad")->PictureSize().height();
    Child<QPushButton>(*form, "ButtonBack")->click();
    EXPECT_EQ(Child<RoadImage>(*form, "ImageMainRoad")->PictureSize().height(), grown);
}

// When the user has scrolled away from the end, a new hand leaves the view alone.
TEST_F(RoadPictureTest, ViewAwayFromTheEndStaysPut) {
    form->show();
    QApplication::processEvents();
    for (int hand = 0; hand < 40; ++hand) Hand('B');
    Child<RoadImage>(*form, "ImageMainRoad")->verticalScrollBar()->setValue(0);
    Hand('B');
    EXPECT_EQ(Child<RoadImage>(*form, "ImageMainRoad")->verticalScrollBar()->value(), 0);
}

TEST_F(RoadPictureTest, PictureRepaintsFromWhatWasDrawn) {
    Hand('B', "1000");
    const QImage part = Child<RoadImage>(*form, "ImageMainRoad")->Render(QRect(0, 0, 30, 30));
    EXPECT_EQ(part.pixelColor(12, 2), QColor(0xBF, 0, 0));  // BankerWin, dark red
    EXPECT_EQ(part.pixelColor(12, 12), QColor(Qt::white));
    EXPECT_EQ(part.pixelColor(10, 26), QColor(192, 192, 192));
}

}  // namespace
}  // namespace drevanto
