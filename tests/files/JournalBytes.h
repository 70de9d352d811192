#pragma once

#include <QByteArray>
#include <QChar>
#include <QtEndian>
#include <vector>

#include "Cards.h"
#include "GameRecord.h"
#include "JournalCodec.h"
#include "Outcome.h"

namespace drevanto::testing_support {

// Payloads of journal entries spelled out byte by byte, as the journal's
// form says them, to write entries no window writes.

// A hand: the outcome, the three stakes (8 bytes each, little-endian) and
// the decimal separator (2 bytes).
inline QByteArray HandPayload(char result, const Stakes& stakes, QChar decimalSeparator) {
    QByteArray payload(1, result);
    for (const Money stake : {stakes.banker, stakes.player, stakes.tie}) {
        char bytes[8];
        qToLittleEndian(std::int64_t(stake), bytes);
        payload.append(bytes, 8);
    }
    char unit[2];
    qToLittleEndian(std::uint16_t(decimalSeparator.unicode()), unit);
    payload.append(unit, 2);
    return payload;
}

// A dealt hand: the hand's, its marks, the number of its cards and their
// ranks.
inline QByteArray DealtHandPayload(char result, const Stakes& stakes, QChar decimalSeparator, HandMarks marks,
                                   const std::vector<Rank>& cards) {
    QByteArray payload = HandPayload(result, stakes, decimalSeparator);
    payload.append(char(marks));
    payload.append(char(cards.size()));
    for (const Rank card : cards) payload.append(char(RankIndex(card)));
    return payload;
}

// A shoe entry's one byte: decks, or a rank's place in the order of ranks.
inline QByteArray ShoePayload(int value) { return QByteArray(1, char(value)); }

// The heads of a journal's whole entries: where each begins, its length and
// its checksum.
struct EntryHead {
    qsizetype at = 0;
    std::uint32_t length = 0;
    std::uint32_t checksum = 0;
};
inline std::vector<EntryHead> EntryHeads(const QByteArray& bytes) {
    std::vector<EntryHead> heads;
    for (qsizetype pos = kJournalMagicLength; pos + 9 <= bytes.size();) {
        const auto length = qFromLittleEndian<std::uint32_t>(bytes.constData() + pos);
        if (qint64(length) > bytes.size() - pos - 8) break;
        heads.push_back({pos, length, qFromLittleEndian<std::uint32_t>(bytes.constData() + pos + 4)});
        pos += 8 + qsizetype(length);
    }
    return heads;
}

// The checksum the next entry of a journal goes on from: its last entry's.
inline std::uint32_t LastChecksum(const QByteArray& bytes) { return EntryHeads(bytes).back().checksum; }

// A journal of chained entries written in the form of one written before
// entries were chained: its snapshot of the kind 'S', each checksum of its
// entry alone. The entries are the same.
inline QByteArray Unchained(QByteArray bytes) {
    const std::vector<EntryHead> heads = EntryHeads(bytes);
    if (!heads.empty()) bytes[heads[0].at + 8] = 'S';
    for (const EntryHead& head : heads)
        qToLittleEndian(Crc32Add(0, QByteArrayView(bytes).sliced(head.at + 8, head.length)),
                        bytes.data() + head.at + 4);
    return bytes;
}

}  // namespace drevanto::testing_support
