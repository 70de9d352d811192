#include "BeadPlate.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "RoadDrawing.h"
#include "Rounding.h"

namespace drevanto {

Color BeadColor(char result, std::size_t hand, std::string_view winLose, const RoadPalette& palette) {
    if (OutcomeOf(result) == Outcome::Tie) return kTieBeadColor;
    return MainRoadColor(result, hand, winLose, palette);
}

Color ReadableOn(Color fill) {
    // perceived brightness, in thousandths
    const int brightness = 299 * RedOf(fill) + 587 * GreenOf(fill) + 114 * BlueOf(fill);
    return brightness < 150 * 1000 ? kWhite : kBlack;
}

std::vector<Bead> BeadsInColumns(std::string_view road, std::string_view winLose, const RoadPalette& palette,
                                 int firstColumn, int lastColumn) {
    std::vector<Bead> beads;
    firstColumn = std::max(firstColumn, 0);
    lastColumn = std::min(lastColumn, BeadPlateColumns(road.size()) - 1);
    if (firstColumn > lastColumn) return beads;
    const std::size_t from = std::size_t(firstColumn) * kBeadPlateRows;
    const std::size_t to = std::min(road.size(), std::size_t(lastColumn + 1) * kBeadPlateRows);
    beads.reserve(to - from);
    for (std::size_t hand = from; hand < to; ++hand)
        beads.push_back(Bead{PlaceOfHand(hand), road[hand], BeadColor(road[hand], hand, winLose, palette)});
    return beads;
}

void BeadTally::Recount(std::string_view road) {
    *this = BeadTally();
    Follow(road);
}

void BeadTally::Follow(std::string_view road) {
    if (road.size() < now_.hands) {
        // back to the runs kept last at or before the road's new end,
        // then on from there
        const std::size_t k = road.size() / kKeptEvery;
        now_ = k == 0 ? Counts() : kept_[k - 1];
        kept_.resize(k);
    }
    for (std::size_t i = now_.hands; i < road.size(); ++i) Add(road[i]);
}

void BeadTally::Add(char result) {
    ++now_.hands;
    const Outcome outcome = OutcomeOf(result);
    if (outcome != Outcome::Tie) {
        const bool banker = outcome == Outcome::Banker;
        const char side = CodeOf(outcome);
        if (side == now_.runSide) {
            ++now_.runLength;
        } else {
            now_.runSide = side;
            now_.runLength = 1;
        }
        int& longest = banker ? now_.longestBanker : now_.longestPlayer;
        longest = std::max(longest, now_.runLength);
    }
    if (now_.hands % kKeptEvery == 0) kept_.push_back(now_);
}

QString ShareText(int count, int hands) {
    const int tenths = hands > 0 ? RoundHalfEven(1000LL * count, hands) : 0;
    return QStringLiteral("%1.%2%").arg(tenths / 10).arg(tenths % 10);
}

QString BeadTallyText(const OutcomeCounts& counts, const BeadTally& runs) {
    const int hands = counts.Hands();
    const auto share = [&](Outcome outcome) {
        const int count = counts.Of(outcome);
        return OutcomeName(outcome) +
               QCoreApplication::translate("drevanto::BeadPlate", " %1 局 ").arg(count) +
               ShareText(count, hands);
    };
    QStringList pieces = {
        QCoreApplication::translate("drevanto::BeadPlate", "共 %1 局").arg(hands),
        share(Outcome::Banker),
        share(Outcome::Player),
        share(Outcome::Tie),
        QCoreApplication::translate("drevanto::BeadPlate", "最長連莊 %1").arg(runs.LongestBanker()),
        QCoreApplication::translate("drevanto::BeadPlate", "最長連閒 %1").arg(runs.LongestPlayer())};
    const QString marks = MarkCountsText(counts);
    if (!marks.isEmpty()) pieces << marks;
    return pieces.join(QStringLiteral("　"));
}

}  // namespace drevanto
