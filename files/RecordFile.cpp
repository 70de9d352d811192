#include "RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

#include "AtomicFile.h"
#include "Big5.h"
#include "ErrorText.h"
#include "IniLines.h"
#include "Outcome.h"
#include "Parsed.h"
#include "ProfileFile.h"
#include "WholeFile.h"

namespace drevanto {

namespace {

constexpr std::array<Outcome, 3> kOutcomes = {Outcome::Banker, Outcome::Player, Outcome::Tie};

// The outcome labels as the file holds them, in the order of kOutcomes.
const std::array<QByteArray, 3>& OutcomeLabels() {
    static const std::array<QByteArray, 3> labels = {StringToBig5(OutcomeLabel(kOutcomes[0])),
                                                     StringToBig5(OutcomeLabel(kOutcomes[1])),
                                                     StringToBig5(OutcomeLabel(kOutcomes[2]))};
    return labels;
}

// Files are read and written in pieces of this size, so that a long record
// never lies in memory twice over.
constexpr qsizetype kChunk = qsizetype(1) << 20;

const QString& GeneralSection() {
    static const QString name = QStringLiteral("General");
    return name;
}

// The program's own section: the hands as dealt (see RecordFile.h).
const QString& DealingSection() {
    static const QString name = QStringLiteral("Dealing");
    return name;
}

constexpr std::array<const char*, 7> kDealingKeys = {"Decks",  "FirstShoe", "ShoeStarts", "Left",
                                                     "Burned", "Marks",     "Cards"};
enum DealingKey { KeyDecks, KeyFirstShoe, KeyShoeStarts, KeyLeft, KeyBurned, KeyMarks, KeyCards };

// The keys of the section "General", as the file spells them for writing and
// folded for reading.
constexpr std::array<const char*, 4> kGeneralKeys = {"OpenProfit", "OpenTax", "MainRoad", "WinLose"};
enum GeneralKey { KeyOpenProfit, KeyOpenTax, KeyMainRoad, KeyWinLose };

bool SameAsciiKey(QByteArrayView key, const char* name) {
    const std::size_t length = std::strlen(name);
    if (std::size_t(key.size()) != length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        char c = key[qsizetype(i)];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        char n = name[i];
        if (n >= 'A' && n <= 'Z') n = char(n - 'A' + 'a');
        if (c != n) return false;
    }
    return true;
}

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

// Where a line of the file lies: before the first header, in "General", in
// one of the ledger's column sections, or in any other section.
struct Place {
    enum Kind { Outside, General, Column, Dealing, Other } kind = Outside;
    int column = 0;
};

Place PlaceOfSection(const QString& name) {
    static const std::vector<QString> columns = [] {
        std::vector<QString> folded;
        for (const QString& header : LedgerHeaderTexts()) folded.push_back(FoldIniName(header));
        return folded;
    }();
    static const QString general = FoldIniName(GeneralSection());
    static const QString dealing = FoldIniName(DealingSection());
    const QString folded = FoldIniName(name);
    if (folded == general) return Place{Place::General, 0};
    if (folded == dealing) return Place{Place::Dealing, 0};
    for (int c = 0; c < kLedgerColumnCount; ++c)
        if (folded == columns[std::size_t(c)]) return Place{Place::Column, c};
    return Place{Place::Other, 0};
}

// A file open for reading through the system's own calls. A record named on
// the command line is read before the toolkit has started, on a thread of
// its own: whatever thread makes the first of the toolkit's objects becomes
// its main thread, so the reading makes none (a QFile would be one).
class PlainFile {
public:
    PlainFile(const QString& path, int descriptor) : path_(path), descriptor_(descriptor) {}
    ~PlainFile() { ::close(descriptor_); }
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    const QString& Path() const { return path_; }
    // Up to size bytes from offset on; 0 at the end, -1 on a failure.
    qint64 ReadAt(qint64 offset, char* into, qint64 size) const {
        for (;;) {
            const ssize_t got = ::pread(descriptor_, into, std::size_t(size), off_t(offset));
            if (got >= 0 || errno != EINTR) return qint64(got);
        }
    }

private:
    QString path_;
    int descriptor_;
};

// Goes through the lines of a file, from memory or from disk in pieces,
// telling each line with the section it lies in. onLine returns false to
// stop early.
template <typename OnLine>
class LineWalk {
public:
    // Whether the walk went to the end (rather than being stopped).
    static bool OverBytes(QByteArrayView bytes, OnLine& onLine) {
        LineWalk walk(onLine);
        SplitIniLines(bytes.sliced(ByteOrderMarkLength(bytes)), true,
                      [&](QByteArrayView line) { walk.Line(line); });
        return !walk.stopped_;
    }

    // buffer is the caller's, so that walks of one file share its memory.
    static bool OverFile(const PlainFile& file, QByteArray& buffer, OnLine& onLine) {
        LineWalk walk(onLine);
        qsizetype kept = 0;  // bytes at the front of buffer not yet taken
        bool first = true;
        bool atEnd = false;
        qint64 offset = 0;
        while (!atEnd && !walk.stopped_) {
            buffer.resize(kept + kChunk);
            const qint64 got = file.ReadAt(offset, buffer.data() + kept, kChunk);
            if (got < 0)
                throw TextError(
                    QCoreApplication::translate("drevanto::Files", "Unable to read %1").arg(file.Path()));
            offset += got;
            atEnd = got == 0;
            const qsizetype filled = kept + qsizetype(got);
            qsizetype start = 0;
            if (first && (filled >= 3 || atEnd)) {
                start = ByteOrderMarkLength(QByteArrayView(buffer.constData(), filled));
                first = false;
            } else if (first) {
                kept = filled;  // too few bytes yet to tell a byte-order mark
                continue;
            }
            const qsizetype taken = SplitIniLines(QByteArrayView(buffer.constData() + start, filled - start),
                                                  atEnd, [&](QByteArrayView line) {
                                                      if (!walk.stopped_) walk.Line(line);
                                                  });
            kept = filled - start - taken;
            std::memmove(buffer.data(), buffer.constData() + start + taken, std::size_t(kept));
        }
        return !walk.stopped_;
    }

private:
    explicit LineWalk(OnLine& onLine) : onLine_(onLine) {}

    void Line(QByteArrayView line) {
        if (stopped_) return;
        IniLineKind kind;
        if (!line.isEmpty() && line[0] >= '0' && line[0] <= '9') {
            // most lines of a record: a row's key first, so neither a header
            // nor blanks to pass over
            qsizetype digits = 1;
            while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
            const bool hasEquals = (digits < line.size() && line[digits] == '=') || line.indexOf('=') >= 0;
            kind = place_.kind != Place::Outside && hasEquals ? IniLineKind::Entry : IniLineKind::Other;
        } else {
            QString name;
            kind = ReadIniLine(line, place_.kind != Place::Outside, &name);
            if (kind == IniLineKind::Header) place_ = PlaceOfSection(name);
        }
        if (!onLine_(place_, kind, line)) stopped_ = true;
    }

    OnLine& onLine_;
    Place place_;
    bool stopped_ = false;
};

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

// The first value of each key of the section "Dealing".
struct DealingValues {
    std::array<QByteArray, kDealingKeys.size()> values;
    std::array<bool, kDealingKeys.size()> found{};

    bool Take(const Place& place, IniLineKind kind, QByteArrayView line) {
        if (place.kind != Place::Dealing || kind != IniLineKind::Entry) return true;
        const IniEntry entry = SplitIniEntry(line);
        for (std::size_t k = 0; k < kDealingKeys.size(); ++k) {
            if (!found[k] && SameAsciiKey(entry.key, kDealingKeys[k])) {
                values[k] = entry.value.toByteArray();
                found[k] = true;
            }
        }
        return true;
    }
};

// Shoe numbers past this one are read as a damaged entry.
constexpr int kMostShoeNumber = 1000000;

// The numbers of a comma-separated list; a piece that is no number is -1.
std::vector<int> NumbersOf(QByteArrayView text) {
    std::vector<int> numbers;
    if (text.trimmed().isEmpty()) return numbers;
    for (const QByteArrayView piece : QLatin1StringView(text).tokenize(QLatin1Char(','))) {
        bool ok = false;
        const int number = QByteArrayView(piece.data(), piece.size()).trimmed().toInt(&ok);
        numbers.push_back(ok ? number : -1);
    }
    return numbers;
}

std::vector<Rank> RanksOf(QByteArrayView text, bool* ok) {
    std::vector<Rank> ranks;
    *ok = true;
    for (const char key : text) {
        const std::optional<Rank> rank = RankFromKey(key);
        if (!rank) {
            *ok = false;
            return ranks;
        }
        ranks.push_back(*rank);
    }
    return ranks;
}

// The hands as dealt, read into the record and kept where they agree with
// its hands; how many items disagreed.
int ReadDealing(const DealingValues& dealing, GameRecord& record) {
    if (std::none_of(dealing.found.begin(), dealing.found.end(), [](bool f) { return f; })) return 0;
    int setAside = 0;
    bool decksOk = false;
    int decks = QByteArrayView(dealing.values[KeyDecks]).trimmed().toInt(&decksOk);
    if (!decksOk || decks < Shoe::kFewestDecks || decks > Shoe::kMostDecks) decks = Shoe::kDefaultDecks;
    record.CurrentShoe = Shoe(decks);
    const std::vector<int> left = NumbersOf(dealing.values[KeyLeft]);
    const bool leftKnown = left.size() == std::size_t(kRankCount);
    if (leftKnown) {
        for (int rank = 0; rank < kRankCount; ++rank)
            for (int taken = decks * Shoe::kRankPerDeck - std::clamp(left[std::size_t(rank)], 0, decks * 4);
                 taken > 0; --taken)
                record.CurrentShoe.Take(RankAt(rank));
    }
    bool ok = false;
    const std::vector<int> first = NumbersOf(dealing.values[KeyFirstShoe]);
    record.FirstShoe = first.size() == 1 && first[0] >= 1 && first[0] <= kMostShoeNumber ? first[0] : 1;
    for (const int start : NumbersOf(dealing.values[KeyShoeStarts]))
        record.ShoeStarts.push_back(start < 1 ? 0 : start - 1);
    record.Burned = RanksOf(dealing.values[KeyBurned], &ok);
    if (!ok) {
        setAside += 1;
        record.Burned.clear();
    }
    for (const char digit : dealing.values[KeyMarks])
        record.Marks.push_back(digit >= '0' && digit <= '9' ? char(digit - '0') : char(0x7F));
    const QByteArray& cards = dealing.values[KeyCards];
    if (!cards.trimmed().isEmpty()) {
        for (const QByteArrayView entry : QLatin1StringView(cards).tokenize(QLatin1Char(','))) {
            const QByteArrayView piece(entry.data(), entry.size());
            const qsizetype colon = piece.indexOf(':');
            bool handOk = false;
            const int hand = colon > 0 ? piece.first(colon).trimmed().toInt(&handOk) : 0;
            const std::vector<Rank> ranks =
                RanksOf(colon > 0 ? piece.sliced(colon + 1).trimmed() : piece, &ok);
            if (!handOk || !ok || hand < 1 || ranks.size() > DealtHand::kMostCards) {
                ++setAside;
                continue;
            }
            record.Cards.push_back(HandCards::Of(hand - 1, ranks));
        }
    }
    return setAside + KeepAgreeingDealing(record, leftKnown);
}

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
        const IniEntry entry = SplitEntryOf(line);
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
    // A line as the program writes a cell ("12=-1500") is split here at once;
    // any other goes through the general rules, which give the same parts
    // for such a line: no blanks to drop, no quotes, the first "=" after
    // the digits.
    static IniEntry SplitEntryOf(QByteArrayView line) {
        qsizetype equals = 0;
        while (equals < line.size() && line[equals] >= '0' && line[equals] <= '9') ++equals;
        if (equals > 0 && equals < line.size() && line[equals] == '=') {
            const QByteArrayView value = line.sliced(equals + 1);
            const auto plain = [](char c) { return c != ' ' && c != '\t' && c != '"' && c != '\''; };
            if (value.isEmpty() || (plain(value.front()) && plain(value.back())))
                return IniEntry{line.first(equals), value};
        }
        return SplitIniEntry(line);
    }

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
        return filler.Take(place, kind, line) && dealing.Take(place, kind, line);
    };
    walk(fillRows);
    const int disagreeing = ReadDealing(dealing, record);
    if (setAside != nullptr) *setAside = disagreeing;
    return record;
}

// The lines of the file outside the record's ten sections, as the file would
// be written with those sections removed.
QByteArray OtherSections(QByteArrayView bytes) {
    QByteArray kept(bytes.sliced(0, ByteOrderMarkLength(bytes)).toByteArray());
    auto keep = [&](const Place& place, IniLineKind, QByteArrayView line) {
        if (place.kind == Place::Outside || place.kind == Place::Other) {
            kept += line;
            kept += "\r\n";
        }
        return true;
    };
    LineWalk<decltype(keep)>::OverBytes(bytes, keep);
    return ProfileFile::FromBytes(kept).ToBytes();
}

// Bytes going out to a file a piece at a time, written in place.
class Output {
public:
    explicit Output(QIODevice& device) : device_(device), buffer_(kChunk + kSlack, Qt::Uninitialized) {}

    // Room for n more bytes at the returned place; Done says where they end.
    char* Room(qsizetype n) {
        if (used_ + n > buffer_.size()) buffer_.resize(std::max(used_ + n, 2 * buffer_.size()));
        return buffer_.data() + used_;
    }
    void Done(const char* end) { used_ = end - buffer_.constData(); }
    void Append(QByteArrayView bytes) { Done(std::copy(bytes.begin(), bytes.end(), Room(bytes.size()))); }
    // Sends what has gathered once it is a piece's worth (or at the end).
    bool Send(bool last = false) {
        if (!last && used_ < kChunk) return ok_;
        ok_ = ok_ && device_.write(buffer_.constData(), used_) == used_;
        used_ = 0;
        return ok_;
    }

private:
    static constexpr qsizetype kSlack = 64 * 1024;
    QIODevice& device_;
    QByteArray buffer_;
    qsizetype used_ = 0;
    bool ok_ = true;
};

char* WriteDecimal(std::uint32_t number, char* out) {
    char digits[10];
    int count = 0;
    do {
        digits[count++] = char('0' + number % 10);
        number /= 10;
    } while (number != 0);
    while (count > 0) *out++ = digits[--count];
    return out;
}

// An entry line with its line end, as WriteValue writes it.
void AppendEntryLine(Output& out, QByteArrayView key, const QString& value) {
    QByteArray line;
    AppendIniEntry(line, key, value);
    line.append("\r\n", 2);
    out.Append(line);
}

void AppendHeaderLine(Output& out, const QString& name) {
    QByteArray line;
    AppendIniHeader(line, name);
    line.append("\r\n", 2);
    out.Append(line);
}

// One line "row=cell" of a column section. An amount or an outcome is
// written straight from what the row keeps; any other text as an entry.
void WriteCell(Output& out, const LedgerRows& rows, int row, int column) {
    const LedgerRows::Kept kept = rows.KeptValue(row, column);
    char* const start = out.Room(10 + 1 + kMoneyTextMost + 2);
    char* o = WriteDecimal(std::uint32_t(row + 1), start);
    if (!kept.kept || (column != ColResult && kept.separator >= 0x80)) {
        const QByteArray key(start, o - start);
        AppendEntryLine(out, key, rows.Text(row, column));
        return;
    }
    *o++ = '=';
    if (column == ColResult) {
        const QByteArray& label = OutcomeLabels()[std::size_t(OutcomeOf(char(kept.value)))];
        o = std::copy(label.cbegin(), label.cend(), o);
    } else {
        o = WriteMoneyText(kept.value, char(kept.separator), o);
    }
    *o++ = '\r';
    *o++ = '\n';
    out.Done(o);
}

QString RanksText(const std::vector<Rank>& ranks) {
    QString text;
    for (const Rank rank : ranks) text += QLatin1Char(RankKey(rank));
    return text;
}

// The value of one key of the section "Dealing".
QString DealingText(const GameRecord& record, DealingKey key) {
    QStringList pieces;
    switch (key) {
        case KeyDecks:
            return QString::number(record.CurrentShoe.Decks());
        case KeyFirstShoe:
            return QString::number(record.FirstShoe);
        case KeyShoeStarts:
            for (const int start : record.ShoeStarts) pieces << QString::number(start + 1);
            break;
        case KeyLeft:
            for (const int left : record.CurrentShoe.LeftByRank()) pieces << QString::number(left);
            break;
        case KeyBurned:
            return RanksText(record.Burned);
        case KeyMarks: {
            QString digits;
            digits.reserve(qsizetype(record.Marks.size()));
            for (const char marks : record.Marks) digits += QLatin1Char(char('0' + marks));
            return digits;
        }
        case KeyCards:
            for (const HandCards& cards : record.Cards)
                pieces << QString::number(cards.hand + 1) + QLatin1Char(':') + RanksText(cards.Cards());
            break;
    }
    return pieces.join(QLatin1Char(','));
}

// The whole file: what the old file holds besides the record, then
// "General" and the nine column sections, one after the other.
bool WriteRecordFile(QIODevice& device, const GameRecord& record, QByteArrayView otherSections,
                     QChar decimalSeparator) {
    Output out(device);
    out.Append(otherSections);
    AppendHeaderLine(out, GeneralSection());
    const QString general[] = {MoneyToText(record.OpenProfit, decimalSeparator),
                               MoneyToText(record.OpenTax, decimalSeparator), Big5ToString(record.MainRoad),
                               Big5ToString(record.WinLose)};
    for (std::size_t k = 0; k < kGeneralKeys.size(); ++k) {
        AppendEntryLine(out, QByteArrayView(kGeneralKeys[k]), general[k]);
        if (!out.Send()) return false;
    }
    const int hands = record.HandCount();
    const LedgerRows& rows = record.Rows;
    for (int c = 0; c < kLedgerColumnCount; ++c) {
        if (hands == 0) break;  // a section is made by its first entry
        AppendHeaderLine(out, LedgerHeaderTexts()[std::size_t(c)]);
        for (int r = 0; r < hands; ++r) {
            if (r < rows.Count()) {
                WriteCell(out, rows, r, c);
            } else {
                char key[10];
                AppendEntryLine(out, QByteArrayView(key, WriteDecimal(std::uint32_t(r + 1), key) - key),
                                QString());
            }
            if (!out.Send()) return false;
        }
    }
    if (record.HasDealing()) {
        AppendHeaderLine(out, DealingSection());
        for (std::size_t k = 0; k < kDealingKeys.size(); ++k) {
            AppendEntryLine(out, QByteArrayView(kDealingKeys[k]), DealingText(record, DealingKey(k)));
            if (!out.Send()) return false;
        }
    }
    return out.Send(true);
}

}  // namespace

GameRecord RecordFromBytes(const QByteArray& bytes, QChar decimalSeparator, int* setAside) {
    if (setAside != nullptr) *setAside = 0;
    std::optional<GameRecord> record = ReadRecordBy(
        [&](auto& onLine) { LineWalk<std::remove_reference_t<decltype(onLine)>>::OverBytes(bytes, onLine); },
        decimalSeparator, setAside);
    return record ? std::move(*record) : GameRecord{};
}

bool WriteRecordTo(QIODevice& device, const GameRecord& record, QChar decimalSeparator) {
    return WriteRecordFile(device, record, QByteArrayView(), decimalSeparator);
}

QByteArray RecordFileBytes(const GameRecord& record, const QByteArray& oldFile, QChar decimalSeparator) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteRecordFile(buffer, record, OtherSections(oldFile), decimalSeparator);
    return bytes;
}

void SaveRecordFile(const QString& path, const GameRecord& record, QChar decimalSeparator) {
    const auto unwritable = [&] {
        return TextError(QCoreApplication::translate("drevanto::Files", "Unable to write to %1").arg(path));
    };
    QByteArray other;
    const WholeFile old = ReadWholeFile(path);
    // what an unreadable file holds besides the record could not be kept
    if (old.status == WholeFile::Status::Unreadable) throw unwritable();
    if (old.status == WholeFile::Status::Read) other = OtherSections(old.bytes);
    if (!ReplaceFileWith(path, [&](QIODevice& device) {
            return WriteRecordFile(device, record, other, decimalSeparator);
        }))
        throw unwritable();
}

GameRecord LoadRecordFile(const QString& path, QChar decimalSeparator, int* setAside) {
    if (setAside != nullptr) *setAside = 0;
    const auto unreadable = [&] {
        return TextError(QCoreApplication::translate("drevanto::Files", "Unable to read %1").arg(path));
    };
    const QByteArray name = QFile::encodeName(path);
    // not blocking, so that a pipe is refused below rather than waited on
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        struct stat info {};
        // a link that leads round in a circle is there, and cannot be read
        if (::stat(name.constData(), &info) == 0 || errno == ELOOP) throw unreadable();
        return GameRecord{};
    }
    const PlainFile file(path, descriptor);
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMostFileBytes)
        throw unreadable();
    QByteArray buffer;
    buffer.reserve(kChunk + kChunk / 8);  // a piece and the start of a line it cut
    std::optional<GameRecord> record = ReadRecordBy(
        [&](auto& onLine) {
            LineWalk<std::remove_reference_t<decltype(onLine)>>::OverFile(file, buffer, onLine);
        },
        decimalSeparator, setAside);
    if (!record)
        throw TextError(QCoreApplication::translate("drevanto::Files", "「%1」不是牌局紀錄檔。").arg(path));
    return std::move(*record);
}

}  // namespace drevanto
