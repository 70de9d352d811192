#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "BeadPlateWindow.h"
#include "GameViews.h"
#include "MainFormFixture.h"
#include "ProfitCurveWindow.h"
#include "QtPrinters.h"
#include "SettingsFile.h"
#include "ViewPlacement.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

struct PlaceCase {
    const char* name;
    QRect mainFrame;
    QSize frame;
    bool alongBottom;
    QPoint expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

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

// The main window centred on a screen as openbox frames it (1 pixel on
// either side, 20 above, 5 below): its frame, its main road's panel (at 0, 0
// of the window, 758 x 212) and picture (at 1, 1, 756 x 175), and the stake
// boxes with the result buttons (at 8, 379, 313 x 101).
struct Screen {
    QRect available;
    QRect mainFrame;
    QRect mainRoad;
    QRect mainRoadPicture;
    QRect buttons;
};
const Screen k1024{QRect(0, 0, 1024, 768), QRect(132, 108, 760, 551), QRect(133, 128, 758, 212),
                   QRect(134, 129, 756, 175), QRect(141, 507, 313, 101)};
const Screen k1280{QRect(0, 0, 1280, 900), QRect(260, 174, 760, 551), QRect(261, 194, 758, 212),
                   QRect(262, 195, 756, 175), QRect(269, 573, 313, 101)};
const Screen k1920{QRect(0, 0, 1920, 1080), QRect(580, 264, 760, 551), QRect(581, 284, 758, 212),
                   QRect(582, 285, 756, 175), QRect(589, 663, 313, 101)};

ViewSurroundings Around(const Screen& screen, std::vector<QRect> openViews = {}) {
    return ViewSurroundings{screen.available,       screen.mainFrame, screen.mainRoad,
                            screen.mainRoadPicture, screen.buttons,   std::move(openViews)};
}

// The views' frames as they first show: the bead plate (its height fixed by
// its six rows), the curve, the shoe window (which its layout keeps whole).
struct Wanted {
    QSize frame;
    QSize smallest;
    bool alongBottom;
};
const Wanted kPlate{QSize(770, 227), QSize(258, 227), false};
const Wanted kCurve{QSize(770, 451), QSize(258, 167), true};
const Wanted kShoe{QSize(401, 439), QSize(401, 439), false};

struct PlaceViewCase {
    const char* name;
    Screen screen;
    Wanted view;
    std::vector<QRect> openViews;
    QRect expected;
    bool clearOfThePanel = true;  // else only of the main road's picture
};

void PrintTo(const PlaceViewCase& c, std::ostream* os) { *os << c.name; }

class PlaceViewTest : public ::testing::TestWithParam<PlaceViewCase> {};

TEST_P(PlaceViewTest, CoversNeitherTheMainRoadNorTheButtonsWhereItCan) {
    const PlaceViewCase& c = GetParam();
    const QRect frame =
        PlaceView(Around(c.screen, c.openViews), c.view.frame, c.view.smallest, c.view.alongBottom);
    EXPECT_EQ(frame, c.expected);
    EXPECT_TRUE(c.screen.available.contains(frame));
    EXPECT_FALSE(frame.intersects(c.screen.mainRoadPicture));
    EXPECT_EQ(frame.intersects(c.screen.mainRoad), !c.clearOfThePanel);
    EXPECT_FALSE(frame.intersects(c.screen.buttons));
    EXPECT_GE(frame.width(), c.view.smallest.width());
    EXPECT_GE(frame.height(), c.view.smallest.height());
}

const QRect kPlate1024(454, 340, 570, 227);
const QRect kCurve1024(454, 567, 570, 201);
const QRect kPlate1280(582, 406, 698, 227);
const QRect kShoe1920(1340, 264, 401, 439);

INSTANTIATE_TEST_SUITE_P(
    Views, PlaceViewTest,
    ::testing::Values(
        // 1024 x 768: no room beside, above or below the window; right of
        // the buttons, below the road's panel, narrower
        PlaceViewCase{"Plate1024ShrunkRightOfTheButtons", k1024, kPlate, {}, kPlate1024},
        PlaceViewCase{"Curve1024ShrunkRightOfTheButtons", k1024, kCurve, {}, QRect(454, 340, 570, 428)},
        PlaceViewCase{"Curve1024ShrunkBelowThePlate", k1024, kCurve, {kPlate1024}, kCurve1024},
        // the shoe, which cannot shrink, is 11 pixels too high to keep clear
        // of the ask-road strip: it keeps clear of the picture
        PlaceViewCase{"Shoe1024BelowThePicture", k1024, kShoe, {}, QRect(623, 304, 401, 439), false},
        PlaceViewCase{"Shoe1024OverTheOtherViewsWhereNothingElseIsLeft",
                      k1024,
                      kShoe,
                      {kPlate1024, kCurve1024},
                      QRect(623, 304, 401, 439),
                      false},
        // 1280 x 900: a pixel too little below the window for the plate
        PlaceViewCase{"Plate1280ShrunkRightOfTheButtons", k1280, kPlate, {}, kPlate1280},
        PlaceViewCase{"Curve1280ShrunkRightOfTheButtons", k1280, kCurve, {}, QRect(582, 406, 698, 451)},
        PlaceViewCase{"Curve1280ShrunkBelowThePlate", k1280, kCurve, {kPlate1280}, QRect(582, 633, 698, 267)},
        PlaceViewCase{"Shoe1280WholeRightOfTheButtons", k1280, kShoe, {}, QRect(879, 406, 401, 439)},
        PlaceViewCase{"Shoe1280OverThePlateRatherThanTheButtons",
                      k1280,
                      kShoe,
                      {kPlate1280},
                      QRect(879, 406, 401, 439)},
        // 1920 x 1080: the shoe beside as ever; the plate above the window,
        // clear of it (nearer its top than below it); the curve whole right
        // of the buttons, or shrunk to keep clear of the shoe
        PlaceViewCase{"Shoe1920Beside", k1920, kShoe, {}, kShoe1920},
        PlaceViewCase{"Plate1920AboveTheWindow", k1920, kPlate, {}, QRect(1150, 37, 770, 227)},
        PlaceViewCase{"Curve1920WholeRightOfTheButtons", k1920, kCurve, {}, QRect(1150, 496, 770, 451)},
        PlaceViewCase{"Curve1920ShrunkBelowTheShoe", k1920, kCurve, {kShoe1920}, QRect(1150, 703, 770, 377)}),
    [](const ::testing::TestParamInfo<PlaceViewCase>& info) { return info.param.name; });

// Where every place clear of the buttons is too small, the view still keeps
// clear of the main road; where even that cannot be had, it stands where
// PlaceBeside puts it.
TEST(PlaceView, ClearOfTheRoadAloneThenBesideAsEver) {
    const ViewSurroundings around = Around(k1024);
    const QRect low = PlaceView(around, QSize(900, 400), QSize(900, 400), false);
    EXPECT_EQ(low, QRect(124, 304, 900, 400));
    EXPECT_FALSE(low.intersects(k1024.mainRoadPicture));
    EXPECT_TRUE(low.intersects(k1024.buttons));
    const QRect anywhere = PlaceView(around, QSize(900, 600), QSize(900, 600), false);
    EXPECT_EQ(anywhere,
              QRect(PlaceBeside(k1024.mainFrame, QSize(900, 600), k1024.available, false), QSize(900, 600)));
}

class ViewWindowsTest : public MainFormTest {
protected:
    // The window shown on one of the test program's screens (QtTestMain.cpp),
    // where it centres itself.
    void ShowOn(const QString& screenName) {
        QScreen* screen = nullptr;
        for (QScreen* each : QGuiApplication::screens())
            if (each->name() == screenName) screen = each;
        ASSERT_NE(screen, nullptr) << "no screen " << screenName.toStdString();
        form->winId();
        form->windowHandle()->setScreen(screen);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_EQ(form->screen(), screen);
        QApplication::processEvents();  // the views kept open come back
    }
    QWidget* Open(const char* action, const char* window) {
        form->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        QApplication::processEvents();
        return View(window);
    }
    QWidget* View(const char* window) const { return form->findChild<QWidget*>(QString::fromLatin1(window)); }
    QRect OnScreen(const char* control) const {
        const QWidget* widget = form->findChild<QWidget*>(QString::fromLatin1(control));
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }
    QRect Buttons() const { return OnScreen("GroupBoxBet") | OnScreen("GroupBoxGameResult"); }
    // The places as written once they have settled.
    ViewPlaces WrittenPlaces() {
        QTest::qWait(450);
        return ReadViewPlaces(SettingsPath());
    }
};

class NarrowScreenTest : public ViewWindowsTest, public ::testing::WithParamInterface<const char*> {};

// Each view opens on the screen, clear of the main road and of the stake and
// result buttons; the plate and the curve clear of the road's whole panel
// and of each other; the shoe window, opened last, over them if it must (on
// 1024 x 768 it is too high to keep clear of the ask-road strip too).
TEST_P(NarrowScreenTest, ViewsOpenClearOfTheMainRoadAndTheButtons) {
    ShowOn(QString::fromLatin1(GetParam()));
    const QRect available = form->screen()->availableGeometry();
    const QRect plate = Open("ActionBeadPlate", "BeadPlateWindow")->frameGeometry();
    const QRect curve = Open("ActionProfitCurve", "ProfitCurveWindow")->frameGeometry();
    const QRect shoe = Open("ActionShoe", "ShoeWindow")->frameGeometry();
    for (const QRect& view : {plate, curve, shoe}) {
        EXPECT_TRUE(available.contains(view)) << testing::PrintToString(view);
        EXPECT_FALSE(view.intersects(OnScreen("ImageMainRoad"))) << testing::PrintToString(view);
        EXPECT_FALSE(view.intersects(Buttons())) << testing::PrintToString(view);
    }
    EXPECT_FALSE(plate.intersects(OnScreen("PanelMainRoad")));
    EXPECT_FALSE(curve.intersects(OnScreen("PanelMainRoad")));
    EXPECT_FALSE(plate.intersects(curve));
    EXPECT_FALSE(form->frameGeometry().contains(plate));  // not left where it was once put
}

INSTANTIATE_TEST_SUITE_P(Views, NarrowScreenTest, ::testing::Values("1024x768", "1280x900"));

// Which views are open and where they stand are in the settings file; a new
// window on the same settings opens them there once it shows.
TEST_F(ViewWindowsTest, OpenViewsAndTheirPlacesAreKeptForTheNextWindow) {
    ShowOn(QStringLiteral("1280x900"));
    QWidget* plate = Open("ActionBeadPlate", "BeadPlateWindow");
    QWidget* shoe = Open("ActionShoe", "ShoeWindow");
    const QRect available = form->screen()->availableGeometry();
    const QPoint moved = available.topLeft() + QPoint(40, 30);
    plate->move(moved);
    plate->resize(500, plate->height());
    const QRect platePlace(moved, plate->size());
    const QRect shoePlace(shoe->pos(), shoe->size());
    shoe->close();
    const ViewPlaces written = WrittenPlaces();
    EXPECT_EQ(written[std::size_t(GameView::BeadPlate)], (ViewPlace{true, platePlace}));
    EXPECT_EQ(written[std::size_t(GameView::ProfitCurve)], ViewPlace{});
    EXPECT_EQ(written[std::size_t(GameView::Shoe)], (ViewPlace{false, shoePlace}));

    CreateForm();
    EXPECT_EQ(View("BeadPlateWindow"), nullptr);  // only once the window shows
    ShowOn(QStringLiteral("1280x900"));
    plate = View("BeadPlateWindow");
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->isVisible());
    EXPECT_EQ(QRect(plate->pos(), plate->size()), platePlace);
    EXPECT_EQ(View("ShoeWindow"), nullptr);
    // opened again: where it was closed
    shoe = Open("ActionShoe", "ShoeWindow");
    EXPECT_EQ(QRect(shoe->pos(), shoe->size()), shoePlace);
}

// A window that ends without closing anything (as a crash ends it) leaves
// the views open in the settings file: they come back beside the strip that
// offers the game, and show it once recovered.
TEST_F(ViewWindowsTest, ViewsComeBackAfterACrashAndShowTheRecoveredGame) {
    ShowOn(QStringLiteral("1024x768"));
    Hands("BP");
    QWidget* plate = Open("ActionBeadPlate", "BeadPlateWindow");
    const QRect place(plate->pos(), plate->size());
    EXPECT_TRUE(WrittenPlaces()[std::size_t(GameView::BeadPlate)].open);

    CreateForm();
    ShowOn(QStringLiteral("1024x768"));
    ASSERT_TRUE(Child<RecoveryStrip>(*form, "RecoveryStrip")->isVisibleTo(form.get()));
    auto* shown = static_cast<BeadPlateWindow*>(View("BeadPlateWindow"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(QRect(shown->pos(), shown->size()), place);
    EXPECT_TRUE(shown->Tally->text().startsWith(QStringLiteral("共 0 局")));
    Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
    QApplication::processEvents();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(QRect(shown->pos(), shown->size()), place);
    EXPECT_TRUE(shown->Tally->text().startsWith(QStringLiteral("共 2 局")));
}

// A settings file that cannot be written: the view opens all the same, and
// the error names the file as the other settings' errors do, once, however
// the views move after it; once the file can be written again, the places
// are in it at the next change.
TEST_F(ViewWindowsTest, UnwritablePlacesAreReportedOnceAndTheViewOpensAllTheSame) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Drevanto.ini")));  // a folder in its place
    QWidget* plate = Open("ActionBeadPlate", "BeadPlateWindow");
    EXPECT_TRUE(plate->isVisible());
    EXPECT_EQ(prompter.errors, QStringList{"Unable to write to .\\Drevanto.ini."});
    plate->move(plate->pos() + QPoint(5, 5));
    Open("ActionProfitCurve", "ProfitCurveWindow");
    WrittenPlaces();
    EXPECT_EQ(prompter.errors.size(), 1);

    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("Drevanto.ini")));
    plate->move(plate->pos() + QPoint(5, 5));
    const ViewPlaces written = WrittenPlaces();
    EXPECT_EQ(written[std::size_t(GameView::BeadPlate)],
              (ViewPlace{true, QRect(plate->pos(), plate->size())}));
    EXPECT_TRUE(written[std::size_t(GameView::ProfitCurve)].open);
    EXPECT_EQ(prompter.errors.size(), 1);
}

// Each view opens inside the screen's available area, answers Ctrl+1 and
// Ctrl+2 as the main window does, and comes back where the user left it.
TEST_F(ViewWindowsTest, ViewsOpenOnTheScreenAnswerTheKeysAndKeepTheirPlace) {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_1, Qt::ControlModifier);
    BeadPlateWindow* plate = Child<GameViews>(*form, "Views")->BeadPlate();
    ASSERT_TRUE(plate->isVisible());
    const QRect available = form->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(plate->frameGeometry()));

    plate->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(plate));
    QTest::keyClick(plate, Qt::Key_2, Qt::ControlModifier);
    ProfitCurveWindow* curve = Child<GameViews>(*form, "Views")->ProfitCurve();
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
    Child<GameViews>(*form, "Views")->ActionBeadPlate->trigger();
    QApplication::processEvents();
    EXPECT_EQ(plate->pos(), moved);
}

}  // namespace
}  // namespace drevanto
