#include "AskRoad.h"

#include <string>

#include "DerivedRoads.h"

namespace drevanto {

namespace {

// A road gains at most one entry per result, so the gain is the newest entry
// of the longer road, or nothing when the length stayed.
char Gained(const std::string& before, const std::string& after) {
    return after.size() > before.size() ? after.back() : char(0);
}

}  // namespace

AskRoad AskNext(std::string_view mainRoad, char next) {
    const DerivedRoads before = CalculateDerivedRoads(mainRoad);
    std::string extended;
    extended.reserve(mainRoad.size() + 1);
    extended.append(mainRoad);
    extended.push_back(next);
    const DerivedRoads after = CalculateDerivedRoads(extended);
    return AskRoad{Gained(before.bigEye, after.bigEye), Gained(before.small, after.small),
                   Gained(before.cockroach, after.cockroach)};
}

RoadCounts CountResults(std::string_view mainRoad) {
    RoadCounts counts;
    for (char c : mainRoad) {
        counts.banker += c == 'B';
        counts.player += c == 'P';
        counts.tie += c == 'T';
    }
    counts.hands = static_cast<int>(mainRoad.size());
    return counts;
}

}  // namespace drevanto
