#pragma once

#include <QByteArray>
#include <QChar>
#include <QtEndian>
#include <vector>

#include "Cards.h"
#include "GameRecord.h"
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

}  // namespace drevanto::testing_support
