#pragma once

#include <QString>
#include <cstddef>
#include <string_view>
#include <vector>

#include "Color.h"
#include "Outcome.h"

namespace drevanto {

// The bead plate: every hand in the order it was entered, ties included, in
// a grid six rows high filled column by column from the top.
inline constexpr int kBeadPlateRows = 6;

struct BeadPlace {
    int column = 0;
    int row = 0;
    bool operator==(const BeadPlace&) const = default;
};

constexpr BeadPlace PlaceOfHand(std::size_t hand) {
    return BeadPlace{static_cast<int>(hand / kBeadPlateRows), static_cast<int>(hand % kBeadPlateRows)};
}

// The columns that hold the given number of hands.
constexpr int BeadPlateColumns(std::size_t hands) {
    return static_cast<int>((hands + kBeadPlateRows - 1) / kBeadPlateRows);
}

// A tie's bead is always this green, whatever the palette.
inline constexpr Color kTieBeadColor = 0x009600;  // RGB 0, 150, 0

// A bead's colour: a Banker or Player hand takes the colour the main road
// gives it, a tie the fixed green.
Color BeadColor(char result, std::size_t hand, std::string_view winLose, const RoadPalette& palette);

// The colour that reads on a plain RGB fill: white on a dark one, black on a
// light one.
Color ReadableOn(Color fill);

// A bead as the plate shows it.
struct Bead {
    BeadPlace place;
    char result = kBankerCode;
    Color color = 0;
    bool operator==(const Bead&) const = default;
};

// The beads of the columns first to last (either may lie outside the
// plate), in entry order: only those hands are read, however long the road.
std::vector<Bead> BeadsInColumns(std::string_view road, std::string_view winLose, const RoadPalette& palette,
                                 int firstColumn, int lastColumn);

// The longest runs of Banker and of Player below the plate, kept up to date
// as hands come and go at the end of the road: a new hand is followed on its
// own, and hands taken away are undone from the runs kept every few thousand
// hands, never by walking the whole road again. As on the main road, a tie
// neither ends a run nor lengthens it, and a foreign hand is a Player hand.
class BeadTally {
public:
    // Brings the counts up to the road, which may differ from the road
    // counted before only by hands added or taken away at its end.
    void Follow(std::string_view road);
    // The road was replaced as a whole: counts it anew.
    void Recount(std::string_view road);

    int Hands() const { return static_cast<int>(now_.hands); }
    int LongestBanker() const { return now_.longestBanker; }
    int LongestPlayer() const { return now_.longestPlayer; }

private:
    struct Counts {
        std::size_t hands = 0;
        int longestBanker = 0, longestPlayer = 0;
        char runSide = 0;  // kBankerCode or kPlayerCode of the run that goes on, 0 before any
        int runLength = 0;
    };
    static constexpr std::size_t kKeptEvery = 4096;

    void Add(char result);

    Counts now_;
    std::vector<Counts> kept_;  // kept_[k]: the counts after (k + 1) * kKeptEvery hands
};

// A count's share of all hands, rounded to tenths of a percent, halves to
// even: "45.8%". No hands: "0.0%".
QString ShareText(int count, int hands);

// The line below the plate: the hands, each outcome's count (the game's) and
// share, and the longest runs of Banker and of Player.
QString BeadTallyText(const OutcomeCounts& counts, const BeadTally& runs);

}  // namespace drevanto
