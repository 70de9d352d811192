#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <algorithm>

#include "GameSession.h"
#include "MainFormFixture.h"
#include "RecordFile.h"
#include "RecoveryJournal.h"
#include "RecoveryStrip.h"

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
    bool Offered() const { return form->Controls().RecoveryStripMain->isVisibleTo(form.get()); }
    QString Offer() const { return form->Controls().RecoveryStripMain->Text(); }
};

TEST_F(RecoveryWindowTest, AnUnsavedGameIsOfferedAtTheNextStartAndRecoveredWhole) {
    Hand('B', "1000");
    Hand('P', "", "300", "7");
    Hand('T', "1");
    form->Controls().ButtonBack->click();
    Hand('P', "20");
    Damage(1, ColBetTie, " 15 ");  // a text of its own, as a file may hold
    form->Controls().ButtonBack->click();
    form->Controls().ButtonBack->click();
    const GameRecord before = form->Snapshot();
    const int backCount = form->Session().BackCount();
    const std::array<QString, 5> boxes = BoxTexts();
    const QImage picture = Corner(form->Controls().ImageMainRoad);

    Restart();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Offer(), QStringLiteral("恢復上次未存檔的牌局（1 手）"));
    EXPECT_EQ(form->Session().HandCount(), 0);  // the window starts as it always does
    form->Controls().RecoveryStripMain->RecoverButton()->click();
    EXPECT_FALSE(Offered());
    EXPECT_EQ(form->Snapshot(), before);
    EXPECT_EQ(form->Session().BackCount(), backCount);
    EXPECT_EQ(BoxTexts(), boxes);
    EXPECT_EQ(Corner(form->Controls().ImageMainRoad), picture);
    EXPECT_EQ(RowTexts(1)[ColBetTie], " 15 ");

    Restart();  // the recovered game is this copy's now, and was left again
    ASSERT_TRUE(Offered());
    form->Controls().RecoveryStripMain->DiscardButton()->click();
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
    form->Controls().RecoveryStripMain->RecoverButton()->click();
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
             form->Controls().ButtonSave->click();
         },
         false},
        {"opened after saving",
         [&] {
             Hand('P');
             fileDialogs.savePath = path;
             form->Controls().ButtonSave->click();
             fileDialogs.openPath = path;
             form->Controls().ButtonLoad->click();
         },
         false},
        {"opened over a hand in no file",
         [&] {
             Hand('P');
             fileDialogs.openPath = path;
             form->Controls().ButtonLoad->click();
         },
         true},
        {"a hand after saving",
         [&] {
             fileDialogs.savePath = path;
             form->Controls().ButtonSave->click();
             Hand('P');
         },
         true},
        {"cleared with totals",
         [&] {
             Hand('B', "100");
             form->Controls().ButtonClear->click();
         },
         true},
        {"a trial hand only",
         [&] {
             Stakes("5");
             form->Controls().ButtonTryBanker->click();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (Offered()) form->Controls().RecoveryStripMain->DiscardButton()->click();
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
    form->Controls().ButtonTryPlayer->click();  // closed in trial mode
    Restart();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Offer(), QStringLiteral("恢復上次未存檔的牌局（3 手）"));
    Hands("PP");
    EXPECT_TRUE(Offered());
    form->Controls().RecoveryStripMain->RecoverButton()->click();
    EXPECT_EQ(form->Session().MainRoad(), "BPB");
    EXPECT_FALSE(form->InTrialMode());
}

// Where each control of the window lies, in the window's own coordinates,
// leaving out the strip and what it holds and the insides of the main road's
// scroll box.
std::vector<std::pair<QString, QRect>> Places(TMainForm& form) {
    std::vector<std::pair<QString, QRect>> places;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (control == form.Controls().RecoveryStripMain ||
            form.Controls().RecoveryStripMain->isAncestorOf(control) ||
            form.Controls().ImageMainRoad->isAncestorOf(control))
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
// road's panel: the picture gives up that height, so its first row is never
// covered, and gets it back when the strip goes; nothing else moves.
TEST_F(RecoveryWindowTest, TheStripTakesRoomOfItsOwnFromTheMainRoad) {
    form->show();
    QApplication::processEvents();
    const auto before = Places(*form);
    const QRect picture = PlaceIn(*form, form->Controls().ImageMainRoad);
    EXPECT_EQ(picture, QRect(1, 1, 756, 175));  // where the main road has always been
    Hand('B');
    Restart();
    form->show();
    QApplication::processEvents();
    ASSERT_TRUE(Offered());

    const QRect strip = PlaceIn(*form, form->Controls().RecoveryStripMain);
    const QRect shrunk = PlaceIn(*form, form->Controls().ImageMainRoad);
    EXPECT_GT(strip.height(), 10);
    EXPECT_EQ(strip.top(), picture.top());
    EXPECT_EQ(strip.left(), picture.left());
    EXPECT_EQ(strip.width(), picture.width());
    EXPECT_EQ(shrunk,
              QRect(picture.left(), strip.bottom() + 1, picture.width(), picture.height() - strip.height()));
    auto others = Places(*form);
    auto expected = before;
    const auto isPicture = [](const std::pair<QString, QRect>& place) {
        return place.first == "ImageMainRoad";
    };
    std::erase_if(others, isPicture);
    std::erase_if(expected, isPicture);
    EXPECT_EQ(others, expected);

    form->Controls().RecoveryStripMain->DiscardButton()->click();
    QApplication::processEvents();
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
    form->Controls().RecoveryStripMain->DiscardButton()->click();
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
    form->Controls().RecoveryStripMain->RecoverButton()->click();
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
    form->Controls().ButtonLoad->click();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Offer(), QStringLiteral("剛才的牌局（3 手）尚未存檔"));
    EXPECT_EQ(form->Session().MainRoad(), "T");
    Hand('P');  // entered while the strip shows
    const GameRecord opened = form->Snapshot();
    form->Controls().RecoveryStripMain->RecoverButton()->click();
    EXPECT_EQ(form->Snapshot(), unsaved);
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Offer(), QStringLiteral("剛才的牌局（2 手）尚未存檔"));
    form->Controls().RecoveryStripMain->RecoverButton()->click();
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
    form->Controls().ButtonLoad->click();
    ASSERT_TRUE(Offered());
    Hand('P');
    form->Controls().ButtonTryBanker->click();
    ASSERT_TRUE(form->InTrialMode());
    QPushButton* recover = form->Controls().RecoveryStripMain->RecoverButton();
    EXPECT_FALSE(recover->isEnabled());
    form->Controls().ButtonTryFinish->click();
    ASSERT_TRUE(recover->isEnabled());
    recover->click();
    EXPECT_EQ(form->Snapshot(), unsaved);
    EXPECT_FALSE(form->InTrialMode());
}

// 捨棄 asks first; declined, the offer stands; confirmed, the game is gone.
TEST_F(RecoveryWindowTest, DiscardingAnOfferedGameAsksFirst) {
    Hands("BPB");
    fileDialogs.openPath = PathIn(QStringLiteral("missing.BAC"));  // opens as an empty record
    form->Controls().ButtonLoad->click();
    ASSERT_TRUE(Offered());
    prompter.questions.clear();
    prompter.answers = {false};
    form->Controls().RecoveryStripMain->DiscardButton()->click();
    EXPECT_EQ(prompter.questions, QStringList{QStringLiteral("捨棄這 3 手？此後無法恢復。")});
    ASSERT_TRUE(Offered());
    prompter.answers = {true};
    form->Controls().RecoveryStripMain->DiscardButton()->click();
    EXPECT_FALSE(Offered());
    Restart();
    EXPECT_FALSE(Offered());
}

}  // namespace
}  // namespace drevanto
