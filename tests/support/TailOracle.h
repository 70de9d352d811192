#pragma once

#include <string_view>
#include <vector>

namespace drevanto {

// Where a table's board of six rows puts each bead, worked out plainly and
// apart from the program's walk: the cells taken are kept as a grid, and each
// bead looks at it. A run begins at the top of the first column right of the
// last run's start that is free there; a bead goes down while the cell below
// is free and on the board, and once it has turned right it stays on its row.
struct OracleCell {
    int column;
    int row;
    bool operator==(const OracleCell&) const = default;
};

struct OraclePlacement {
    std::vector<OracleCell> beads;  // one per result, in order
    // for each tie that leaves a mark (the first three after a bead), the
    // cell it marks and its number
    struct Tie {
        OracleCell cell;
        int number;
        bool operator==(const Tie&) const = default;
    };
    std::vector<Tie> ties;
};

OraclePlacement PlaceOnTableBoard(std::string_view road, int rows = 6);

}  // namespace drevanto
