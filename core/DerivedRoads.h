#pragma once

#include <string>
#include <string_view>

#include "Outcome.h"

namespace drevanto {

// The three derived roads (big eye, small, cockroach): a red entry is written
// as Banker's code (kBankerCode) and a blue one as Player's (kPlayerCode).
// Ties in the main road are skipped; any other character is a result of its
// own kind.
struct DerivedRoads {
    std::string bigEye;
    std::string small;
    std::string cockroach;
};

// The entry a result gives a derived road, one rule for the whole road and
// for the entry one more hand would add: red (kBankerCode) when "the result repeats
// the newest column" differs from "the newest column (its results before
// this one) is as long as the column compared with"; blue (kPlayerCode) otherwise.
// Written without a branch: in a real record a repeat and a change are close
// to a coin toss, which no predictor can learn.
constexpr char DerivedRoadEntry(bool same, int length, int compared) {
    return static_cast<char>(kPlayerCode - (kPlayerCode - kBankerCode) * static_cast<int>(same != (length == compared)));
}

// Rebuilds the three roads from the main road in one pass (the fast path in
// DerivedRoadsFast.cpp). The strings are
// emptied first; their capacity is reused.
void CalculateDerivedRoads(std::string_view mainRoad, DerivedRoads& roads);
DerivedRoads CalculateDerivedRoads(std::string_view mainRoad);

}  // namespace drevanto
