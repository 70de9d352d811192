#pragma once

#include <atomic>
#include <future>
#include <vector>

#include "GameRecord.h"
#include "OddsMemo.h"
#include "ShoeOdds.h"

namespace drevanto {

// The exact odds before each hand of a record that was entered with its
// cards, for looking back at a shoe.
//
// - The cards left before a hand are its shoe's decks less the cards burned
//   before it and those of the hands of that shoe before it that carry
//   cards: what the shoe window showed before that hand. A hand recorded
//   without cards took cards nobody knows, and the count cannot take them out.
// - The shoe now dealt from began as the cards it has left now, those of its
//   hands and those burned from it.
// - A shoe dealt out before it whose decks the record did not keep (a file
//   written before every shoe kept its decks) is taken to have held as many
//   decks as the shoe now dealt from, or, when its hands show more cards of
//   a rank than that, the fewest decks that hold them; its burned cards are
//   not known, and not counted. A file written so keeps the burned cards of
//   the shoe now dealt from as burned before its first hand.
struct HandOdds {
    int hand = 0;  // 0 for the record's first hand
    int shoe = 0;
    Outcome outcome = Outcome::Banker;
    ShoeOdds odds;
};

// Works out the odds before each hand with cards of a record, the counting
// begun the moment it is made, so that it goes on while the caller does
// something else (the export asks where to write meanwhile):
// - what the memo holds is taken from it; each other distinct composition is
//   counted once, the work shared among the cores this process may run on
//   (its CPU affinity, where the system has one): pure work on
//   copies, nothing else touched;
// - Take, called once, waits for the counts and gives each hand's odds in
//   the record's order. It keeps none in the memo: a record just opened
//   would fill it with counts of shoes long gone, which the shoe window never
//   asks for, and the export would wait while they were put away;
// - dropped untaken, it stops the counting, waiting only for the counts
//   under way.
// The cores this process may run on: its CPU affinity on Linux, elsewhere
// the machine's; at least one.
int UsableCores();

class RecordOddsCount {
public:
    RecordOddsCount(const GameRecord& record, const OddsMemo& memo);
    ~RecordOddsCount();
    RecordOddsCount(const RecordOddsCount&) = delete;
    RecordOddsCount& operator=(const RecordOddsCount&) = delete;

    std::vector<HandOdds> Take();

private:
    void Start();

    std::vector<HandOdds> hands_;
    // For each hand the composition it is counted from, as an index into
    // missing_, or kFound when the memo had it.
    std::vector<std::size_t> countFrom_;
    std::vector<RankCounts> missing_;
    std::vector<ShoeOdds> counted_;
    std::atomic<bool> stop_{false};
    std::vector<std::future<void>> workers_;

    static constexpr std::size_t kFound = std::size_t(-1);
};

}  // namespace drevanto
