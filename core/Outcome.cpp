#include "Outcome.h"

#include <QCoreApplication>
#include <algorithm>

namespace drevanto {
namespace {

// The labels, marked for the window's translation; the files keep them as
// they are written here.
const char* const kOutcomeLabels[] = {QT_TRANSLATE_NOOP("drevanto::Outcome", "莊"),
                                      QT_TRANSLATE_NOOP("drevanto::Outcome", "閒"),
                                      QT_TRANSLATE_NOOP("drevanto::Outcome", "和")};
const char* const kMarkLabels[] = {QT_TRANSLATE_NOOP("drevanto::Outcome", "莊對"),
                                   QT_TRANSLATE_NOOP("drevanto::Outcome", "閒對"),
                                   QT_TRANSLATE_NOOP("drevanto::Outcome", "天牌")};

int MarkIndex(HandMarks mark) { return mark == kBankerPair ? 0 : mark == kPlayerPair ? 1 : 2; }

}  // namespace

const QString& OutcomeLabel(Outcome outcome) {
    static const QString labels[] = {QString::fromUtf8(kOutcomeLabels[0]),
                                     QString::fromUtf8(kOutcomeLabels[1]),
                                     QString::fromUtf8(kOutcomeLabels[2])};
    return labels[static_cast<int>(outcome)];
}

QString OutcomeName(Outcome outcome) {
    return QCoreApplication::translate("drevanto::Outcome", kOutcomeLabels[static_cast<int>(outcome)]);
}

const QString& MarkLabel(HandMarks mark) {
    static const QString labels[] = {QString::fromUtf8(kMarkLabels[0]), QString::fromUtf8(kMarkLabels[1]),
                                     QString::fromUtf8(kMarkLabels[2])};
    return labels[MarkIndex(mark)];
}

QString MarkName(HandMarks mark) {
    return QCoreApplication::translate("drevanto::Outcome", kMarkLabels[MarkIndex(mark)]);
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
        .arg(MarkName(kBankerPair))
        .arg(counts.bankerPairs)
        .arg(MarkName(kPlayerPair))
        .arg(counts.playerPairs)
        .arg(MarkName(kNatural))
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
