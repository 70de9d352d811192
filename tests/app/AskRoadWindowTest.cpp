#include <QFile>
#include <QImage>
#include <QTableView>

#include "AskRoad.h"
#include "AskRoadStrip.h"
#include "MainFormFixture.h"
#include "RoadImage.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

class AskRoadWindowTest : public MainFormTest {
protected:
    // The last entry each derived road shows after a trial hand, if it grew.
    AskRoad TrialAsk(char side) {
        const std::string bigEye = form->Session().Derived().bigEye, small = form->Session().Derived().small, cockroach = form->Session().Derived().cockroach;
        (side == 'B' ? Child<QPushButton>(*form, "ButtonTryBanker")
                     : Child<QPushButton>(*form, "ButtonTryPlayer"))
            ->click();
        const auto gained = [](const std::string& before, const std::string& after) {
            return after.size() > before.size() ? after.back() : '\0';
        };
        AskRoad ask{gained(bigEye, form->Session().Derived().bigEye), gained(small, form->Session().Derived().small),
                    gained(cockroach, form->Session().Derived().cockroach)};
        Child<QPushButton>(*form, "ButtonTryFinish")->click();
        return ask;
    }
    void ExpectAsksMatchTrialHands() {
        const AskRoad banker = Child<AskRoadStrip>(*form, "AskRoadStripMain")->BankerAsk();
        const AskRoad player = Child<AskRoadStrip>(*form, "AskRoadStripMain")->PlayerAsk();
        const AskRoad trialBanker = TrialAsk('B');
        const AskRoad trialPlayer = TrialAsk('P');
        EXPECT_EQ(std::string({banker.bigEye, banker.small, banker.cockroach}),
                  std::string({trialBanker.bigEye, trialBanker.small, trialBanker.cockroach}));
        EXPECT_EQ(std::string({player.bigEye, player.small, player.cockroach}),
                  std::string({trialPlayer.bigEye, trialPlayer.small, trialPlayer.cockroach}));
    }
};

// After every hand of a game with ties, a step back and an opened record,
// the strip shows what a trial hand would add to each derived road.
TEST_F(AskRoadWindowTest, AsksFollowTheRecordAndEqualTrialHands) {
    const std::string game = "BBPTPPBBBPBTPPPBPB";
    for (const char hand : game) {
        Hand(hand);
        SCOPED_TRACE(form->Session().MainRoad());
        ExpectAsksMatchTrialHands();
    }
    Child<QPushButton>(*form, "ButtonBack")->click();
    ExpectAsksMatchTrialHands();
    EXPECT_EQ(Child<AskRoadStrip>(*form, "AskRoadStripMain")->CountsText(), "莊 7 閒 8 和 2 共 17");

    GameRecord record;
    record = GameRecordWith("PPBPPPBB");
    form->Adopt(record);
    ExpectAsksMatchTrialHands();
    EXPECT_EQ(Child<AskRoadStrip>(*form, "AskRoadStripMain")->CountsText(), "莊 3 閒 5 和 0 共 8");
}

// In the window, the small road's mark (a filled disc) is painted in the
// palette's colour of the entry it would gain.
TEST_F(AskRoadWindowTest, MarksArePaintedInTheWindow) {
    Hands("BPBBP");
    const AskRoad banker = Child<AskRoadStrip>(*form, "AskRoadStripMain")->BankerAsk();
    ASSERT_NE(banker.small, '\0');
    const QImage strip = Child<AskRoadStrip>(*form, "AskRoadStripMain")->grab().toImage();
    const QPoint centre = Child<AskRoadStrip>(*form, "AskRoadStripMain")
                              ->MarkRect(AskRoadStrip::Side::Banker, AskRoadStrip::Road::Small)
                              .center();
    const Color expected = banker.small == 'B' ? form->Palette().Banker : form->Palette().Player;
    EXPECT_EQ(strip.pixelColor(centre), QColor(RedOf(expected), GreenOf(expected), BlueOf(expected)));
}

TEST_F(AskRoadWindowTest, ExportsThroughTheContextMenus) {
    Hands("BBPPTB");
    fileDialogs.csvPath = PathIn("ledger.csv");
    fileDialogs.picturePath = PathIn("road.png");
    for (QAction* action : Child<QTableView>(*form, "StringGridGame")->actions()) action->trigger();
    for (QAction* action : Child<RoadImage>(*form, "ImageMainRoad")->actions())
        if (action->text() == QStringLiteral("另存圖片…")) action->trigger();
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(' ').toStdString();
    QFile csv(PathIn("ledger.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().count("\r\n"), 7);  // the header and six hands
    const QImage png(PathIn("road.png"));
    EXPECT_EQ(png.size(), Child<RoadImage>(*form, "ImageMainRoad")->PictureSize());

    fileDialogs.csvPath = PathIn("missing/ledger.csv");
    for (QAction* action : Child<QTableView>(*form, "StringGridGame")->actions()) action->trigger();
    EXPECT_EQ(prompter.errors, QStringList{"Unable to write to " + PathIn("missing/ledger.csv") + "."});
}

}  // namespace
}  // namespace drevanto
