#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <deque>
#include <functional>

#include "BeadPlateWindow.h"
#include "CsvText.h"
#include "GameViews.h"
#include "MainFormFixture.h"
#include "NextHandOdds.h"
#include "RecordOdds.h"
#include "RoadPanel.h"
#include "SettingsFile.h"
#include "ShoeWindow.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

class ShoeWindowTest : public MainFormTest {
protected:
    ShoeWindow* OpenShoe() {
        Child<GameViews>(*form, "Views")->ActionShoe->trigger();
        QApplication::processEvents();
        return Child<GameViews>(*form, "Views")->Shoe();
    }
    // Types the keys into the shoe window, as a user at the keyboard does.
    static void Type(ShoeWindow* window, const char* keys) {
        QTest::keyClicks(window, QString::fromLatin1(keys));
    }
    std::string LastRoad() const { return form->Session().MainRoad(); }
    // A record whose shoe now dealt from holds only these cards.
    static GameRecord ShoeHolding(const char* keys) {
        GameRecord record;
        Shoe shoe(8);
        for (int i = 0; i < kRankCount; ++i)
            while (shoe.Left(RankAt(i)) > 0) shoe.Take(RankAt(i));
        for (const char* key = keys; *key != 0; ++key) shoe.Return(*RankFromKey(*key));
        record.CurrentShoe = shoe;
        return record;
    }
};

// The chance of each outcome from the cards left, as the window shows it.
QString ChancesOf(const Shoe& shoe) {
    const ShoeOdds odds = CountShoeOdds(shoe.LeftByRank());
    return PercentText(odds.banker, odds.total) + u' ' + PercentText(odds.player, odds.total) + u' ' +
           PercentText(odds.tie, odds.total);
}

QByteArray OddsCsvOf(const GameRecord& record) { return OddsCsv(RecordOddsCount(record, OddsMemo()).Take()); }

QString ChancesShown(const ShoeWindow* shoe) {
    return shoe->Chance[0]->text() + u' ' + shoe->Chance[1]->text() + u' ' + shoe->Chance[2]->text();
}

// The odds of a full 8-deck shoe are the classic ones; a hand with cards
// changes them, its step back restores them, a new shoe starts afresh.
TEST_F(ShoeWindowTest, OddsFollowAHandAStepBackAndANewShoe) {
    ShoeWindow* shoe = OpenShoe();
    EXPECT_EQ(ChancesShown(shoe), QStringLiteral("45.8597% 44.6247% 9.5156%"));
    EXPECT_EQ(shoe->Worth[0]->text(), QStringLiteral("-1.0579"));
    EXPECT_EQ(shoe->Worth[1]->text(), QStringLiteral("-1.2351"));
    EXPECT_EQ(shoe->Worth[2]->text(), QStringLiteral("-14.3596"));
    EXPECT_EQ(shoe->OddsNote->text(), QString());
    Type(shoe, "3k2K57");
    QTest::keyClick(shoe, Qt::Key_Return);
    Shoe after(8);
    for (const char key : std::string("3K2K57")) after.Take(*RankFromKey(key));
    ASSERT_EQ(form->Session().CurrentShoe(), after);
    EXPECT_EQ(ChancesShown(shoe), ChancesOf(after));
    EXPECT_NE(ChancesShown(shoe), QStringLiteral("45.8597% 44.6247% 9.5156%"));
    Child<QPushButton>(*form, "ButtonBack")->click();
    EXPECT_EQ(ChancesShown(shoe), QStringLiteral("45.8597% 44.6247% 9.5156%"));
    Type(shoe, "9K9Q");
    QTest::keyClick(shoe, Qt::Key_Return);
    shoe->Decks->setValue(1);
    shoe->NewShoeButton->click();
    EXPECT_EQ(ChancesShown(shoe), ChancesOf(Shoe(1)));
}

struct OddsNoteCase {
    const char* name;
    const char* hands;      // recorded without cards
    const char* shoeHolds;  // nullptr: a full 8-deck shoe
    const char* note;
};

class ShoeOddsNoteTest : public ShoeWindowTest, public testing::WithParamInterface<OddsNoteCase> {};

// Too few cards for a hand say so and show no figure; at the end of a shoe
// the share of orderings that cannot complete a hand is named; hands without
// cards are named, and leave the odds as they were.
TEST_P(ShoeOddsNoteTest, TheNoteSaysWhyTheOddsStandAsTheyDo) {
    const OddsNoteCase& c = GetParam();
    GameRecord record = GameRecordWith(c.hands);
    if (c.shoeHolds != nullptr) record.CurrentShoe = ShoeHolding(c.shoeHolds).CurrentShoe;
    form->Adopt(record);
    ShoeWindow* shoe = OpenShoe();
    EXPECT_EQ(shoe->OddsNote->text(), QString::fromUtf8(c.note));
    if (c.shoeHolds != nullptr && std::string(c.shoeHolds).size() < 4) {
        EXPECT_EQ(ChancesShown(shoe), QStringLiteral("  "));
        EXPECT_EQ(shoe->Worth[0]->text(), QString());
    } else {
        EXPECT_EQ(ChancesShown(shoe), ChancesOf(record.CurrentShoe));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Notes, ShoeOddsNoteTest,
    testing::Values(OddsNoteCase{"FullShoeHasNoNote", "", nullptr, ""},
                    OddsNoteCase{"HandsWithoutCardsAreNamed", "BPT", nullptr, "本靴有 3 手未記牌，其牌不計"},
                    OddsNoteCase{"ThreeCardsAreTooFewForAHand", "", "A23", "牌靴剩餘不足一手"},
                    OddsNoteCase{"FourLowCardsCannotCompleteAHand", "", "A2A2", "100.0000% 的牌序無法成局"},
                    OddsNoteCase{"FourNinesAndAnAceAlwaysComplete", "", "9999A", ""},
                    OddsNoteCase{"BothAtOnce", "B", "KK", "牌靴剩餘不足一手；本靴有 1 手未記牌，其牌不計"}),
    [](const testing::TestParamInfo<OddsNoteCase>& info) { return std::string(info.param.name); });

// Seven kings left: a tie with both pairs is certain; the tie and pair bets
// are marked as in the player's favour, the Banker bet (handed back) is not.
TEST_F(ShoeWindowTest, ABetInThePlayersFavourIsMarked) {
    form->Adopt(ShoeHolding("KKKKKKK"));
    ShoeWindow* shoe = OpenShoe();
    EXPECT_EQ(ChancesShown(shoe), QStringLiteral("0.0000% 0.0000% 100.0000%"));
    EXPECT_EQ(shoe->Worth[0]->text(), QStringLiteral("0.0000"));
    EXPECT_EQ(shoe->Worth[2]->text(), QStringLiteral("+800.0000　有利"));
    EXPECT_EQ(shoe->Worth[3]->text(), QStringLiteral("+1100.0000　有利"));
    EXPECT_TRUE(shoe->Worth[3]->styleSheet().contains(QStringLiteral("bold")));
    EXPECT_TRUE(shoe->Worth[0]->styleSheet().isEmpty());
    Stakes(QString(), QString(), QStringLiteral("10"));
    EXPECT_EQ(shoe->StakesWorth->text(), QStringLiteral("+80.0000　有利"));
}

// What the stakes win on average follows every key typed in a stake box; a
// box that holds no number counts as 0 there, as a hand counts it, and a
// negative stake, which a hand refuses, shows no figure and no error.
TEST_F(ShoeWindowTest, TheStakesWorthFollowsTheBoxesAsTyped) {
    ShoeWindow* shoe = OpenShoe();
    EXPECT_EQ(shoe->StakesWorth->text(), QStringLiteral("0.0000"));
    QLineEdit* banker = Child<QComboBox>(*form, "ComboBoxBetBanker")->lineEdit();
    QTest::keyClicks(banker, QStringLiteral("100"));
    EXPECT_EQ(shoe->StakesWorth->text(), QStringLiteral("-1.0579"));
    QTest::keyClicks(banker, QStringLiteral("0"));
    EXPECT_EQ(shoe->StakesWorth->text(), QStringLiteral("-10.5791"));
    QTest::keyClicks(Child<QComboBox>(*form, "ComboBoxBetTie")->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(shoe->StakesWorth->text(), QStringLiteral("-10.5791"));
    Child<QComboBox>(*form, "ComboBoxBetBanker")->setEditText(QStringLiteral("\uFF11\uFF10\uFF10\uFF10"));
    EXPECT_EQ(shoe->StakesWorth->text(), QStringLiteral("-10.5791"));
    QTest::keyClicks(Child<QComboBox>(*form, "ComboBoxBetPlayer")->lineEdit(), QStringLiteral("-5"));
    EXPECT_EQ(shoe->StakesWorth->text(), QString());
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// A hand typed in dealing order and Enter: the cards' outcome is recorded
// through the usual path (its confirmation asked), with its cards and marks,
// and the entry starts afresh.
TEST_F(ShoeWindowTest, AHandTypedAndEnterRecordsTheCardsOutcome) {
    ShoeWindow* shoe = OpenShoe();
    Type(shoe, "3k2K57");
    EXPECT_EQ(shoe->PlayerCards->text(), QStringLiteral("閒：3 2 5　（0點）"));
    EXPECT_EQ(shoe->BankerCards->text(), QStringLiteral("莊：K K 7　（7點）"));
    EXPECT_EQ(shoe->Result->text(), QStringLiteral("莊贏　莊對　（Enter 記錄）"));
    Stakes(QStringLiteral("100"));
    QTest::keyClick(shoe, Qt::Key_Return);
    EXPECT_EQ(prompter.questions.size(), 1);
    EXPECT_EQ(LastRoad(), "B");
    const GameRecord record = form->Snapshot();
    EXPECT_EQ(record.MarksOf(0), kBankerPair);
    ASSERT_NE(record.CardsOf(0), nullptr);
    EXPECT_EQ(record.CurrentShoe.TotalLeft(), 410);
    EXPECT_TRUE(form->Entry().Hand().Cards().empty());
    EXPECT_EQ(shoe->Left->text().left(9), QStringLiteral("剩餘 410 張　"));
}

// A button that disagrees with whole cards is refused, naming the cards'
// outcome, before anything is asked; incomplete cards block nothing.
TEST_F(ShoeWindowTest, ADisagreeingButtonIsRefusedAndIncompleteCardsBlockNothing) {
    ShoeWindow* shoe = OpenShoe();
    Type(shoe, "6T2K");
    Child<QPushButton>(*form, "ButtonBanker")->click();
    EXPECT_EQ(prompter.errors, QStringList{QStringLiteral("這手牌的結果是閒，不能記為莊.")});
    EXPECT_TRUE(prompter.questions.isEmpty());
    EXPECT_EQ(LastRoad(), "");
    QTest::keyClick(shoe, Qt::Key_Backspace);
    QTest::keyClick(shoe, Qt::Key_Backspace);
    Child<QPushButton>(*form, "ButtonBanker")->click();  // two cards: recorded without them
    EXPECT_EQ(LastRoad(), "B");
    EXPECT_TRUE(form->Snapshot().Cards.empty());
    EXPECT_EQ(form->Session().CurrentShoe(), Shoe());
}

TEST_F(ShoeWindowTest, CardsTheRulesDoNotDealAreRefusedWithTheirReason) {
    ShoeWindow* shoe = OpenShoe();
    Type(shoe, "6T2K3");
    EXPECT_EQ(shoe->Refusal->text(), QStringLiteral("已有天牌，不再補牌"));
    EXPECT_EQ(form->Entry().Hand().Cards().size(), 4u);
    for (int i = 0; i < 4; ++i) QTest::keyClick(shoe, Qt::Key_Backspace);
    EXPECT_TRUE(form->Entry().Hand().Cards().empty());
    Type(shoe, "4T2Q");  // Player 6 stands, Banker 0 draws
    EXPECT_EQ(shoe->Result->text(), QStringLiteral("發牌中…"));
    Type(shoe, "7");
    EXPECT_EQ(shoe->Refusal->text(), QString());
    Type(shoe, "9");
    EXPECT_EQ(shoe->Refusal->text(), QStringLiteral("這手牌已發完"));
}

// Each toggle arms its mark for the next hand, shows it, and is cleared once
// the hand is recorded; the shortcut arms it from the main window.
TEST_F(ShoeWindowTest, MarkTogglesArmTheNextHandAndClearAfterIt) {
    form->show();
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_X, Qt::AltModifier);
    ShoeWindow* shoe = Child<GameViews>(*form, "Views")->Shoe();
    EXPECT_TRUE(shoe->isVisible());
    EXPECT_EQ(shoe->Armed->text(), QStringLiteral("下一手已選：閒對"));
    Child<GameViews>(*form, "Views")->MarkToggles[2]->trigger();
    EXPECT_TRUE(Child<GameViews>(*form, "Views")->MarkToggles[1]->isChecked());
    EXPECT_EQ(shoe->Armed->text(), QStringLiteral("下一手已選：閒對、天牌"));
    Hand('P');
    EXPECT_EQ(form->Snapshot().MarksOf(0), kPlayerPair | kNatural);
    EXPECT_EQ(form->Session().Counts().playerPairs, 1);
    EXPECT_FALSE(Child<GameViews>(*form, "Views")->MarkToggles[1]->isChecked());
    EXPECT_EQ(shoe->Armed->text(), QStringLiteral("下一手未選標記"));
}

// The deck count is kept in the settings file; a new shoe is full, numbered
// one more; burned cards leave it.
TEST_F(ShoeWindowTest, DecksNewShoeAndBurnedCards) {
    ShoeWindow* shoe = OpenShoe();
    shoe->Decks->setValue(2);
    EXPECT_EQ(ReadShoeDecks(SettingsPath()), 2);
    EXPECT_EQ(form->Session().CurrentShoe().TotalLeft(), 104);
    shoe->BurnButton->click();
    Type(shoe, "a");
    EXPECT_EQ(shoe->BurnedCards->text(), QStringLiteral("燒牌：A"));
    EXPECT_EQ(form->Session().CurrentShoe().Left(Rank::Ace), 7);
    shoe->BurnButton->click();
    shoe->Decks->setValue(1);  // cards have left: the next shoe takes it
    EXPECT_EQ(form->Session().CurrentShoe().Decks(), 2);
    shoe->NewShoeButton->click();
    EXPECT_EQ(prompter.questions, QStringList{QStringLiteral("確定換新牌靴?")});
    EXPECT_EQ(form->Session().CurrentShoe(), Shoe(1));
    EXPECT_EQ(shoe->ShoeNumber->text(), QStringLiteral("第 2 靴"));
    CreateForm();  // the next run
    EXPECT_EQ(form->ChosenDecks(), 1);
    EXPECT_EQ(form->Session().CurrentShoe(), Shoe(1));
}

TEST_F(ShoeWindowTest, TheShoeWindowsMenuExportsTheHandsAsDealt) {
    ShoeWindow* shoe = OpenShoe();
    Type(shoe, "9K9Q");
    QTest::keyClick(shoe, Qt::Key_Return);
    QAction* exportShoe = shoe->findChild<QAction*>(QStringLiteral("ActionExportShoe"));
    ASSERT_NE(exportShoe, nullptr);
    EXPECT_EQ(exportShoe->text(), QStringLiteral("匯出牌靴(&E)…"));
    fileDialogs.csvPath = PathIn("shoe.csv");
    exportShoe->trigger();
    QFile file(PathIn("shoe.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        file.readAll(),
        "\xEF\xBB\xBF" +
            QStringLiteral("局,牌靴,閒牌,莊牌,結果,莊對,閒對,天牌,副牌,燒牌\r\n1,1,9 9,K Q,閒,0,1,1,8,\r\n").toUtf8());
}

// The odds before each hand with cards, through the same checked write; the
// hand recorded without cards has no line. A dialog cancelled writes nothing.
TEST_F(ShoeWindowTest, TheShoeWindowsMenuExportsTheOddsBeforeEachHand) {
    ShoeWindow* shoe = OpenShoe();
    Hand('B');
    Type(shoe, "9K9Q");
    QTest::keyClick(shoe, Qt::Key_Return);
    QAction* exportOdds = shoe->findChild<QAction*>(QStringLiteral("ActionExportOdds"));
    ASSERT_NE(exportOdds, nullptr);
    EXPECT_EQ(exportOdds->text(), QStringLiteral("匯出機率(&O)…"));
    // the dialog cancelled: the counts begun are dropped, nothing is written
    exportOdds->trigger();
    EXPECT_FALSE(QFile::exists(PathIn("odds.csv")));
    fileDialogs.csvPath = PathIn("odds.csv");
    exportOdds->trigger();
    QFile file(PathIn("odds.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), OddsCsvOf(form->Session().Record()));
    EXPECT_TRUE(OddsCsvOf(form->Session().Record()).endsWith(QStringLiteral(",閒,0\r\n").toUtf8()));
    EXPECT_EQ(OddsCsvOf(form->Session().Record()).count("\r\n"), 2);
}

// After each kind of hand asked from the shoe window (whatever box was
// answered on the way, which gave the keys back to the main window as a real
// one does), the shoe window is the active window again with the keys, and
// the next hand's cards go to it. A hand entered in the main window leaves
// the keys there.
TEST_F(ShoeWindowTest, TheShoeWindowHasTheKeysAgainAfterEachKindOfHand) {
    const struct {
        const char* name;
        std::function<void(ShoeWindow*)> before;  // what comes first
        const char* keys;
        std::deque<bool> answers;
        std::function<void(ShoeWindow*)> ask;  // then, if not Enter
        std::string road;
    } cases[] = {
        {"hand recorded, Yes", {}, "3k2K57\r", {true}, {}, "B"},
        {"hand declined, No", {}, "3k2K57\r", {false}, {}, ""},
        {"new shoe asked, Yes",
         [](ShoeWindow* shoe) { shoe->BurnButton->click(); },
         "a",
         {true},
         [](ShoeWindow* shoe) {
             shoe->BurnButton->click();
             shoe->NewShoeButton->click();
         },
         ""},
        {"new shoe asked, No",
         [](ShoeWindow* shoe) { shoe->BurnButton->click(); },
         "a",
         {false},
         [](ShoeWindow* shoe) {
             shoe->BurnButton->click();
             shoe->NewShoeButton->click();
         },
         ""},
        {"card refused", {}, "6T2K3", {}, {}, ""},
        {"Enter before the hand is whole", {}, "6T\r", {}, {}, ""},
        {"hand refused with an error",
         [this](ShoeWindow*) {
             Hand('B');
             Damage(1, ColTotProfit, QStringLiteral("x"));
         },
         "3k2K57\r",
         {true},
         {},
         "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreateForm();
        prompter = FakePrompter();
        form->show();
        ShoeWindow* shoe = OpenShoe();
        if (c.before) c.before(shoe);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), shoe);
        QComboBox* banker = form->findChild<QComboBox*>(QStringLiteral("ComboBoxBetBanker"));
        prompter.answers = c.answers;
        prompter.whileShowing = [&] {
            form->activateWindow();
            banker->setFocus();
            QApplication::processEvents();
        };
        Type(shoe, c.keys);
        if (c.ask) c.ask(shoe);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), shoe);
        EXPECT_EQ(QApplication::focusWidget(), shoe);
        EXPECT_EQ(LastRoad(), c.road);
        const std::size_t typed = form->Entry().Hand().Cards().size();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);  // where the next "9" goes
        EXPECT_EQ(banker->currentText(), QString());
        EXPECT_TRUE(form->Entry().Hand().Cards().size() == typed + 1 || !shoe->Refusal->text().isEmpty());
        prompter.whileShowing = nullptr;
    }
}

TEST_F(ShoeWindowTest, AHandEnteredInTheMainWindowLeavesTheKeysThere) {
    form->show();
    ShoeWindow* shoe = OpenShoe();
    Type(shoe, "3k2K57");
    form->activateWindow();
    QComboBox* banker = form->findChild<QComboBox*>(QStringLiteral("ComboBoxBetBanker"));
    banker->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), form.get());
    form->findChild<QPushButton*>(QStringLiteral("ButtonBanker"))->click();
    QApplication::processEvents();
    EXPECT_EQ(LastRoad(), "B");
    EXPECT_EQ(QApplication::activeWindow(), form.get());
    EXPECT_TRUE(shoe->isVisible());
}

// Enter records nothing while a trial hand stands, as the outcome buttons do.
TEST_F(ShoeWindowTest, EnterRecordsNoHandWhileATrialHandStands) {
    ShoeWindow* shoe = OpenShoe();
    form->findChild<QPushButton*>(QStringLiteral("ButtonTryBanker"))->click();
    ASSERT_TRUE(form->Session().InTrial());
    Type(shoe, "3k2K57\r");
    EXPECT_EQ(shoe->Refusal->text(), QStringLiteral("試路中不能記錄，請先按試路完畢"));
    EXPECT_EQ(LastRoad(), "B");  // the trial hand alone
    EXPECT_TRUE(prompter.questions.isEmpty());
    form->findChild<QPushButton*>(QStringLiteral("ButtonTryFinish"))->click();
    QTest::keyClick(shoe, Qt::Key_Return);
    EXPECT_EQ(LastRoad(), "B");
    EXPECT_EQ(prompter.questions.size(), 1);
}

// An opened record whose shoe has 6 decks shows them beside the shoe's number
// while the box says what a new shoe will get (the settings' 8); once the two
// agree the box alone says it. Enter in the box takes the number typed and
// records nothing.
TEST_F(ShoeWindowTest, TheShoesOwnDecksShowBesideTheDecksOfANewShoe) {
    GameRecord record = GameRecordWith("BP");
    record.CurrentShoe = Shoe(6);
    record.CurrentShoe.Take(Rank::Nine);
    form->Adopt(record);
    ShoeWindow* shoe = OpenShoe();
    EXPECT_EQ(shoe->ShoeNumber->text(), QStringLiteral("第 1 靴　6 副牌"));
    EXPECT_EQ(shoe->Decks->text(), QStringLiteral("新牌靴 8 副牌"));
    EXPECT_EQ(shoe->Left->text().left(9), QStringLiteral("剩餘 311 張　"));
    EXPECT_EQ(ChancesShown(shoe), ChancesOf(record.CurrentShoe));

    shoe->Decks->setFocus();
    shoe->Decks->selectAll();
    QTest::keyClicks(shoe->Decks, QStringLiteral("6"));
    QTest::keyClick(shoe->Decks, Qt::Key_Return);
    EXPECT_EQ(shoe->Refusal->text(), QString());
    EXPECT_TRUE(prompter.questions.isEmpty());
    EXPECT_EQ(LastRoad(), "BP");
    EXPECT_EQ(ReadShoeDecks(SettingsPath()), 6);
    EXPECT_EQ(shoe->ShoeNumber->text(), QStringLiteral("第 1 靴"));
    EXPECT_EQ(shoe->Decks->text(), QStringLiteral("6 副牌"));
    EXPECT_EQ(QApplication::focusWidget() == shoe->Decks, false);  // the keys are the cards' again
    QTest::keyClick(shoe->Decks, Qt::Key_Return);
    EXPECT_EQ(shoe->Refusal->text(), QString());

    shoe->Decks->setValue(4);  // the next shoe's
    EXPECT_EQ(shoe->ShoeNumber->text(), QStringLiteral("第 1 靴　6 副牌"));
    EXPECT_EQ(shoe->Decks->text(), QStringLiteral("新牌靴 4 副牌"));
    shoe->NewShoeButton->click();
    EXPECT_EQ(shoe->ShoeNumber->text(), QStringLiteral("第 2 靴"));
    EXPECT_EQ(shoe->Decks->text(), QStringLiteral("4 副牌"));
}

// Cards typed that the cards left cannot make a whole hand: Enter says why
// and how to go on; the outcome's button tells the player, before the
// confirmation, that the cards will not be kept with the hand, and they stay
// counted in the shoe.
TEST_F(ShoeWindowTest, AHandTheShoeCannotFinishIsToldBeforeItIsRecordedWithoutItsCards) {
    form->Adopt(ShoeHolding("2233"));
    ShoeWindow* shoe = OpenShoe();
    Type(shoe, "2233");  // Player 5 draws: no card is left
    QTest::keyClick(shoe, Qt::Key_Return);
    EXPECT_EQ(shoe->Refusal->text(),
              QStringLiteral("牌靴已無牌可補完這手牌；請按開出的結果記錄，這幾張牌不會記入"));
    EXPECT_TRUE(prompter.questions.isEmpty());
    const QString told = QStringLiteral("牌靴已無牌可補完這手牌，輸入的 4 張牌不會隨這手記錄，仍留在牌靴中");
    prompter.answers = {false};
    Hand('P', QStringLiteral("100"));
    EXPECT_EQ(prompter.messages, QStringList{told});
    EXPECT_EQ(prompter.questions.size(), 1);
    EXPECT_EQ(LastRoad(), "");  // said No
    Hand('P', QStringLiteral("100"));
    EXPECT_EQ(prompter.messages, (QStringList{told, told}));
    EXPECT_EQ(LastRoad(), "P");
    EXPECT_TRUE(form->Snapshot().Cards.empty());
    EXPECT_EQ(form->Session().CurrentShoe().TotalLeft(), 4);
    EXPECT_TRUE(form->Entry().Hand().Cards().empty());
}

// The pair dots of a small game: a Banker pair at the bead's upper left, a
// Player pair at its lower right, on the main road and on the bead plate; the
// corners of a bead without marks stay white.
TEST_F(ShoeWindowTest, PairDotsLieInTheBeadsCorners) {
    GameRecord record = GameRecordWith("BPB");
    record.Marks = std::string("\x01\x02");
    form->Adopt(record);
    const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255);
    const QImage road = Corner(Child<RoadImage>(*form, "ImageMainRoad"));
    const RoadView& view = Child<RoadPanel>(*form, "PanelMainRoad")->View();
    const int pitch = view.CellSize + view.CellGap, cell = view.CellSize;
    EXPECT_EQ(road.pixelColor(2, 2), red);                         // hand 1, column 0
    EXPECT_EQ(road.pixelColor(pitch + cell - 3, cell - 3), blue);  // hand 2, column 1
    EXPECT_EQ(road.pixelColor(2 * pitch + 2, 2), white);           // hand 3, no marks
    EXPECT_EQ(road.pixelColor(2 * pitch + cell - 3, cell - 3), white);

    Child<GameViews>(*form, "Views")->ActionBeadPlate->trigger();
    QApplication::processEvents();
    BeadPlateWindow* plate = Child<GameViews>(*form, "Views")->BeadPlate();
    const QImage beads = plate->Plate->viewport()->grab().toImage();
    const QRect first = plate->Plate->BeadRect(0), second = plate->Plate->BeadRect(1),
                third = plate->Plate->BeadRect(2);
    EXPECT_EQ(beads.pixelColor(first.topLeft() + QPoint(1, 1)), red);
    EXPECT_EQ(beads.pixelColor(second.bottomRight() - QPoint(1, 1)), blue);
    EXPECT_EQ(beads.pixelColor(third.topLeft() + QPoint(1, 1)), white);
    EXPECT_EQ(plate->Tally->text().right(14), QStringLiteral("莊對 1 閒對 1 天牌 0"));
}

}  // namespace
}  // namespace drevanto
