#include "RecordReading.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "Big5.h"
#include "ErrorText.h"
#include "IniLines.h"
#include "IniLinesFast.h"
#include "LedgerRows.h"
#include "Money.h"
#include "Parsed.h"
#include "RecordDealing.h"
#include "RecordLineWalk.h"
#include "RecordSections.h"

namespace drevanto::record_file {

namespace {

// The row a key names: a decimal number without leading zeros, as the keys
// "1" to n are written; 0 for any other key.
std::int64_t RowOfKey(QByteArrayView key) {
    if (key.isEmpty() || key.size() > 12 || (key.size() > 1 && key[0] == '0')) return 0;
    std::int64_t row = 0;
    for (const char c : key) {
        if (c < '0' || c > '9') return 0;
        row = row * 10 + (c - '0');
    }
    return row;
}

Money ReadAmount(const QString& text, QChar decimalSeparator) {
    const Parsed<Money> amount = ParseMoney(text, decimalSeparator);
    if (amount.failure == ParseFailure::OutOfRange)
        throw TextError(QCoreApplication::translate("drevanto::Files", "Invalid floating point operation"));
    return amount.ValueOr(0);
}

// The first value of each key of "General" (repeated sections and keys: the
// first one counts, as ReadValue has it).
struct GeneralValues {
    std::array<QByteArray, 4> values;
    std::array<bool, 4> found{};

    bool Complete() const { return found[0] && found[1] && found[2] && found[3]; }

    bool Take(const Place& place, IniLineKind kind, QByteArrayView line) {
        if (place.kind != Place::General || kind != IniLineKind::Entry) return true;
        const IniEntry entry = SplitIniEntry(line);
        for (std::size_t k = 0; k < kGeneralKeys.size(); ++k) {
            if (!found[k] && SameAsciiKey(entry.key, kGeneralKeys[k])) {
                values[k] = entry.value.toByteArray();
                found[k] = true;
            }
        }
        return !Complete();  // nothing further can change them
    }
};

// The ledger cells, each from the first entry of its row's key in its
// column's section.
class RowFiller {
public:
    RowFiller(LedgerRows& rows, int hands, QChar separator)
        : rows_(rows),
          written_(std::size_t(hands), 0),
          hands_(hands),
          separator_(separator),
          asciiSeparator_(separator.unicode() < 0x80 ? char(separator.unicode()) : '\0') {}

    bool Take(const Place& place, IniLineKind kind, QByteArrayView line) {
        if (place.kind != Place::Column || kind != IniLineKind::Entry) return true;
        const IniEntry entry = SplitCellEntry(line);
        const std::int64_t row = RowOfKey(entry.key);
        if (row < 1 || row > hands_) return true;
        const std::size_t index = std::size_t(row - 1);
        const std::uint16_t bit = std::uint16_t(1u << place.column);
        if (written_[index] & bit) return true;
        written_[index] |= bit;
        Fill(int(index), place.column, entry.value);
        return true;
    }

private:
    void Fill(int row, int column, QByteArrayView value) {
        if (column == ColResult) {
            for (std::size_t r = 0; r < kOutcomes.size(); ++r) {
                if (value == OutcomeLabels()[r]) {
                    rows_.SetText(row, column, OutcomeLabel(kOutcomes[r]), separator_);
                    return;
                }
            }
        } else if (asciiSeparator_ != '\0') {
            if (const std::optional<Money> amount = CanonicalMoney(value, separator_)) {
                rows_.SetAmount(row, column, *amount, separator_);
                return;
            }
        }
        rows_.SetText(row, column, Big5ToString(value), separator_);
    }

    LedgerRows& rows_;
    std::vector<std::uint16_t> written_;  // the cells already filled, a bit per column
    std::int64_t hands_;
    QChar separator_;
    char asciiSeparator_;
};

// Reads a record by walking the file twice: first for "General", which says
// how many hands there are, then for the cells of those hands.
// Nothing when the file has neither "General" nor a column section: then it
// holds no record at all.
template <typename Walk>
std::optional<GameRecord> ReadRecordBy(const Walk& walk, QChar decimalSeparator, int* setAside) {
    GeneralValues general;
    bool recordSection = false;
    auto takeGeneral = [&](const Place& place, IniLineKind kind, QByteArrayView line) {
        if (place.kind == Place::General || place.kind == Place::Column) recordSection = true;
        return general.Take(place, kind, line);
    };
    walk(takeGeneral);
    if (!recordSection) return std::nullopt;
    GameRecord record;
    record.OpenProfit = ReadAmount(Big5ToString(general.values[KeyOpenProfit]), decimalSeparator);
    record.OpenTax = ReadAmount(Big5ToString(general.values[KeyOpenTax]), decimalSeparator);
    const QByteArray& mainRoad = general.values[KeyMainRoad];
    const QByteArray& winLose = general.values[KeyWinLose];
    record.MainRoad.assign(mainRoad.constData(), std::size_t(mainRoad.size()));
    record.WinLose.assign(winLose.constData(), std::size_t(winLose.size()));
    const int hands = record.HandCount();
    // with room for the hands to come, as a game that goes on keeps it
    record.Rows.Reserve(hands + hands / 8 + 64);
    record.Rows.Resize(hands);
    RowFiller filler(record.Rows, hands, decimalSeparator);
    DealingValues dealing;
    auto fillRows = [&](const Place& place, IniLineKind kind, QByteArrayView line) {
        if (place.kind == Place::Dealing && kind == IniLineKind::Entry) dealing.Take(line);
        return filler.Take(place, kind, line);
    };
    walk(fillRows);
    const int disagreeing = ReadDealing(dealing, record);
    if (setAside != nullptr) *setAside = disagreeing;
    return record;
}

}  // namespace

std::optional<GameRecord> ReadRecordFromBytes(QByteArrayView bytes, QChar decimalSeparator, int* setAside) {
    return ReadRecordBy(
        [&](auto& onLine) { LineWalk<std::remove_reference_t<decltype(onLine)>>::OverBytes(bytes, onLine); },
        decimalSeparator, setAside);
}

std::optional<GameRecord> ReadRecordFromFile(const PlainFile& file, QChar decimalSeparator, int* setAside) {
    QByteArray buffer;
    buffer.reserve(kChunk + kChunk / 8);  // a piece and the start of a line it cut
    return ReadRecordBy(
        [&](auto& onLine) {
            LineWalk<std::remove_reference_t<decltype(onLine)>>::OverFile(file, buffer, onLine);
        },
        decimalSeparator, setAside);
}

}  // namespace drevanto::record_file
