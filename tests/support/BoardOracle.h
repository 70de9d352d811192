#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "AskRoad.h"

namespace drevanto {

// The derived roads read off the board as a dealer reads them, written
// plainly and apart from the program's own rule: the results laid out as
// columns on a grid (ties left out, any character a result of its own kind),
// then every road read one result at a time.
class BoardOracle {
public:
    explicit BoardOracle(std::string_view mainRoad);

    // Road k: 1 big eye, 2 small, 3 cockroach.
    std::string Road(int k) const;

    int Results() const { return static_cast<int>(places_.size()); }
    int Columns() const { return static_cast<int>(columns_.size()); }
    int Length(int column) const { return static_cast<int>(columns_[std::size_t(column)].size()); }

private:
    struct Place {
        int column;
        int row;
    };
    std::vector<std::string> columns_;
    std::vector<Place> places_;
};

// What each road of the board gains when `next` follows the main road.
AskRoad AskFromBoard(std::string_view mainRoad, char next);

}  // namespace drevanto
