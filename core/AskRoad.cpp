#include "AskRoad.h"

#include <cstddef>

#include "DerivedRoads.h"

namespace drevanto {

AskRoad AskNext(std::string_view mainRoad, char next) {
    if (next == kTieCode) return AskRoad{};
    // The lengths of the newest five columns, newest first, ties left out:
    // no derived road looks further back than four columns.
    int runs[5] = {};
    int columns = 0;
    char newest = 0;
    char current = 0;
    for (std::size_t i = mainRoad.size(); i-- > 0;) {
        const char c = mainRoad[i];
        if (c == kTieCode) continue;
        if (columns == 0 || c != current) {
            if (columns == 5) break;
            current = c;
            if (columns++ == 0) newest = c;
        }
        ++runs[columns - 1];
    }
    if (columns == 0) return AskRoad{};
    const bool same = next == newest;
    // Road k starts with the second result of column k + 2.
    const int column = same ? columns : columns + 1;
    const auto gains = [&](int k) { return column > k + 2 || (column == k + 2 && same); };
    AskRoad ask;
    if (gains(0)) ask.bigEye = DerivedRoadEntry(same, runs[0], runs[1]);
    if (gains(1)) ask.small = DerivedRoadEntry(same, runs[0], runs[2]);
    if (gains(2)) ask.cockroach = DerivedRoadEntry(same, runs[0], runs[3]);
    return ask;
}

}  // namespace drevanto
