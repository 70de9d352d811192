#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <string>

#include "Big5.h"
#include "FileTestSupport.h"

namespace drevanto {
namespace {

using testing_support::Bytes;

struct CharCase {
    const char* name;
    std::u16string text;
    std::string big5;
};

void PrintTo(const CharCase& c, std::ostream* os) { *os << c.name; }

class Big5CharTest : public testing::TestWithParam<CharCase> {};

TEST_P(Big5CharTest, ConvertsBothWays) {
    const CharCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text.data(), qsizetype(c.text.size()));
    EXPECT_EQ(StringToBig5(text), Bytes(c.big5));
    EXPECT_EQ(Big5ToString(Bytes(c.big5)), text);
}

// The section names and outcome labels of the record file.
const CharCase kCharCases[] = {
    {"Profit", u"利潤", "\xA7\x51\xBC\xED"},
    {"CumulativeNetProfit", u"累積純利", "\xB2\xD6\xBF\x6E\xAF\xC2\xA7\x51"},
    {"BetBanker", u"買莊", "\xB6\x52\xB2\xF8"},
    {"BetPlayer", u"買閒", "\xB6\x52\xB6\xA2"},
    {"BetTie", u"買和", "\xB6\x52\xA9\x4D"},
    {"Result", u"開出", "\xB6\x7D\xA5\x58"},
    {"Commission", u"抽水", "\xA9\xE2\xA4\xF4"},
    {"CumulativeCommission", u"累積抽水", "\xB2\xD6\xBF\x6E\xA9\xE2\xA4\xF4"},
    {"CumulativeProfit", u"累積利潤", "\xB2\xD6\xBF\x6E\xA7\x51\xBC\xED"},
    {"Labels", u"莊閒和", "\xB2\xF8\xB6\xA2\xA9\x4D"},
    {"AsciiBetweenChinese", u"A莊=B", "A\xB2\xF8=B"},
    {"TrailByteIsCloseBracket", u"也", "\xA4\x5D"},
    {"TrailByteIsCapitalLetter", u"乙", "\xA4\x41"},
    {"NulKept", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
};

INSTANTIATE_TEST_SUITE_P(Big5, Big5CharTest, testing::ValuesIn(kCharCases),
                         [](const testing::TestParamInfo<CharCase>& info) { return info.param.name; });

// ---- Bytes that are no character ------------------------------------------------

struct KeptCase {
    const char* name;
    std::string bytes;
    const char16_t* text;  // what the bytes read as
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class Big5KeptBytesTest : public testing::TestWithParam<KeptCase> {};

TEST_P(Big5KeptBytesTest, ReadAsPrivateUseAndWrittenBackExactly) {
    const KeptCase& c = GetParam();
    const QString text = Big5ToString(Bytes(c.bytes));
    EXPECT_EQ(text, QString::fromUtf16(c.text));
    EXPECT_EQ(StringToBig5(text), Bytes(c.bytes));
}

const KeptCase kKeptCases[] = {
    {"ByteFFThen80", "\xFF\x80", u"\uE0FF\u0080"},
    {"LoneLeadAtEnd", "ab\xA4", u"ab\uE0A4"},
    {"LeadBeforeLineBreak", "\xA4\r\n", u"\uE0A4\r\n"},
    {"LeadBeforeEquals", "\xA4=", u"\uE0A4="},
    {"LeadWithoutCharacterInRow", "\x81\x40", u"\uE081@"},
    {"TwoLeadsMakeOneCharacter", "\xA4\xA4\xA4", u"中\uE0A4"},
    // A2CC reads as U+5341, which is written as A451: kept as bytes instead
    {"DuplicateCodeKeptAsBytes", "\xA2\xCC", u"\uE0A2\uE0CC"},
    {"DuplicateBoxDrawingKeptAsBytes", "\xF9\xF9", u"\uE0F9\uE0F9"},
};

INSTANTIATE_TEST_SUITE_P(Big5, Big5KeptBytesTest, testing::ValuesIn(kKeptCases),
                         [](const testing::TestParamInfo<KeptCase>& info) { return info.param.name; });

// Every byte and every pair of bytes comes back exactly: no byte sequence
// reads as a text that writes differently, kept bytes included.
TEST(Big5, EveryOneAndTwoByteSequenceComesBackExactly) {
    int failures = 0;
    for (int a = 0; a < 256; ++a) {
        const QByteArray one(1, char(a));
        if (StringToBig5(Big5ToString(one)) != one) ++failures;
        for (int b = 0; b < 256; ++b) {
            QByteArray two;
            two.append(char(a)).append(char(b));
            if (StringToBig5(Big5ToString(two)) != two) {
                ADD_FAILURE() << "bytes " << a << " " << b;
                if (++failures > 10) return;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// ---- Characters Big5 cannot hold ------------------------------------------------

struct UnwritableCase {
    const char* name;
    QString text;
    const char* big5;
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class Big5UnwritableTest : public testing::TestWithParam<UnwritableCase> {};

TEST_P(Big5UnwritableTest, WrittenAsQuestionMark) {
    EXPECT_EQ(StringToBig5(GetParam().text), QByteArray(GetParam().big5));
}

const UnwritableCase kUnwritableCases[] = {
    {"AccentedLetter", QString::fromUtf16(u"caf\u00E9"), "caf?"},
    {"OutsideTheBasicPlaneIsOneMark", QString::fromUtf16(u"a\U0001F600b"), "a?b"},
    {"LoneHighSurrogate", QString(QChar(char16_t(0xD800))) + u'x', "?x"},
    {"LoneLowSurrogateAtEnd", QString(u'x') + QChar(char16_t(0xDC00)), "x?"},
    {"PrivateUseOutsideKeptRange", QString(QChar(char16_t(0xE041))), "?"},
};

INSTANTIATE_TEST_SUITE_P(Big5, Big5UnwritableTest, testing::ValuesIn(kUnwritableCases),
                         [](const testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });

}  // namespace
}  // namespace drevanto
