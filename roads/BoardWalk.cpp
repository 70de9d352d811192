/*
 * Turns a sequence of runs into board cells without storing the beads. BeginRun fixes a run's
 * start column and the depth it can reach, and Last derives the newest cell from those two and the
 * bead count. Tails of finished runs are what later runs collide with.
 */
#include "BoardWalk.h"

#include <algorithm>

namespace drevanto {

void BoardWalk::BeginRun() {
    if (runs_ > 0) {
        // Read before start_ and beads_ change, since Last() depends on both.
        const BoardCell last = Last();
        // the run that ends leaves its tail, if it turned, along its row
        if (last.column > start_ && last.row >= 0 && last.row < kMostRows)
            tails_[last.row] = Tail{start_ + 1, last.column, runs_ - 1};
        if (rule_ == NextRun::AfterLastBead) {
            start_ = last.column + 1;
        } else {
            start_ += 1;
            // a tail along the top row is passed over: the run begins after it
            if (Taken(0, start_)) start_ = tails_[0].to + 1;
        }
    }
    ++runs_;
    beads_ = 0;
    depth_ = INT_MAX;
    if (rows_ <= kUnlimited) return;
    depth_ = rows_ - 1;
    for (int row = 1; row < rows_; ++row) {
        if (Taken(row, start_)) {
            depth_ = row - 1;
            break;
        }
    }
}

BoardCell BoardWalk::Last() const {
    if (runs_ == 0 || beads_ == 0) return BoardCell{start_, -1};
    const int down = beads_ - 1;
    if (down <= depth_) return BoardCell{start_, down};
    // With start_ 3 and depth_ 5, the eighth bead has down = 7 and lies at column 5, row 5.
    return BoardCell{start_ + (down - depth_), depth_};
}

BoardCell BoardWalk::Noted() {
    const BoardCell cell = Last();
    furthest_ = std::max(furthest_, cell.column);
    deepest_ = std::max(deepest_, cell.row);
    return cell;
}

int BoardWalk::EarliestReaching(int column) const {
    if (runs_ == 0) return 0;
    int earliest = runs_;
    // The newest run enters tails_ only at the next BeginRun, so its reach is checked separately.
    if (Last().column >= column) earliest = runs_ - 1;
    for (const Tail& tail : tails_)
        if (tail.to >= tail.from && tail.to >= column) earliest = std::min(earliest, tail.run);
    return earliest;
}

}  // namespace drevanto
