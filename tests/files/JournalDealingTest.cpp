#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FailingFileSystem.h"
#include "FileTestSupport.h"
#include "JournalBytes.h"
#include "GameSession.h"
#include "RecoveryJournal.h"

// The journal's entries for hands as dealt and for the shoe: each written as
// an entry of its own, read back to the game the window held, and damage to
// any of them stopping the reading where it begins.

namespace drevanto {
namespace {

using testing_support::Bytes;
using testing_support::ReadBytes;
using testing_support::DealtHandPayload;
using testing_support::EntryHead;
using testing_support::EntryHeads;
using testing_support::HandPayload;
using testing_support::LastChecksum;
using testing_support::Unchained;
using testing_support::ShoePayload;

constexpr Money kUnit = kMoneyScale;
constexpr Rank A = Rank::Ace, K = Rank::King;
constexpr Rank R2 = Rank::Two, R3 = Rank::Three, R4 = Rank::Four, R5 = Rank::Five, R6 = Rank::Six,
               R7 = Rank::Seven, R9 = Rank::Nine;

// Whole hands by the drawing rules, in dealing order.
const std::vector<Rank> kNaturalPlayerBankerPair = {K, K, R9, K};  // P 9, B 0: 'P'
const std::vector<Rank> kBothStandTie = {R5, R6, R2, A};           // P 7, B 7: 'T'
const std::vector<Rank> kSixCardBanker = {A, R2, R2, A, R4, R5};   // P 7, B 8: 'B'
const std::vector<Rank> kFiveCardBanker = {A, K, R2, R7, R3};      // P 6, B 7: 'B'

// A game and its journal, changed as the window changes them: the journal
// told before and after each change.
class Table {
public:
    explicit Table(const QString& folder) : journal_(folder) {}

    void Hand(char result, const Stakes& stakes, HandAsDealt dealt = {}) {
        Change([&] {
            journal_.Keep(game_.RecordHand(result, stakes, u'.', dealt), game_);
        });
    }
    void Back() {
        Change([&] {
            journal_.Keep(game_.StepBack(), game_);
        });
    }
    void NewShoe(int decks) {
        Change([&] {
            journal_.Keep(game_.NewShoe(decks), game_);
        });
    }
    void Burn(Rank card) {
        Change([&] {
            journal_.Keep(game_.Burn(card), game_);
        });
    }
    void ReturnBurned() {
        Change([&] {
            const GameChange change = game_.ReturnBurned();
            ASSERT_TRUE(change);
            journal_.Keep(change, game_);
        });
    }
    void Decks(int decks) {
        Change([&] {
            const GameChange change = game_.ChangeDecks(decks);
            ASSERT_TRUE(change);
            journal_.Keep(change, game_);
        });
    }
    // Only what a trial hand leaves behind is journaled: its end takes it
    // away again.
    void Trial(char result, HandAsDealt dealt) {
        Change([&] {
            journal_.Keep(game_.TryHand(result, {}, u'.', dealt), game_);
        });
    }
    void EndTrial() { game_.FinishTrial(); }
    void Correct(const HandCorrection& correction) {
        Change([&] {
            journal_.Keep(game_.Correct(correction, u'.'), game_);
        });
    }
    void UndoCorrection() {
        Change([&] {
            const GameChange change = game_.UndoCorrection();
            ASSERT_TRUE(change);
            journal_.Keep(change, game_);
        });
    }

    const GameSession& Game() const { return game_; }
    QByteArray File() const { return ReadBytes(journal_.Path()); }
    qsizetype Size() const { return QFileInfo(journal_.Path()).size(); }

private:
    void Change(const std::function<void()>& change) {
        journal_.BeforeChange(game_);
        change();
    }

    GameSession game_;
    RecoveryJournal journal_;
};

class JournalDealingTest : public testing::Test {
protected:
    QString Folder() const { return dir_.filePath(QStringLiteral("data")); }
    QTemporaryDir dir_;
};

// The game a journal replays to, with everything the window shows of it.
void ExpectHolds(const QByteArray& bytes, const GameSession& game) {
    const std::optional<RecoveredGame> read = ReadJournal(bytes);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->damaged);
    EXPECT_EQ(read->record, game.Record());
    EXPECT_EQ(read->record.CurrentShoe, game.CurrentShoe());
    EXPECT_EQ(read->record.Burned, game.Burned());
    EXPECT_EQ(read->backCount, game.BackCount());
    EXPECT_EQ(GameSession::Prepare(read->record).counts, game.Counts());
}

// ---------------------------------------------------------------- each entry

struct EntryCase {
    const char* name;
    std::function<void(Table&)> before;  // what the change needs first
    std::function<void(Table&)> change;
    char kind;         // of the entry the change appends
    qsizetype length;  // of its kind and payload
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class JournalEntryTest : public JournalDealingTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(JournalEntryTest, IsAnEntryOfItsOwnReadBackToTheSameGame) {
    Table table(Folder());
    table.Hand('B', {10 * kUnit, 0, 0});  // the journal begins
    if (GetParam().before) GetParam().before(table);
    const qsizetype before = table.Size();
    GetParam().change(table);
    const QByteArray bytes = table.File();
    ASSERT_EQ(bytes.size(), before + 8 + GetParam().length);  // appended, not written anew
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(bytes.constData() + before), std::uint32_t(GetParam().length));
    EXPECT_EQ(bytes[before + 8], GetParam().kind);
    ExpectHolds(bytes, table.Game());
}

const EntryCase kEntries[] = {
    {"PlainHandStaysAsItWas", nullptr,
     [](Table& t) {
         t.Hand('P', {0, 5 * kUnit, 0});
     },
     'H', 28},
    {"HandWithMarksAlone", nullptr,
     [](Table& t) {
         t.Hand('B', {}, {kBankerPair | kNatural, {}});
     },
     'D', 30},
    {"HandWithFourCards", nullptr,
     [](Table& t) {
         t.Hand('P', {}, {0, kNaturalPlayerBankerPair});
     },
     'D', 34},
    {"HandWithSixCards", nullptr,
     [](Table& t) {
         t.Hand('B', {1 * kUnit, 0, 0}, {0, kSixCardBanker});
     },
     'D', 36},
    {"StepBackOverADealtHand",
     [](Table& t) {
         t.Hand('T', {}, {0, kBothStandTie});
     },
     [](Table& t) { t.Back(); }, 'B', 1},
    {"NewShoeOfSixDecks", nullptr, [](Table& t) { t.NewShoe(6); }, 'N', 2},
    {"BurnedCard", nullptr, [](Table& t) { t.Burn(R7); }, 'C', 2},
    {"BurnedCardReturned", [](Table& t) { t.Burn(K); }, [](Table& t) { t.ReturnBurned(); }, 'R', 1},
    {"DecksOfAFullShoe", nullptr, [](Table& t) { t.Decks(1); }, 'K', 2},
    {"TrialHandAndItsEndAfterAStepBack", [](Table& t) { t.Back(); },
     [](Table& t) {
         t.Trial('P', {0, kNaturalPlayerBankerPair});
         t.EndTrial();
     },
     'T', 1},
    {"HandChanged", nullptr, [](Table& t) { t.Correct({HandCorrection::Kind::Change, 0, {'P', {0, 5 * kUnit, 0}, {}}}); },
     'E', 35},
    {"HandInsertedWithItsCards", nullptr,
     [](Table& t) {
         t.Correct({HandCorrection::Kind::Insert, 0, {'P', {}, {0, kNaturalPlayerBankerPair}}});
     },
     'E', 39},
    {"DealtHandDeleted",
     [](Table& t) {
         t.Hand('T', {}, {0, kBothStandTie});
         t.Hand('P', {0, 5 * kUnit, 0});
     },
     [](Table& t) { t.Correct({HandCorrection::Kind::Delete, 1, {}}); }, 'E', 35},
};

INSTANTIATE_TEST_SUITE_P(Entries, JournalEntryTest, testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// A correction undone is kept as the game after it: the journal begins
// again with its snapshot, and holds nothing else.
TEST_F(JournalDealingTest, ACorrectionUndoneIsKeptAsTheGameAfterIt) {
    Table table(Folder());
    table.Hand('B', {10 * kUnit, 0, 0});
    table.Hand('P', {}, {0, kNaturalPlayerBankerPair});
    table.Correct({HandCorrection::Kind::Delete, 0, {}});
    table.UndoCorrection();
    const QByteArray bytes = table.File();
    EXPECT_EQ(bytes[kJournalMagicLength + 8], 'G');  // a snapshot of the chained kind
    EXPECT_EQ(kJournalMagicLength + 8 + qFromLittleEndian<std::uint32_t>(bytes.constData() + kJournalMagicLength),
              bytes.size());
    ExpectHolds(bytes, table.Game());
    EXPECT_EQ(table.Game().HandCount(), 2);
}

// The entry of a hand dealt with its cards, byte for byte: the hand's entry,
// then its marks (Banker pair and natural), its count of cards and their
// ranks (king 12, nine 8).
TEST_F(JournalDealingTest, ADealtHandIsWrittenWithItsMarksAndCards) {
    Table table(Folder());
    table.Hand('P', {0, 100 * kUnit, 0},
               {kPlayerPair, kNaturalPlayerBankerPair});  // the cards decide the marks
    const QByteArray bytes = table.File();
    const QByteArray body =
        Bytes(std::string("DP") + std::string(8, '\0') + std::string("\x40\x42\x0F\0\0\0\0\0", 8) +
              std::string(8, '\0') + std::string(".\0", 2) + "\x05\x04\x0C\x0C\x08\x0C");
    EXPECT_EQ(bytes.right(body.size() + 8).left(4), Bytes(std::string("\x22\0\0\0", 4)));
    EXPECT_EQ(bytes.right(body.size()), body);
}

// ---------------------------------------------------------------- a session

// A session of every kind of change, as the window makes them; states[k] is
// the game once the first k entries after the snapshot are read, ends[k]
// where the journal then ends.
struct Session {
    QByteArray bytes;
    std::vector<GameRecord> states;
    std::vector<int> backCounts;
    std::vector<qsizetype> ends;
};

Session PlaySession(const QString& folder) {
    Session session;
    Table table(folder);
    const auto keepAs = [&](const GameRecord& record, int backCount) {
        session.states.push_back(record);
        session.backCounts.push_back(backCount);
        session.ends.push_back(table.Size());
    };
    const auto keep = [&] {
        keepAs(table.Game().Snapshot(), table.Game().BackCount());
        ExpectHolds(table.File(), table.Game());
    };
    table.Hand('B', {20 * kUnit, 0, 0}, {0, kSixCardBanker});
    keep();
    table.Hand('P', {0, 5 * kUnit, 0});
    keep();
    table.Hand('P', {}, {kPlayerPair, {}});
    keep();
    table.Hand('T', {0, 0, 1 * kUnit}, {0, kBothStandTie});
    keep();
    table.Back();  // the tie's cards go back into the shoe
    keep();
    table.Back();
    keep();
    const GameRecord beforeTrial = table.Game().Snapshot();
    table.Trial('B', {0, kFiveCardBanker});  // taken away again, its cards with it
    keepAs(beforeTrial, 0);                  // all it leaves behind: the step-back count starts again
    table.Burn(R3);                          // a card burned during the trial
    table.EndTrial();
    keep();
    table.Hand('B', {}, {0, kFiveCardBanker});
    keep();
    table.Burn(R9);
    keep();
    table.ReturnBurned();
    keep();
    table.NewShoe(4);
    keep();
    table.Decks(2);
    keep();
    table.Burn(A);
    keep();
    table.Hand('P', {}, {0, kNaturalPlayerBankerPair});
    keep();
    table.Back();  // a hand of the new shoe: its cards go back
    keep();
    table.Hand('B', {3 * kUnit, 0, 0});
    keep();
    session.bytes = table.File();
    return session;
}

TEST_F(JournalDealingTest, ASessionReplaysToTheGameAfterEveryChange) {
    const Session session = PlaySession(Folder());
    const GameRecord& last = session.states.back();
    EXPECT_EQ(last.MainRoad, "BPBB");
    EXPECT_EQ(last.ShoeNumber(), 2);
    EXPECT_EQ(last.CurrentShoe.Decks(), 2);
    EXPECT_EQ(last.CurrentShoe.TotalLeft(),
              2 * 52 - 1);  // the burned ace; the hand stepped back gave its cards back
}

// A journal cut short anywhere, or with a byte changed, in the entries after
// its snapshot keeps every complete entry before the damage.
TEST_F(JournalDealingTest, DamageAnywhereKeepsEveryCompleteEntryBeforeIt) {
    const Session session = PlaySession(Folder());
    const QByteArray& bytes = session.bytes;
    std::size_t complete = 0;  // the entries before the cut
    for (qsizetype cut = session.ends.front(); cut <= bytes.size(); ++cut) {
        while (complete + 1 < session.ends.size() && session.ends[complete + 1] <= cut) ++complete;
        const std::optional<RecoveredGame> read = ReadJournal(bytes.left(cut));
        ASSERT_TRUE(read) << cut;
        EXPECT_EQ(read->record, session.states[complete]) << cut;
        EXPECT_EQ(read->backCount, session.backCounts[complete]) << cut;
        EXPECT_EQ(read->damaged, cut != session.ends[complete]) << cut;
    }
    for (std::size_t entry = 1; entry < session.ends.size(); ++entry) {
        for (qsizetype at = session.ends[entry - 1]; at < session.ends[entry]; ++at) {
            QByteArray flipped = bytes;
            flipped[at] = char(flipped[at] ^ 0x10);
            const std::optional<RecoveredGame> read = ReadJournal(flipped);
            ASSERT_TRUE(read) << at;
            EXPECT_EQ(read->record, session.states[entry - 1]) << at;
            EXPECT_TRUE(read->damaged) << at;
        }
    }
}

// Entries whose checksums hold but that no window writes, or that the game
// refuses: reading stops before them.
struct RefusedCase {
    const char* name;
    char kind;
    QByteArray payload;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

QByteArray DealtPayload(char result, HandMarks marks, const std::vector<Rank>& cards) {
    return DealtHandPayload(result, {}, u'.', marks, cards);
}

QByteArray CorrectionPayload(char kind, std::uint32_t hand, const QByteArray& dealt) {
    QByteArray payload(1, kind);
    char at[4];
    qToLittleEndian(hand, at);
    return payload + QByteArray(at, 4) + dealt;
}

QByteArray WithLastByte(QByteArray bytes, char last) {
    bytes.back() = last;
    return bytes;
}

class JournalRefusedEntryTest : public JournalDealingTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(JournalRefusedEntryTest, StopsTheReadingBeforeIt) {
    Table table(Folder());
    table.Decks(1);
    table.Hand('B', {}, {0, kSixCardBanker});
    for (int i = 0; i < 4; ++i) table.Burn(K);  // no king is left
    const GameRecord before = table.Game().Snapshot();
    QByteArray bytes = table.File();
    std::uint32_t chain = LastChecksum(bytes);
    bytes += JournalEntry(GetParam().kind, GetParam().payload, chain);
    bytes += JournalEntry('H', HandPayload('P', {}, u'.'), chain);
    const std::optional<RecoveredGame> read = ReadJournal(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->record, before);
    EXPECT_TRUE(read->damaged);
}

const RefusedCase kRefused[] = {
    {"SeventhCard", 'D', DealtPayload('B', 0, {A, R2, R2, A, R4, R5, R6})},
    {"FewerCardsThanCounted", 'D', DealtPayload('B', 0, kSixCardBanker).chopped(1)},
    {"MoreCardsThanCounted", 'D', DealtPayload('P', 0, kNaturalPlayerBankerPair) + char(0)},
    {"RankPastTheKing", 'D', WithLastByte(DealtPayload('T', 0, kBothStandTie), 13)},
    {"MarkNoHandCarries", 'D', DealtPayload('B', 8, {})},
    {"CardsOfAnotherOutcome", 'D', DealtPayload('B', 0, kBothStandTie)},
    {"CardsNotAWholeHand", 'D', DealtPayload('P', 0, {R9, R2, R9})},
    {"CardsTheShoeNoLongerHolds", 'D', DealtPayload('P', 0, kNaturalPlayerBankerPair)},
    {"BurnedCardTheShoeNoLongerHolds", 'C', ShoePayload(RankIndex(K))},
    {"HandWithoutItsMarks", 'D', HandPayload('B', {}, u'.')},
    {"NoDecks", 'N', ShoePayload(0)},
    {"NineDecks", 'N', ShoePayload(9)},
    {"NewShoeWithoutDecks", 'N', QByteArray()},
    {"BurnedRankPastTheKing", 'C', ShoePayload(13)},
    {"ReturnWithAPayload", 'R', ShoePayload(1)},
    {"DecksOfAShoeACardLeft", 'K', ShoePayload(4)},
    {"TrialWithAPayload", 'T', ShoePayload(1)},
    {"CorrectionOfAHandNotInTheRecord", 'E', CorrectionPayload(0, 1, DealtPayload('P', 0, {}))},
    {"CorrectionOfNoKind", 'E', CorrectionPayload(3, 0, DealtPayload('P', 0, {}))},
    {"CorrectionOfAHandPastAnyRecord", 'E', CorrectionPayload(0, 0x80000000u, DealtPayload('P', 0, {}))},
    {"CorrectionWithoutItsHand", 'E', CorrectionPayload(0, 0, HandPayload('B', {}, u'.'))},
    {"InsertOfCardsTheShoeNoLongerHolds", 'E', CorrectionPayload(1, 0, DealtPayload('P', 0, kNaturalPlayerBankerPair))},
    {"UnknownKind", 'Z', ShoePayload(1)},
};

INSTANTIATE_TEST_SUITE_P(Entries, JournalRefusedEntryTest, testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// Every shoe's decks and every burned card's place come back from the
// journal: from its entries replayed, and from a snapshot (the journal begun
// afresh from a game that holds them).
TEST_F(JournalDealingTest, EveryShoesDecksAndBurnedCardsRecover) {
    Table table(Folder());
    table.Burn(R2);
    table.Hand('P', {}, {0, kNaturalPlayerBankerPair});
    table.Burn(K);
    table.Burn(R9);
    table.NewShoe(6);
    table.Hand('T', {}, {0, kBothStandTie});
    table.Burn(A);
    table.Burn(R3);
    table.ReturnBurned();
    table.NewShoe(1);
    table.Burn(R4);
    ExpectHolds(table.File(), table.Game());
    const GameRecord& record = table.Game().Record();
    ASSERT_EQ(record.PastShoes, (std::vector<PastShoe>{{8, {{R2, 0}, {K, 1}, {R9, 1}}}, {6, {{A, 2}}}}));
    ASSERT_EQ(record.BurnedBefore, (std::vector<int>{2}));

    // the same game as the snapshot a journal begins with
    QTemporaryDir again;
    RecoveryJournal journal(again.filePath(QStringLiteral("data")));
    GameSession game;
    game.Adopt(GameSession::Prepare(record));
    journal.BeforeChange(game);
    journal.Keep(game.RecordHand('B', {}, u'.'), game);
    ExpectHolds(ReadBytes(journal.Path()), game);
}

// ---------------------------------------------------------------- entries out of place

// A journal's whole entries taken apart, put together again in another
// order: each entry as it was written, its checksum unchanged.
QByteArray Reordered(const QByteArray& bytes, const std::vector<int>& order) {
    const std::vector<EntryHead> heads = EntryHeads(bytes);
    QByteArray out = bytes.left(kJournalMagicLength);
    for (const int i : order) out += bytes.mid(heads[std::size_t(i)].at, 8 + heads[std::size_t(i)].length);
    return out;
}

struct OutOfPlaceCase {
    const char* name;
    std::vector<int> order;  // of the entries: 0 the snapshot, then the five changes
    int entriesRead;         // before the first out of its place
};

void PrintTo(const OutOfPlaceCase& c, std::ostream* os) { *os << c.name; }

class JournalOutOfPlaceTest : public JournalDealingTest, public testing::WithParamInterface<OutOfPlaceCase> {};

// Every entry is tied to its place: one duplicated, dropped or moved ends the
// reading there, as a torn entry does, though its own checksum holds. A new
// shoe duplicated no longer starts two shoes, nor a hand two hands.
TEST_P(JournalOutOfPlaceTest, EndsTheReadingWhereTheEntriesLeaveTheirOrder) {
    Table table(Folder());
    std::vector<GameRecord> states{table.Game().Snapshot()};
    table.Hand('B', {100 * kUnit, 0, 0});
    states.push_back(table.Game().Snapshot());
    table.NewShoe(6);
    states.push_back(table.Game().Snapshot());
    table.Hand('P', {}, {0, kNaturalPlayerBankerPair});
    states.push_back(table.Game().Snapshot());
    table.Burn(R2);
    states.push_back(table.Game().Snapshot());
    table.Hand('T', {0, 0, 5 * kUnit});
    states.push_back(table.Game().Snapshot());
    const QByteArray bytes = table.File();
    ASSERT_EQ(EntryHeads(bytes).size(), 6u);
    const OutOfPlaceCase& c = GetParam();

    const std::optional<RecoveredGame> read = ReadJournal(Reordered(bytes, c.order));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->damaged);
    EXPECT_EQ(read->record, states[std::size_t(c.entriesRead - 1)]);
    // the same entries in the form written before entries were chained are
    // taken in whatever order they come, as they always were
    const std::optional<RecoveredGame> unchained = ReadJournal(Reordered(Unchained(bytes), c.order));
    ASSERT_TRUE(unchained);
    EXPECT_NE(unchained->record, read->record);
}

const OutOfPlaceCase kOutOfPlace[] = {
    {"HandDuplicated", {0, 1, 1, 2, 3, 4, 5}, 2},
    {"NewShoeDuplicated", {0, 1, 2, 2, 3, 4, 5}, 3},
    {"DealtHandDuplicatedAtTheEnd", {0, 1, 2, 3, 4, 5, 3}, 6},
    {"NewShoeDropped", {0, 1, 3, 4, 5}, 2},
    {"LastButOneDropped", {0, 1, 2, 3, 5}, 4},
    {"HandAndNewShoeSwapped", {0, 2, 1, 3, 4, 5}, 1},
    {"BurnedCardMovedToTheEnd", {0, 1, 2, 3, 5, 4}, 4},
};

INSTANTIATE_TEST_SUITE_P(Entries, JournalOutOfPlaceTest, testing::ValuesIn(kOutOfPlace),
                         [](const auto& info) { return std::string(info.param.name); });

// Returning a burned card when none is burned is refused, as the window
// refuses it.
TEST_F(JournalDealingTest, AReturnWithNothingBurnedStopsTheReading) {
    Table table(Folder());
    table.Burn(R2);
    table.ReturnBurned();
    std::uint32_t chain = LastChecksum(table.File());
    const std::optional<RecoveredGame> read = ReadJournal(table.File() + JournalEntry('R', QByteArray(), chain));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->record, table.Game().Record());
    EXPECT_TRUE(read->damaged);
}

// A snapshot made while a trial hand stands (here the journal starting
// afresh after a write failed) keeps the game without the trial hand.
TEST_F(JournalDealingTest, ASnapshotDuringATrialHandLeavesItOut) {
    Table table(Folder());
    table.Hand('B', {}, {0, kFiveCardBanker});
    table.Trial('P', {0, kNaturalPlayerBankerPair});
    {
        testing_support::FailingFileSystem fail(Folder(), 1);  // the burned card's entry
        table.Burn(R5);
    }
    table.EndTrial();
    ExpectHolds(table.File(), table.Game());
}

}  // namespace
}  // namespace drevanto
