/*
 * Checks the conversion between Money and text in both directions, then the choice of decimal
 * separator and the overflow checks of adding and subtracting. Money is a whole count of
 * ten-thousandths, so 25000 is written "2.5". Tables of named cases feed parameterized tests for
 * writing, for reading with its rounding, and for refused texts with their reason. A sweep over
 * edge and pseudo-random values then ties both directions together: what is written must read back
 * exactly.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Money.h"

namespace drevanto {
namespace {

// The two limits are not symmetric: kMin lies one step further from zero than kMax, which several
// cases below depend on.
constexpr Money kMax = std::numeric_limits<Money>::max();
constexpr Money kMin = std::numeric_limits<Money>::min();
constexpr Money kUnit = kMoneyScale;

// ---- Writing ------------------------------------------------------------

struct TextCase {
    // Becomes part of the test's name, so it has to be unique within its table and made of
    // letters, digits or underscores.
    const char* name;
    Money value;
    char separator;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it; otherwise a
// failure would show the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class MoneyToTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(MoneyToTextTest, WritesTheLedgerForm) {
    const TextCase& c = GetParam();
    EXPECT_EQ(MoneyToText(c.value, QChar(c.separator)).toStdString(), c.text);
}

// Trailing zeros are dropped, and with no fraction left the separator goes too: 25000 gives "2.5",
// 70000 gives "7". Below one unit a leading zero is written and the sign is kept, so -500 gives
// "-0.05".
const TextCase kTextCases[] = {
    {"ThousandUnits", 1000 * kUnit, '.', "1000"},
    {"MinusThreeThousandUnits", -3000 * kUnit, '.', "-3000"},
    {"Zero", 0, '.', "0"},
    {"FiveHundredths", 500, '.', "0.05"},
    {"TwoAndAHalf", 25000, '.', "2.5"},
    {"TwoAndAHalfWithComma", 25000, ',', "2,5"},
    {"OneTenThousandth", 1, '.', "0.0001"},
    {"MinusFiveHundredths", -500, '.', "-0.05"},
    {"AllFourDecimals", 12345678, '.', "1234.5678"},
    {"WholeNumberHasNoSeparator", 7 * kUnit, ',', "7"},
    {"LargestMoney", kMax, '.', "922337203685477.5807"},
    {"SmallestMoney", kMin, '.', "-922337203685477.5808"},
};

// Without an instantiation the parameterized test would have no cases to run.
INSTANTIATE_TEST_SUITE_P(Money, MoneyToTextTest, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// ---- Reading back -------------------------------------------------------

struct ReadCase {
    const char* name;
    const char* text;
    char separator;
    Money expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name << " '" << c.text << "'"; }

class TextToMoneyTest : public testing::TestWithParam<ReadCase> {};

TEST_P(TextToMoneyTest, ReadsTheExactRoundedValue) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(TextToMoney(QString::fromUtf8(c.text), QChar(c.separator)), c.expected);
}

const ReadCase kReadCases[] = {
    {"ThousandUnits", "1000", '.', 1000 * kUnit},
    {"MinusThreeThousandUnits", "-3000", '.', -3000 * kUnit},
    {"FiveHundredths", "0.05", '.', 500},
    {"CommaSeparator", "2,5", ',', 25000},
    {"PlusSign", "+7", '.', 7 * kUnit},
    {"MinusZero", "-0", '.', 0},
    {"SurroundingSpaces", "  2.5  ", '.', 25000},
    {"NoIntegerDigits", ".5", '.', 5000},
    {"NoFractionDigits", "5.", '.', 5 * kUnit},
    {"ManyLeadingZeros", "0000000000000000000000001", '.', kUnit},
    {"ManyTrailingZeros", "1.000000000000000000000000", '.', kUnit},
    {"Exponent", "1e3", '.', 1000 * kUnit},
    {"NegativeExponent", "2.5E-1", '.', 2500},
    {"PlusExponent", "1E+2", '.', 100 * kUnit},
    {"ExponentThenSpaces", "-1.5e2 ", '.', -150 * kUnit},
    {"HalfOfSmallestStepGoesToEvenZero", "0.00005", '.', 0},
    {"OneAndAHalfStepsGoToTwo", "0.00015", '.', 2},
    {"TwoAndAHalfStepsGoToTwo", "0.00025", '.', 2},
    {"JustAboveHalfGoesUp", "0.000250001", '.', 3},
    {"JustBelowHalfGoesDown", "0.000149999", '.', 1},
    {"NegativeHalfGoesToEven", "-0.00015", '.', -2},
    {"HalfReachedThroughExponent", "25e-5", '.', 2},
    {"ZeroWithHugeExponent", "0e999999999", '.', 0},
    {"HugeNegativeExponentIsZero", "1e-999999999", '.', 0},
    {"LargestMoney", "922337203685477.5807", '.', kMax},
    {"SmallestMoney", "-922337203685477.5808", '.', kMin},
    {"SmallestMoneyReachedByRounding", "-922337203685477.58075", '.', kMin},
    {"LargestMoneyWithExponent", "9223372036854775807e-4", '.', kMax},
};

INSTANTIATE_TEST_SUITE_P(Money, TextToMoneyTest, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Texts without a Money value, and why: not a number at all, or a number
// Money cannot hold. The throwing form makes either a conversion error.
struct ErrorCase {
    const char* name;
    const char* text;
    char separator;
    // The reason ParseMoney must report; TextToMoney throws the same exception type for both
    // reasons.
    ParseFailure why;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class TextToMoneyErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(TextToMoneyErrorTest, SaysWhyAndThrowsAConversionError) {
    const ErrorCase& c = GetParam();
    // The same text goes through the reporting and the throwing form, so the two cannot drift
    // apart.
    EXPECT_EQ(ParseMoney(QString::fromUtf8(c.text), QChar(c.separator)).failure, c.why);
    EXPECT_THROW(TextToMoney(QString::fromUtf8(c.text), QChar(c.separator)), ConversionError);
}

// Means text that is not a number; it has nothing to do with a floating-point NaN.
constexpr ParseFailure kNaN = ParseFailure::NotANumber;
constexpr ParseFailure kRange = ParseFailure::OutOfRange;

// A separator other than the one given makes the text no number at all, even if another locale
// would accept it. 922337203685477.58075 is half a step above kMax and rounds away from it to the
// even neighbour, so it is out of range, unlike its negative twin above. The twenty digits are too
// large for a signed 64-bit integer even before scaling.
const ErrorCase kErrorCases[] = {
    {"Empty", "", '.', kNaN},
    {"OnlySpaces", "   ", '.', kNaN},
    {"Letters", "abc", '.', kNaN},
    {"LoneMinus", "-", '.', kNaN},
    {"LonePlus", "+", '.', kNaN},
    {"LoneSeparator", ".", '.', kNaN},
    {"DoubleSign", "--1", '.', kNaN},
    {"InnerSpace", "1 000", '.', kNaN},
    {"TwoSeparators", "1.2.3", '.', kNaN},
    {"OtherSeparator", "1,5", '.', kNaN},
    {"PointWhenCommaIsTheSeparator", "2.5", ',', kNaN},
    {"ExponentWithoutDigits", "1e", '.', kNaN},
    {"ExponentSignWithoutDigits", "1e+", '.', kNaN},
    {"ExponentWithoutMantissa", "e5", '.', kNaN},
    {"HexNotation", "0x10", '.', kNaN},
    {"TrailingLetter", "12d", '.', kNaN},
    {"HugeExponent", "1e999999999", '.', kRange},
    {"OnePastLargest", "922337203685477.5808", '.', kRange},
    {"OneBelowSmallest", "-922337203685477.5809", '.', kRange},
    {"RoundsPastLargest", "922337203685477.58075", '.', kRange},
    {"TwentyIntegerDigits", "10000000000000000000", '.', kRange},
};

INSTANTIATE_TEST_SUITE_P(Money, TextToMoneyErrorTest, testing::ValuesIn(kErrorCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// Spaces around the number are allowed here too: -75.5 units are -75.5 * 10000 = -755000 steps.
TEST(MoneyParse, ValuesComeWithoutFailure) {
    const Parsed<Money> parsed = ParseMoney(QStringLiteral(" -75,5 "), QChar(u','));
    EXPECT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.value, -755000);
}

TEST(MoneyConversionError, QuotesTheTextWithoutAClosingFullStop) {
    try {
        TextToMoney(QStringLiteral("abc"), QChar(u'.'));
        // Reached only if nothing was thrown, which would otherwise pass unnoticed.
        FAIL() << "no ConversionError";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid number");
    }
}

// ---- Round trip ---------------------------------------------------------

std::vector<Money> SweepValues() {
    std::vector<Money> values = {0, 1, -1, 9999, -9999, 10000, 500, kMax, kMin, kMax - 1, kMin + 1};
    // The bound keeps p *= 10 from overflowing: the last p used is 10^17, and the 10^18 that ends
    // the loop still fits in Money.
    for (Money p = 1; p <= kMax / 10; p *= 10) {
        // Powers of ten and their neighbours on both sides of zero are where the number of digits
        // and of trailing zeros changes.
        values.insert(values.end(), {p, -p, p - 1, -(p - 1), p + 1, -(p + 1)});
    }
    std::uint64_t state = 0x9E3779B97F4A7C15u;  // a fixed sequence, the same every run
    for (int i = 0; i < 2000; ++i) {
        // Unsigned arithmetic wraps by definition, so the sequence is well defined however far it
        // runs.
        state = state * 6364136223846793005u + 1442695040888963407u;
        values.push_back(Money(state));
        // Shifting by 0 to 59 bits spreads the values over all magnitudes; unshifted ones alone
        // would nearly all be huge. At 59 bits at most 31 is left.
        values.push_back(Money(state >> (i % 60)));
    }
    return values;
}

TEST(MoneyRoundTrip, EveryWrittenTextReadsBackToTheSameValue) {
    const std::vector<Money> values = SweepValues();
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        for (const Money value : values) {
            const QString text = MoneyToText(value, separator);
            // Names the text in a failure, since the loops run through thousands of values.
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(TextToMoney(text, separator), value);
        }
    }
}

// With no separator given, writing and reading must settle on the same one, whatever locale the
// tests run under.
TEST(MoneySystemSeparator, TheLocalesTextReadsBack) {
    EXPECT_EQ(TextToMoney(MoneyToText(25000)), 25000);
}

// A locale's own separator, unless a record file cannot hold it.
TEST(MoneySystemSeparator, ALocalesSeparatorOrThePointWhereBig5HasNone) {
    const struct {
        const char* locale;
        char16_t separator;
    } cases[] = {{"zh_TW", u'.'}, {"en_US", u'.'}, {"de_DE", u','}, {"fr_FR", u','},
                 {"ar_EG", u'.'}, {"fa_IR", u'.'}, {"ps_AF", u'.'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(DecimalSeparatorOf(QLocale(QString::fromLatin1(c.locale))), QChar(c.separator));
    }
    // Guards the table's premise: if the locale data already gave a point for ar_EG, its row above
    // would pass without the fallback being used.
    EXPECT_NE(QLocale(QStringLiteral("ar_EG")).decimalPoint(), QStringLiteral("."));  // the case this is for
}

// Results exactly on a limit are allowed, as in -1 - kMax = kMin; one step beyond throws. 0 - kMin
// would be kMax + 1, so even subtracting from zero can fail.
TEST(MoneyArithmetic, RunningTotalsRefuseToWrapAround) {
    EXPECT_EQ(AddMoney(kMax - 1, 1), kMax);
    EXPECT_EQ(AddMoney(kMin + 1, -1), kMin);
    EXPECT_EQ(SubtractMoney(-1, kMax), kMin);
    EXPECT_THROW(AddMoney(kMax, 1), std::range_error);
    EXPECT_THROW(AddMoney(kMin, -1), std::range_error);
    EXPECT_THROW(SubtractMoney(kMin, 1), std::range_error);
    EXPECT_THROW(SubtractMoney(0, kMin), std::range_error);
}

}  // namespace
}  // namespace drevanto
