// Arbitrary bytes as a record file, read in memory. The first byte picks the
// decimal separator (see SeparatorOf), the rest is the file.
// - The record read holds what a plain reading of the file by the INI rules
//   finds (IniReference.h), and its carried totals are what their digits say
//   (MoneyReference.h): an amount outside Money is refused.
// - The program's own section "Dealing" is kept only where it agrees with the
//   hands: what is read back from a save sets nothing aside, and a game
//   with nothing dealt writes no such section.
// - Saving the record over those bytes keeps the file's sections of other
//   names, ahead of the record's, writes the carried totals whole in the
//   ledger's text form, and reads back as the same record; saving that again
//   writes the same bytes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "../tests/files/RecordBytes.h"
#include "Big5.h"
#include "ErrorText.h"
#include "FuzzCheck.h"
#include "IniReference.h"
#include "LedgerRows.h"
#include "MoneyReference.h"
#include "RecordFile.h"

using namespace drevanto;

namespace {

// The decimal separator the first byte picks: "," when odd, "." when even,
// the only two the program writes amounts with.
QChar SeparatorOf(std::uint8_t first) { return first % 2 ? QChar(u',') : QChar(u'.'); }

const QString kGeneral = QStringLiteral("General");
const QString kDealing = QStringLiteral("Dealing");

bool IsRecordSection(const QString& name) {
    if (fuzzref::Folded(name) == fuzzref::Folded(kGeneral)) return true;
    if (fuzzref::Folded(name) == fuzzref::Folded(kDealing)) return true;
    for (const QString& header : LedgerHeaderTexts()) {
        if (fuzzref::Folded(name) == fuzzref::Folded(header)) return true;
    }
    return false;
}

QString GeneralValue(const fuzzref::File& file, const char* key) {
    return file.Value(kGeneral, QString::fromLatin1(key)).value_or(QString());
}

fuzzref::Amount CarriedTotal(const fuzzref::File& file, const char* key, QChar separator) {
    return fuzzref::ReadAmount(GeneralValue(file, key), separator);
}

// Everything of the record but the carried totals, as the file says it.
void CheckRecord(const GameRecord& record, const fuzzref::File& file) {
    FUZZ_CHECK(Big5ToString(QByteArrayView(record.MainRoad)) == GeneralValue(file, "MainRoad"));
    FUZZ_CHECK(Big5ToString(QByteArrayView(record.WinLose)) == GeneralValue(file, "WinLose"));
    const int hands = record.HandCount();
    FUZZ_CHECK(record.Rows.Count() == hands);
    for (int c = 0; c < kLedgerColumnCount; ++c) {
        // row r's cell is the value of the key that reads as QString::number(r + 1)
        std::vector<std::optional<QString>> cells(static_cast<std::size_t>(hands));
        if (const fuzzref::Section* section = file.Find(LedgerHeaderTexts()[std::size_t(c)])) {
            for (const fuzzref::Entry& entry : section->entries) {
                const QString key = fuzzref::Folded(entry.key);
                bool number = false;
                const qlonglong row = key.toLongLong(&number);
                if (!number || row < 1 || row > hands || QString::number(row) != key) continue;
                if (!cells[std::size_t(row - 1)])
                    cells[std::size_t(row - 1)] = entry.value;  // the first one counts
            }
        }
        for (int r = 0; r < hands; ++r)
            FUZZ_CHECK(record.Rows.Text(r, c) == cells[std::size_t(r)].value_or(QString()));
    }
}

// The ledger's text of an amount: sign, whole units, and only when there is
// a fraction the separator and its digits without trailing zeros.
QString LedgerText(std::int64_t amount, QChar separator) {
    const std::uint64_t magnitude = amount < 0 ? 0 - std::uint64_t(amount) : std::uint64_t(amount);
    QString text = (amount < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 10000);
    if (magnitude % 10000 != 0) {
        QString fraction = QString::number(magnitude % 10000).rightJustified(4, u'0');
        while (fraction.endsWith(u'0')) fraction.chop(1);
        text += separator + fraction;
    }
    return text;
}

bool SameEntries(const fuzzref::Section& a, const fuzzref::Section& b) {
    if (a.entries.size() != b.entries.size()) return false;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        if (a.entries[i].key != b.entries[i].key || a.entries[i].value != b.entries[i].value) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QChar separator = SeparatorOf(data[0]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const fuzzref::File file = fuzzref::Read(bytes);

    // read: as the file says, or refused for an amount outside Money
    const fuzzref::Amount profit = CarriedTotal(file, "OpenProfit", separator);
    const fuzzref::Amount tax = CarriedTotal(file, "OpenTax", separator);
    const bool outOfRange =
        profit.kind == fuzzref::Amount::OutOfRange || tax.kind == fuzzref::Amount::OutOfRange;
    GameRecord read;
    try {
        read = RecordFromBytes(bytes, separator);
    } catch (const TextError& error) {
        FUZZ_CHECK(outOfRange);
        FUZZ_CHECK(error.Text() == QStringLiteral("Invalid floating point operation"));
        return 0;
    }
    FUZZ_CHECK(!outOfRange);
    FUZZ_CHECK(read.OpenProfit == profit.tenThousandths);  // 0 for no number
    FUZZ_CHECK(read.OpenTax == tax.tenThousandths);
    CheckRecord(read, file);

    // saved over the file it came from
    const QByteArray saved = RecordFileBytes(read, bytes, separator);
    const fuzzref::File savedFile = fuzzref::Read(saved);
    FUZZ_CHECK(GeneralValue(savedFile, "OpenProfit") == LedgerText(read.OpenProfit, separator));
    FUZZ_CHECK(GeneralValue(savedFile, "OpenTax") == LedgerText(read.OpenTax, separator));
    const fuzzref::Amount whole{fuzzref::Amount::Value, read.OpenProfit};
    FUZZ_CHECK(CarriedTotal(savedFile, "OpenProfit", separator) == whole);
    FUZZ_CHECK((CarriedTotal(savedFile, "OpenTax", separator) ==
                fuzzref::Amount{fuzzref::Amount::Value, read.OpenTax}));
    CheckRecord(read, savedFile);

    // the other sections first, as they were, then the record's
    QStringList expectedNames;
    for (const fuzzref::Section& section : file.sections) {
        if (IsRecordSection(section.name)) continue;
        expectedNames.append(section.name);
        const fuzzref::Section* kept = savedFile.Find(section.name);
        FUZZ_CHECK(kept && SameEntries(*kept, section));
    }
    expectedNames.append(kGeneral);
    if (read.HandCount() > 0) {
        for (const QString& header : LedgerHeaderTexts()) expectedNames.append(header);
    }
    if (read.HasDealing()) expectedNames.append(kDealing);
    FUZZ_CHECK(savedFile.Names() == expectedNames);

    // what was kept agrees with the hands
    FUZZ_CHECK(read.Marks.size() <= std::size_t(read.HandCount()));
    for (const HandCards& cards : read.Cards) {
        FUZZ_CHECK(cards.hand >= 0 && cards.hand < read.HandCount());
        FUZZ_CHECK(cards.Dealt().Outcome() == read.MainRoad[std::size_t(cards.hand)]);
    }

    // read back the same, setting nothing aside, and saved again the same
    int setAside = -1;
    const GameRecord again = RecordFromBytes(saved, separator, &setAside);
    FUZZ_CHECK(setAside == 0);
    FUZZ_CHECK(again == read);
    FUZZ_CHECK(RecordFileBytes(again, saved, separator) == saved);
    return 0;
}
