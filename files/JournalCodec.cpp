#include "JournalCodec.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <array>

#include "DealtHand.h"
#include "RecordFile.h"
#include "Shoe.h"
#include "WholeFile.h"

namespace drevanto {

namespace {

constexpr qsizetype kEntryHead = 8;  // length, checksum
// A longer entry has its checksum checked in pieces of this size before it
// is read whole.
constexpr qint64 kPiece = 1 << 20;

void PutU32(QByteArray& out, std::uint32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
void PutU16(QByteArray& out, std::uint16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void PutI64(QByteArray& out, std::int64_t v) {
    char b[8];
    qToLittleEndian(v, b);
    out.append(b, 8);
}

// Whether the length bytes from the file's position have the checksum, going
// on from the CRC before, read a piece at a time; the position is left after
// them.
bool ChecksumHolds(QIODevice& file, qint64 length, std::uint32_t before, std::uint32_t checksum) {
    std::uint32_t crc = before;
    QByteArray piece;
    while (length > 0) {
        piece = file.read(std::min(length, kPiece));
        if (piece.isEmpty()) return false;
        crc = Crc32Add(crc, piece);
        length -= piece.size();
    }
    return crc == checksum;
}

// Reads what the payload of each kind of entry holds, in order; false when
// the payload is not of that form.
class Payload {
public:
    explicit Payload(QByteArrayView bytes) : bytes_(bytes) {}
    bool Take(qsizetype n, const char*& at) {
        if (bytes_.size() - pos_ < n) return false;
        at = bytes_.data() + pos_;
        pos_ += n;
        return true;
    }
    template <typename T>
    bool Read(T& value) {
        const char* at = nullptr;
        if (!Take(sizeof(T), at)) return false;
        value = qFromLittleEndian<T>(at);
        return true;
    }
    QByteArrayView TakeRest() {
        const QByteArrayView rest = bytes_.sliced(pos_);
        pos_ = bytes_.size();
        return rest;
    }
    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

// ---------------------------------------------------------------- the entry kinds

template <typename Change>
bool Keeps(const GameChange& change) {
    return change.If<Change>() != nullptr;
}

bool KeepsPlainHand(const GameChange& change) {
    const auto* hand = change.If<change::HandRecorded>();
    return hand && hand->dealt.marks == 0 && hand->dealt.cards.empty();
}

bool KeepsDealtHand(const GameChange& change) {
    return Keeps<change::HandRecorded>(change) && !KeepsPlainHand(change);
}

// A clear, a settling again, a correction undone and a recovery are kept as
// the game after them. (An undo puts back the record exactly as it was, which
// correcting it again need not give, and a journal replayed from a snapshot
// made after the correction has nothing to undo.)
bool KeepsReplacedGame(const GameChange& change) {
    const auto* replaced = change.If<change::RecordReplaced>();
    return Keeps<change::Cleared>(change) || Keeps<change::Resettled>(change) ||
           Keeps<change::CorrectionUndone>(change) ||
           (replaced && replaced->by == change::RecordReplaced::By::Recovery);
}

void WriteNothing(const GameChange&, QByteArray&) {}

template <typename Change>
std::optional<GameChange> ReadNothing(Payload&) {
    return Change{};
}

void WriteHandOf(const change::HandRecorded& hand, QByteArray& out) {
    out.append(hand.result);
    PutI64(out, hand.stakes.banker);
    PutI64(out, hand.stakes.player);
    PutI64(out, hand.stakes.tie);
    PutU16(out, hand.separator.unicode());
}

void WriteHand(const GameChange& change, QByteArray& out) {
    WriteHandOf(*change.If<change::HandRecorded>(), out);
}

void WriteDealtHand(const GameChange& change, QByteArray& out) {
    const change::HandRecorded& hand = *change.If<change::HandRecorded>();
    WriteHandOf(hand, out);
    out.append(char(hand.dealt.marks));
    out.append(char(hand.dealt.cards.size()));
    for (const Rank card : hand.dealt.cards) out.append(char(RankIndex(card)));
}

std::optional<change::HandRecorded> ReadHandOf(Payload& in) {
    change::HandRecorded hand;
    std::uint8_t code = 0;
    std::uint16_t unit = 0;
    if (!in.Read(code) || !in.Read(hand.stakes.banker) || !in.Read(hand.stakes.player) ||
        !in.Read(hand.stakes.tie) || !in.Read(unit) || !UsableDecimalSeparator(QChar(unit)))
        return std::nullopt;
    hand.result = char(code);
    hand.separator = QChar(unit);
    return hand;
}

std::optional<GameChange> ReadHand(Payload& in) {
    std::optional<change::HandRecorded> hand = ReadHandOf(in);
    if (!hand) return std::nullopt;
    return *hand;
}

// A dealt hand's marks and cards follow the hand. Whether the cards are a
// whole hand of its outcome, and in the shoe, the game decides.
std::optional<GameChange> ReadDealtHand(Payload& in) {
    std::optional<change::HandRecorded> hand = ReadHandOf(in);
    std::uint8_t marks = 0;
    std::uint8_t count = 0;
    if (!hand || !in.Read(marks) || !in.Read(count) || (marks & ~kAllMarks) != 0 ||
        count > DealtHand::kMostCards)
        return std::nullopt;
    hand->dealt.marks = marks;
    for (int i = 0; i < count; ++i) {
        std::uint8_t rank = 0;
        if (!in.Read(rank) || rank >= kRankCount) return std::nullopt;
        hand->dealt.cards.push_back(RankAt(rank));
    }
    return *hand;
}

// A correction: its kind and hand, then the hand it gives as a dealt hand
// is written (a delete's is an empty one).
void WriteCorrection(const GameChange& change, QByteArray& out) {
    const change::Corrected& corrected = *change.If<change::Corrected>();
    const HandCorrection& correction = corrected.correction;
    out.append(char(correction.kind));
    PutU32(out, std::uint32_t(correction.hand));
    const CorrectedHand& with = correction.with;
    WriteDealtHand(change::HandRecorded{with.result, with.stakes, corrected.separator, with.dealt}, out);
}
std::optional<GameChange> ReadCorrection(Payload& in) {
    std::uint8_t kind = 0;
    std::uint32_t hand = 0;
    if (!in.Read(kind) || kind > std::uint8_t(HandCorrection::Kind::Delete) || !in.Read(hand) ||
        hand > 0x7FFFFFFF)
        return std::nullopt;
    const std::optional<GameChange> dealt = ReadDealtHand(in);
    if (!dealt) return std::nullopt;
    const change::HandRecorded& with = *dealt->If<change::HandRecorded>();
    return change::Corrected{
        HandCorrection{HandCorrection::Kind(kind), int(hand), CorrectedHand{with.result, with.stakes, with.dealt}},
        with.separator};
}

// A shoe entry holds one byte: decks (1 to 8), or a rank's place in the
// order of ranks.
std::optional<int> ReadByte(Payload& in, int fewest, int most) {
    std::uint8_t byte = 0;
    if (!in.Read(byte) || byte < fewest || byte > most) return std::nullopt;
    return int(byte);
}

// A new shoe's decks, or the decks of a shoe no card has left yet.
template <typename Change>
void WriteDecks(const GameChange& change, QByteArray& out) {
    out.append(char(change.If<Change>()->decks));
}
template <typename Change>
std::optional<GameChange> ReadDecks(Payload& in) {
    const std::optional<int> decks = ReadByte(in, Shoe::kFewestDecks, Shoe::kMostDecks);
    if (!decks) return std::nullopt;
    return Change{*decks};
}

void WriteBurned(const GameChange& change, QByteArray& out) {
    out.append(char(RankIndex(change.If<change::CardBurned>()->card)));
}
std::optional<GameChange> ReadBurned(Payload& in) {
    const std::optional<int> rank = ReadByte(in, 0, kRankCount - 1);
    if (!rank) return std::nullopt;
    return change::CardBurned{RankAt(*rank)};
}

// A snapshot: the step-back count, the decimal separator, the record as a
// record file holds it. The journal streams it (WriteSnapshot).
std::optional<GameChange> ReadSnapshot(Payload& in) {
    std::uint32_t backCount = 0;
    std::uint16_t separator = 0;
    if (!in.Read(backCount) || !in.Read(separator) || backCount > 0x7FFFFFFF ||
        !UsableDecimalSeparator(QChar(separator)))
        return std::nullopt;
    const QByteArrayView rest = in.TakeRest();
    auto prepared = std::make_shared<PreparedGame>(GameSession::Prepare(
        RecordFromBytes(QByteArray::fromRawData(rest.data(), rest.size()), QChar(separator))));
    prepared->backCount = int(backCount);
    return change::RecordReplaced{change::RecordReplaced::By::Recovery, std::move(prepared)};
}

// A change the game takes as it took it from the window; one that changes
// nothing (a step back on an empty record) is no entry the journal writes.
bool ApplyOnce(GameSession& game, const GameChange& change) { return bool(game.Apply(change)); }

// A trial hand as it leaves the game once ended: which hand it was makes no
// difference once it is taken away.
std::optional<GameChange> ReadTrial(Payload&) { return change::TrialTried{{kTieCode, Stakes{}, u'.', {}}}; }
bool ApplyTrial(GameSession& game, const GameChange& change) {
    game.Apply(change);
    game.FinishTrial();
    return true;
}

// Every kind of entry, in one table: adding a kind is adding a row.
struct EntryKind {
    char kind;
    std::uint32_t fewest;  // the bytes of kind and payload an entry of the kind holds
    std::uint32_t most;
    bool (*keeps)(const GameChange&);                       // the changes it keeps
    void (*write)(const GameChange&, QByteArray& payload);  // none: the journal streams it
    std::optional<GameChange> (*read)(Payload&);            // nothing when the payload is not of the form
    bool (*apply)(GameSession&, const GameChange&);         // false when the game refuses
};

// The fixed lengths: a hand's outcome, stakes and separator; a dealt hand
// holds at most the cards of a whole hand; a snapshot at most the largest
// record file there is.
constexpr std::uint32_t kHandLength = 1 + 1 + 3 * 8 + 2;
constexpr std::uint32_t kDealtLength = kHandLength + 1 + 1;  // without its cards
constexpr std::uint32_t kCorrectionLength = kDealtLength + 1 + 4;  // without its cards
constexpr std::uint32_t kSnapshotHead = 1 + 4 + 2;
constexpr std::uint32_t kMostSnapshot = kSnapshotHead + std::uint32_t(kMostFileBytes);
static_assert(kSnapshotHead + kMostFileBytes <= 0xFFFFFFFFu);

bool KeepsNothing(const GameChange&) { return false; }

constexpr EntryKind kKinds[] = {
    // 'G' a snapshot, a clear, a settling again or a recovery: the step-back
    // count (4 bytes), the decimal separator (2 bytes), then the record as a
    // record file holds it; the entries after it are chained
    {'G', kSnapshotHead, kMostSnapshot, KeepsReplacedGame, nullptr, ReadSnapshot, ApplyOnce},
    // 'S' the snapshot of a journal whose entries are not chained (written
    // before they were): read, no longer written
    {'S', kSnapshotHead, kMostSnapshot, KeepsNothing, nullptr, ReadSnapshot, ApplyOnce},
    // 'H' a hand: the outcome (1 byte), the three stakes (8 bytes each) and
    // the decimal separator (2 bytes)
    {'H', kHandLength, kHandLength, KeepsPlainHand, WriteHand, ReadHand, ApplyOnce},
    // 'D' a hand with marks or cards: what 'H' holds, then its marks (1 byte:
    // HandMarks), the number of its cards (1 byte, 0 to 6) and their ranks
    // in dealing order (1 byte each: 0 for an ace to 12 for a king)
    {'D', kDealtLength, kDealtLength + DealtHand::kMostCards, KeepsDealtHand, WriteDealtHand, ReadDealtHand,
     ApplyOnce},
    // 'B' a step back (no payload)
    {'B', 1, 1, Keeps<change::SteppedBack>, WriteNothing, ReadNothing<change::SteppedBack>, ApplyOnce},
    // 'T' a trial hand tried and ended (no payload): only what it leaves
    // behind, the step-back count started again
    {'T', 1, 1, Keeps<change::TrialTried>, WriteNothing, ReadTrial, ApplyTrial},
    // 'N' a new shoe: its decks (1 byte, 1 to 8)
    {'N', 2, 2, Keeps<change::ShoeStarted>, WriteDecks<change::ShoeStarted>, ReadDecks<change::ShoeStarted>,
     ApplyOnce},
    // 'C' a card burned (seen outside a hand): its rank (1 byte)
    {'C', 2, 2, Keeps<change::CardBurned>, WriteBurned, ReadBurned, ApplyOnce},
    // 'R' the last burned card returned to the shoe (no payload)
    {'R', 1, 1, Keeps<change::BurnedReturned>, WriteNothing, ReadNothing<change::BurnedReturned>, ApplyOnce},
    // 'K' the decks of a shoe no card has left yet changed: the decks (1 byte)
    {'K', 2, 2, Keeps<change::DecksChanged>, WriteDecks<change::DecksChanged>,
     ReadDecks<change::DecksChanged>, ApplyOnce},
    // 'E' a hand corrected anywhere in the record: the correction's kind (1
    // byte: 0 a change, 1 an insert, 2 a delete), its hand (4 bytes, from 0),
    // then the hand it gives as 'D' holds a hand (a delete's is of no account)
    {'E', kCorrectionLength, kCorrectionLength + DealtHand::kMostCards, Keeps<change::Corrected>,
     WriteCorrection, ReadCorrection, ApplyOnce},
};
constexpr char kSnapshotKind = 'G';
constexpr char kUnchainedSnapshotKind = 'S';

bool IsSnapshot(const EntryKind& row) { return row.kind == kSnapshotKind || row.kind == kUnchainedSnapshotKind; }

const EntryKind* KindNamed(char kind) {
    for (const EntryKind& row : kKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

const EntryKind* KindKeeping(const GameChange& change) {
    for (const EntryKind& row : kKinds)
        if (row.keeps(change)) return &row;
    return nullptr;
}

// Applies one entry to the game; false (or an exception) when it is not a
// well-formed entry the game takes.
bool Apply(const EntryKind& row, QByteArrayView payload, GameSession& game, bool first) {
    if (first != IsSnapshot(row))
        return false;  // a journal begins with a snapshot, and only there
    Payload in(payload);
    const std::optional<GameChange> change = row.read(in);
    return change && in.AtEnd() && row.apply(game, *change);
}

}  // namespace

// Sixteen bytes at a time (slicing by sixteen): table k holds what a byte
// does to the CRC with k bytes after it, so that the sixteen bytes are
// looked up at once; table 0 is the plain byte-wise table, and the bytes
// left over at the end go through it one by one. The same CRC as bit by bit.
std::uint32_t Crc32Add(std::uint32_t before, QByteArrayView bytes) {
    constexpr std::size_t kSlice = 16;
    using Tables = std::array<std::array<std::uint32_t, 256>, kSlice>;
    static const Tables t = [] {
        Tables tables{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            tables[0][i] = c;
        }
        for (std::size_t k = 1; k < kSlice; ++k)
            for (std::size_t i = 0; i < 256; ++i)
                tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF];
        return tables;
    }();
    // what the four bytes of a word do, the word's first byte the farthest
    // from the end of the slice (`last`: the table of its last byte)
    const auto word = [](std::uint32_t w, std::size_t last) {
        return t[last + 3][w & 0xFF] ^ t[last + 2][(w >> 8) & 0xFF] ^ t[last + 1][(w >> 16) & 0xFF] ^
               t[last][w >> 24];
    };
    std::uint32_t crc = before ^ 0xFFFFFFFFu;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    for (; end - p >= qsizetype(kSlice); p += kSlice) {
        crc = word(crc ^ qFromLittleEndian<std::uint32_t>(p), 12) ^
              word(qFromLittleEndian<std::uint32_t>(p + 4), 8) ^
              word(qFromLittleEndian<std::uint32_t>(p + 8), 4) ^
              word(qFromLittleEndian<std::uint32_t>(p + 12), 0);
    }
    for (; p != end; ++p) crc = t[0][(crc ^ std::uint8_t(*p)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray JournalEntry(char kind, QByteArrayView payload, std::uint32_t& chain) {
    QByteArray body;
    body.reserve(1 + payload.size());
    body.append(kind);
    body.append(payload);
    QByteArray entry;
    entry.reserve(kEntryHead + body.size());
    chain = Crc32Add(chain, body);
    PutU32(entry, std::uint32_t(body.size()));
    PutU32(entry, chain);
    entry.append(body);
    return entry;
}

Keeping KeepingOf(const GameChange& change) {
    const EntryKind* row = KindKeeping(change);
    if (!row) return Keeping::Not;
    return row->write ? Keeping::AsEntry : Keeping::AsSnapshot;
}

QByteArray EntryOf(const GameChange& change, std::uint32_t& chain) {
    const EntryKind* row = KindKeeping(change);
    QByteArray payload;
    row->write(change, payload);
    return JournalEntry(row->kind, payload, chain);
}

QByteArray SnapshotStart(int backCount) {
    QByteArray body(1, kSnapshotKind);
    PutU32(body, std::uint32_t(backCount));
    PutU16(body, u'.');
    return body;
}

ChecksumDevice::ChecksumDevice(QIODevice& onTo, std::uint32_t crcBefore) : onTo_(onTo), crc_(crcBefore) {
    open(QIODevice::WriteOnly);
}

qint64 ChecksumDevice::writeData(const char* data, qint64 length) {
    if (onTo_.write(data, length) != length) return -1;
    crc_ = Crc32Add(crc_, QByteArrayView(data, length));
    count_ += length;
    return length;
}

std::optional<RecoveredGame> ReadJournal(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadJournal(buffer);
}

std::optional<RecoveredGame> ReadJournal(QIODevice& file) {
    if (file.read(kJournalMagicLength) != QByteArrayView(kJournalMagic, kJournalMagicLength))
        return std::nullopt;
    const qint64 size = file.size();
    GameSession game;
    bool any = false;
    bool damaged = false;
    // the CRC an entry's checksum goes on from: the checksum of the entry
    // before in a chained journal, nothing in one written before
    bool chained = false;
    std::uint32_t chain = 0;
    for (qint64 pos = kJournalMagicLength; pos < size;) {
        const QByteArray head = file.read(kEntryHead + 1);
        if (head.size() < kEntryHead + 1) {
            damaged = true;
            break;
        }
        const std::uint32_t length = qFromLittleEndian<std::uint32_t>(head.constData());
        const std::uint32_t checksum = qFromLittleEndian<std::uint32_t>(head.constData() + 4);
        const EntryKind* row = KindNamed(head[kEntryHead]);
        if (!row || length < row->fewest || length > row->most || qint64(length) > size - pos - kEntryHead ||
            (length > kPiece &&
             !(file.seek(pos + kEntryHead) && ChecksumHolds(file, length, chained ? chain : 0, checksum)))) {
            damaged = true;
            break;
        }
        if (!file.seek(pos + kEntryHead)) {
            damaged = true;
            break;
        }
        const QByteArray body = file.read(length);
        bool applied = false;
        if (body.size() == qsizetype(length) && Crc32Add(chained ? chain : 0, body) == checksum) {
            try {
                applied = Apply(*row, QByteArrayView(body).sliced(1), game, !any);
            } catch (const std::exception&) {
                applied = false;  // an entry that cannot be replayed is damage too
            }
        }
        if (!applied) {
            damaged = true;
            break;
        }
        if (!any) chained = row->kind == kSnapshotKind;
        chain = checksum;
        any = true;
        pos += kEntryHead + qint64(length);
    }
    if (!any) return std::nullopt;
    GameRecord record = game.Snapshot();
    if (!chained) {
        // a journal written before shoes kept their history recovers to the
        // game it held then: earlier shoes' decks and burned cards not kept,
        // the cards burned from the shoe now dealt from before its first hand
        for (PastShoe& shoe : record.PastShoes) shoe = PastShoe{};
        std::fill(record.BurnedBefore.begin(), record.BurnedBefore.end(),
                  record.ShoeStarts.empty() ? 0 : record.ShoeStarts.back());
    }
    return RecoveredGame{std::move(record), game.BackCount(), damaged};
}

}  // namespace drevanto
