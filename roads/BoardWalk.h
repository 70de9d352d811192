#pragma once

#include <array>
#include <climits>

namespace drevanto {

// A bead's cell on a board: column from the left, row from the top, both
// counted from 0. Row -1 is the cell just above the board.
struct BoardCell {
    int column = 0;
    int row = 0;
    bool operator==(const BoardCell&) const = default;
};

// The six rows of the table's own board, the screen's roads with the
// dragon's tail on.
inline constexpr int kBoardRows = 6;

// Where the next run of a board begins.
enum class NextRun {
    // At the top of the first column right of the last run's start that is
    // free there: after a tail, the next run goes back beside the last one,
    // as the table's board draws it.
    BesideLastStart,
    // At the top of the column right of the last bead: runs never meet (the
    // printed sheet, and a board without a limit of rows).
    AfterLastBead,
};

// Lays a road's beads out on a board, run after run (a run is a column of
// the road: equal results, ties left out). A bead goes down its run's column
// while the cell below is free and on the board; otherwise the run turns
// right along its row, the dragon's tail, and stays on that row. A board
// without a limit of rows never turns, so each run is one column. The walk
// keeps a few numbers only, whatever the road's length: which run it is in,
// where that run began and how deep it can go, and the newest tail along
// each row (no older tail along a row can reach a run yet to come).
class BoardWalk {
public:
    static constexpr int kUnlimited = 0;
    // A board of more rows than this keeps no tail below it; the screen's and
    // the sheet's boards have six.
    static constexpr int kMostRows = 16;

    // A board without a limit of rows.
    BoardWalk() : BoardWalk(kUnlimited) {}
    explicit BoardWalk(int rows, NextRun rule = NextRun::AfterLastBead, int firstColumn = 0)
        : rows_(rows), rule_(rule), start_(firstColumn) {}

    // A change of result: the next run begins (its first bead comes with
    // AddBead).
    void BeginRun();
    // One bead more in the run begun last; returns its cell.
    BoardCell AddBead() {
        ++beads_;
        return Noted();
    }
    // Several beads at once, as AddBead that many times.
    BoardCell AddBeads(int count) {
        beads_ += count;
        return Noted();
    }

    // The newest bead's cell; before the run's first bead, the cell above
    // its column (above the first column before any run).
    BoardCell Last() const;
    int Runs() const { return runs_; }
    // The column the run begun last began in.
    int RunStart() const { return start_; }
    // The furthest column and the deepest row any bead reached (-1 before any).
    int FurthestColumn() const { return furthest_; }
    int DeepestRow() const { return deepest_; }
    // The earliest run (counted from 0) with a bead at or right of the
    // column, among the runs begun so far; Runs() when there is none.
    int EarliestReaching(int column) const;

private:
    struct Tail {
        int from = 0;
        int to = -1;  // an empty tail until a run turns along this row
        int run = 0;
    };
    BoardCell Noted();
    bool Taken(int row, int column) const {
        return row < kMostRows && tails_[row].from <= column && column <= tails_[row].to;
    }

    int rows_;
    NextRun rule_;
    int runs_ = 0;
    int start_;
    int depth_ = INT_MAX;  // the deepest row the run begun last can go down to
    int beads_ = 0;        // of that run
    int furthest_ = -1;
    int deepest_ = -1;
    std::array<Tail, kMostRows> tails_{};
};

}  // namespace drevanto
