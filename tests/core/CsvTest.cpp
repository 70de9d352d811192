#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <random>
#include <string>
#include <vector>

#include "CsvText.h"
#include "GameSession.h"
#include "RecordOdds.h"

namespace drevanto {
namespace {

constexpr Money kUnit = kMoneyScale;

TEST(LedgerCsvTest, ThreeHandLedgerByteForByte) {
    GameSession game;
    game.RecordHand('B', {1000 * kUnit, 0, 0}, u'.');
    game.RecordHand('P', {1 * kUnit, 0, 0}, u'.');
    game.RecordHand('T', {100 * kUnit, 200 * kUnit, 10 * kUnit}, u'.');

    const QByteArray expected =
        "\xEF\xBB\xBF"
        "局,利潤,累積純利,買莊,買閒,買和,開出,抽水,累積抽水,累積利潤\r\n"
        "1,1000,950,1000,0,0,莊,50,50,1000\r\n"
        "2,-1,949,1,0,0,閒,0,50,999\r\n"
        "3,80,1029,100,200,10,和,0,50,1079\r\n";
    EXPECT_EQ(LedgerCsv(LedgerHeaderTexts(), game.Rows()), expected);
}

TEST(LedgerCsvTest, HeaderAloneWhenNoHand) {
    EXPECT_EQ(LedgerCsv(LedgerHeaderTexts(), {}),
              QByteArray("\xEF\xBB\xBF"
                         "局,利潤,累積純利,買莊,買閒,買和,開出,抽水,累積抽水,累積利潤\r\n"));
}

TEST(LedgerCsvTest, QuotesFieldsThatNeedIt) {
    struct Case {
        const char* name;
        const char* field;
        const char* written;
    };
    const Case cases[] = {
        {"comma decimal separator", "0,05", "\"0,05\""},
        {"inner quotes doubled", "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line feed", "a\nb", "\"a\nb\""},
        {"carriage return", "a\rb", "\"a\rb\""},
        {"plain text left alone", "-12.5", "-12.5"},
        {"spaces left alone", " 莊 ", " 莊 "},
        {"empty field", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LedgerRow row;
        row[ColProfit] = QString::fromUtf8(c.field);
        row[ColTotProfit] = QStringLiteral("last");
        const QByteArray expected =
            QByteArray("\xEF\xBB\xBF局,,,,,,,,,\r\n1,") + c.written + QByteArray(",,,,,,,,last\r\n");
        LedgerRows rows;
        rows.Append(row, u'.');
        EXPECT_EQ(LedgerCsv(LedgerRow{}, rows), expected);
    }
}

// A ledger written with a comma separator keeps its amounts whole: each one
// is quoted, so no amount spills into the next column.
TEST(LedgerCsvTest, CommaSeparatorLedgerKeepsTenFieldsPerLine) {
    GameSession game;
    game.RecordHand('B', {1 * kUnit, 0, 0}, u',');
    EXPECT_EQ(LedgerCsv(LedgerHeaderTexts(), game.Rows()).split('\n').at(1),
              QByteArray("1,1,\"0,95\",1,0,0,莊,\"0,05\",\"0,05\",1\r"));
}

QByteArray OddsCsvOf(const GameRecord& record) { return OddsCsv(RecordOddsCount(record, OddsMemo()).Take()); }

std::vector<Rank> CardsOf(const char* keys) {
    std::vector<Rank> cards;
    for (const char* key = keys; *key != 0; ++key) cards.push_back(*RankFromKey(*key));
    return cards;
}

// A 1-deck game: a hand of a shoe dealt out before, then a shoe of only
// nines and tens (the rest burned) with two hands with cards around one
// without. The chances were worked out apart from the program, by a walk over
// every ordered sequence of the first four ranks and the next two values.
TEST(OddsCsvTest, ASmallGameByteForByte) {
    GameSession game;
    ASSERT_TRUE(game.ChangeDecks(1));
    game.RecordHand('P', {}, u'.', {0, CardsOf("9K9Q")});
    game.NewShoe(1);
    for (const char key : std::string("A2345678"))
        for (int i = 0; i < 4; ++i) game.Burn(*RankFromKey(key));
    game.RecordHand('P', {}, u'.', {0, CardsOf("9KTJ")});
    game.RecordHand('B', {}, u'.');
    game.RecordHand('B', {}, u'.', {0, CardsOf("QKQ9")});
    EXPECT_EQ(OddsCsvOf(game.Record()),
              QByteArray("\xEF\xBB\xBF") +
                  QStringLiteral("局,牌靴,剩餘,莊,閒,和,莊對,閒對,開出,無法成局\r\n"
                                 "1,1,52,0.459624155172,0.446760430304,0.0936154145237,0.0588235294118,"
                                 "0.0588235294118,閒,0\r\n"
                                 "2,2,20,0.337667698658,0.337667698658,0.324664602683,0.157894736842,"
                                 "0.157894736842,閒,0\r\n"
                                 "4,2,16,0.341071428571,0.341071428571,0.317857142857,0.150000000000,"
                                 "0.150000000000,莊,0\r\n")
                      .toUtf8());
}

// Five cards left: every ordering of them is counted; with four nines and
// an ace each completes a hand (40 % Banker, 40 % Player, 20 % Tie).
TEST(OddsCsvTest, TheEndOfAShoeIsCountedOverItsOrderings) {
    GameSession game;
    ASSERT_TRUE(game.ChangeDecks(1));
    for (const char key : std::string("A2345678TJQK"))
        for (int i = 0; i < (key == 'A' ? 3 : 4); ++i) game.Burn(*RankFromKey(key));
    game.RecordHand('T', {}, u'.', {0, CardsOf("9999")});
    EXPECT_EQ(OddsCsvOf(game.Record()).split('\n').value(1),
              QStringLiteral("1,1,5,0.400000000000,0.400000000000,0.200000000000,0.600000000000,"
                             "0.600000000000,和,0\r")
                  .toUtf8());
}

// A shoe dealt out before is taken at the decks of the shoe now dealt from,
// or at the fewest that hold its hands' cards: six kings need two decks.
TEST(OddsCsvTest, AnEarlierShoeHoldsAtLeastItsHandsCards) {
    GameSession game;
    ASSERT_TRUE(game.ChangeDecks(2));
    game.RecordHand('T', {}, u'.', {0, CardsOf("KKKKKK")});
    game.NewShoe(1);
    game.RecordHand('P', {}, u'.', {0, CardsOf("9K9Q")});
    const QList<QByteArray> lines = OddsCsvOf(game.Record()).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].startsWith("1,1,104,")) << lines[1].constData();
    // the shoe now dealt from: one deck
    EXPECT_TRUE(lines[2].startsWith("2,2,52,")) << lines[2].constData();
}

struct ChanceCase {
    const char* name;
    std::uint64_t count, total;
    const char* text;
};

class ChanceTextTest : public testing::TestWithParam<ChanceCase> {};

TEST_P(ChanceTextTest, TwelveSignificantDigitsWithAPoint) {
    char text[kChanceLength];
    const char* end = WriteChance(text, GetParam().count, GetParam().total);
    EXPECT_EQ(QByteArray(text, end - text), QByteArray(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Chances, ChanceTextTest,
    testing::Values(
        ChanceCase{"NeverIsZero", 0, 7, "0"}, ChanceCase{"CertainIsOne", 7, 7, "1"},
        ChanceCase{"AHalfKeepsItsZeros", 1, 2, "0.500000000000"},
        ChanceCase{"BelowHalfTheLastPlaceIsDropped", 1, 3, "0.333333333333"},
        ChanceCase{"HalfTheLastPlaceOrMoreGoesUp", 2, 3, "0.666666666667"},
        ChanceCase{"LeadingZerosAreNotSignificant", 1, 4998398275503360u, "0.000000000000000200064089511"},
        // exact quotients whose estimate in doubles falls just short
        ChanceCase{"AnExactHalfOfTheLastPlaceGoesUp", 408929, 1024000, "0.399344726563"},
        ChanceCase{"AnotherExactHalfOfTheLastPlaceGoesUp", 140661, 204800, "0.686821289063"},
        ChanceCase{"NinesCarryIntoOneMorePlace", 9999999999999u, 100000000000000u, "0.100000000000"},
        ChanceCase{"NinesThatCarryRoundToOneNotCertainty", 4998398275503359u, 4998398275503360u,
                   "1.00000000000"}),
    [](const testing::TestParamInfo<ChanceCase>& info) { return std::string(info.param.name); });

// The chance by long division, a digit at a time: "0." and the zeros, then
// thirteen significant digits rounded half up to twelve.
std::string ChanceByLongDivision(std::uint64_t count, std::uint64_t total) {
    if (count == 0 || count == total) return count == 0 ? "0" : "1";
    std::string zeros, digits;
    std::uint64_t rest = count;
    while (digits.size() < 13) {
        rest *= 10;
        const char digit = char('0' + rest / total);
        rest %= total;
        if (digits.empty() && digit == '0')
            zeros += '0';
        else
            digits += digit;
    }
    const bool up = digits.back() >= '5';
    digits.pop_back();
    for (std::size_t i = digits.size(); up && i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            break;
        }
        digits[i] = '0';
        if (i == 0) {  // all nines: one more place
            if (zeros.empty()) return "1.00000000000";
            zeros.pop_back();
            digits = "1" + digits.substr(0, 11);
        }
    }
    return "0." + zeros + digits;
}

// Random chances of every size a count can give, and the shoes' own totals,
// as long division writes them.
TEST(ChanceDigitsTest, AgreeWithLongDivision) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t total =
            i % 2 == 0 ? 4998398275503360u >> (random() % 50) : 1 + random() % ((std::uint64_t(1) << 53) - 1);
        const std::uint64_t count =
            i % 3 == 0 ? random() % (total + 1) : random() % (1 + (total >> (random() % 50)));
        char text[kChanceLength];
        const char* end = WriteChance(text, count, total);
        ASSERT_EQ(std::string(text, std::size_t(end - text)), ChanceByLongDivision(count, total))
            << count << " / " << total;
    }
}

}  // namespace
}  // namespace drevanto
