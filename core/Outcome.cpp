#include "Outcome.h"

namespace drevanto {

const QString& OutcomeLabel(Outcome outcome) {
    static const QString labels[] = {QStringLiteral("莊"), QStringLiteral("閒"), QStringLiteral("和")};
    return labels[static_cast<int>(outcome)];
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

OutcomeCounts CountOutcomes(std::string_view mainRoad) {
    OutcomeCounts counts;
    for (const char code : mainRoad) counts.Add(code);
    return counts;
}

}  // namespace drevanto
