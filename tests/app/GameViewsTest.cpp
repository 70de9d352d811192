#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

#include "AskRoadStrip.h"
#include "BeadPlateWindow.h"
#include "ColorBox.h"
#include "GameViews.h"
#include "MainFormFixture.h"
#include "ProfitCurveWindow.h"
#include "SystemColors.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

constexpr Money kUnit = kMoneyScale;
const QColor kSilverLine(192, 192, 192);
const QColor kTieGreen(0, 150, 0);

class GameViewsTest : public MainFormTest {
protected:
    BeadPlateWindow* OpenBeadPlate() {
        Child<GameViews>(*form, "Views")->ActionBeadPlate->trigger();
        QApplication::processEvents();
        return Child<GameViews>(*form, "Views")->BeadPlate();
    }
    ProfitCurveWindow* OpenProfitCurve() {
        Child<GameViews>(*form, "Views")->ActionProfitCurve->trigger();
        QApplication::processEvents();
        return Child<GameViews>(*form, "Views")->ProfitCurve();
    }
    // What the plate shows, as pixels of its box.
    static QImage PlatePixels(BeadPlateWindow* window) { return window->Plate->viewport()->grab().toImage(); }
    // A pixel near the left edge of a bead's disc, clear of its label
    // whatever font draws it.
    static QColor DiscColor(BeadPlateWindow* window, const QImage& pixels, std::size_t hand) {
        return pixels.pixelColor(DiscPoint(window, hand));
    }
    static QPoint DiscPoint(BeadPlateWindow* window, std::size_t hand) {
        const QRect bead = window->Plate->BeadRect(hand);
        return QPoint(bead.left() + 3, bead.center().y());
    }
    // How many pixels of the colour lie in the middle of a bead, where its
    // label is.
    static int LabelPixels(BeadPlateWindow* window, const QImage& pixels, std::size_t hand,
                           const QColor& color) {
        const QRect bead = window->Plate->BeadRect(hand);
        const QRect middle =
            bead.adjusted(bead.width() / 5, bead.height() / 5, -bead.width() / 5, -bead.height() / 5);
        int count = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x) count += pixels.pixelColor(x, y) == color;
        return count;
    }
    static QString TallyOf(BeadPlateWindow* window) { return window->Tally->text(); }
    // The runs of the curve as drawn.
    static std::vector<CurveRun> Runs(ProfitCurveWindow* window) { return window->Plot->Runs(); }
    static CurvePoint At(int hand, Money units) { return CurvePoint{hand, units * kUnit}; }
};

TEST_F(GameViewsTest, CommandsSitBesideThePicturesAndTheLedgersOwn) {
    const QList<QAction*> road = Child<RoadImage>(*form, "ImageMainRoad")->actions();
    ASSERT_EQ(road.size(), 5);
    EXPECT_EQ(road[0]->text(), QStringLiteral("另存圖片…"));
    EXPECT_EQ(road[1]->text(), QStringLiteral("複製圖片"));
    EXPECT_EQ(road[2], Child<GameViews>(*form, "Views")->ActionBeadPlate);
    EXPECT_EQ(road[2]->text(), QStringLiteral("珠盤路…"));
    EXPECT_EQ(road[3], Child<GameViews>(*form, "Views")->ActionShoe);
    EXPECT_EQ(road[3]->text(), QStringLiteral("牌靴…"));
    EXPECT_EQ(road[4]->text(), QStringLiteral("長龍轉彎(&L)"));
    EXPECT_TRUE(road[4]->isCheckable());
    EXPECT_FALSE(road[4]->isChecked());  // off until the user turns it on
    const QList<QAction*> ledger = Child<QTableView>(*form, "StringGridGame")->actions();
    ASSERT_EQ(ledger.size(), 2);
    EXPECT_EQ(ledger[0]->text(), QStringLiteral("匯出 CSV…"));
    EXPECT_EQ(ledger[1], Child<GameViews>(*form, "Views")->ActionProfitCurve);
    EXPECT_EQ(ledger[1]->text(), QStringLiteral("淨利走勢圖…"));
    EXPECT_EQ(Child<GameViews>(*form, "Views")->ActionBeadPlate->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+1")));
    EXPECT_EQ(Child<GameViews>(*form, "Views")->ActionProfitCurve->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+2")));
}

TEST_F(GameViewsTest, ShortcutsOpenTheViews) {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(Child<GameViews>(*form, "Views")->BeadPlate()->isVisible());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(Child<GameViews>(*form, "Views")->ProfitCurve()->isVisible());
}

// Every hand in entry order, six to a column: each disc in the colour the
// main road gives its hand (by its win/lose mark), ties green, with a label
// that reads on it.
TEST_F(GameViewsTest, BeadPlatePixelsOfASmallGame) {
    Hand('B', "1000");     // Banker, won: BankerWin
    Hand('P', "1000");     // Player, lost: PlayerLose
    Hand('T');             // tie: green
    Hand('P', "", "500");  // Player, won: PlayerWin
    Hand('B');             // Banker, no stake: Banker
    Hand('B', "", "100");  // Banker, lost: BankerLose
    Hand('P');             // the seventh hand tops the second column
    BeadPlateWindow* window = OpenBeadPlate();
    const QImage pixels = PlatePixels(window);

    const RoadPalette palette;
    const QColor expected[] = {
        ResolveColor(palette.BankerWin), ResolveColor(palette.PlayerLose), kTieGreen,
        ResolveColor(palette.PlayerWin), ResolveColor(palette.Banker),     ResolveColor(palette.BankerLose),
        ResolveColor(palette.Player)};
    for (std::size_t hand = 0; hand < 7; ++hand) {
        EXPECT_EQ(DiscColor(window, pixels, hand), expected[hand]) << "hand " << hand + 1;
        EXPECT_GT(LabelPixels(window, pixels, hand, Qt::white), 5) << "hand " << hand + 1;
    }
    EXPECT_EQ(window->Plate->BeadRect(5).topLeft(), window->Plate->BeadRect(0).topLeft() + QPoint(0, 5 * 26));
    EXPECT_EQ(window->Plate->BeadRect(6).topLeft(), window->Plate->BeadRect(0).topLeft() + QPoint(26, 0));
    // the eighth place is empty; silver lines part the cells
    EXPECT_EQ(DiscColor(window, pixels, 7), QColor(Qt::white));
    EXPECT_EQ(pixels.pixelColor(26, 13), kSilverLine);
    EXPECT_EQ(pixels.pixelColor(13, 26), kSilverLine);
    EXPECT_EQ(TallyOf(window), QStringLiteral("共 7 局　莊 3 局 42.9%　閒 3 局 42.9%　和 1 局 14.3%"
                                              "　最長連莊 2　最長連閒 2"));
}

// A record edited by hand with a foreign outcome: the strip, the bead plate,
// the ledger and the curve all take it for a Player hand.
TEST_F(GameViewsTest, AForeignOutcomeIsAPlayerHandInEveryView) {
    Hands("BPPT");
    GameRecord edited = form->Snapshot();
    edited.MainRoad[1] = 'X';
    form->Adopt(edited);

    EXPECT_EQ(Child<AskRoadStrip>(*form, "AskRoadStripMain")->CountsText(),
              QStringLiteral("莊 1 閒 2 和 1 共 4"));
    BeadPlateWindow* window = OpenBeadPlate();
    EXPECT_EQ(TallyOf(window), QStringLiteral("共 4 局　莊 1 局 25.0%　閒 2 局 50.0%　和 1 局 25.0%"
                                              "　最長連莊 1　最長連閒 2"));
    // the foreign bead is drawn as the Player bead beside it, label and all
    const QImage pixels = PlatePixels(window);
    const QRect foreign = window->Plate->BeadRect(1);
    const QRect player = window->Plate->BeadRect(2);
    EXPECT_EQ(pixels.copy(foreign), pixels.copy(player));
    EXPECT_EQ(form->Ledger().Cell(2, ColResult), QStringLiteral("閒"));
    ProfitCurveWindow* curve = OpenProfitCurve();
    ASSERT_FALSE(Runs(curve).empty());
    EXPECT_EQ(Runs(curve).back().back().hand, 4);
}

TEST_F(GameViewsTest, BeadPlateTakesANewPalette) {
    Hand('B');
    BeadPlateWindow* window = OpenBeadPlate();
    setupAnswer = [](TSetupDlg& dialog) {
        dialog.ColorBoxBanker->SetSelected(0x00FFFF);  // yellow, on which the label is black
        return true;
    };
    Child<QPushButton>(*form, "ButtonSetup")->click();
    QApplication::processEvents();
    const QImage pixels = PlatePixels(window);
    EXPECT_EQ(DiscColor(window, pixels, 0), QColor(255, 255, 0));
    EXPECT_GT(LabelPixels(window, pixels, 0, Qt::black), 5);
}

TEST_F(GameViewsTest, BeadPlateFollowsAStepBackAndAnOpenedRecord) {
    Hands("BPB");
    BeadPlateWindow* window = OpenBeadPlate();
    EXPECT_TRUE(TallyOf(window).startsWith(QStringLiteral("共 3 局　莊 2 局")));

    form->ButtonBackClick();
    EXPECT_TRUE(TallyOf(window).startsWith(QStringLiteral("共 2 局　莊 1 局")));
    EXPECT_EQ(DiscColor(window, PlatePixels(window), 2), QColor(Qt::white));

    // a record of as many hands, all different: counted anew, not followed
    form->Adopt(GameRecordWith("PP"));
    EXPECT_EQ(TallyOf(window), QStringLiteral("共 2 局　莊 0 局 0.0%　閒 2 局 100.0%　和 0 局 0.0%"
                                              "　最長連莊 0　最長連閒 2"));
    EXPECT_EQ(DiscColor(window, PlatePixels(window), 0), ResolveColor(RoadPalette().Player));
}

// Hidden, a view does no work; shown again, it catches up with hands
// entered and taken back while it was closed, however far back they went.
TEST_F(GameViewsTest, AHiddenBeadPlateDoesNothingAndCatchesUpWhenShown) {
    Hands("BB");
    BeadPlateWindow* window = OpenBeadPlate();
    window->close();
    EXPECT_FALSE(window->isVisible());
    const QString shown = TallyOf(window);

    Hand('P');
    form->ButtonBackClick();
    form->ButtonBackClick();  // back to the first hand, below where it was closed
    Hands("PP");              // as many hands as before, and one more, all other
    EXPECT_EQ(TallyOf(window), shown);

    OpenBeadPlate();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(TallyOf(window), QStringLiteral("共 3 局　莊 1 局 33.3%　閒 2 局 66.7%　和 0 局 0.0%"
                                              "　最長連莊 1　最長連閒 2"));
    EXPECT_EQ(DiscColor(window, PlatePixels(window), 1), ResolveColor(RoadPalette().Player));
}

TEST_F(GameViewsTest, AHiddenCurveCatchesUpWhenShown) {
    Hand('B', "1000");
    Hand('B', "1000");
    ProfitCurveWindow* window = OpenProfitCurve();
    window->close();
    form->ButtonBackClick();
    form->ButtonBackClick();
    Hand('P', "1000");
    Hand('P', "1000");
    Hand('P', "1000");
    EXPECT_EQ(Runs(window), (std::vector<CurveRun>{{At(0, 0), At(1, 950), At(2, 1900)}}));

    OpenProfitCurve();
    EXPECT_EQ(Runs(window), (std::vector<CurveRun>{{At(0, 0), At(1, -1000), At(2, -2000), At(3, -3000)}}));
}

TEST_F(GameViewsTest, BeadPlateKeepsTheNewestBeadInViewAndZooms) {
    BeadPlateWindow* window = OpenBeadPlate();
    for (int i = 0; i < 300; ++i) Hand(i % 2 ? 'B' : 'P');
    const QRect view = window->Plate->InView();
    EXPECT_TRUE(view.contains(window->Plate->BeadRect(299)));
    EXPECT_GT(view.left(), 0);

    const int before = window->Plate->BeadRect(0).width();
    QWheelEvent zoomIn(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->Plate->viewport(), &zoomIn);
    EXPECT_EQ(window->Plate->BeadRect(0).width(), before + 2);
    EXPECT_TRUE(window->Plate->InView().contains(window->Plate->BeadRect(299)));
    EXPECT_GE(window->Plate->viewport()->height(), window->Plate->PlateSize().height());
}

TEST_F(GameViewsTest, BeadPlateSavesAndCopiesWhatItShows) {
    Hands("BPT");
    BeadPlateWindow* window = OpenBeadPlate();
    const QList<QAction*> menu = window->actions();
    ASSERT_EQ(menu.size(), 3);
    EXPECT_EQ(menu[2]->text(), QStringLiteral("匯出牌靴(&E)…"));
    EXPECT_EQ(window->contextMenuPolicy(), Qt::ActionsContextMenu);
    fileDialogs.picturePath = PathIn("plate.png");
    menu[0]->trigger();
    const QImage saved(PathIn("plate.png"), "PNG");
    ASSERT_FALSE(saved.isNull());
    const QImage picture = window->Picture();
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(picture.pixelColor(DiscPoint(window, 2)), kTieGreen);

    menu[1]->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    if (copied.isNull()) GTEST_SKIP() << "this platform keeps no clipboard image";
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), picture);
}

// The carried opening net is hand 0; every hand after it is the ledger's
// cumulative net profit.
TEST_F(GameViewsTest, CurveDrawsTheNetTotalsFromTheCarriedOpening) {
    Carried(1500 * kUnit, 75 * kUnit);
    Hand('B', "1000");  // won 1000, commission 50
    Hand('P', "1000");  // lost 1000
    ProfitCurveWindow* window = OpenProfitCurve();
    EXPECT_EQ(Runs(window), (std::vector<CurveRun>{{At(0, 1425), At(1, 2375), At(2, 1375)}}));
}

TEST_F(GameViewsTest, CurveFollowsAStepBackAndAnOpenedRecord) {
    Hand('B', "1000");
    Hand('B', "1000");
    Hand('P', "1000");
    ProfitCurveWindow* window = OpenProfitCurve();
    ASSERT_EQ(Runs(window).size(), 1u);
    EXPECT_EQ(Runs(window)[0].size(), 4);

    form->ButtonBackClick();
    EXPECT_EQ(Runs(window), (std::vector<CurveRun>{{At(0, 0), At(1, 950), At(2, 1900)}}));

    // an opened record whose second total is damaged: a gap, not a zero
    GameRecord record = GameRecordWith("BPBB");
    record.Rows.SetText(1, ColTotNetProfit, QStringLiteral("壞"), QChar(u'.'));
    form->Adopt(record);
    EXPECT_EQ(Runs(window), (std::vector<CurveRun>{{At(0, 0), At(1, 0)}, {At(3, 0), At(4, 0)}}));
}

TEST_F(GameViewsTest, HoveringShowsTheHandAndTheLedgersOwnText) {
    Carried(100 * kUnit, 0);
    Hand('B', "1000");
    Hand('B', "333");  // a commission with a fraction
    ProfitCurveWindow* window = OpenProfitCurve();
    const auto hover = [&](int hand) {
        const QPoint point = window->Plot->PointOf(hand, 0).toPoint();
        QMouseEvent move(QEvent::MouseMove, point, window->Plot->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window->Plot, &move);
        return window->Hover->text();
    };
    const QString second = form->Session().Rows().Text(1, ColTotNetProfit);
    EXPECT_EQ(second, MoneyToText(*form->Session().Rows().Amount(1, ColTotNetProfit)));
    EXPECT_EQ(hover(2), QStringLiteral("第 2 局　累積純利 ") + second);
    EXPECT_EQ(hover(1),
              QStringLiteral("第 1 局　累積純利 ") + form->Session().Rows().Text(0, ColTotNetProfit));
    EXPECT_EQ(hover(0), QStringLiteral("承上　累積純利 ") + MoneyToText(100 * kUnit));

    // a damaged total is shown as the ledger shows it
    Damage(2, ColTotNetProfit, QStringLiteral("壞"));
    EXPECT_EQ(hover(2), QStringLiteral("第 2 局　累積純利 壞"));
}

// What the curve paints outside its plot is its titles and labels, each
// inside the box laid out for it, at the size a window opens with and at a
// small one: so no text is cut or drawn over another.
TEST_F(GameViewsTest, CurveTextsAreDrawnInTheirBoxesAlone) {
    Carried(-2500000 * kUnit, 0);
    Hand('P', "", "12000000");
    Hand('B', "", "1000");
    ProfitCurveWindow* window = OpenProfitCurve();
    for (const QSize size : {window->size(), QSize(260, 170)}) {
        window->resize(size);
        QApplication::processEvents();
        const QImage picture = window->Picture().convertToFormat(QImage::Format_RGB32);
        const CurveLayout& layout = window->Plot->Layout();
        ASSERT_EQ(picture.size(), window->Plot->size());
        ASSERT_GE(layout.Texts().size(), 4u);
        const QRect frame = layout.Area().adjusted(0, 0, 1, 1);
        int astray = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QPoint point(x, y);
                if (frame.contains(point) || picture.pixel(point) == qRgb(255, 255, 255)) continue;
                astray += std::none_of(layout.Texts().begin(), layout.Texts().end(),
                                       [&](const CurveText& text) { return text.box.contains(point); });
            }
        EXPECT_EQ(astray, 0) << size.width() << "x" << size.height();
        for (const CurveText& text : layout.Texts()) {  // and each is drawn
            int inked = 0;
            for (int y = text.box.top(); y <= text.box.bottom(); ++y)
                for (int x = text.box.left(); x <= text.box.right(); ++x)
                    inked += picture.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_GT(inked, 0) << text.text.toStdString();
        }
    }
}

TEST_F(GameViewsTest, CurveSavesWhatItShows) {
    Hands("BP");
    ProfitCurveWindow* window = OpenProfitCurve();
    const QList<QAction*> menu = window->actions();
    ASSERT_EQ(menu.size(), 2);
    fileDialogs.picturePath = PathIn("curve.png");
    menu[0]->trigger();
    const QImage saved(PathIn("curve.png"), "PNG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), window->Plot->size());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              window->Picture().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace drevanto
