#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Big5.h"
#include "ErrorText.h"
#include "FileTestSupport.h"
#include "GameSession.h"
#include "ProfileFile.h"
#include "RecordBytes.h"
#include "RecordFile.h"

namespace drevanto {
namespace {

using testing_support::WriteBytes;

// The record as ProfileFile's own look-ups find it, cell by cell: what the
// reader that goes through a file line by line must agree with.
std::optional<GameRecord> ReadByLookUps(const QByteArray& bytes, QChar separator) {
    const ProfileFile file = ProfileFile::FromBytes(bytes);
    const QString general = QStringLiteral("General");
    GameRecord record;
    for (const auto& [key, amount] :
         {std::pair{"OpenProfit", &record.OpenProfit}, {"OpenTax", &record.OpenTax}}) {
        const Parsed<Money> parsed = ParseMoney(file.ReadValue(general, QString::fromLatin1(key)), separator);
        if (parsed.failure == ParseFailure::OutOfRange) return std::nullopt;
        *amount = parsed.ValueOr(0);
    }
    record.MainRoad = StringToBig5(file.ReadValue(general, QStringLiteral("MainRoad"))).toStdString();
    record.WinLose = StringToBig5(file.ReadValue(general, QStringLiteral("WinLose"))).toStdString();
    record.Rows.Resize(record.HandCount());
    for (int r = 0; r < record.HandCount(); ++r)
        for (int c = 0; c < kLedgerColumnCount; ++c)
            record.Rows.SetText(
                r, c, file.ReadValue(LedgerHeaderTexts()[std::size_t(c)], QString::number(r + 1)), separator);
    return record;
}

// The file as ProfileFile's own writing makes it: the record's ten sections
// removed and written again, value by value.
QByteArray WriteByLookUps(const QByteArray& old, const GameRecord& record, QChar separator) {
    ProfileFile file = ProfileFile::FromBytes(old);
    const QString general = QStringLiteral("General");
    file.RemoveSection(general);
    file.WriteValue(general, QStringLiteral("OpenProfit"), MoneyToText(record.OpenProfit, separator));
    file.WriteValue(general, QStringLiteral("OpenTax"), MoneyToText(record.OpenTax, separator));
    file.WriteValue(general, QStringLiteral("MainRoad"), Big5ToString(record.MainRoad));
    file.WriteValue(general, QStringLiteral("WinLose"), Big5ToString(record.WinLose));
    for (const QString& section : LedgerHeaderTexts()) file.RemoveSection(section);
    for (int r = 0; r < record.HandCount(); ++r)
        for (int c = 0; c < kLedgerColumnCount; ++c)
            file.WriteValue(LedgerHeaderTexts()[std::size_t(c)], QString::number(r + 1),
                            r < record.Rows.Count() ? record.Rows.Text(r, c) : QString());
    return file.ToBytes();
}

// A file such as people may have edited: the record's sections in any order,
// repeated, in other cases and with blanks; keys repeated, missing, with
// leading zeros; quoted and blank values; other sections and stray lines;
// every kind of line end.
QByteArray EditedFile(std::mt19937& random) {
    const std::vector<std::string> headers = {"[General]",
                                              "[general ]",
                                              " [GENERAL]",
                                              "[\xA7\x51\xBC\xED]",
                                              "[\xB6\x7D\xA5\x58]",
                                              "[\xB2\xD6\xBF\x6E\xA7\x51\xBC\xED]",
                                              "[\xB2\xD6\xBF\x6E\xA9\xE2\xA4\xF4]",
                                              "[Other]",
                                              "[broken",
                                              "[]"};
    const std::vector<std::string> keys = {"1",       "2",        "3",       "4", "01", " 2 ", "OpenProfit",
                                           "openTAX", "MainRoad", "WinLose", "x", "12", "3\t"};
    const std::vector<std::string> values = {"1000",       "-2.5",     "0,05",
                                             "abc",        "1,500",    " 1500 ",
                                             "\"quoted\"", "'1'",      "",
                                             "\xB2\xF8",   "\xB6\xA2", "BBPTPB",
                                             "WLT",        "1E20",     "12345678901234567890",
                                             "\xA9\x4D",   "\x81",     "922337203685477.5807",
                                             "5=6",        "'1",       "1 ",
                                             "\t5",        "\"",       "-"};
    const std::vector<std::string> ends = {"\r\n", "\n", "\r"};
    std::string text = random() % 8 == 0 ? "\xEF\xBB\xBF" : "";
    const int lines = int(random() % 40);
    for (int i = 0; i < lines; ++i) {
        switch (random() % 6) {
            case 0:
                text += headers[random() % headers.size()];
                break;
            case 1:
                text += random() % 2 ? "; a note" : "";
                break;
            default:
                text += keys[random() % keys.size()] + "=" + values[random() % values.size()];
        }
        text += ends[random() % ends.size()];
    }
    return QByteArray::fromStdString(text);
}

// Thousands of edited files read and written line by line as the look-ups
// read and write them; saving what was read over the file is written alike.
TEST(RecordFileRules, LineByLineReadsAndWritesAsTheLookUpsDo) {
    std::mt19937 random(20261216);
    for (int i = 0; i < 4000; ++i) {
        const QByteArray bytes = EditedFile(random);
        const QChar separator = random() % 2 ? u',' : u'.';
        SCOPED_TRACE(bytes.toStdString());
        const std::optional<GameRecord> expected = ReadByLookUps(bytes, separator);
        if (!expected) {
            EXPECT_THROW(RecordFromBytes(bytes, separator), TextError);
            continue;
        }
        const GameRecord read = RecordFromBytes(bytes, separator);
        ASSERT_EQ(read, *expected);
        ASSERT_EQ(RecordFileBytes(read, bytes, separator), WriteByLookUps(bytes, read, separator));
    }
}

// A record in the program's own form comes back byte for byte: opened and
// saved again, it is the file it was.
TEST(RecordFileRules, OpeningAndSavingTheProgramsOwnFileChangesNoByte) {
    std::mt19937 random(7);
    const char results[] = {'B', 'P', 'T'};
    for (int i = 0; i < 200; ++i) {
        const QChar separator = i % 2 ? u',' : u'.';
        GameSession game;
        const int hands = int(random() % 60);
        for (int h = 0; h < hands; ++h)
            game.RecordHand(results[random() % 3],
                            {Money(random() % 7) * kMoneyScale, Money(random() % 3) * 1000 * kMoneyScale, 0},
                            separator);
        GameRecord record = game.Snapshot();
        if (hands > 2)
            record.Rows.SetText(int(random() % 3), int(random() % kLedgerColumnCount), u" 15 ", separator);
        const QByteArray file = RecordFileBytes(record, QByteArray("[Other]\r\nkept=1\r\n"), separator);
        const GameRecord opened = RecordFromBytes(file, separator);
        EXPECT_EQ(opened, record);
        EXPECT_EQ(RecordFileBytes(opened, file, separator), file);
    }
}

// A file read from disk in pieces reads as the same bytes in memory do,
// whatever line end falls on the edge of a piece.
TEST(RecordFileRules, PiecesOfALongFileReadAsTheWholeBytes) {
    QTemporaryDir folder;
    for (const char* end : {"\r\n", "\r", "\n"}) {
        SCOPED_TRACE(end);
        QByteArray bytes = "\xEF\xBB\xBF[General]\r\nMainRoad=" + QByteArray(40000, 'B') + end;
        for (int r = 1; r <= 40000; ++r)
            bytes += "[\xA7\x51\xBC\xED]" + QByteArray(end) + QByteArray::number(r) + "=" +
                     QByteArray(r % 97, '7') + end;
        ASSERT_GT(bytes.size(), 2 << 20);  // more than two pieces
        const QString path = folder.filePath(QStringLiteral("long.BAC"));
        WriteBytes(path, bytes);
        const GameRecord fromDisk = LoadRecordFile(path, u'.');
        EXPECT_EQ(fromDisk, RecordFromBytes(bytes, u'.'));
        EXPECT_EQ(fromDisk.Rows.Text(39999, ColProfit), QString(40000 % 97, u'7'));
    }
}

}  // namespace
}  // namespace drevanto
