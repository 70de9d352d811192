// The fast path of the derived roads (DerivedRoads.h): the whole roads in
// one pass without a branch per hand, a walk of the columns kept with masks.
// The plain rule it speeds up is DerivedRoadEntry over the newest columns,
// as AskNext (AskRoad.cpp) walks them for one hand more; the tests hold this
// walk to a board laid out bead by bead (DerivedRoadsTest) and to AskNext at
// every hand of every short record (AskRoadTest).
#include "DerivedRoads.h"

#include <algorithm>
#include <cstddef>

namespace drevanto {

namespace {

// Copies the results of the main road to the front of `out`, ties left out,
// and returns how many there are. Branch-free: a tie is written and then
// overwritten by the next character.
std::size_t CopyResults(std::string_view mainRoad, char* out) {
    std::size_t count = 0;
    for (char c : mainRoad) {
        out[count] = c;
        count += static_cast<std::size_t>(c != kTieCode);
    }
    return count;
}

// Index of the first result that gives road k (0 big eye, 1 small,
// 2 cockroach) an entry: the one right after the first result of column
// k + 2, counting columns from 1. That is the second result of that column,
// or the first of the next one when it holds a single result. Before it the
// column k + 1 places to the left does not exist. `count` means never.
void FindStarts(const char* results, std::size_t count, std::size_t start[3]) {
    std::fill(start, start + 3, count);
    int newColumns = 0;
    for (std::size_t i = 1; i < count && newColumns < 3; ++i)
        if (results[i] != results[i - 1]) start[newColumns++] = i + 1;
}

// The column bookkeeping over results only (ties are already gone): n counts
// the results of the current column, l1..l3 are the lengths of the last three
// completed columns, the newest first.
struct ColumnWalk {
    char previous;
    int n = 1;
    int l1 = 0, l2 = 0, l3 = 0;

    explicit ColumnWalk(char first) : previous(first) {}

    // Written with masks rather than a branch: in a real record a repeat and
    // a change are close to a coin toss, which no predictor can learn.
    void Step(bool same, char c) {
        const int newColumn = -static_cast<int>(!same);  // all ones on a new column
        l3 ^= (l3 ^ l2) & newColumn;
        l2 ^= (l2 ^ l1) & newColumn;
        l1 ^= (l1 ^ n) & newColumn;
        n = same ? n + 1 : 1;
        previous = c;
    }
};

}  // namespace

void CalculateDerivedRoads(std::string_view mainRoad, DerivedRoads& roads) {
    // Every road is sized once to the main road's length, filled through a
    // raw pointer and cut back at the end, so nothing is allocated per hand
    // and a reused DerivedRoads allocates nothing at all.
    //
    // The results are first gathered at the front of the cockroach road's own
    // buffer; that road is then written over them in place. Its entry for
    // result i lands at i - start[2], start[2] >= 2, a slot already read.
    for (std::string* road : {&roads.bigEye, &roads.small, &roads.cockroach}) {
        road->clear();
        road->resize(mainRoad.size());
    }
    char* const results = roads.cockroach.data();
    const std::size_t count = CopyResults(mainRoad, results);
    std::size_t start[3];
    FindStarts(results, count, start);

    if (count > 1) {
        char* const big = roads.bigEye.data();
        char* const small = roads.small.data();
        ColumnWalk walk(results[0]);

        // Up to the cockroach road's first entry the other two may or may not
        // have started: a few results only, so plain tests will do.
        std::size_t i = 1;
        for (; i < start[2]; ++i) {
            const char c = results[i];
            const bool same = c == walk.previous;
            if (i >= start[0]) big[i - start[0]] = DerivedRoadEntry(same, walk.n, walk.l1);
            if (i >= start[1]) small[i - start[1]] = DerivedRoadEntry(same, walk.n, walk.l2);
            walk.Step(same, c);
        }

        // From here on every result gives one entry to each road.
        char* bigOut = big + (i - start[0]);
        char* smallOut = small + (i - start[1]);
        char* cockroachOut = results;
        for (; i < count; ++i) {
            const char c = results[i];
            const bool same = c == walk.previous;
            *bigOut++ = DerivedRoadEntry(same, walk.n, walk.l1);
            *smallOut++ = DerivedRoadEntry(same, walk.n, walk.l2);
            *cockroachOut++ = DerivedRoadEntry(same, walk.n, walk.l3);
            walk.Step(same, c);
        }
    }

    // N - S_k - 1 entries, none when the road never started.
    roads.bigEye.resize(count - start[0]);
    roads.small.resize(count - start[1]);
    roads.cockroach.resize(count - start[2]);
}

DerivedRoads CalculateDerivedRoads(std::string_view mainRoad) {
    DerivedRoads roads;
    CalculateDerivedRoads(mainRoad, roads);
    return roads;
}

}  // namespace drevanto
