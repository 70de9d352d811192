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

int ReadDealing(const DealingValues& dealing, GameRecord& record) {
    if (std::none_of(dealing.found.begin(), dealing.found.end(), [](bool f) { return f; })) return 0;
    int setAside = 0;
    bool decksOk = false;
    int decks = QByteArrayView(dealing.values[KeyDecks]).trimmed().toInt(&decksOk);
    if (!decksOk || !Shoe::IsDeckCount(decks)) decks = Shoe::kDefaultDecks;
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
