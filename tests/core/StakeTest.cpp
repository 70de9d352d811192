#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "Stake.h"

namespace drevanto {
namespace {

struct StakeCase {
    const char* name;
    const char16_t* text;
    std::int32_t expected;
};

void PrintTo(const StakeCase& c, std::ostream* os) { *os << c.name; }

class StakeTextToIntTest : public testing::TestWithParam<StakeCase> {};

TEST_P(StakeTextToIntTest, ConvertsByTheSigned32BitRule) {
    const StakeCase& c = GetParam();
    EXPECT_EQ(StakeTextToInt(QString::fromUtf16(c.text)), c.expected);
}

constexpr std::int32_t kMax = 2147483647;
constexpr std::int32_t kMin = -kMax - 1;

const StakeCase kStakeCases[] = {
    {"PlainNumber", u"1000", 1000},
    {"LeadingSpaceIsSkipped", u" 100", 100},
    {"SeveralLeadingSpacesAreSkipped", u"   7", 7},
    {"TrailingSpaceGivesZero", u"100 ", 0},
    {"InnerSpaceGivesZero", u"1 2", 0},
    {"DecimalPointGivesZero", u"1000.5", 0},
    {"ThousandsSeparatorGivesZero", u"1,000", 0},
    {"EmptyGivesZero", u"", 0},
    {"OnlySpacesGiveZero", u"  ", 0},
    {"LettersGiveZero", u"abc", 0},
    {"ExponentGivesZero", u"10e2", 0},
    {"PlusSign", u"+5", 5},
    {"MinusSign", u"-5", -5},
    {"NegativeZero", u"-0", 0},
    {"LoneSignGivesZero", u"+", 0},
    {"DoubleSignGivesZero", u"+-5", 0},
    {"LeadingZerosDoNotCount", u"00000000002147483647", kMax},
    {"LargestInt32", u"2147483647", kMax},
    {"OnePastLargestGivesZero", u"2147483648", 0},
    {"SmallestInt32", u"-2147483648", kMin},
    {"OneBelowSmallestGivesZero", u"-2147483649", 0},
    {"DollarHex", u"$ff", 255},
    {"HexAllOnesIsMinusOne", u"$FFFFFFFF", -1},
    {"HexTopBitIsNegative", u"$80000000", kMin},
    {"HexLargestPositive", u"$7FFFFFFF", kMax},
    {"HexBeyond32BitsGivesZero", u"$100000000", 0},
    {"HexLeadingZerosDoNotCount", u"$0000000010", 16},
    {"ZeroXHex", u"0x10", 16},
    {"ZeroCapitalXHex", u"0X1f", 31},
    {"LowerXHex", u"x1f", 31},
    {"CapitalXHex", u"X1f", 31},
    {"HexAfterLeadingSpaces", u"  $10", 16},
    {"LonePrefixGivesZero", u"$", 0},
    {"LoneZeroXGivesZero", u"0x", 0},
    {"SignBeforeHexGivesZero", u"-$10", 0},
    {"SignBeforeZeroXGivesZero", u"+0x10", 0},
    {"SignAfterPrefixGivesZero", u"$-1", 0},
    {"BadHexDigitGivesZero", u"0x1G", 0},
    // typed through an input method: full-width digits are their digits, and
    // plain or full-width spaces around them are dropped
    {"FullWidthThousand", u"\uFF11\uFF10\uFF10\uFF10", 1000},
    {"FullWidthDigitsMixedWithPlainOnes", u"1\uFF10" u"0\uFF10", 1000},
    {"FullWidthDigitsAfterAFullWidthSpace", u"\u3000\uFF15\uFF10\uFF10", 500},
    {"FullWidthDigitsBeforeAFullWidthSpace", u"\uFF15\uFF10\uFF10\u3000", 500},
    {"FullWidthDigitsBetweenPlainSpaces", u"  \uFF18\uFF10 ", 80},
    {"FullWidthDigitsAmongMixedSpaces", u" \u3000 \uFF12\u3000 \u3000", 2},
    {"FullWidthDigitAfterASign", u"-\uFF15", -5},
    {"FullWidthLargestInt32", u"\uFF12\uFF11\uFF14\uFF17\uFF14\uFF18\uFF13\uFF16\uFF14\uFF17", kMax},
    {"FullWidthOnePastLargestGivesZero",
     u"\uFF12\uFF11\uFF14\uFF17\uFF14\uFF18\uFF13\uFF16\uFF14\uFF18", 0},
    {"FullWidthInnerSpaceGivesZero", u"\uFF11\u3000\uFF10", 0},
    {"FullWidthInnerPlainSpaceGivesZero", u"\uFF11 \uFF10\uFF10\uFF10", 0},
    {"FullWidthThousandsSeparatorGivesZero", u"\uFF11\uFF0C\uFF10\uFF10\uFF10", 0},
    {"FullWidthDecimalPointGivesZero", u"\uFF11\uFF0E\uFF15", 0},
    {"FullWidthSignIsNoSign", u"\uFF0D\uFF15", 0},
    {"FullWidthLetterGivesZero", u"\uFF11\uFF41", 0},
    // without a full-width digit the plain rule alone holds
    {"FullWidthSpaceBeforePlainDigitsGivesZero", u"\u3000" u"100", 0},
    {"FullWidthSpacesAloneGiveZero", u"\u3000\u3000", 0},
    {"PlainTrailingSpaceStillGivesZero", u"100 ", 0},
};

// Every full-width digit alone, and after a plain one, is the digit it shows.
TEST(StakeTextToInt, EveryFullWidthDigitIsItsDigit) {
    for (int digit = 0; digit <= 9; ++digit) {
        const QChar fullWidth(char16_t(0xFF10 + digit));
        SCOPED_TRACE(digit);
        EXPECT_EQ(StakeTextToInt(QString(fullWidth)), digit);
        EXPECT_EQ(StakeTextToInt(QStringLiteral("1") + fullWidth), 10 + digit);
        EXPECT_EQ(StakeTextToInt(QString(fullWidth) + QStringLiteral("0")), digit * 10);
        EXPECT_EQ(StakeFromText(QString(QChar(u'\u3000')) + fullWidth), digit * kMoneyScale);
    }
    // the characters on either side of the full-width digits are no digits
    EXPECT_EQ(StakeTextToInt(QString(QChar(char16_t(0xFF0F)))), 0);
    EXPECT_EQ(StakeTextToInt(QString(QChar(char16_t(0xFF1A)))), 0);
}

INSTANTIATE_TEST_SUITE_P(Stake, StakeTextToIntTest, testing::ValuesIn(kStakeCases),
                         [](const testing::TestParamInfo<StakeCase>& info) { return info.param.name; });

// The same grammar without a fallback says why a text has no value; the
// colour rule falls back to a default of the caller's choosing (0 is black).
TEST(ParseInt32, SaysWhyATextHasNoValue) {
    struct Case {
        const char16_t* text;
        ParseFailure why;
        std::int32_t value;
    };
    const Case cases[] = {
        {u"255", ParseFailure::None, 255},
        {u"0", ParseFailure::None, 0},
        {u"$FFFFFFFF", ParseFailure::None, -1},
        {u"abc", ParseFailure::NotANumber, 0},
        {u"", ParseFailure::NotANumber, 0},
        {u"0x", ParseFailure::NotANumber, 0},
        {u"- 5", ParseFailure::NotANumber, 0},
        {u"2147483648", ParseFailure::OutOfRange, 0},
        {u"-2147483649", ParseFailure::OutOfRange, 0},
        {u"99999999999999999999999", ParseFailure::OutOfRange, 0},
        {u"$100000000", ParseFailure::OutOfRange, 0},
        {u"$100000000g", ParseFailure::NotANumber, 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const Parsed<std::int32_t> parsed = ParseInt32(text);
        EXPECT_EQ(parsed.failure, c.why);
        if (parsed.ok()) {
            EXPECT_EQ(parsed.value, c.value);
        }
    }
}

TEST(ColorFromText, TakesThe32BitsOrTheFallback) {
    constexpr Color kFallback = 0x123456;
    EXPECT_EQ(ColorFromText(QStringLiteral("0"), kFallback), 0u);
    EXPECT_EQ(ColorFromText(QStringLiteral("x0ff"), kFallback), 255u);
    EXPECT_EQ(ColorFromText(QStringLiteral("-2147483643"), kFallback), 0x80000005u);
    EXPECT_EQ(ColorFromText(QStringLiteral("$FFFFFFFF"), kFallback), 0xFFFFFFFFu);
    EXPECT_EQ(ColorFromText(QStringLiteral("4294967296"), kFallback), kFallback);
    EXPECT_EQ(ColorFromText(QStringLiteral("red"), kFallback), kFallback);
}

TEST(StakeFromText, IsTheWholeNumberOfUnitsInTenThousandths) {
    EXPECT_EQ(StakeFromText(QStringLiteral(" 100")), 100 * kMoneyScale);
    EXPECT_EQ(StakeFromText(QStringLiteral("-5")), -5 * kMoneyScale);
    EXPECT_EQ(StakeFromText(QStringLiteral("$FFFFFFFF")), -kMoneyScale);
    EXPECT_EQ(StakeFromText(QStringLiteral("-2147483648")), Money(kMin) * kMoneyScale);
    EXPECT_EQ(StakeFromText(QStringLiteral("1000.5")), 0);
}

}  // namespace
}  // namespace drevanto
