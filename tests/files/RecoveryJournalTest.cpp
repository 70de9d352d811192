#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "FileTestSupport.h"
#include "GameSession.h"
#include "RecoveryJournal.h"

namespace drevanto {
namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

constexpr Money kUnit = kMoneyScale;

// A journal written as the window writes it: a game changed hand by hand,
// with the state after each change, and the file's length after each entry.
struct Written {
    QByteArray bytes;
    std::vector<GameRecord> states;  // states[k]: after k changes
    std::vector<qsizetype> ends;     // ends[k]: the journal's length then
    int backCount = 0;
};

Written WriteJournal(const QString& folder) {
    Written written;
    RecoveryJournal journal(folder);
    GameSession game;
    GameRecord start;
    start.OpenProfit = 1500 * kUnit;
    game.Adopt(GameSession::Prepare(start));
    const auto record = [&](auto change) {
        journal.BeforeChange(game);
        change();
        written.states.push_back(game.Snapshot());
        written.ends.push_back(QFileInfo(journal.Path()).size());
    };
    record([&] {
        journal.Keep(game.RecordHand('B', {1000 * kUnit, 0, 0}, u'.'), game);
    });
    record([&] {
        journal.Keep(game.RecordHand('P', {0, 300 * kUnit, 7 * kUnit}, u','), game);
    });
    record([&] {
        journal.Keep(game.StepBack(), game);
    });
    record([&] {
        journal.Keep(game.RecordHand('T', {1 * kUnit, 0, 5 * kUnit}, u'.'), game);
    });
    written.backCount = game.BackCount();
    written.bytes = ReadBytes(journal.Path());
    return written;
}

class RecoveryJournalTest : public testing::Test {
protected:
    QString Folder() const { return dir_.filePath(QStringLiteral("data")); }
    QTemporaryDir dir_;
};

TEST_F(RecoveryJournalTest, EveryChangeIsReplayedToTheGameItMade) {
    const Written written = WriteJournal(Folder());
    const std::optional<RecoveredGame> read = ReadJournal(written.bytes);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->damaged);
    EXPECT_EQ(read->record, written.states.back());
    EXPECT_EQ(read->record.Rows.Text(0, ColTotProfit), "2500");  // the carried total counted
    EXPECT_EQ(read->backCount, 0);
    EXPECT_EQ(read->record.MainRoad, "BT");
}

// Damage at the end keeps every complete entry before it and says so; damage
// to the snapshot (or no journal at all) offers nothing rather than a game
// the user never had.
TEST_F(RecoveryJournalTest, DamagedJournalsRecoverWhatCameBeforeTheDamage) {
    const Written written = WriteJournal(Folder());
    const QByteArray& bytes = written.bytes;
    const qsizetype lastBegin = written.ends[written.ends.size() - 2];
    // cut at every byte of the last entry
    for (qsizetype cut = lastBegin; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        const std::optional<RecoveredGame> read = ReadJournal(bytes.left(cut));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->record, written.states[written.states.size() - 2]);
        EXPECT_EQ(read->backCount, 1);
        EXPECT_EQ(read->damaged, cut != lastBegin);
    }
    // a flipped byte anywhere in the last entry
    for (qsizetype at = lastBegin; at < bytes.size(); ++at) {
        QByteArray flipped = bytes;
        flipped[at] = char(flipped[at] ^ 0x20);
        const std::optional<RecoveredGame> read = ReadJournal(flipped);
        ASSERT_TRUE(read) << at;
        EXPECT_EQ(read->record, written.states[written.states.size() - 2]) << at;
        EXPECT_TRUE(read->damaged) << at;
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } nothing[] = {
        {"empty file", QByteArray()},
        {"magic alone", QByteArray("DRJ1")},
        {"unknown version", QByteArray("DRJ2") + bytes.mid(4)},
        {"garbage", QByteArray(5000, '\x7F')},
        {"snapshot damaged", bytes.left(20) + char(bytes[20] ^ 1) + bytes.mid(21)},
        {"a hand where the snapshot belongs", QByteArray("DRJ1") + bytes.mid(written.ends[0])},
    };
    for (const auto& c : nothing) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ReadJournal(c.bytes));
    }
}

// A hand settled with a separator the program never writes amounts with (one
// a record file cannot hold) is damage: the game before it is recovered.
TEST_F(RecoveryJournalTest, AHandWithASeparatorNoRecordHoldsIsDamage) {
    RecoveryJournal journal(Folder());
    GameSession game;
    journal.BeforeChange(game);
    journal.Keep(game.RecordHand('B', {1000 * kUnit, 0, 0}, u'.'), game);
    const GameRecord before = game.Snapshot();
    journal.BeforeChange(game);
    journal.Keep(game.RecordHand('P', {0, 1234 * kUnit + 5000, 0}, u'\u066B'), game);
    const std::optional<RecoveredGame> read = ReadJournal(ReadBytes(journal.Path()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->record, before);
    EXPECT_TRUE(read->damaged);
}

// A journal exists only while the game differs from a saved or opened one.
TEST_F(RecoveryJournalTest, AJournalIsLeftOnlyForAGameInNoFile) {
    GameSession game;
    {
        RecoveryJournal journal(Folder());
        journal.Close(game);  // nothing happened
        EXPECT_FALSE(QFile::exists(journal.Path()));
    }
    {
        RecoveryJournal journal(Folder());
        journal.BeforeChange(game);
        journal.Keep(game.RecordHand('B', {}, u'.'), game);
        journal.BeforeChange(game);
        journal.Keep(game.StepBack(), game);  // back where it started
        journal.Close(game);
        EXPECT_FALSE(QFile::exists(journal.Path()));
    }
    {
        RecoveryJournal journal(Folder());
        journal.BeforeChange(game);
        journal.Keep(game.RecordHand('B', {}, u'.'), game);
        journal.Clean();  // saved
        EXPECT_FALSE(QFile::exists(journal.Path()));
        journal.BeforeChange(game);
        journal.Keep(game.ClearCarrying(0), game);
        journal.Close(game);
        EXPECT_TRUE(QFile::exists(journal.Path()));
        EXPECT_EQ(ReadJournal(ReadBytes(journal.Path()))->record, game.Snapshot());
    }
}

// The game is compared with the one it was saved or opened as exactly, so a
// change that keeps the record's length, hands and totals' form (a hand's
// outcome corrected, a stake of the same digits) still keeps the journal;
// corrected back, the game is the saved one again, and no journal is left.
TEST_F(RecoveryJournalTest, OnlyTheGameExactlyAsSavedLeavesNoJournal) {
    const auto saved = [] {
        GameSession game;
        game.RecordHand('B', {100 * kUnit, 0, 0}, u'.');
        game.RecordHand('P', {0, 100 * kUnit, 0}, u'.');
        return game;
    };
    const auto correct = [](RecoveryJournal& journal, GameSession& game, char result) {
        journal.BeforeChange(game);
        journal.Keep(game.Correct({HandCorrection::Kind::Change, 0, {result, {100 * kUnit, 0, 0}, {}}}, u'.'),
                     game);
    };
    {
        GameSession game = saved();
        RecoveryJournal journal(Folder());
        correct(journal, game, 'P');
        journal.Close(game);
        ASSERT_TRUE(QFile::exists(journal.Path()));
        EXPECT_EQ(ReadJournal(ReadBytes(journal.Path()))->record, game.Snapshot());
        EXPECT_TRUE(QFile::remove(journal.Path()));
    }
    {
        GameSession game = saved();
        RecoveryJournal journal(Folder());
        correct(journal, game, 'P');
        correct(journal, game, 'B');  // back as it was
        journal.Close(game);
        EXPECT_FALSE(QFile::exists(journal.Path()));
    }
}

// A journal is offered to one copy only, and never while its copy runs.
TEST_F(RecoveryJournalTest, OnlyTheJournalOfACopyThatIsGoneIsOfferedAndOnlyOnce) {
    GameSession game;
    auto running = std::make_unique<RecoveryJournal>(Folder());
    running->BeforeChange(game);
    running->Keep(game.RecordHand('P', {}, u'.'), game);
    RecoveryJournal other(Folder());
    EXPECT_FALSE(other.TakeOrphan());  // its copy still runs
    running->Close(game);
    running.reset();  // the copy ends with the game in no file

    RecoveryJournal first(Folder());
    std::optional<RecoveryJournal::Orphan> offered = first.TakeOrphan();
    ASSERT_TRUE(offered);
    ASSERT_TRUE(offered->game);
    EXPECT_EQ(offered->game->record.MainRoad, "P");
    RecoveryJournal second(Folder());
    EXPECT_FALSE(second.TakeOrphan());  // offered by the first already
    RecoveryJournal::Discard(*offered);
    RecoveryJournal third(Folder());
    EXPECT_FALSE(third.TakeOrphan());
}

TEST_F(RecoveryJournalTest, AFolderThatCannotBeUsedSaysWhyAndWritesNothing) {
    WriteBytes(Folder(), "a file where the folder belongs");
    RecoveryJournal journal(Folder());
    EXPECT_EQ(journal.Problem(), JournalProblem::FolderUnusable);
    GameSession game;
    journal.BeforeChange(game);
    journal.Keep(game.RecordHand('B', {}, u'.'), game);
    EXPECT_FALSE(journal.TakeOrphan());
    EXPECT_EQ(ReadBytes(Folder()), QByteArray("a file where the folder belongs"));
}

}  // namespace
}  // namespace drevanto
