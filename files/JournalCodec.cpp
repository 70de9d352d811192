#include "JournalCodec.h"

#include <QBuffer>
#include <QtEndian>
#include <array>

#include "DealtHand.h"
#include "RecordFile.h"
#include "Shoe.h"
#include "WholeFile.h"

namespace drevanto {

namespace {

constexpr qsizetype kEntryHead = 8;  // length, checksum
// The longest entry of each kind: a hand's, a step back's and a shoe
// change's are fixed, a dealt hand holds at most the cards of a whole hand,
// a snapshot holds at most the largest record file there is.
constexpr std::uint32_t kHandLength = 1 + 1 + 3 * 8 + 2;
constexpr std::uint32_t kDealtLength = kHandLength + 1 + 1;  // without its cards
constexpr std::uint32_t kMostDealtLength = kDealtLength + DealtHand::kMostCards;
constexpr std::uint32_t kShoeLength = 1 + 1;
constexpr std::uint32_t kSnapshotHead = 1 + 4 + 2;
constexpr qint64 kMostSnapshot = kSnapshotHead + kMostFileBytes;
// A longer entry has its checksum checked in pieces of this size before it
// is read whole.
constexpr qint64 kPiece = 1 << 20;

std::uint32_t Crc32(QByteArrayView bytes) { return Crc32Add(0, bytes); }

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

bool LengthFitsKind(char kind, std::uint32_t length) {
    switch (kind) {
        case 'S':
            return length >= kSnapshotHead && length <= kMostSnapshot;
        case 'H':
            return length == kHandLength;
        case 'D':
            return length >= kDealtLength && length <= kMostDealtLength;
        case 'N':
        case 'C':
        case 'K':
            return length == kShoeLength;
        case 'B':
        case 'T':
        case 'R':
            return length == 1;
        default:
            return false;
    }
}

// Whether the length bytes from the file's position have the checksum,
// read a piece at a time; the position is left after them.
bool ChecksumHolds(QIODevice& file, qint64 length, std::uint32_t checksum) {
    std::uint32_t crc = 0;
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
    QByteArrayView Rest() const { return bytes_.sliced(pos_); }
    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

bool ReadHand(Payload& in, char& result, Stakes& stakes, QChar& separator) {
    std::uint8_t code = 0;
    std::uint16_t unit = 0;
    if (!in.Read(code) || !in.Read(stakes.banker) || !in.Read(stakes.player) || !in.Read(stakes.tie) ||
        !in.Read(unit) || !UsableDecimalSeparator(QChar(unit)))
        return false;
    result = char(code);
    separator = QChar(unit);
    return true;
}

// A dealt hand's marks and cards, as they follow the hand.
bool ReadDealt(Payload& in, HandAsDealt& dealt) {
    std::uint8_t marks = 0;
    std::uint8_t count = 0;
    if (!in.Read(marks) || !in.Read(count) || (marks & ~kAllMarks) != 0 || count > DealtHand::kMostCards)
        return false;
    dealt.marks = marks;
    for (int i = 0; i < count; ++i) {
        std::uint8_t rank = 0;
        if (!in.Read(rank) || rank >= kRankCount) return false;
        dealt.cards.push_back(RankAt(rank));
    }
    return true;
}

// The one byte of a shoe entry, read whole.
bool ReadShoeByte(Payload& in, int& value) {
    std::uint8_t byte = 0;
    if (!in.Read(byte) || !in.AtEnd()) return false;
    value = byte;
    return true;
}

bool ApplySnapshot(Payload& in, GameSession& game) {
    std::uint32_t backCount = 0;
    std::uint16_t separator = 0;
    if (!in.Read(backCount) || !in.Read(separator) || backCount > 0x7FFFFFFF ||
        !UsableDecimalSeparator(QChar(separator)))
        return false;
    const QByteArrayView rest = in.Rest();
    GameSession::Prepared prepared = GameSession::Prepare(
        RecordFromBytes(QByteArray::fromRawData(rest.data(), rest.size()), QChar(separator)));
    prepared.backCount = int(backCount);
    game.Adopt(std::move(prepared));
    return true;
}

// A hand, with its marks and cards when it is a dealt one. The game refuses
// (throws) what it would refuse from the window: cards that are no whole
// hand of the outcome, or that the shoe no longer holds.
bool ApplyHand(Payload& in, GameSession& game, bool dealtHand) {
    char result = 0;
    Stakes stakes;
    QChar separator;
    HandAsDealt dealt;
    if (!ReadHand(in, result, stakes, separator) || (dealtHand && !ReadDealt(in, dealt)) || !in.AtEnd())
        return false;
    game.RecordHand(result, stakes, separator, dealt);
    return true;
}

// A change of the shoe: the game refuses a card it no longer holds, and
// decks outside 1 to 8 are no entry it writes.
bool ApplyShoe(char kind, Payload& in, GameSession& game) {
    int value = 0;
    if (kind == 'R') return in.AtEnd() && game.ReturnBurned();
    if (!ReadShoeByte(in, value)) return false;
    switch (kind) {
        case 'N':
        case 'K':
            if (value < Shoe::kFewestDecks || value > Shoe::kMostDecks) return false;
            if (kind == 'K') return game.ChangeDecks(value);
            game.NewShoe(value);
            return true;
        case 'C':
            if (value >= kRankCount) return false;
            game.Burn(RankAt(value));
            return true;
        default:
            return false;
    }
}

// Applies one entry to the game; false (or an exception) when it is not a
// well-formed entry the game takes.
bool Apply(char kind, QByteArrayView payload, GameSession& game, bool first) {
    Payload in(payload);
    if (first != (kind == 'S')) return false;  // a journal begins with a snapshot, and only there
    switch (kind) {
        case 'S':
            return ApplySnapshot(in, game);
        case 'H':
        case 'D':
            return ApplyHand(in, game, kind == 'D');
        case 'B':
            if (!in.AtEnd() || !game.CanStepBack()) return false;
            game.StepBack();
            return true;
        case 'T':
            // a trial hand and its end, as they leave the game: which hand it
            // was makes no difference once it is taken away
            if (!in.AtEnd()) return false;
            game.TryHand(kTieCode, Stakes{}, QChar(u'.'));
            game.FinishTrial();
            return true;
        case 'N':
        case 'C':
        case 'R':
        case 'K':
            return ApplyShoe(kind, in, game);
        default:
            return false;
    }
}

}  // namespace

std::uint32_t Crc32Add(std::uint32_t before, QByteArrayView bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = before ^ 0xFFFFFFFFu;
    for (const char b : bytes) crc = table[(crc ^ std::uint8_t(b)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray JournalEntry(char kind, QByteArrayView payload) {
    QByteArray body;
    body.reserve(1 + payload.size());
    body.append(kind);
    body.append(payload);
    QByteArray entry;
    entry.reserve(kEntryHead + body.size());
    PutU32(entry, std::uint32_t(body.size()));
    PutU32(entry, Crc32(body));
    entry.append(body);
    return entry;
}

QByteArray HandPayload(char result, const Stakes& stakes, QChar decimalSeparator) {
    QByteArray payload;
    payload.append(result);
    PutI64(payload, stakes.banker);
    PutI64(payload, stakes.player);
    PutI64(payload, stakes.tie);
    PutU16(payload, decimalSeparator.unicode());
    return payload;
}

QByteArray DealtHandPayload(char result, const Stakes& stakes, QChar decimalSeparator, HandMarks marks,
                            const std::vector<Rank>& cards) {
    QByteArray payload = HandPayload(result, stakes, decimalSeparator);
    payload.append(char(marks));
    payload.append(char(cards.size()));
    for (const Rank card : cards) payload.append(char(RankIndex(card)));
    return payload;
}

QByteArray ShoePayload(int value) { return QByteArray(1, char(value)); }

QByteArray SnapshotStart(int backCount) {
    QByteArray body("S");
    PutU32(body, std::uint32_t(backCount));
    PutU16(body, u'.');
    return body;
}

HashDevice::HashDevice(QIODevice* onTo, std::uint32_t crcBefore)
    : onTo_(onTo), hash_(QCryptographicHash::Sha256), crc_(crcBefore) {
    open(QIODevice::WriteOnly);
}

QByteArray HashDevice::Result() const { return hash_.result(); }

qint64 HashDevice::writeData(const char* data, qint64 length) {
    const QByteArrayView bytes(data, length);
    if (onTo_ && onTo_->write(data, length) != length) return -1;
    hash_.addData(bytes);
    crc_ = Crc32Add(crc_, bytes);
    count_ += length;
    return length;
}

QByteArray RecordFingerprint(const GameRecord& record) {
    HashDevice hash;
    WriteRecordTo(hash, record, QChar(u'.'));
    return hash.Result();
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
    for (qint64 pos = kJournalMagicLength; pos < size;) {
        const QByteArray head = file.read(kEntryHead + 1);
        if (head.size() < kEntryHead + 1) {
            damaged = true;
            break;
        }
        const std::uint32_t length = qFromLittleEndian<std::uint32_t>(head.constData());
        const std::uint32_t checksum = qFromLittleEndian<std::uint32_t>(head.constData() + 4);
        const char kind = head[kEntryHead];
        if (!LengthFitsKind(kind, length) || qint64(length) > size - pos - kEntryHead ||
            (length > kPiece && !(file.seek(pos + kEntryHead) && ChecksumHolds(file, length, checksum)))) {
            damaged = true;
            break;
        }
        if (!file.seek(pos + kEntryHead)) {
            damaged = true;
            break;
        }
        const QByteArray body = file.read(length);
        bool applied = false;
        if (body.size() == qsizetype(length) && Crc32(body) == checksum) {
            try {
                applied = Apply(kind, QByteArrayView(body).sliced(1), game, !any);
            } catch (const std::exception&) {
                applied = false;  // an entry that cannot be replayed is damage too
            }
        }
        if (!applied) {
            damaged = true;
            break;
        }
        any = true;
        pos += kEntryHead + qint64(length);
    }
    if (!any) return std::nullopt;
    return RecoveredGame{game.Snapshot(), game.BackCount(), damaged};
}

}  // namespace drevanto
