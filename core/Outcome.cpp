#include "Outcome.h"

#include <algorithm>

namespace drevanto {

const QString& OutcomeLabel(Outcome outcome) {
    static const QString labels[] = {QStringLiteral("莊"), QStringLiteral("閒"), QStringLiteral("和")};
    return labels[static_cast<int>(outcome)];
}

const QString& MarkLabel(HandMarks mark) {
    static const QString labels[] = {QStringLiteral("莊對"), QStringLiteral("閒對"), QStringLiteral("天牌")};
    return labels[mark == kBankerPair ? 0 : mark == kPlayerPair ? 1 : 2];
}

int OutcomeCounts::Of(Outcome outcome) const {
    return outcome == Outcome::Banker ? banker : outcome == Outcome::Tie ? tie : player;
}

void OutcomeCounts::Add(char code, int change) {
    switch (OutcomeOf(code)) {
        case Outcome::Banker:
            banker += change;
            break;
        case Outcome::Player:
            player += change;
            break;
        case Outcome::Tie:
            tie += change;
            break;
    }
}

void OutcomeCounts::AddMarks(HandMarks marks, int change) {
    if (marks & kBankerPair) bankerPairs += change;
    if (marks & kPlayerPair) playerPairs += change;
    if (marks & kNatural) naturals += change;
}

QString MarkCountsText(const OutcomeCounts& counts) {
    if (counts.bankerPairs == 0 && counts.playerPairs == 0 && counts.naturals == 0) return {};
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(MarkLabel(kBankerPair))
        .arg(counts.bankerPairs)
        .arg(MarkLabel(kPlayerPair))
        .arg(counts.playerPairs)
        .arg(MarkLabel(kNatural))
        .arg(counts.naturals);
}

OutcomeCounts CountOutcomes(std::string_view mainRoad, std::string_view marks) {
    OutcomeCounts counts;
    for (const char code : mainRoad) counts.Add(code);
    const std::size_t marked = std::min(marks.size(), mainRoad.size());
    for (std::size_t i = 0; i < marked; ++i) counts.AddMarks(static_cast<HandMarks>(marks[i]));
    return counts;
}

}  // namespace drevanto
