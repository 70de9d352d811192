#include "TailOracle.h"

#include <set>
#include <utility>

namespace drevanto {

OraclePlacement PlaceOnTableBoard(std::string_view road, int rows) {
    OraclePlacement placement;
    std::set<std::pair<int, int>> taken;
    const auto free = [&](int column, int row) { return taken.count({column, row}) == 0; };
    char previous = 0;
    int runStart = -1;
    bool turned = false;
    OracleCell last{0, -1};
    int ties = 0;
    for (const char c : road) {
        if (c == 'T') {
            ++ties;
            if (ties <= 3) placement.ties.push_back({last, ties});
            continue;
        }
        ties = 0;
        if (runStart < 0 || c != previous) {
            int column = runStart + 1;
            while (!free(column, 0)) ++column;
            runStart = column;
            turned = false;
            last = OracleCell{column, 0};
        } else if (!turned && last.row + 1 < rows && free(last.column, last.row + 1)) {
            last = OracleCell{last.column, last.row + 1};
        } else {
            turned = true;
            last = OracleCell{last.column + 1, last.row};
        }
        previous = c;
        taken.insert({last.column, last.row});
        placement.beads.push_back(last);
    }
    return placement;
}

}  // namespace drevanto
