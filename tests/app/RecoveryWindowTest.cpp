#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <set>

#include "GameSession.h"
#include "MainFormFixture.h"
#include "RecordFile.h"
#include "RecoveryJournal.h"
#include "RecoveryStrip.h"
#include "RoadPanel.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window closed and started again on the same data folder, as the
// program is after a close or a crash.
class RecoveryWindowTest : public MainFormTest {
protected:
    void Restart() { CreateForm(); }
    bool Offered() const { return Child<RecoveryStrip>(*form, "RecoveryStrip")->isVisibleTo(form.get()); }
    QString Offer() const { return Child<RecoveryStrip>(*form, "RecoveryStrip")->Text(); }
};

TEST_F(RecoveryWindowTest, AnUnsavedGameIsOfferedAtTheNextStartAndRecoveredWhole) {
    Hand('B', "1000");
    Hand('P', "", "300", "7");
    Hand('T', "1");
    Child<QPushButton>(*form, "ButtonBack")->click();
    Hand('P', "20");
    Damage(1, ColBetTie, " 15 ");  // a text of its own, as a file may hold
    Child<QPushButton>(*form, "ButtonBack")->click();
    Child<QPushButton>(*form, "ButtonBack")->click();
    const GameRecord before = form->Snapshot();
    const int backCount = form->Session().BackCount();
    const std::array<QString, 5> boxes = BoxTexts();
    const QImage picture = Corner(Child<RoadImage>(*form, "ImageMainRoad"));

    Restart();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Offer(), QStringLiteral("恢復上次未存檔的牌局（1 手）"));
    EXPECT_EQ(form->Session().HandCount(), 0);  // the window starts as it always does
    Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
    EXPECT_FALSE(Offered());
    EXPECT_EQ(form->Snapshot(), before);
    EXPECT_EQ(form->Session().BackCount(), backCount);
    EXPECT_EQ(BoxTexts(), boxes);
    EXPECT_EQ(Corner(Child<RoadImage>(*form, "ImageMainRoad")), picture);
    EXPECT_EQ(RowTexts(1)[ColBetTie], " 15 ");

    Restart();  // the recovered game is this copy's now, and was left again
    ASSERT_TRUE(Offered());
    Child<RecoveryStrip>(*form, "RecoveryStrip")->DiscardButton()->click();
    EXPECT_FALSE(Offered());
    Restart();
    EXPECT_FALSE(Offered());
}

// A game as dealt (cards, marks, burned cards, a step back over a dealt
// hand, a trial hand with cards, a new shoe, its decks) is kept by entries
// appended to the journal, never by writing it anew, and recovered whole.
TEST_F(RecoveryWindowTest, AGameAsDealtIsJournaledEntryByEntryAndRecoveredWhole) {
    Hand('B', "100");  // the journal begins
    const QStringList journals = QDir(DataFolder()).entryList({QStringLiteral("*.journal")}, QDir::Files);
    ASSERT_EQ(journals.size(), 1);
    const QString journal = QDir(DataFolder()).filePath(journals.front());
    const QByteArray start = ReadFile(journal);
    for (const Rank card : {Rank::King, Rank::King, Rank::Nine, Rank::King}) form->EnterCard(card);
    Hand('P', "", "50");
    form->ToggleMark(kBankerPair);
    Hand('B');
    form->BurnCard(Rank::Seven);
    form->BurnCard(Rank::Two);
    form->ReturnBurnedCard();
    form->ButtonBackClick();
    for (const Rank card : {Rank::Ace, Rank::King, Rank::Two, Rank::Seven, Rank::Three})
        form->EnterCard(card);
    form->TryBet('B');
    form->ButtonTryFinishClick();
    form->NewShoe(6);
    form->ChooseDecks(1);
    for (const Rank card : {Rank::Five, Rank::Six, Rank::Two, Rank::Ace}) form->EnterCard(card);
    Hand('T');
    const GameRecord before = form->Snapshot();
    ASSERT_EQ(before.MainRoad, "BPT");
    ASSERT_EQ(before.CurrentShoe.TotalLeft(), 52 - 4);
    EXPECT_TRUE(ReadFile(journal).startsWith(start));  // appended to, never written anew
    const int backCount = form->Session().BackCount();

    Restart();
    ASSERT_TRUE(Offered());
    Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
    EXPECT_EQ(form->Snapshot(), before);
    EXPECT_EQ(form->Session().BackCount(), backCount);
    EXPECT_EQ(form->Session().Counts(), GameSession::Prepare(before).counts);
}

// Saving, opening, or a game just as it started leaves nothing behind.
TEST_F(RecoveryWindowTest, NothingIsLeftForAGameInARecordFile) {
    const QString path = PathIn(QStringLiteral("game.BAC"));
    const struct {
        const char* name;
        std::function<void()> steps;
        bool left;
    } cases[] = {
        {"no hands", [] {}, false},
        {"saved",
         [&] {
             Hand('B');
             fileDialogs.savePath = path;
             Child<QPushButton>(*form, "ButtonSave")->click();
         },
         false},
        {"opened after saving",
         [&] {
             Hand('P');
             fileDialogs.savePath = path;
             Child<QPushButton>(*form, "ButtonSave")->click();
             fileDialogs.openPath = path;
             Child<QPushButton>(*form, "ButtonLoad")->click();
         },
         false},
        {"opened over a hand in no file",
         [&] {
             Hand('P');
             fileDialogs.openPath = path;
             Child<QPushButton>(*form, "ButtonLoad")->click();
         },
         true},
        {"a hand after saving",
         [&] {
             fileDialogs.savePath = path;
             Child<QPushButton>(*form, "ButtonSave")->click();
             Hand('P');
         },
         true},
        {"cleared with totals",
         [&] {
             Hand('B', "100");
             Child<QPushButton>(*form, "ButtonClear")->click();
         },
         true},
        {"a trial hand only",
         [&] {
             Stakes("5");
             Child<QPushButton>(*form, "ButtonTryBanker")->click();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (Offered()) Child<RecoveryStrip>(*form, "RecoveryStrip")->DiscardButton()->click();
        c.steps();
        Restart();
        EXPECT_EQ(Offered(), c.left);
    }
}

// A trial hand is never in the journal; recording a hand or opening a file
// leaves the offer standing, and the offered journal is not overwritten.
TEST_F(RecoveryWindowTest, TheOfferStandsWhileTheNewGameGoesOn) {
    Hands("BPB");
    Stakes("5");
    Child<QPushButton>(*form, "ButtonTryPlayer")->click();  // closed in trial mode
    Restart();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Offer(), QStringLiteral("恢復上次未存檔的牌局（3 手）"));
    Hands("PP");
    EXPECT_TRUE(Offered());
    Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
    EXPECT_EQ(form->Session().MainRoad(), "BPB");
    EXPECT_FALSE(form->Session().InTrial());
}

// Where each control of the window lies, in the window's own coordinates,
// leaving out the strip and what it holds and the insides of the main road's
// scroll box.
std::vector<std::pair<QString, QRect>> Places(TMainForm& form) {
    std::vector<std::pair<QString, QRect>> places;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (control == Child<RecoveryStrip>(form, "RecoveryStrip") ||
            Child<RecoveryStrip>(form, "RecoveryStrip")->isAncestorOf(control) ||
            Child<RoadImage>(form, "ImageMainRoad")->isAncestorOf(control))
            continue;
        places.emplace_back(control->objectName(),
                            QRect(control->mapTo(&form, QPoint(0, 0)), control->size()));
    }
    return places;
}

QRect PlaceIn(TMainForm& form, QWidget* control) {
    return QRect(control->mapTo(&form, QPoint(0, 0)), control->size());
}

// While the strip shows it takes room of its own at the top of the main
// road's panel, and the window grows by as much: the picture keeps its height
// below the strip, so its first row is never covered and a column of six is
// whole at the starting zoom; everything below moves down by the strip's
// height. When the strip goes, all is as it was.
TEST_F(RecoveryWindowTest, TheWindowGrowsByTheStripAndTheMainRoadKeepsItsRows) {
    form->show();
    QApplication::processEvents();
    const auto before = Places(*form);
    const QSize window = form->size();
    const QRect picture = PlaceIn(*form, Child<RoadImage>(*form, "ImageMainRoad"));
    EXPECT_EQ(picture, QRect(1, 1, 756, 175));  // where the main road has always been
    Hand('P');
    Restart();
    form->show();
    QApplication::processEvents();
    ASSERT_TRUE(Offered());
    Hands("BBBBBB");  // the offer stands while the new game goes on
    QApplication::processEvents();
    ASSERT_TRUE(Offered());

    const QRect strip = PlaceIn(*form, Child<RecoveryStrip>(*form, "RecoveryStrip"));
    EXPECT_GT(strip.height(), 10);
    EXPECT_EQ(strip.topLeft(), picture.topLeft());
    EXPECT_EQ(strip.width(), picture.width());
    EXPECT_EQ(form->size(), window + QSize(0, strip.height()));
    EXPECT_EQ(PlaceIn(*form, Child<RoadImage>(*form, "ImageMainRoad")),
              picture.translated(0, strip.height()));
    // the first column's six beads all in sight: the newest whole, and the
    // others at least to their middles, as without the strip
    const RoadImage* road = Child<RoadImage>(*form, "ImageMainRoad");
    const QRect inSight(QPoint(road->horizontalScrollBar()->value(), road->verticalScrollBar()->value()),
                        road->viewport()->size());
    const RoadView& view = Child<RoadPanel>(*form, "PanelMainRoad")->View();
    const BeadCell newest = road->NewestBead();
    EXPECT_EQ(newest.y, 5 * (view.CellSize + view.CellGap));
    EXPECT_TRUE(inSight.contains(QRect(newest.x, newest.y, view.CellSize, view.CellSize)));
    for (int row = 0; row < 6; ++row)
        EXPECT_TRUE(inSight.contains(
            QPoint(newest.x + view.CellSize / 2, row * (view.CellSize + view.CellGap) + view.CellSize / 2)))
            << row;
    // what grows, and the first pane's handle, which is never shown
    const std::set<QString> grown = {"SplitterRoads", "PanelMainRoad", "ImageMainRoad",
                                     "qt_splithandle_PanelMainRoad"};
    auto others = Places(*form);
    auto expected = before;
    for (auto* places : {&others, &expected})
        std::erase_if(*places, [&](const auto& place) { return grown.count(place.first) > 0; });
    for (auto& [name, place] : expected) place.translate(0, strip.height());
    EXPECT_EQ(others, expected);

    Child<RecoveryStrip>(*form, "RecoveryStrip")->DiscardButton()->click();
    QApplication::processEvents();
    EXPECT_FALSE(Offered());
    EXPECT_EQ(form->size(), window);
    EXPECT_EQ(Places(*form), before);
}

TEST_F(RecoveryWindowTest, AJournalFolderThatCannotBeUsedIsSaidOnceAndTheWindowWorksOn) {
    form.reset();
    ASSERT_TRUE(QDir(DataFolder()).removeRecursively());
    QFile blocker(DataFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CreateForm();
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(Offer().startsWith(QStringLiteral("恢復紀錄無法保存")));
    Child<RecoveryStrip>(*form, "RecoveryStrip")->DiscardButton()->click();
    EXPECT_FALSE(Offered());
    Hand('B', "1000");
    EXPECT_EQ(form->Session().MainRoad(), "B");
}

TEST_F(RecoveryWindowTest, ADamagedJournalOffersWhatCouldBeRead) {
    Hands("BPP");
    Hand('B');
    form.reset();  // closed with the game in no file
    const QStringList journals = QDir(DataFolder()).entryList({QStringLiteral("*.journal")});
    ASSERT_EQ(journals.size(), 1);
    QFile file(QDir(DataFolder()).filePath(journals.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() - 3);  // the last hand torn
    file.close();
    CreateForm();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Offer(), QStringLiteral("恢復上次未存檔的牌局（3 手）；其後的紀錄已損壞，無法讀取"));
    Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
    EXPECT_EQ(form->Session().MainRoad(), "BPP");
}

// An opened record replaces a game with hands in no file: the game stays on
// offer, and 恢復 swaps the two, again and again, without a trace.
TEST_F(RecoveryWindowTest, AGameReplacedByAnOpenedRecordStaysOnOfferAndSwapsBack) {
    const QString path = PathIn(QStringLiteral("game.BAC"));
    SaveRecordFile(
        path,
        [] {
            GameSession game;
            game.RecordHand('T', {}, u'.');
            return game.Snapshot();
        }(),
        u'.');
    Hands("BPB");
    const GameRecord unsaved = form->Snapshot();
    fileDialogs.openPath = path;
    Child<QPushButton>(*form, "ButtonLoad")->click();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Offer(), QStringLiteral("剛才的牌局（3 手）尚未存檔"));
    EXPECT_EQ(form->Session().MainRoad(), "T");
    Hand('P');  // entered while the strip shows
    const GameRecord opened = form->Snapshot();
    Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
    EXPECT_EQ(form->Snapshot(), unsaved);
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Offer(), QStringLiteral("剛才的牌局（2 手）尚未存檔"));
    Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();
    EXPECT_EQ(form->Snapshot(), opened);
    EXPECT_EQ(Offer(), QStringLiteral("剛才的牌局（3 手）尚未存檔"));

    Restart();  // not answered: both are on the disk, and offered at the next start
    ASSERT_TRUE(Offered());
    std::vector<GameRecord> kept;
    const QDir data(DataFolder());
    for (const QString& name : data.entryList({QStringLiteral("*.journal")}, QDir::Files))
        kept.push_back(ReadJournal(ReadFile(data.filePath(name)))->record);
    std::sort(kept.begin(), kept.end(),
              [](const GameRecord& a, const GameRecord& b) { return a.MainRoad < b.MainRoad; });
    EXPECT_EQ(kept, (std::vector<GameRecord>{unsaved, opened}));
}

// A trial hand belongs to the game on show: while it stands, the offered
// game cannot take its place (its last hand would go when the trial ends).
TEST_F(RecoveryWindowTest, NoRecoveryWhileATrialHandStands) {
    const QString path = PathIn(QStringLiteral("game.BAC"));
    GameSession saved;
    saved.RecordHand('T', {}, u'.');
    SaveRecordFile(path, saved.Snapshot(), u'.');
    Hands("BPB");
    const GameRecord unsaved = form->Snapshot();
    fileDialogs.openPath = path;
    Child<QPushButton>(*form, "ButtonLoad")->click();
    ASSERT_TRUE(Offered());
    Hand('P');
    Child<QPushButton>(*form, "ButtonTryBanker")->click();
    ASSERT_TRUE(form->Session().InTrial());
    QPushButton* recover = Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton();
    EXPECT_FALSE(recover->isEnabled());
    Child<QPushButton>(*form, "ButtonTryFinish")->click();
    ASSERT_TRUE(recover->isEnabled());
    recover->click();
    EXPECT_EQ(form->Snapshot(), unsaved);
    EXPECT_FALSE(form->Session().InTrial());
}

// Alt+R and Alt+D belong to the strip's buttons: with nothing on offer, or
// with 恢復 unavailable under a trial hand, they do nothing at all (nothing is
// typed into the stake box that has the keys); on offer, they press them.
TEST_F(RecoveryWindowTest, AltRAndAltDDoNothingWhileNothingIsOnOffer) {
    // a button's key presses it as a click would, a moment later
    const auto press = [](QWidget* widget, Qt::Key key) {
        QTest::keyClick(widget, key, Qt::AltModifier);
        QTest::qWait(150);
    };
    form->show();
    QApplication::setActiveWindow(form.get());
    QComboBox* banker = form->findChild<QComboBox*>(QStringLiteral("ComboBoxBetBanker"));
    ASSERT_NE(banker, nullptr);
    banker->setFocus();
    ASSERT_FALSE(Offered());
    press(banker, Qt::Key_R);
    press(banker, Qt::Key_D);
    EXPECT_EQ(banker->currentText(), QString());

    Hand('B');
    Restart();
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(Offered());
    banker = form->findChild<QComboBox*>(QStringLiteral("ComboBoxBetBanker"));
    Hand('P');
    Child<QPushButton>(*form, "ButtonTryBanker")->click();  // 恢復 is not to be had under a trial hand
    ASSERT_TRUE(form->Session().InTrial());
    prompter.defaultAnswer = false;
    const QStringList asked = prompter.questions;
    press(form.get(), Qt::Key_R);  // the stake boxes are off: no box has the keys
    EXPECT_EQ(form->Session().MainRoad(), "PB");
    EXPECT_EQ(prompter.questions, asked);
    press(form.get(), Qt::Key_D);  // 捨棄 asks, answered No
    EXPECT_EQ(prompter.questions, asked + QStringList{QStringLiteral("捨棄這 1 手？此後無法恢復。")});
    EXPECT_TRUE(Offered());
    Child<QPushButton>(*form, "ButtonTryFinish")->click();

    banker->setFocus();
    press(banker, Qt::Key_R);
    EXPECT_EQ(form->Session().MainRoad(), "B");  // recovered
    EXPECT_EQ(banker->currentText(), QString());
    prompter.defaultAnswer = true;
    press(banker, Qt::Key_D);  // the game it replaced, thrown away
    EXPECT_FALSE(Offered());
    press(banker, Qt::Key_R);
    press(banker, Qt::Key_D);
    EXPECT_EQ(banker->currentText(), QString());
    EXPECT_EQ(form->Session().MainRoad(), "B");
}

// 捨棄 asks first; declined, the offer stands; confirmed, the game is gone.
TEST_F(RecoveryWindowTest, DiscardingAnOfferedGameAsksFirst) {
    Hands("BPB");
    fileDialogs.openPath = PathIn(QStringLiteral("missing.BAC"));  // opens as an empty record
    Child<QPushButton>(*form, "ButtonLoad")->click();
    ASSERT_TRUE(Offered());
    prompter.questions.clear();
    prompter.answers = {false};
    Child<RecoveryStrip>(*form, "RecoveryStrip")->DiscardButton()->click();
    EXPECT_EQ(prompter.questions, QStringList{QStringLiteral("捨棄這 3 手？此後無法恢復。")});
    ASSERT_TRUE(Offered());
    prompter.answers = {true};
    Child<RecoveryStrip>(*form, "RecoveryStrip")->DiscardButton()->click();
    EXPECT_FALSE(Offered());
    Restart();
    EXPECT_FALSE(Offered());
}

}  // namespace
}  // namespace drevanto
