#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "GameSession.h"
#include "NetProfitCurve.h"

namespace drevanto {

static void PrintTo(const CurvePoint& point, std::ostream* os) {
    *os << "(" << point.hand << ", " << point.value << ")";
}

namespace {

constexpr Money kUnit = kMoneyScale;

// Ledger rows whose net totals are the given texts (the other cells empty),
// read as a file gives them in the given separator.
LedgerRows RowsWithNetTotals(const std::vector<QString>& texts, QChar separator) {
    LedgerRows rows;
    for (const QString& text : texts) {
        LedgerRow row;
        row[ColTotNetProfit] = text;
        rows.Append(row, separator);
    }
    return rows;
}

struct CurveCase {
    const char* name;
    Money openNet;
    std::vector<QString> netTexts;
    char separator;
    int columns;
    std::vector<CurveRun> runs;
};

const CurveCase kCurveCases[] = {
    {"NoHandsIsTheCarriedOpeningAlone", 0, {}, '.', 100, {{{0, 0}}}},
    {"CarriedOpeningIsHandZero",
     1425 * kUnit,
     {"1525", "1430.5"},
     '.',
     100,
     {{{0, 1425 * kUnit}, {1, 1525 * kUnit}, {2, 14305000}}}},
    {"DamagedTotalsAreGapsNeverZeros",
     0,
     {"100", "abc", "300", "", "500", "600"},
     '.',
     100,
     {{{0, 0}, {1, 100 * kUnit}}, {{3, 300 * kUnit}}, {{5, 500 * kUnit}, {6, 600 * kUnit}}}},
    {"CommaSeparator",
     0,
     {"1,5", "-2,25", "1,50", "1.5"},
     ',',
     100,
     // "1,50" is not the ledger's own text but reads as a number; "1.5" does not
     {{{0, 0}, {1, 15000}, {2, -22500}, {3, 15000}}}},
    {"TextsThatReadAsNumbers", 0, {" 7 ", "1E2"}, '.', 100, {{{0, 0}, {1, 7 * kUnit}, {2, 100 * kUnit}}}},
    // eleven points in two columns: hands 0-4 and 5-10, each its lowest and
    // highest in the order they come
    {"EachColumnItsLowestAndHighest",
     0,
     {"5", "-3", "2", "9", "1", "-8", "4", "-2", "3", "0"},
     '.',
     2,
     {{{2, -3 * kUnit}, {4, 9 * kUnit}, {6, -8 * kUnit}, {7, 4 * kUnit}}}},
    {"AFlatColumnIsOnePoint", 0, {"0", "0", "0"}, '.', 1, {{{0, 0}}}},
    {"AGapInsideAColumnStillBreaksTheLine",
     0,
     {"5", "-3", "x", "9", "1", "-8"},
     '.',
     1,
     {{{1, 5 * kUnit}, {2, -3 * kUnit}}, {{4, 9 * kUnit}, {6, -8 * kUnit}}}},
    {"AColumnOfGapsOnly", 0, {"x", "y", "5"}, '.', 2, {{{0, 0}}, {{3, 5 * kUnit}}}},
};

class CurvePointsTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurvePointsTest, PointsFromTheLedgerRows) {
    const CurveCase& c = GetParam();
    NetProfitCurve curve;
    curve.Recount(RowsWithNetTotals(c.netTexts, QChar(c.separator)), c.openNet, QChar(c.separator));
    EXPECT_EQ(curve.Hands(), static_cast<int>(c.netTexts.size()));
    EXPECT_EQ(curve.Reduced(c.columns), c.runs);
}

INSTANTIATE_TEST_SUITE_P(Curve, CurvePointsTest, ::testing::ValuesIn(kCurveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NetProfitCurveTest, AnOpeningBeyondMoneyIsAGap) {
    const std::optional<Money> beyond;  // what the game gives for such an opening
    NetProfitCurve curve;
    curve.Recount(RowsWithNetTotals({"5"}, QChar(u'.')), beyond, QChar(u'.'));
    EXPECT_EQ(curve.Reduced(100), (std::vector<CurveRun>{{{1, 5 * kUnit}}}));
}

struct AxisCase {
    const char* name;
    double low, high;
    AxisRange range;
};

const AxisCase kAxisCases[] = {
    {"NothingYet", 0, 0, {0, 1, 0.2}},
    {"OneHand", 0, 1, {0, 1, 0.2}},
    {"ExactlyFiveSteps", 0, 100000, {0, 100000, 20000}},
    {"OneHandMoreTakesLargerSteps", 0, 100001, {0, 125000, 25000}},
    {"HalfAgainTakesFiveSteps", 0, 150001, {0, 200000, 50000}},
    {"BothSidesOfZero", -1234, 5678, {-2000, 6000, 2000}},
    {"AFlatLineAwayFromZero", 5, 5, {5, 6, 0.2}},
};

class AxisRangeTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisRangeTest, WholeStepsAroundTheValues) {
    const AxisCase& c = GetParam();
    const AxisRange range = NiceAxisRange(c.low, c.high);
    EXPECT_DOUBLE_EQ(range.low, c.range.low);
    EXPECT_DOUBLE_EQ(range.high, c.range.high);
    EXPECT_DOUBLE_EQ(range.step, c.range.step);
}

INSTANTIATE_TEST_SUITE_P(Axis, AxisRangeTest, ::testing::ValuesIn(kAxisCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The curve of a game played hand by hand: the ledger's own totals.
TEST(NetProfitCurveTest, FollowsTheGamesOwnTotals) {
    GameSession game;
    const QChar separator(u'.');
    for (const char hand : std::string("BPBBT")) game.RecordHand(hand, {1000 * kUnit, 0, 0}, separator);
    NetProfitCurve curve;
    curve.Follow(game.Rows(), 0, separator);
    ASSERT_EQ(curve.Hands(), 5);
    for (int hand = 1; hand <= 5; ++hand)
        EXPECT_EQ(curve.At(hand), game.Rows().Amount(hand - 1, ColTotNetProfit));
    EXPECT_EQ(curve.At(2), 950 * kUnit - 1000 * kUnit);  // won 950 net of commission, then lost 1000
    EXPECT_EQ(curve.At(6), std::nullopt);
    EXPECT_EQ(curve.At(-1), std::nullopt);
}

// Rows added and taken away at the end, the opening changed, and the curve
// reduced to a few columns each time: always what a fresh reading gives.
TEST(NetProfitCurveTest, FollowingTheLedgerReadsAsAFreshReadingWould) {
    std::mt19937 random(3);
    std::vector<QString> texts;
    Money openNet = 0;
    NetProfitCurve followed;
    for (int step = 0; step < 400; ++step) {
        const unsigned r = random() % 100;
        if (r < 20) {
            texts.resize(texts.size() - std::min<std::size_t>(texts.size(), random() % 300));
        } else if (r < 25) {
            texts.clear();
            openNet = Money(int(random() % 10001) - 5000) * kUnit;
        } else if (r < 30) {
            // beyond the rows' values, so that the opening is its column's
            // lowest or highest
            openNet = Money(int(random() % 10001) - 5000) * kUnit;
        } else {
            // now and then a damaged total, rarely enough that most columns
            // are summed up from whole blocks
            for (unsigned i = random() % 600; i > 0; --i)
                texts.push_back(random() % 3000 == 0 ? QStringLiteral("x")
                                                     : QString::number(int(random() % 2001) - 1000));
        }
        const LedgerRows rows = RowsWithNetTotals(texts, QChar(u'.'));
        followed.Follow(rows, openNet, QChar(u'.'));
        NetProfitCurve fresh;
        fresh.Recount(rows, openNet, QChar(u'.'));
        for (const int columns : {1, 7, 640})
            ASSERT_EQ(followed.Reduced(columns), fresh.Reduced(columns))
                << "step " << step << ", " << columns;
    }
}

// Many hands in few columns: the reduction keeps every column's extremes,
// however the hands fall into blocks.
TEST(NetProfitCurveTest, ReductionKeepsEachColumnsExtremes) {
    std::mt19937 random(9);
    std::vector<QString> texts;
    std::vector<Money> values{0};
    for (int hand = 1; hand <= 20000; ++hand) {
        values.push_back(Money(int(random() % 20001) - 10000) * kUnit);
        texts.push_back(QString::number(values.back() / kUnit));
    }
    NetProfitCurve curve;
    curve.Recount(RowsWithNetTotals(texts, QChar(u'.')), 0, QChar(u'.'));
    for (const int columns : {333, 7}) {
        const std::vector<CurveRun> runs = curve.Reduced(columns);
        ASSERT_EQ(runs.size(), 1u);
        std::vector<CurvePoint> expected;
        const long long count = static_cast<long long>(values.size());
        for (long long column = 0; column < columns; ++column) {
            const int from = int(column * count / columns), to = int((column + 1) * count / columns);
            int low = from, high = from;
            for (int hand = from; hand < to; ++hand) {
                if (values[hand] < values[low]) low = hand;
                if (values[hand] > values[high]) high = hand;
            }
            expected.push_back({std::min(low, high), values[std::min(low, high)]});
            if (low != high) expected.push_back({std::max(low, high), values[std::max(low, high)]});
        }
        EXPECT_EQ(runs[0], expected) << columns << " columns";
    }
}

}  // namespace
}  // namespace drevanto
