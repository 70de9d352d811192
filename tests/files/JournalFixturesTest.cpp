#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <optional>

#include "FileTestSupport.h"
#include "JournalBytes.h"
#include "JournalCodec.h"
#include "RecordFile.h"
#include "RecoveryJournal.h"

namespace drevanto {
namespace {

using testing_support::ReadBytes;
using testing_support::Unchained;

// Journals as the program wrote them before its journal was reshaped, kept
// beside the record each one holds (written as a record file). Between them
// they hold an entry of every kind; they must recover, byte for byte, to the
// game they held then.
struct Kept {
    const char* name;
    const char* kinds;  // the entries' kinds, in order
    const char* mainRoad;
    int backCount;
    bool damaged;
};

const Kept kKept[] = {
    // carried totals, hands in both decimal separators, step backs, a trial
    {"hands", "SHHHBBTHB", "B", 1, false},
    // decks changed, cards burned and one returned, dealt hands with cards
    // and with marks alone, a step back over cards, a new shoe, a trial
    // hand with cards
    {"dealing", "SKCCRDDDBDNDCT", "BPPT", 0, false},
    // a snapshot of a dealt game made while a trial hand stood, and a last
    // entry cut short
    {"snapshot-cut", "SNKH", "B", 0, true},
};

QString Fixture(const char* name, const char* suffix) {
    return QStringLiteral(DREVANTO_JOURNAL_FIXTURES) + QLatin1String(name) + QLatin1String(suffix);
}

QByteArray AsRecordFile(const GameRecord& record) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteRecordTo(buffer, record, u'.'));
    return buffer.data();
}

// The kinds of the entries in a journal's bytes, read by their heads alone.
std::string KindsOf(const QByteArray& bytes) {
    std::string kinds;
    for (qsizetype pos = kJournalMagicLength; pos + 9 <= bytes.size();) {
        const auto length = std::uint32_t(std::uint8_t(bytes[pos])) |
                            std::uint32_t(std::uint8_t(bytes[pos + 1])) << 8 |
                            std::uint32_t(std::uint8_t(bytes[pos + 2])) << 16 |
                            std::uint32_t(std::uint8_t(bytes[pos + 3])) << 24;
        kinds.push_back(bytes[pos + 8]);
        pos += 8 + qsizetype(length);
    }
    return kinds;
}

TEST(JournalFixturesTest, JournalsWrittenBeforeRecoverToTheGamesTheyHeld) {
    for (const Kept& kept : kKept) {
        SCOPED_TRACE(kept.name);
        const QByteArray bytes = ReadBytes(Fixture(kept.name, ".journal"));
        ASSERT_EQ(KindsOf(bytes), kept.kinds);
        const std::optional<RecoveredGame> read = ReadJournal(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->record.MainRoad, kept.mainRoad);
        EXPECT_EQ(read->backCount, kept.backCount);
        EXPECT_EQ(read->damaged, kept.damaged);
        EXPECT_EQ(AsRecordFile(read->record), ReadBytes(Fixture(kept.name, ".expected")));
    }
}

constexpr Money kUnit = kMoneyScale;

// The changes each fixture was written from, made again: the journal writes
// the same entries, now chained (written unchained, the same bytes).
class Rewrite {
public:
    Rewrite() : journal_(dir_.filePath(QStringLiteral("data"))) {}
    void Change(const std::function<GameChange(GameSession&)>& change) {
        journal_.BeforeChange(game_);
        journal_.Keep(change(game_), game_);
    }
    GameSession& Game() { return game_; }
    RecoveryJournal& Journal() { return journal_; }
    QByteArray Bytes() const { return ReadBytes(journal_.Path()); }

private:
    QTemporaryDir dir_;
    GameSession game_;
    RecoveryJournal journal_;
};

TEST(JournalFixturesTest, TheSameChangesWriteTheSameBytes) {
    using G = GameSession;
    {
        Rewrite hands;
        GameRecord start;
        start.OpenProfit = 1500 * kUnit;
        start.OpenTax = 25 * kUnit;
        hands.Game().Adopt(GameSession::Prepare(start));
        hands.Change([](G& g) { return g.RecordHand('B', {1000 * kUnit, 0, 0}, u'.'); });
        hands.Change([](G& g) { return g.RecordHand('P', {0, 300 * kUnit + 50, 7 * kUnit}, u','); });
        hands.Change([](G& g) { return g.RecordHand('T', {5, 0, 20 * kUnit}, u'.'); });
        hands.Change([](G& g) { return g.StepBack(); });
        hands.Change([](G& g) { return g.StepBack(); });
        hands.Change([](G& g) { return g.TryHand('P', {0, 10 * kUnit, 0}, u'.'); });
        hands.Change([](G& g) { return g.FinishTrial(); });
        hands.Change([](G& g) { return g.RecordHand('B', {2 * kUnit, 3 * kUnit, 0}, u'.'); });
        hands.Change([](G& g) { return g.StepBack(); });
        EXPECT_EQ(Unchained(hands.Bytes()), ReadBytes(Fixture("hands", ".journal")));
    }
    {
        Rewrite dealing;
        const HandAsDealt natural{0, {Rank::Eight, Rank::Nine, Rank::King, Rank::King}};
        const HandAsDealt marked{kBankerPair | kPlayerPair, {}};
        const HandAsDealt six{0, {Rank::Ace, Rank::King, Rank::Two, Rank::Queen, Rank::Four, Rank::Three}};
        const HandAsDealt tie{0, {Rank::Two, Rank::Two, Rank::Five, Rank::Five}};
        const HandAsDealt trial{0, {Rank::Nine, Rank::Ace, Rank::King, Rank::King}};
        dealing.Change([](G& g) { return g.ChangeDecks(6); });
        dealing.Change([](G& g) { return g.Burn(Rank::Five); });
        dealing.Change([](G& g) { return g.Burn(Rank::King); });
        dealing.Change([](G& g) { return g.ReturnBurned(); });
        dealing.Change([&](G& g) { return g.RecordHand('B', {100 * kUnit, 0, 0}, u'.', natural); });
        dealing.Change([&](G& g) { return g.RecordHand('P', {0, 50 * kUnit, 0}, u'.', marked); });
        dealing.Change([&](G& g) { return g.RecordHand('P', {}, u'.', six); });
        dealing.Change([](G& g) { return g.StepBack(); });
        dealing.Change([&](G& g) { return g.RecordHand('P', {}, u'.', six); });
        dealing.Change([](G& g) { return g.NewShoe(2); });
        dealing.Change([&](G& g) { return g.RecordHand('T', {0, 0, 10 * kUnit}, u'.', tie); });
        dealing.Change([](G& g) { return g.Burn(Rank::Ace); });
        dealing.Change([&](G& g) { return g.TryHand('P', {0, 5 * kUnit, 0}, u'.', trial); });
        dealing.Change([](G& g) { return g.FinishTrial(); });
        EXPECT_EQ(Unchained(dealing.Bytes()), ReadBytes(Fixture("dealing", ".journal")));
    }
    {
        Rewrite cut;
        G& game = cut.Game();
        game.NewShoe(4);
        game.RecordHand('B', {100 * kUnit, 0, 0}, u'.',
                        {0, {Rank::Eight, Rank::Nine, Rank::King, Rank::King}});
        game.Burn(Rank::Queen);
        game.RecordHand('B', {1, 0, 0}, u',', {kNatural, {}});
        game.StepBack();
        game.TryHand('P', {0, 5 * kUnit, 0}, u'.', {0, {Rank::Nine, Rank::Ace, Rank::King, Rank::King}});
        cut.Change([](G& g) { return g.FinishTrial(); });  // the snapshot made while the trial stood
        cut.Change([](G& g) { return g.NewShoe(8); });
        cut.Change([](G& g) { return g.ChangeDecks(3); });
        cut.Change([](G& g) { return g.RecordHand('B', {7, 0, 0}, u'.'); });
        // the snapshot now keeps where the queen was burned (after the first
        // hand), which a journal written before did not
        QByteArray bytes = cut.Bytes();
        const QByteArray place = "BurnedAt=2:1:Q\r\n";
        ASSERT_EQ(bytes.count(place), 1);
        bytes.remove(bytes.indexOf(place), place.size());
        qToLittleEndian(qFromLittleEndian<std::uint32_t>(bytes.constData() + 4) - std::uint32_t(place.size()),
                        bytes.data() + 4);
        EXPECT_EQ(Unchained(bytes).chopped(3), ReadBytes(Fixture("snapshot-cut", ".journal")));
        cut.Journal().Clean();
    }
}

}  // namespace
}  // namespace drevanto
