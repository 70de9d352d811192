#pragma once

#include <string_view>

namespace drevanto {

// What each derived road would gain if one more result were entered: a red
// entry (kBankerCode) or a blue one (kPlayerCode) as DerivedRoads.h writes
// them, 0 when that road would gain nothing (it has not
// started yet and the result would not start it).
struct AskRoad {
    char bigEye = 0;
    char small = 0;
    char cockroach = 0;

    bool operator==(const AskRoad&) const = default;
};

// The entries the three derived roads would gain if `next` (kBankerCode or kPlayerCode) were
// appended to the main road, from the newest columns alone; recording a hand
// grows the derived roads by exactly these entries. A tie as `next` gives
// nothing, since a tie never changes a derived road.
AskRoad AskNext(std::string_view mainRoad, char next);

}  // namespace drevanto
