#include "RecordDealing.h"

#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

#include "DealtHand.h"

namespace drevanto::record_file {

void DealingValues::Take(QByteArrayView line) {
    const IniEntry entry = SplitIniEntry(line);
    for (std::size_t k = 0; k < kDealingKeys.size(); ++k) {
        if (!found[k] && SameAsciiKey(entry.key, kDealingKeys[k])) {
            values[k] = entry.value.toByteArray();
            found[k] = true;
        }
    }
}

namespace {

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

QString RanksText(const std::vector<Rank>& ranks) {
    QString text;
    for (const Rank rank : ranks) text += QLatin1Char(RankKey(rank));
    return text;
}

}  // namespace

namespace {

// How many items a key's value names: its comma-separated pieces, or its
// rank keys for the burned cards.
int ItemsOf(const DealingValues& dealing, DealingKey key) {
    const QByteArrayView value = QByteArrayView(dealing.values[key]).trimmed();
    if (value.isEmpty()) return 0;
    return key == KeyBurned ? int(value.size()) : int(value.count(',')) + 1;
}

// The number of a key given alone, or -1 when it is no number.
int NumberOf(const DealingValues& dealing, DealingKey key) {
    const std::vector<int> numbers = NumbersOf(dealing.values[key]);
    return numbers.size() == 1 ? numbers[0] : -1;
}

// Whether the shoe values name shoes a game can have dealt: decks 1 to 8, a
// first shoe from 1, shoe starts within the hands (one past the last: a shoe
// begun after it) and in order, the same start twice being a shoe begun and
// left before its first hand; and cards left, when given, 13 counts that
// the decks can hold. A key not written takes the value of a game without it.
bool ShoeValuesPossible(const DealingValues& dealing, int hands) {
    int decks = Shoe::kDefaultDecks;
    if (dealing.found[KeyDecks]) decks = NumberOf(dealing, KeyDecks);
    if (decks < Shoe::kFewestDecks || decks > Shoe::kMostDecks) return false;
    if (dealing.found[KeyFirstShoe]) {
        const int first = NumberOf(dealing, KeyFirstShoe);
        if (first < 1 || first > kMostShoeNumber) return false;
    }
    int previous = 1;
    for (const int start : NumbersOf(dealing.values[KeyShoeStarts])) {
        if (start < previous || start > hands + 1) return false;
        previous = start;
    }
    const std::vector<int> left = NumbersOf(dealing.values[KeyLeft]);
    if (!left.empty() && left.size() != std::size_t(kRankCount)) return false;
    return std::all_of(left.begin(), left.end(),
                       [decks](int l) { return l >= 0 && l <= decks * Shoe::kRankPerDeck; });
}

}  // namespace

int ReadDealing(const DealingValues& dealing, GameRecord& record) {
    if (std::none_of(dealing.found.begin(), dealing.found.end(), [](bool f) { return f; })) return 0;
    for (const char digit : dealing.values[KeyMarks])
        record.Marks.push_back(digit >= '0' && digit <= '9' ? char(digit - '0') : char(0x7F));
    if (!ShoeValuesPossible(dealing, record.HandCount())) {
        // Shoe values no game can have dealt are said, not mended: the shoe
        // section's dealing is set aside whole (the values, the burned cards,
        // the hands' cards), the marks kept, and the shoe is a full one.
        const int setAside = 1 + ItemsOf(dealing, KeyBurned) + ItemsOf(dealing, KeyCards);
        return setAside + KeepAgreeingDealing(record, false);
    }
    int setAside = 0;
    const int decks = dealing.found[KeyDecks] ? NumberOf(dealing, KeyDecks) : Shoe::kDefaultDecks;
    record.CurrentShoe = Shoe(decks);
    const std::vector<int> left = NumbersOf(dealing.values[KeyLeft]);
    const bool leftKnown = left.size() == std::size_t(kRankCount);
    if (leftKnown) {
        for (int rank = 0; rank < kRankCount; ++rank)
            for (int taken = decks * Shoe::kRankPerDeck - left[std::size_t(rank)]; taken > 0; --taken)
                record.CurrentShoe.Take(RankAt(rank));
    }
    bool ok = false;
    record.FirstShoe = dealing.found[KeyFirstShoe] ? NumberOf(dealing, KeyFirstShoe) : 1;
    for (const int start : NumbersOf(dealing.values[KeyShoeStarts])) record.ShoeStarts.push_back(start - 1);
    record.Burned = RanksOf(dealing.values[KeyBurned], &ok);
    if (!ok) {
        setAside += 1;
        record.Burned.clear();
    }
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

}  // namespace drevanto::record_file
