#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

#include "CsvText.h"
#include "GameSession.h"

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

}  // namespace
}  // namespace drevanto
