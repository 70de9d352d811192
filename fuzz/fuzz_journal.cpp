// The recovery journal's reader on any bytes: it never crashes or hangs, and
// a game it recovers is one a journal can hold again: written as a snapshot
// and read back, it is the same game.
//
// Nearly every change to an entry breaks its checksum, and the reader rightly
// stops at the first such entry; so that the fuzzer reaches what the entries
// hold (snapshots, hands plain and dealt, step backs, trial hands, the shoe's
// changes), the checksums of the input's entries are mended first, except in
// an input of 8n + 7 bytes (chained, as the journal chains them, when the
// snapshot is of the chained kind).
#include <QByteArray>
#include <QtEndian>
#include <array>
#include <cstddef>
#include <cstdint>

#include "../tests/files/RecordBytes.h"
#include "FuzzCheck.h"
#include "RecordFile.h"
#include "RecoveryJournal.h"

using namespace drevanto;

namespace {

// CRC-32 as zip and PNG have it, going on from the CRC of the bytes before,
// worked out here on its own.
std::uint32_t Crc32(std::uint32_t before, const char* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = before ^ 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ std::uint8_t(data[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Entries follow the four-byte mark: a length, a checksum, then that many
// bytes of body. A journal whose snapshot is of the kind 'G' chains them: each
// checksum is the CRC-32 of every body up to its own.
void MendChecksums(QByteArray& bytes) {
    qsizetype pos = 4;
    const bool chained = bytes.size() > 12 && bytes[12] == 'G';
    std::uint32_t chain = 0;
    while (bytes.size() - pos >= 9) {
        const std::uint32_t length = qFromLittleEndian<std::uint32_t>(bytes.constData() + pos);
        if (length == 0 || length > std::uint32_t(bytes.size() - pos - 8)) return;
        chain = Crc32(chained ? chain : 0, bytes.constData() + pos + 8, length);
        qToLittleEndian(chain, bytes.data() + pos + 4);
        pos += 8 + qsizetype(length);
    }
}

// However the entries took cards from the shoe and gave them back, the shoe
// dealt from never holds more of a rank than its decks: the cards it has
// left, the cards burned from it and those of its hands together.
bool ShoeAddsUp(const GameRecord& record) {
    RankCounts seen = record.CurrentShoe.LeftByRank();
    for (const Rank card : record.Burned) ++seen[std::size_t(RankIndex(card))];
    for (const HandCards& hand : record.Cards)
        if (record.ShoeOf(hand.hand) == record.ShoeNumber())
            for (const Rank card : hand.Cards()) ++seen[std::size_t(RankIndex(card))];
    for (const int count : seen)
        if (count > record.CurrentShoe.Decks() * Shoe::kRankPerDeck) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (size % 8 != 7) MendChecksums(bytes);
    const std::optional<RecoveredGame> game = ReadJournal(bytes);
    if (!game) return 0;
    FUZZ_CHECK(game->backCount >= 0);
    FUZZ_CHECK(game->record.Rows.Count() == game->record.HandCount());
    FUZZ_CHECK(ShoeAddsUp(game->record));
    // the game as a record file, read back, is the game
    const QByteArray file = RecordFileBytes(game->record, QByteArray(), u'.');
    FUZZ_CHECK(RecordFromBytes(file, u'.') == game->record);
    return 0;
}
