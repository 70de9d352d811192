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
    if (!Shoe::IsDeckCount(decks)) return false;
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

// The hand of the record the shoe now dealt from began with (0 for the first).
int CurrentStart(const GameRecord& record) { return record.ShoeStarts.empty() ? 0 : record.ShoeStarts.back(); }

// The decks of every shoe and the places of every burned card, read into a
// record whose shoe starts and burned cards are read; false when they name
// what no game can have dealt: decks outside 0 (not kept) to 8 or not one per
// shoe, the last not the decks of the shoe now dealt from; a burned card of
// no shoe of the record, outside its shoe's hands, out of order, or burned
// cards of the shoe now dealt from other than "Burned" names.
bool ReadShoeHistory(const DealingValues& dealing, GameRecord& record) {
    const std::size_t shoes = record.ShoeStarts.size() + 1;
    record.PastShoes.assign(shoes - 1, PastShoe{});
    record.BurnedBefore.assign(record.Burned.size(), CurrentStart(record));
    const std::vector<int> decks = NumbersOf(dealing.values[KeyShoeDecks]);
    if (!decks.empty()) {
        if (decks.size() != shoes || decks.back() != record.CurrentShoe.Decks()) return false;
        for (std::size_t i = 0; i + 1 < shoes; ++i) {
            if (decks[i] < 0 || decks[i] > Shoe::kMostDecks) return false;
            record.PastShoes[i].decks = decks[i];
        }
    }
    const QByteArrayView places = QByteArrayView(dealing.values[KeyBurnedAt]).trimmed();
    if (places.isEmpty()) return true;
    std::vector<Rank> current;
    std::vector<int> currentBefore;
    int lastShoe = 0;
    int lastBefore = 0;
    for (const QByteArrayView entry : QLatin1StringView(places).tokenize(QLatin1Char(','))) {
        const QByteArrayView piece = QByteArrayView(entry.data(), entry.size()).trimmed();
        const qsizetype first = piece.indexOf(':');
        const qsizetype second = first < 0 ? -1 : piece.indexOf(':', first + 1);
        if (second < 0) return false;
        bool shoeOk = false;
        bool beforeOk = false;
        bool ranksOk = false;
        const int shoe = piece.first(first).trimmed().toInt(&shoeOk) - record.FirstShoe;
        const int before = piece.sliced(first + 1, second - first - 1).trimmed().toInt(&beforeOk);
        const std::vector<Rank> ranks = RanksOf(piece.sliced(second + 1).trimmed(), &ranksOk);
        if (!shoeOk || !beforeOk || !ranksOk || ranks.empty() || shoe < 0 || shoe >= int(shoes)) return false;
        const int begins = shoe == 0 ? 0 : record.ShoeStarts[std::size_t(shoe) - 1];
        const int ends = std::size_t(shoe) + 1 < shoes ? record.ShoeStarts[std::size_t(shoe)] : record.HandCount();
        if (before < begins || before > ends || shoe < lastShoe || (shoe == lastShoe && before < lastBefore))
            return false;
        lastShoe = shoe;
        lastBefore = before;
        for (const Rank rank : ranks) {
            if (std::size_t(shoe) + 1 < shoes) {
                record.PastShoes[std::size_t(shoe)].burned.push_back({rank, before});
            } else {
                current.push_back(rank);
                currentBefore.push_back(before);
            }
        }
    }
    if (current != record.Burned) return false;
    record.BurnedBefore = std::move(currentBefore);
    return true;
}

// Shoe values no game can have dealt are said, not mended: the shoe
// section's dealing is set aside whole (the values, the burned cards, the
// hands' cards), the marks kept, and the shoe is a full one.
int SetShoeAside(const DealingValues& dealing, GameRecord& record) {
    const GameRecord empty;
    record.FirstShoe = empty.FirstShoe;
    record.ShoeStarts.clear();
    record.PastShoes.clear();
    record.CurrentShoe = empty.CurrentShoe;
    record.Burned.clear();
    record.BurnedBefore.clear();
    record.Cards.clear();
    const int setAside = 1 + ItemsOf(dealing, KeyBurned) + ItemsOf(dealing, KeyCards);
    return setAside + KeepAgreeingDealing(record, false);
}

}  // namespace

int ReadDealing(const DealingValues& dealing, GameRecord& record) {
    if (std::none_of(dealing.found.begin(), dealing.found.end(), [](bool f) { return f; })) return 0;
    for (const char digit : dealing.values[KeyMarks])
        record.Marks.push_back(digit >= '0' && digit <= '9' ? char(digit - '0') : char(0x7F));
    if (!ShoeValuesPossible(dealing, record.HandCount())) return SetShoeAside(dealing, record);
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
    if (!ReadShoeHistory(dealing, record)) return SetShoeAside(dealing, record);
    return setAside + KeepAgreeingDealing(record, leftKnown);
}

bool DealingWritten(const GameRecord& record, DealingKey key) {
    switch (key) {
        case KeyShoeDecks:
            return std::any_of(record.PastShoes.begin(), record.PastShoes.end(),
                               [](const PastShoe& shoe) { return shoe.decks != 0; });
        case KeyBurnedAt:
            return std::any_of(record.PastShoes.begin(), record.PastShoes.end(),
                               [](const PastShoe& shoe) { return !shoe.burned.empty(); }) ||
                   std::any_of(record.BurnedBefore.begin(), record.BurnedBefore.end(),
                               [start = CurrentStart(record)](int before) { return before != start; });
        default:
            return true;
    }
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
        case KeyShoeDecks:
            for (const PastShoe& shoe : record.PastShoes) pieces << QString::number(shoe.decks);
            pieces << QString::number(record.CurrentShoe.Decks());
            break;
        case KeyBurnedAt: {
            // shoe:hands before:cards, the cards burned together at one place
            // as one piece
            const auto add = [&pieces](int shoe, const std::vector<BurnedCard>& burned) {
                for (std::size_t i = 0; i < burned.size();) {
                    std::size_t end = i;
                    QString cards;
                    while (end < burned.size() && burned[end].before == burned[i].before)
                        cards += QLatin1Char(RankKey(burned[end++].card));
                    pieces << QString::number(shoe) + QLatin1Char(':') + QString::number(burned[i].before) +
                                  QLatin1Char(':') + cards;
                    i = end;
                }
            };
            for (std::size_t i = 0; i < record.PastShoes.size(); ++i)
                add(record.FirstShoe + int(i), record.PastShoes[i].burned);
            add(record.ShoeNumber(), record.CurrentBurned());
            break;
        }
    }
    return pieces.join(QLatin1Char(','));
}

}  // namespace drevanto::record_file
