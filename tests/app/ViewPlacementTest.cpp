#include <QApplication>
#include <QScreen>
#include <QTest>

#include "BeadPlateWindow.h"
#include "GameViews.h"
#include "MainFormFixture.h"
#include "ProfitCurveWindow.h"
#include "ViewPlacement.h"

namespace drevanto {
namespace {

struct PlaceCase {
    const char* name;
    QRect mainFrame;
    QSize frame;
    bool alongBottom;
    QPoint expected;
};

class PlaceBesideTest : public ::testing::TestWithParam<PlaceCase> {};

// A screen of 1280 x 1000 with a panel of 40 along its bottom.
const QRect kAvailable(0, 0, 1280, 960);

TEST_P(PlaceBesideTest, LiesBesideTheMainWindowInsideTheScreen) {
    const PlaceCase& c = GetParam();
    const QPoint place = PlaceBeside(c.mainFrame, c.frame, kAvailable, c.alongBottom);
    EXPECT_EQ(place, c.expected);
    if (c.frame.width() <= kAvailable.width() && c.frame.height() <= kAvailable.height()) {
        EXPECT_TRUE(kAvailable.contains(QRect(place, c.frame)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, PlaceBesideTest,
    ::testing::Values(
        PlaceCase{"RoomOnTheRightTopsLevel", QRect(100, 100, 760, 560), QSize(300, 200), false,
                  QPoint(860, 100)},
        PlaceCase{"RoomOnTheRightBottomsLevel", QRect(100, 100, 760, 560), QSize(300, 200), true,
                  QPoint(860, 460)},
        PlaceCase{"NoRoomRightGoesLeft", QRect(400, 100, 760, 560), QSize(300, 200), false, QPoint(100, 100)},
        PlaceCase{"NoRoomEitherSideStaysOnTheScreen", QRect(200, 100, 900, 560), QSize(300, 200), false,
                  QPoint(980, 100)},
        // the window once seen at 0,813 on a 1000 px screen, 202 px high
        PlaceCase{"BelowTheEdgeMovesUp", QRect(0, 700, 760, 260), QSize(760, 202), false, QPoint(520, 700)},
        PlaceCase{"TallWindowNearTheBottomMovesUp", QRect(100, 600, 760, 360), QSize(300, 500), false,
                  QPoint(860, 460)},
        PlaceCase{"AboveTheTopMovesDown", QRect(100, 50, 760, 100), QSize(300, 200), true, QPoint(860, 0)},
        PlaceCase{"LargerThanTheScreenKeepsItsCornerOnIt", QRect(100, 100, 760, 560), QSize(2000, 1200),
                  false, QPoint(0, 0)}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

class ViewWindowsTest : public MainFormTest {};

// Each view opens inside the screen's available area, answers Ctrl+1 and
// Ctrl+2 as the main window does, and comes back where the user left it.
TEST_F(ViewWindowsTest, ViewsOpenOnTheScreenAnswerTheKeysAndKeepTheirPlace) {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_1, Qt::ControlModifier);
    BeadPlateWindow* plate = form->Controls().Views->BeadPlate();
    ASSERT_TRUE(plate->isVisible());
    const QRect available = form->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(plate->frameGeometry()));

    plate->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(plate));
    QTest::keyClick(plate, Qt::Key_2, Qt::ControlModifier);
    ProfitCurveWindow* curve = form->Controls().Views->ProfitCurve();
    ASSERT_TRUE(curve->isVisible());
    EXPECT_TRUE(available.contains(curve->frameGeometry()));

    curve->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(curve));
    plate->hide();
    QTest::keyClick(curve, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(plate->isVisible());

    // moved by the user, closed, opened again: where it was left
    const QPoint moved(available.left() + 37, available.top() + 21);
    plate->move(moved);
    QApplication::processEvents();
    plate->close();
    QApplication::processEvents();
    form->Controls().Views->ActionBeadPlate->trigger();
    QApplication::processEvents();
    EXPECT_EQ(plate->pos(), moved);
}

}  // namespace
}  // namespace drevanto
