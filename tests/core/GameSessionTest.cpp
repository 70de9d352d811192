#include <gtest/gtest.h>

#include <QString>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "ClosingSteps.h"
#include "DamagedTotals.h"
#include "ErrorText.h"
#include "GameSession.h"
#include "HandCorrection.h"
#include "LedgerRows.h"
#include "Settlement.h"

namespace drevanto {
namespace {

// One whole unit. A bare 1 as a Money value is the smallest step, not a unit.
constexpr Money kUnit = kMoneyScale;
// Passed to the calls explicitly, so the expected texts do not hang on the system's locale.
const QChar kPoint(u'.');

// Arguments stand in column order. All nine have the same type, so a swapped pair still compiles
// and shows only as a failing column.
LedgerRow Row(const char* profit, const char* totNet, const char* banker, const char* player, const char* tie,
              const char* result, const char* tax, const char* totTax, const char* totProfit) {
    return {QString::fromUtf8(profit), QString::fromUtf8(totNet), QString::fromUtf8(banker),
            QString::fromUtf8(player), QString::fromUtf8(tie),    QString::fromUtf8(result),
            QString::fromUtf8(tax),    QString::fromUtf8(totTax), QString::fromUtf8(totProfit)};
}

// The texts of one row of a game.
LedgerRow RowOf(const GameSession& game, int row) { return game.Rows().Texts(row); }

// Each letter becomes one hand with the same stake, placed on banker alone. A 'B' therefore wins
// and a 'P' loses: "BP" leaves the marks "WL".
GameSession WithHands(const std::string& hands, Money stake = 1000 * kUnit) {
    GameSession game;
    for (const char hand : hands) game.RecordHand(hand, {stake, 0, 0}, kPoint);
    return game;
}

// A hand's row: its own profit and commission, and running totals that
// continue those before it. Columns: profit, net, stakes B/P/T, outcome,
// commission, total commission, total profit.
TEST(GameSession, RecordingAHandWritesTheNineTextsOfItsRow) {
    // The stakes are whole units that the loop scales by kUnit, while openProfit and openTax are
    // already scaled. Mixing the two up is off by a factor of kMoneyScale.
    struct Case {
        const char* name;
        char result;
        Money banker, player, tie;
        Money openProfit, openTax;
        LedgerRow row;
        // Expected WinLose letter. 'T' covers a tie hand even when it earned something (the 80
        // below) and also a player hand whose stakes cancel out to 0.
        char mark;
    };
    // Profit stands before commission, and net is total profit less total commission. Second case:
    // 1000 open profit - 2000 = -1000, commission stays 50, net = -1000 - 50 = -1050. A winning
    // banker stake of 1000 pays 5 percent, 50; a tie stake of 10 earns 80.
    const Case cases[] = {
        {"banker wins with commission", 'B', 1000, 0, 0, 0, 0,
         Row("1000", "950", "1000", "0", "0", "莊", "50", "50", "1000"), 'W'},
        {"player stake loses on a banker hand", 'B', 0, 2000, 0, 1000 * kUnit, 50 * kUnit,
         Row("-2000", "-1050", "0", "2000", "0", "莊", "0", "50", "-1000"), 'L'},
        {"tie returns banker and player stakes", 'T', 100, 200, 10, 0, 0,
         Row("80", "80", "100", "200", "10", "和", "0", "0", "80"), 'T'},
        {"player wins", 'P', 0, 300, 0, -5 * kUnit, 1 * kUnit,
         Row("300", "294", "0", "300", "0", "閒", "0", "1", "295"), 'W'},
        {"one unit on banker pays 0.05", 'B', 1, 0, 0, 0, 0,
         Row("1", "0.95", "1", "0", "0", "莊", "0.05", "0.05", "1"), 'W'},
        {"even stakes mark a tie", 'P', 100, 100, 0, 0, 0,
         Row("0", "0", "100", "100", "0", "閒", "0", "0", "0"), 'T'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord start;
        start.OpenProfit = c.openProfit;
        start.OpenTax = c.openTax;
        GameSession game;
        // A record with open totals but no hands lets the very first row continue earlier totals.
        game.Adopt(GameSession::Prepare(start));
        game.RecordHand(c.result, {c.banker * kUnit, c.player * kUnit, c.tie * kUnit}, kPoint);
        const LedgerRow row = RowOf(game, 0);
        // Compared cell by cell, so that a failure names its column.
        for (int column = 0; column < kLedgerColumnCount; ++column)
            EXPECT_EQ(row[column].toStdString(), c.row[column].toStdString()) << "column " << column;
        EXPECT_EQ(game.WinLose(), std::string(1, c.mark));
        EXPECT_EQ(game.MainRoad(), std::string(1, c.result));
    }
}

// A row keeps the separator it was written with, and the next hand must still continue its totals
// under another one. Two banker wins of 1 pay 0.05 each, so the second net is 2 - 0.1 = 1.9.
TEST(GameSession, RowsWriteTheSeparatorInForceWhenTheHandWasSettled) {
    GameSession game;
    game.RecordHand('B', {1 * kUnit, 0, 0}, QChar(u','));
    game.RecordHand('B', {1 * kUnit, 0, 0}, kPoint);
    EXPECT_EQ(game.Rows().Text(0, ColTax), "0,05");
    EXPECT_EQ(game.Rows().Text(0, ColTotNetProfit), "0,95");
    EXPECT_EQ(game.Rows().Text(1, ColTotNetProfit), "1.9");
}

// The two hands of the record file's example.
TEST(GameSession, HandsContinueTheRunningTotals) {
    const GameSession game = [] {
        GameSession g;
        g.RecordHand('B', {1000 * kUnit, 0, 0}, kPoint);
        g.RecordHand('B', {0, 2000 * kUnit, 0}, kPoint);
        return g;
    }();
    EXPECT_EQ(game.MainRoad(), "BB");
    EXPECT_EQ(game.WinLose(), "WL");
    EXPECT_EQ(game.Rows().Count(), 2);
    EXPECT_EQ(RowOf(game, 1), Row("-2000", "-1050", "0", "2000", "0", "莊", "0", "50", "-1000"));
    // These are the totals of the last row: 1000 - 2000 = -1000 profit, and the commission stays
    // at 50 because the losing hand adds none.
    const RunningTotals next = game.TotalsBeforeNextHand();
    EXPECT_EQ(next.profit, -1000 * kUnit);
    EXPECT_EQ(next.tax, 50 * kUnit);
}

// A damaged total (a hand-edited file) or a total beyond Money refuses the
// operation as a whole: the game is exactly as it was.
TEST(GameSession, AFailedOperationChangesNothing) {
    // Index 1 is the last of the two rows, the one whose totals the next hand has to continue.
    // Preparing and adopting such a record succeeds; the bad text is refused only once an
    // operation needs it.
    GameRecord damaged = WithHands("BB").Snapshot();
    damaged.Rows.SetText(1, ColTotProfit, u"abc", kPoint);
    GameSession game;
    game.Adopt(GameSession::Prepare(damaged));
    // Stepping back drops the damaged row, so the hand after it continues the totals of the first
    // row and is accepted.
    game.StepBack();
    game.RecordHand('P', {0, 100 * kUnit, 0}, kPoint);  // continues row 1, which is sound
    // Taken from a second session that adopted the same record, so whatever Prepare does to a
    // record is on both sides of the comparison below.
    const GameRecord before = [&] {
        GameSession g;
        g.Adopt(GameSession::Prepare(damaged));
        return g.Snapshot();
    }();

    GameSession broken;
    broken.Adopt(GameSession::Prepare(damaged));
    // Recording, trying and clearing all need the total profit of row 1, so all three must fail on
    // it, and none may leave a trace for the next.
    EXPECT_THROW(broken.RecordHand('P', {0, 100 * kUnit, 0}, kPoint), ConversionError);
    EXPECT_THROW(broken.TryHand('P', {0, 100 * kUnit, 0}, kPoint), ConversionError);
    EXPECT_THROW(broken.ClearCarrying(1), ConversionError);
    EXPECT_EQ(broken.Snapshot(), before);
    EXPECT_FALSE(broken.InTrial());
    // Prepare returns the derived roads beside the record, so the snapshot comparison alone would
    // not show a change in them.
    EXPECT_EQ(broken.Derived().bigEye, GameSession::Prepare(damaged).derived.bigEye);

    GameRecord atTheLimit;
    // With the open profit at the greatest Money, a win of a single unit has no total that fits.
    // The hand must not be left half recorded, so the road stays empty.
    atTheLimit.OpenProfit = std::numeric_limits<Money>::max();
    GameSession full;
    full.Adopt(GameSession::Prepare(atTheLimit));
    EXPECT_THROW(full.RecordHand('P', {0, 1 * kUnit, 0}, kPoint), std::range_error);
    EXPECT_TRUE(full.Empty());

    // hands no stake box gives (a damaged journal replays what it holds)
    GameSession hands = WithHands("BP");
    const GameRecord two = hands.Snapshot();
    // The least Money has no positive counterpart, so a check that negated the stake would itself
    // overflow.
    constexpr Money kLeast = std::numeric_limits<Money>::min();
    EXPECT_THROW(hands.RecordHand('B', {kLeast, 0, 0}, kPoint), std::range_error);
    // One smallest step below zero; the next line takes one step above kMostStake. With the
    // accepted hand further down, which stakes exactly kMostStake on all three, they pin the upper
    // limit from both sides.
    EXPECT_THROW(hands.RecordHand('P', {0, -1, 0}, kPoint), std::range_error);
    EXPECT_THROW(hands.RecordHand('T', {0, 0, kMostStake + 1}, kPoint), std::range_error);
    // An unknown outcome letter is a wrong argument rather than an amount out of range, hence the
    // other exception type.
    EXPECT_THROW(hands.RecordHand('X', {}, kPoint), std::invalid_argument);
    EXPECT_EQ(hands.Snapshot(), two);
    hands.RecordHand('T', {kMostStake, kMostStake, kMostStake}, kPoint);  // the most the boxes give
    EXPECT_EQ(hands.HandCount(), 3);
}

// The first step back happens at once; every further one in a row asks. A
// hand or a clear starts the count again; opening a record does not.
TEST(GameSession, StepBackAsksFromTheSecondInARow) {
    GameSession game = WithHands("BPB");
    EXPECT_TRUE(game.CanStepBack());
    EXPECT_FALSE(game.StepBackAsks());
    game.StepBack();
    EXPECT_EQ(game.MainRoad(), "BP");
    EXPECT_EQ(game.WinLose(), "WL");
    EXPECT_EQ(game.Rows().Count(), 2);
    EXPECT_TRUE(game.StepBackAsks());
    game.StepBack();
    EXPECT_EQ(game.BackCount(), 2);

    // Adopting the game's own snapshot keeps the count of step backs, so the question is still
    // asked.
    game.Adopt(GameSession::Prepare(game.Snapshot()));
    EXPECT_TRUE(game.StepBackAsks());
    game.RecordHand('P', {}, kPoint);
    EXPECT_FALSE(game.StepBackAsks());
    // Brings the count to 1 again, so the check after the clear shows that the clear itself reset
    // it.
    game.StepBack();
    game.ClearCarrying(0);
    EXPECT_FALSE(game.StepBackAsks());
    EXPECT_FALSE(game.CanStepBack());  // nothing left to step back from
}

// The comparison comes before each step back, so it covers roads of seven hands down to one; the
// last step leaves the empty road for the check after the loop.
TEST(GameSession, StepBackKeepsTheDerivedRoadsOfWhatIsLeft) {
    GameSession game = WithHands("BBPPBPT");
    for (int hands = 7; hands > 0; --hands) {
        SCOPED_TRACE(hands);
        const DerivedRoads expected = CalculateDerivedRoads(game.MainRoad());
        EXPECT_EQ(game.Derived().bigEye, expected.bigEye);
        EXPECT_EQ(game.Derived().small, expected.small);
        EXPECT_EQ(game.Derived().cockroach, expected.cockroach);
        game.StepBack();
    }
    EXPECT_TRUE(game.Derived().bigEye.empty());
}

// The derived roads and the counts are kept as hands come and go; after any
// mix of hands, step backs, trial hands and clears, and from a damaged
// record with foreign outcomes, they are what the whole road gives.
TEST(GameSession, DerivedRoadsAndCountsFollowEveryChange) {
    GameRecord damaged = WithHands("BBBPPBBTBPPPBB").Snapshot();
    // Letters other than B, P and T, at two places inside the road, so that step backs have to
    // pass over them.
    damaged.MainRoad[2] = 'X';
    damaged.MainRoad[6] = '?';
    GameSession game;
    // A fixed seed, and plain remainders instead of a library distribution, give the same hands on
    // every run and platform.
    std::mt19937 random(7);
    for (int step = 0; step < 3000; ++step) {
        // Adopts at steps 0, 1000 and 2000; the later two replace a game already in use.
        if (step % 1000 == 0) game.Adopt(GameSession::Prepare(damaged));
        const char hand = "BPT"[random() % 3];
        // every hand of the damaged record stepped back, then a random mix
        switch (step % 1000 < 16 ? 0 : random() % 8) {
            case 0:
            case 1:
                // The sixteen forced step backs outnumber the fourteen damaged hands by two, so
                // stepping back on an empty game is covered as well.
                game.StepBack();
                break;
            case 2:
                game.TryHand(hand, {}, kPoint);
                // Ended at once, so the checks below see the state after the trial hand was taken
                // away, and the following step is not spent inside a trial.
                game.FinishTrial();
                break;
            case 3:
                // Kept rare, about one step in 400, so that the road has time to grow between
                // clears.
                if (random() % 50 == 0) game.ClearCarrying(0);
                break;
            default:
                game.RecordHand(hand, {}, kPoint);
        }
        SCOPED_TRACE(game.MainRoad());
        const DerivedRoads expected = CalculateDerivedRoads(game.MainRoad());
        // ASSERT stops at the first step that differs; later steps build on the same state and
        // would only repeat the failure.
        ASSERT_EQ(game.Derived().bigEye, expected.bigEye);
        ASSERT_EQ(game.Derived().small, expected.small);
        ASSERT_EQ(game.Derived().cockroach, expected.cockroach);
        ASSERT_EQ(game.Counts(), CountOutcomes(game.MainRoad()));
    }
}

// A ledger long enough to live in large blocks keeps every row through each
// move to a larger one, through adopting, and through stepping back.
TEST(GameSession, ALongLedgerKeepsEveryRowAsItGrows) {
    GameSession game;
    const int hands = 70000;  // rows of more than 4 MB
    // Outcome and stake follow from the index alone, so any row can be checked without stored
    // expectations: row 69999 has the banker stake 69999 % 7 = 6.
    for (int h = 0; h < hands; ++h)
        game.RecordHand(
            "BPT" [h % 3], { (h % 7) * kUnit, 0, 0 }, kPoint);
    GameSession adopted;
    adopted.Adopt(GameSession::Prepare(game.Snapshot()));
    // A hundred hands more and the same number back must end at exactly the adopted rows.
    for (int h = 0; h < 100; ++h) adopted.RecordHand('B', {kUnit, 0, 0}, kPoint);
    for (int h = 0; h < 100; ++h) adopted.StepBack();
    ASSERT_EQ(adopted.Rows(), game.Rows());
    for (const int row : {0, 1, 35000, hands - 1}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(adopted.Rows().Texts(row), game.Rows().Texts(row));
        // Checked against the index and not against the other ledger, since two ledgers that were
        // wrong in the same way would still be equal.
        EXPECT_EQ(adopted.Rows().Text(row, ColBetBanker), QString::number(row % 7));
    }
}

TEST(GameSession, ShortMarksFromAFileLoseNoMarkThatIsNotThere) {
    GameRecord record = WithHands("BB").Snapshot();
    // Two hands but a single mark, as a file may hold them.
    record.WinLose = "W";
    GameSession game;
    game.Adopt(GameSession::Prepare(record));
    // The step takes the one mark there is, so the marks are empty while one hand is still on the
    // road.
    game.StepBack();
    EXPECT_EQ(game.WinLose(), "");
    game.Adopt(GameSession::Prepare(record));
    game.ClearCarrying(0);
    // After the clear there is neither hand nor mark left, and a step back must cope with that.
    game.StepBack();
    EXPECT_EQ(game.WinLose(), "");
}

// The totals carried are those of the row given, not always the last. Row 0 carries 1000 and row 1
// carries 1000 - 2000 = -1000; both carry a commission of 50, because the second hand pays none.
TEST(GameSession, ClearingCarriesTheTotalsOfTheChosenRow) {
    const struct {
        const char* name;
        int row;
        Money profit, tax;
    } cases[] = {
        {"the last row", 1, -1000 * kUnit, 50 * kUnit},
        {"the first row", 0, 1000 * kUnit, 50 * kUnit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession game;
        game.RecordHand('B', {1000 * kUnit, 0, 0}, kPoint);
        game.RecordHand('B', {0, 2000 * kUnit, 0}, kPoint);
        game.ClearCarrying(c.row);
        EXPECT_TRUE(game.Empty());
        EXPECT_TRUE(game.Rows().Empty());
        EXPECT_EQ(game.OpenProfit(), c.profit);
        EXPECT_EQ(game.OpenTax(), c.tax);
        EXPECT_EQ(game.BackCount(), 0);
        // The next hand starts again at row 0 and continues the carried totals: 1000 + 100 = 1100,
        // or -1000 + 100 = -900.
        game.RecordHand('P', {0, 100 * kUnit, 0}, kPoint);
        EXPECT_EQ(game.Rows().Amount(0, ColTotProfit), c.profit + 100 * kUnit);
    }
    GameRecord carried;
    carried.OpenProfit = 7 * kUnit;
    GameSession empty;
    empty.Adopt(GameSession::Prepare(carried));
    empty.ClearCarrying(0);
    EXPECT_EQ(empty.OpenProfit(), 7 * kUnit);  // nothing to carry: the totals stay
}

// Two hands carried in from 100 and 5, then given damaged cells.
GameSession Damaged(const std::vector<std::tuple<int, int, const char*>>& cells) {
    GameSession game;
    GameRecord record;
    record.OpenProfit = 100 * kUnit;
    record.OpenTax = 5 * kUnit;
    game.Adopt(GameSession::Prepare(record));
    game.RecordHand('B', {1000 * kUnit, 0, 0}, kPoint);
    game.RecordHand('P', {0, 500 * kUnit, 10 * kUnit}, kPoint);
    record = game.Snapshot();
    for (const auto& [row, column, text] : cells) record.Rows.SetText(row, column, QString::fromUtf8(text), kPoint);
    GameSession damaged;
    damaged.Adopt(GameSession::Prepare(record));
    return damaged;
}

// A clear carries the chosen row's totals; where they are damaged, those of
// the opening only when no row has its totals.
TEST(GameSession, AClearCarriesTheRowsTotalsOrWithNoGoodRowTheOpening) {
    const struct {
        const char* name;
        std::vector<std::tuple<int, int, const char*>> damage;
        int row;
        std::optional<int> hand;  // whose totals are carried, 0 for the opening
        Money profit, tax;
    } cases[] = {
        {"a good row", {}, 0, 1, 1100 * kUnit, 55 * kUnit},
        {"the last row", {}, 1, 2, 1590 * kUnit, 55 * kUnit},
        {"a damaged row beside a good one", {{1, ColTotTax, ""}}, 1, std::nullopt, 0, 0},
        {"a good row beside a damaged one", {{1, ColTotTax, ""}}, 0, 1, 1100 * kUnit, 55 * kUnit},
        {"no good row", {{0, ColTotProfit, ""}, {1, ColTotTax, "x"}}, 1, 0, 100 * kUnit, 5 * kUnit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession game = Damaged(c.damage);
        const std::optional<CarriedTotals> carried = game.CarriedByClear(c.row);
        ASSERT_EQ(carried.has_value(), c.hand.has_value());
        if (!carried) {
            const GameRecord before = game.Snapshot();
            EXPECT_THROW(game.ClearCarrying(c.row), ConversionError);
            EXPECT_EQ(game.Snapshot(), before);
            continue;
        }
        EXPECT_EQ(carried->hand, *c.hand);
        EXPECT_EQ(carried->totals.profit, c.profit);
        EXPECT_EQ(carried->totals.tax, c.tax);
        game.ClearCarrying(c.row);
        EXPECT_EQ(game.OpenProfit(), c.profit);
        EXPECT_EQ(game.OpenTax(), c.tax);
    }
}

// Settling again rebuilds every row and mark from the stakes and outcomes,
// from the carried totals on; with a stake that is not whole, or totals
// beyond Money, it refuses and leaves the game as it was.
TEST(GameSession, SettlingAgainRebuildsTheRowsFromWholeStakesOnly) {
    const GameSession whole = Damaged({});
    GameSession cut = Damaged({{0, ColTotProfit, ""}, {1, ColTotProfit, ""}, {1, ColTax, ""}, {1, ColProfit, "?"}});
    cut.Adopt(GameSession::Prepare([&] {
        GameRecord record = cut.Snapshot();
        record.WinLose = "W";  // cut short too
        return record;
    }()));
    ASSERT_TRUE(SettlesAgain(cut.Record()));
    cut.SettleAgain(kPoint);
    EXPECT_EQ(cut.Snapshot(), whole.Snapshot());

    for (const char* stake : {"1.5", "-1", "", "x", "2147483648"}) {
        SCOPED_TRACE(stake);
        GameSession game = Damaged({{1, ColTotProfit, ""}, {1, ColBetTie, stake}});
        EXPECT_FALSE(SettlesAgain(game.Record()));
        const GameRecord before = game.Snapshot();
        EXPECT_THROW(game.SettleAgain(kPoint), TextError);
        EXPECT_EQ(game.Snapshot(), before);
    }
    GameRecord foreign = Damaged({{1, ColTotProfit, ""}}).Snapshot();
    foreign.MainRoad[1] = 'X';
    EXPECT_FALSE(SettlesAgain(foreign));

    GameRecord edge = Damaged({{1, ColTotProfit, ""}}).Snapshot();
    edge.OpenProfit = std::numeric_limits<Money>::max() - 10 * kUnit;
    GameSession beyond;
    beyond.Adopt(GameSession::Prepare(edge));
    EXPECT_THROW(beyond.SettleAgain(kPoint), std::range_error);
    EXPECT_EQ(beyond.Snapshot(), edge);
}

// Net is profit less commission, 1500 - 75 = 1425. The least amount less 1 and the greatest less
// -1 both leave the range by one step, and OpenNet then returns no value instead of throwing or
// wrapping.
TEST(GameSession, TheCarriedNetIsNothingWhereMoneyCannotHoldIt) {
    const struct {
        const char* name;
        Money profit, tax;
        std::optional<Money> net;
    } cases[] = {
        {"profit less commission", 1500 * kUnit, 75 * kUnit, 1425 * kUnit},
        {"below the least amount", std::numeric_limits<Money>::min(), 1, std::nullopt},
        {"above the greatest amount", std::numeric_limits<Money>::max(), -1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord record;
        record.OpenProfit = c.profit;
        record.OpenTax = c.tax;
        GameSession game;
        game.Adopt(GameSession::Prepare(record));
        EXPECT_EQ(game.OpenNet(), c.net);
    }
}

TEST(GameSession, ATrialHandStandsUntilTheTrialEnds) {
    GameSession game = WithHands("BP");
    // Leaves a count of 1 before the trial. The trial hand sets it to 0, and ending the trial does
    // not bring it back, although the record returns to what it was.
    game.StepBack();
    const GameRecord before = game.Snapshot();
    game.TryHand('B', {1000 * kUnit, 0, 0}, kPoint);
    EXPECT_TRUE(game.InTrial());
    EXPECT_FALSE(game.CanStepBack());
    EXPECT_EQ(game.MainRoad(), "BB");
    EXPECT_EQ(game.BackCount(), 0);
    // The trial hand has a full ledger row, at index 1 behind the one remaining hand.
    EXPECT_EQ(game.Rows().Text(1, ColProfit), "1000");
    game.StepBack();  // not in trial mode
    EXPECT_EQ(game.MainRoad(), "BB");
    game.FinishTrial();
    EXPECT_FALSE(game.InTrial());
    EXPECT_EQ(game.Snapshot(), before);
    EXPECT_EQ(game.BackCount(), 0);
    EXPECT_EQ(game.Derived().bigEye, CalculateDerivedRoads("B").bigEye);
}

TEST(GameSession, AdoptedRecordIsTheSnapshotAgain) {
    GameRecord record = WithHands("BPPBT").Snapshot();
    record.OpenProfit = 25 * kUnit;
    // A cell with spaces around its number, in a row that is not the last, has to come back
    // unchanged in the snapshot.
    record.Rows.SetText(2, ColBetTie, u" 1500 ", kPoint);
    // Already holds four hands, so adopting has to replace a game and not merely fill an empty
    // one.
    GameSession game = WithHands("PPPP");
    game.Adopt(GameSession::Prepare(record));
    EXPECT_EQ(game.Snapshot(), record);
    EXPECT_EQ(game.Derived().bigEye, CalculateDerivedRoads("BPPBT").bigEye);

    GameRecord shortRows = record;
    // The road keeps its five hands. Prepare brings the ledger up to that length, so row 4 can be
    // read and gives empty text.
    shortRows.Rows.Resize(2);  // a file may lack rows: they are empty cells
    game.Adopt(GameSession::Prepare(shortRows));
    EXPECT_EQ(game.Rows().Count(), 5);
    EXPECT_EQ(game.Rows().Text(4, ColResult), "");
}

// Each burned card keeps where it was burned, and each shoe its decks: a new
// shoe keeps the shoe before as it was; a card returned is gone from the
// history; a step back puts what came after the hand after the one before;
// a hand inserted or deleted moves the places after it; a clear leaves only
// the shoe now dealt from, its cards burned before the first hand.
TEST(GameSession, EachBurnedCardKeepsItsPlaceAndEachShoeItsDecks) {
    GameSession game;
    ASSERT_TRUE(game.ChangeDecks(4));
    game.Burn(Rank::Two);
    game.RecordHand('B', {}, kPoint);
    game.RecordHand('B', {}, kPoint);
    game.Burn(Rank::Five);
    game.Burn(Rank::Six);
    game.ReturnBurned();
    EXPECT_EQ(game.Record().CurrentBurned(), (std::vector<BurnedCard>{{Rank::Two, 0}, {Rank::Five, 2}}));
    game.NewShoe(6);
    game.RecordHand('P', {}, kPoint);
    game.Burn(Rank::Ace);
    EXPECT_EQ(game.Record().PastShoes,
              (std::vector<PastShoe>{{4, {{Rank::Two, 0}, {Rank::Five, 2}}}}));
    EXPECT_EQ(game.Record().DecksOf(1), 4);
    EXPECT_EQ(game.Record().DecksOf(2), 6);

    game.StepBack();  // the ace now burned after hand 2, in the new shoe still
    EXPECT_EQ(game.Record().CurrentBurned(), (std::vector<BurnedCard>{{Rank::Ace, 2}}));

    game.RecordHand('P', {}, kPoint);
    game.Correct(HandCorrection{HandCorrection::Kind::Insert, 1, {}}, kPoint);
    EXPECT_EQ(game.Record().PastShoes, (std::vector<PastShoe>{{4, {{Rank::Two, 0}, {Rank::Five, 3}}}}));
    EXPECT_EQ(game.Record().CurrentBurned(), (std::vector<BurnedCard>{{Rank::Ace, 3}}));
    game.Correct(HandCorrection{HandCorrection::Kind::Delete, 0, {}}, kPoint);
    EXPECT_EQ(game.Record().PastShoes, (std::vector<PastShoe>{{4, {{Rank::Two, 0}, {Rank::Five, 2}}}}));
    EXPECT_EQ(game.Record().ShoeStarts, (std::vector<int>{2}));

    game.ClearCarrying(0);
    EXPECT_TRUE(game.Record().PastShoes.empty());
    EXPECT_EQ(game.Record().CurrentBurned(), (std::vector<BurnedCard>{{Rank::Ace, 0}}));
    EXPECT_EQ(game.Record().DecksOf(game.ShoeNumber()), 6);
}

TEST(ClosingSteps, RunWhetherTheStepsFinishOrFail) {
    // Collects the order of the calls, which shows that the closing part comes second and runs
    // once.
    std::string trace;
    WithClosingSteps([&] { trace += "steps "; }, [&] { trace += "closing"; });
    EXPECT_EQ(trace, "steps closing");

    trace.clear();
    // Both parts throw here. The trace shows that the closing part was reached after the first
    // failure, and that its own exception did not end the program.
    EXPECT_THROW(WithClosingSteps(
                     [&] {
                         trace += "steps ";
                         throw std::runtime_error("first");
                     },
                     [&] {
                         trace += "closing";
                         throw std::runtime_error("second");
                     }),
                 std::runtime_error);
    EXPECT_EQ(trace, "steps closing");
    try {
        // Both failures have the same type, so only the message tells which one comes out.
        WithClosingSteps([] { throw std::runtime_error("first"); },
                         [] { throw std::runtime_error("second"); });
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first");  // the steps' failure is the one reported
    }
}

}  // namespace
}  // namespace drevanto
