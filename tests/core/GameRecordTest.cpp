#include <gtest/gtest.h>

#include <QString>
#include <stdexcept>
#include <string>

#include "ClosingSteps.h"
#include "GameRecord.h"

namespace drevanto {
namespace {

constexpr Money kUnit = kMoneyScale;
const QChar kPoint(u'.');

LedgerRow Row(const char* profit, const char* totNet, const char* banker, const char* player, const char* tie,
              const char* result, const char* tax, const char* totTax, const char* totProfit) {
    return {QString::fromUtf8(profit), QString::fromUtf8(totNet), QString::fromUtf8(banker),
            QString::fromUtf8(player), QString::fromUtf8(tie),    QString::fromUtf8(result),
            QString::fromUtf8(tax),    QString::fromUtf8(totTax), QString::fromUtf8(totProfit)};
}

// A hand's row: its own profit and commission, and running totals that
// continue those before it. Columns: profit, net, stakes B/P/T, outcome,
// commission, total commission, total profit.
TEST(SettleHand, GivesTheNineTextsOfTheRow) {
    struct Case {
        const char* name;
        char result;
        Money banker, player, tie;
        RunningTotals before;
        LedgerRow row;
        char mark;
    };
    const Case cases[] = {
        {"banker wins with commission", 'B', 1000, 0, 0, {0, 0},
         Row("1000", "950", "1000", "0", "0", "莊", "50", "50", "1000"), 'W'},
        {"player stake loses on a banker hand", 'B', 0, 2000, 0, {1000 * kUnit, 50 * kUnit},
         Row("-2000", "-1050", "0", "2000", "0", "莊", "0", "50", "-1000"), 'L'},
        {"tie returns banker and player stakes", 'T', 100, 200, 10, {0, 0},
         Row("80", "80", "100", "200", "10", "和", "0", "0", "80"), 'T'},
        {"player wins", 'P', 0, 300, 0, {-5 * kUnit, 1 * kUnit},
         Row("300", "294", "0", "300", "0", "閒", "0", "1", "295"), 'W'},
        {"one unit on banker pays 0.05", 'B', 1, 0, 0, {0, 0},
         Row("1", "0.95", "1", "0", "0", "莊", "0.05", "0.05", "1"), 'W'},
        {"even stakes mark a tie", 'P', 100, 100, 0, {0, 0},
         Row("0", "0", "100", "100", "0", "閒", "0", "0", "0"), 'T'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HandRow hand = SettleHand(c.result, {c.banker * kUnit, c.player * kUnit, c.tie * kUnit}, c.before,
                                        kPoint);
        for (int column = 0; column < kLedgerColumnCount; ++column)
            EXPECT_EQ(hand.row[column].toStdString(), c.row[column].toStdString()) << "column " << column;
        EXPECT_EQ(hand.mark, c.mark);
    }
}

TEST(SettleHand, WritesTheGivenDecimalSeparator) {
    const HandRow hand = SettleHand('B', {1 * kUnit, 0, 0}, {0, 0}, QChar(u','));
    EXPECT_EQ(hand.row[ColTax], "0,05");
    EXPECT_EQ(hand.row[ColTotNetProfit], "0,95");
}

TEST(SettleHand, RefusesATotalBeyondMoney) {
    const Money max = std::numeric_limits<Money>::max();
    EXPECT_THROW(SettleHand('P', {0, 1 * kUnit, 0}, {max, 0}, kPoint), std::range_error);
}

// The two hands of the record file's example, appended to a fresh record.
GameRecord TwoHands() {
    GameRecord record;
    record.AppendHand('B', {1000 * kUnit, 0, 0}, kPoint);
    record.AppendHand('B', {0, 2000 * kUnit, 0}, kPoint);
    return record;
}

TEST(GameRecord, AppendingContinuesTheTotals) {
    const GameRecord record = TwoHands();
    EXPECT_EQ(record.MainRoad, "BB");
    EXPECT_EQ(record.WinLose, "WL");
    ASSERT_EQ(record.Rows.size(), 2u);
    EXPECT_EQ(record.Rows[1], Row("-2000", "-1050", "0", "2000", "0", "莊", "0", "50", "-1000"));
    const RunningTotals next = record.TotalsBeforeNextHand(kPoint);
    EXPECT_EQ(next.profit, -1000 * kUnit);
    EXPECT_EQ(next.tax, 50 * kUnit);
}

TEST(GameRecord, FirstHandStartsFromTheCarriedTotals) {
    GameRecord record;
    record.OpenProfit = 2000 * kUnit;
    record.OpenTax = 50 * kUnit;
    record.AppendHand('P', {0, 100 * kUnit, 0}, kPoint);
    EXPECT_EQ(record.Rows[0][ColTotProfit], "2100");
    EXPECT_EQ(record.Rows[0][ColTotNetProfit], "2050");
}

// A damaged total (a hand-edited file) refuses the hand and changes nothing.
TEST(GameRecord, DamagedTotalLeavesTheRecordAsItWas) {
    GameRecord record = TwoHands();
    record.Rows[1][ColTotTax] = QStringLiteral("fifty");
    const GameRecord before = record;
    EXPECT_THROW(record.AppendHand('P', {0, 100 * kUnit, 0}, kPoint), ConversionError);
    EXPECT_EQ(record, before);
    EXPECT_THROW(record.ClearCarrying(2, kPoint), ConversionError);
    EXPECT_EQ(record, before);
}

TEST(GameRecord, DroppingTheLastHandDropsItsMarkAndRow) {
    GameRecord record = TwoHands();
    record.DropLastHand();
    EXPECT_EQ(record.MainRoad, "B");
    EXPECT_EQ(record.WinLose, "W");
    EXPECT_EQ(record.Rows.size(), 1u);

    GameRecord shortMarks = TwoHands();  // a file may hold fewer marks than hands
    shortMarks.WinLose = "";
    shortMarks.DropLastHand();
    EXPECT_EQ(shortMarks.MainRoad, "B");
    EXPECT_EQ(shortMarks.WinLose, "");
}

TEST(GameRecord, ClearingCarriesTheTotalsOfTheChosenRow) {
    GameRecord fromLast = TwoHands();
    fromLast.ClearCarrying(2, kPoint);
    EXPECT_EQ(fromLast.OpenProfit, -1000 * kUnit);
    EXPECT_EQ(fromLast.OpenTax, 50 * kUnit);
    EXPECT_TRUE(fromLast.MainRoad.empty() && fromLast.WinLose.empty() && fromLast.Rows.empty());

    GameRecord fromFirst = TwoHands();
    fromFirst.ClearCarrying(1, kPoint);
    EXPECT_EQ(fromFirst.OpenProfit, 1000 * kUnit);

    GameRecord empty;
    empty.OpenProfit = 7 * kUnit;
    empty.ClearCarrying(1, kPoint);
    EXPECT_EQ(empty.OpenProfit, 7 * kUnit);  // nothing to carry: the totals stay
}

TEST(ClosingSteps, RunWhetherTheStepsFinishOrFail) {
    std::string trace;
    WithClosingSteps([&] { trace += "steps "; }, [&] { trace += "closing"; });
    EXPECT_EQ(trace, "steps closing");

    trace.clear();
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
        WithClosingSteps([] { throw std::runtime_error("first"); }, [] { throw std::runtime_error("second"); });
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first");  // the steps' failure is the one reported
    }
}

}  // namespace
}  // namespace drevanto
