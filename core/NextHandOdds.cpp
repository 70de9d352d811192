#include "NextHandOdds.h"

#include <algorithm>

#include "Settlement.h"
#include "Stake.h"

namespace drevanto {

int HandsWithoutCardsInShoe(const GameRecord& record) {
    // the shoe now dealt from began with the last shoe start
    const int first =
        record.ShoeStarts.empty() ? 0 : std::clamp(record.ShoeStarts.back(), 0, record.HandCount());
    const auto withCards =
        std::lower_bound(record.Cards.begin(), record.Cards.end(), first,
                         [](const HandCards& cards, int hand) { return cards.hand < hand; });
    return record.HandCount() - first - static_cast<int>(record.Cards.end() - withCards);
}

std::optional<Stakes> StakesToWeigh(const QString& banker, const QString& player, const QString& tie) {
    Stakes stakes;
    for (const auto& [text, stake] : {std::pair<const QString&, Money&>{banker, stakes.banker},
                                      std::pair<const QString&, Money&>{player, stakes.player},
                                      std::pair<const QString&, Money&>{tie, stakes.tie}}) {
        stake = StakeFromText(text);
        if (stake < 0) return std::nullopt;
    }
    return stakes;
}

namespace {

// The fraction rounded to four decimals, halves away from nil, as text.
QString FourDecimals(Int128 numerator, Int128 denominator) {
    const bool negative = numerator < 0;
    const Int128 magnitude = negative ? -numerator : numerator;
    const Int128 scaled = (magnitude * 20000 / denominator + 1) / 2;
    const auto whole = static_cast<long long>(static_cast<std::int64_t>(scaled / 10000));
    const auto decimals = static_cast<int>(static_cast<std::int64_t>(scaled % 10000));
    const QString text = QStringLiteral("%1.%2").arg(whole).arg(decimals, 4, 10, QLatin1Char('0'));
    if (scaled == 0) return text;
    return (negative ? QStringLiteral("-") : QStringLiteral("+")) + text;
}

}  // namespace

QString PercentText(std::uint64_t count, std::uint64_t total) {
    QString text = FourDecimals(Int128::Unsigned(count) * 100, Int128::Unsigned(total));
    if (text.startsWith(u'+')) text.remove(0, 1);
    return text + QLatin1Char('%');
}

QString SignedText(const ExactFraction& value) { return FourDecimals(value.numerator, value.denominator); }

}  // namespace drevanto
