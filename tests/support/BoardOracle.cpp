#include "BoardOracle.h"

namespace drevanto {

BoardOracle::BoardOracle(std::string_view mainRoad) {
    for (const char c : mainRoad) {
        if (c == 'T') continue;
        if (columns_.empty() || columns_.back().front() != c) columns_.emplace_back();
        columns_.back().push_back(c);
        places_.push_back({Columns() - 1, static_cast<int>(columns_.back().size()) - 1});
    }
}

std::string BoardOracle::Road(int k) const {
    std::string road;
    for (const Place& p : places_) {
        if (p.row > 0) {
            // Continuing: the bead goes to row n + 1 (1-based), n = p.row.
            // Red where the column k places to the left reaches that row or
            // ended two rows above it or earlier.
            const int left = p.column - k;
            if (left < 0) continue;
            const int n = p.row;
            const int leftLength = Length(left);
            road += (leftLength >= n + 1 || leftLength <= n - 1) ? 'B' : 'P';
        } else if (p.column > 0) {
            // Starting a new column: red when the column just completed is as
            // long as the one k places to its left.
            const int completed = p.column - 1;
            const int left = completed - k;
            if (left < 0) continue;
            road += Length(completed) == Length(left) ? 'B' : 'P';
        }
    }
    return road;
}

AskRoad AskFromBoard(std::string_view mainRoad, char next) {
    const BoardOracle before(mainRoad);
    const BoardOracle after(std::string(mainRoad) + next);
    const auto grown = [&](int k) {
        const std::string b = before.Road(k);
        const std::string a = after.Road(k);
        return a.size() > b.size() ? a.back() : char(0);
    };
    return {grown(1), grown(2), grown(3)};
}

}  // namespace drevanto
