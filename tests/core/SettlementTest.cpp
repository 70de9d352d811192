#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "Outcome.h"
#include "Settlement.h"

namespace drevanto {
namespace {

constexpr Money kUnit = kMoneyScale;

// ---- Settling a hand ----------------------------------------------------

struct SettleCase {
    const char* name;
    char outcome;
    Money banker, player, tie;  // stakes in whole units
    Money profit, tax;          // in ten-thousandths
    const char* label;
    char mark;
};

void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

class SettleTest : public testing::TestWithParam<SettleCase> {};

TEST_P(SettleTest, GivesProfitCommissionLabelAndMark) {
    const SettleCase& c = GetParam();
    const Settlement s = Settle(c.outcome, c.banker * kUnit, c.player * kUnit, c.tie * kUnit);
    EXPECT_EQ(s.profit, c.profit);
    EXPECT_EQ(s.tax, c.tax);
    EXPECT_EQ(OutcomeLabel(c.outcome).toStdString(), c.label);  // as the ledger labels the hand
    EXPECT_EQ(s.mark, c.mark);
}

const SettleCase kSettleCases[] = {
    {"NoStakesOnBanker", 'B', 0, 0, 0, 0, 0, "莊", 'T'},
    {"BankerStakeWinsOnBanker", 'B', 1000, 0, 0, 1000 * kUnit, 50 * kUnit, "莊", 'W'},
    {"BankerStakeOneUnitPaysFiveHundredths", 'B', 1, 0, 0, kUnit, 500, "莊", 'W'},
    {"PlayerStakeLargerLosesOnBanker", 'B', 500, 1000, 0, -500 * kUnit, 25 * kUnit, "莊", 'L'},
    {"TieStakeAloneLosesOnBanker", 'B', 0, 0, 100, -100 * kUnit, 0, "莊", 'T'},
    {"AllStakesOnBanker", 'B', 1000, 500, 100, 400 * kUnit, 50 * kUnit, "莊", 'W'},
    {"EvenStakesOnBanker", 'B', 300, 300, 0, 0, 15 * kUnit, "莊", 'T'},
    {"AllStakesOnTie", 'T', 1000, 500, 100, 800 * kUnit, 0, "和", 'T'},
    {"NoStakesOnTie", 'T', 0, 0, 0, 0, 0, "和", 'T'},
    {"BankerStakeAloneOnTieIsReturned", 'T', 1000, 0, 0, 0, 0, "和", 'T'},
    {"NoStakesOnPlayer", 'P', 0, 0, 0, 0, 0, "閒", 'T'},
    {"PlayerStakeWinsOnPlayer", 'P', 0, 1000, 0, 1000 * kUnit, 0, "閒", 'W'},
    {"BankerStakeLosesOnPlayer", 'P', 1000, 0, 0, -1000 * kUnit, 0, "閒", 'L'},
    {"AllStakesOnPlayer", 'P', 500, 1000, 100, 400 * kUnit, 0, "閒", 'W'},
    {"EvenStakesOnPlayer", 'P', 500, 500, 0, 0, 0, "閒", 'T'},
    {"UnknownOutcomeSettlesAsPlayer", 'X', 0, 1000, 0, 1000 * kUnit, 0, "閒", 'W'},
};

INSTANTIATE_TEST_SUITE_P(Settle, SettleTest, testing::ValuesIn(kSettleCases),
                         [](const testing::TestParamInfo<SettleCase>& info) { return info.param.name; });

TEST(SettleCommission, OneUnitOnBankerIsWrittenWithTwoDecimals) {
    EXPECT_EQ(MoneyToText(Settle('B', kUnit, 0, 0).tax, QChar(u'.')).toStdString(), "0.05");
}

// ---- Rounding the commission --------------------------------------------

struct MulDivCase {
    const char* name;
    Money value;
    std::int64_t numerator, denominator;
    Money expected;
};

void PrintTo(const MulDivCase& c, std::ostream* os) { *os << c.name; }

class MulDivHalfEvenTest : public testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivHalfEvenTest, RoundsHalvesToEven) {
    const MulDivCase& c = GetParam();
    EXPECT_EQ(MulDivHalfEven(c.value, c.numerator, c.denominator), c.expected);
}

constexpr Money kMax = std::numeric_limits<Money>::max();
constexpr Money kMin = std::numeric_limits<Money>::min();

const MulDivCase kMulDivCases[] = {
    {"FivePercentOfAThousandUnits", 1000 * kUnit, 5, 100, 50 * kUnit},
    {"ExactQuotient", 12, 1, 4, 3},
    {"BelowHalfGoesDown", 29, 5, 100, 1},    // 1.45
    {"AboveHalfGoesUp", 31, 5, 100, 2},      // 1.55
    {"HalfGoesDownToEven", 50, 5, 100, 2},   // 2.5
    {"HalfGoesUpToEven", 30, 5, 100, 2},     // 1.5
    {"HalfOfOneGoesToZero", 10, 5, 100, 0},  // 0.5
    {"NegativeHalfGoesToEven", -30, 5, 100, -2},
    {"NegativeAboveHalf", -31, 5, 100, -2},
    {"NegativeDenominator", 30, 5, -100, -2},
    {"ProductBeyond64BitsIsExact", kMax, 3, 3, kMax},
    {"SmallestMoneyKeepsItsValue", kMin, 7, 7, kMin},
};

INSTANTIATE_TEST_SUITE_P(Settle, MulDivHalfEvenTest, testing::ValuesIn(kMulDivCases),
                         [](const testing::TestParamInfo<MulDivCase>& info) { return info.param.name; });

// ---- The confirmation question ------------------------------------------

TEST(ConfirmationText, HasTheExactPiecesAndLineBreaks) {
    const std::string expected =
        "\xE4\xB8\x8B\xE6\xB3\xA8\xE9\x87\x91\xE9\xA1\x8D:\r\n"  // 下注金額:
        "\xE8\x8E\x8A:1000\r\n"                                  // 莊:
        "\xE9\x96\x92:0\n"                                       // 閒:
        "\xE5\x92\x8C:0\r";                                      // 和:
    const QByteArray text = ConfirmationText(1000 * kUnit, 0, 0, QChar(u'.')).toUtf8();
    EXPECT_EQ(text.toStdString(), expected);
}

TEST(ConfirmationText, WritesStakesWithTheGivenSeparator) {
    const QString text = ConfirmationText(25000, 500, 30 * kUnit, QChar(u','));
    EXPECT_EQ(text, QStringLiteral(u"下注金額:\r\n莊:2,5\r\n閒:0,05\n和:30\r"));
}

}  // namespace
}  // namespace drevanto
