/*
 * Checks the bead plate, which sets hands six to a column, and the tally of a road's outcomes. The
 * plate cases compare the beads of a column range with expected places, letters and colours; the
 * tally cases compare counts, percentage texts and longest runs. BeadTally can be filled by
 * Recount or kept up with Follow, and the random test at the end holds Follow to the result of a
 * fresh Recount after each change.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "BeadPlate.h"

namespace drevanto {
namespace {

// Must stay above kPlateCases, whose initialiser copies colours out of it; objects in one file are
// initialised from top to bottom.
const RoadPalette kPalette{};
constexpr Color kGreen = kTieBeadColor;

struct PlateCase {
    const char* name;
    std::string road;
    // One mark per hand, by the hand's index: W and L pick the winning and losing shades, another
    // mark or none the plain one. Ties stay green even when marked L.
    std::string winLose;
    // Both ends are included: 1 to 1 asks for hands 6 to 11. The range may begin below zero or run
    // past the last hand; no beads come from there.
    int firstColumn;
    int lastColumn;
    std::vector<Bead> beads;
};

// Beads by column and row; each takes the main road's colour for its hand,
// a tie the fixed green.
const PlateCase kPlateCases[] = {
    {"Empty", "", "", 0, 10, {}},
    {"TiesTakeTheirOwnPlace",
     "BTPT",
     "WNLN",
     0,
     0,
     {{{0, 0}, 'B', kPalette.BankerWin},
      {{0, 1}, 'T', kGreen},
      {{0, 2}, 'P', kPalette.PlayerLose},
      {{0, 3}, 'T', kGreen}}},
    {"SixRowsThenTheNextColumn",
     "BBBBBBPB",
     "WWWWWWWW",
     0,
     5,
     {{{0, 0}, 'B', kPalette.BankerWin},
      {{0, 1}, 'B', kPalette.BankerWin},
      {{0, 2}, 'B', kPalette.BankerWin},
      {{0, 3}, 'B', kPalette.BankerWin},
      {{0, 4}, 'B', kPalette.BankerWin},
      {{0, 5}, 'B', kPalette.BankerWin},
      {{1, 0}, 'P', kPalette.PlayerWin},
      {{1, 1}, 'B', kPalette.BankerWin}}},
    {"OnlyTheColumnsAskedFor",
     "BBBBBBPPPPPPTBP",
     "NNNNNNNNNNNNNLW",
     1,
     1,
     {{{1, 0}, 'P', kPalette.Player},
      {{1, 1}, 'P', kPalette.Player},
      {{1, 2}, 'P', kPalette.Player},
      {{1, 3}, 'P', kPalette.Player},
      {{1, 4}, 'P', kPalette.Player},
      {{1, 5}, 'P', kPalette.Player}}},
    {"ColumnsPastTheEndHoldNothing", "BBBBBBPPPPPPTBP", "", 3, 9, {}},
    {"ColumnsBeforeTheStartAreLeftOut",
     "BP",
     "",
     -4,
     0,
     {{{0, 0}, 'B', kPalette.Banker}, {{0, 1}, 'P', kPalette.Player}}},
    {"ShortMarksGiveThePlainColour",
     "BPT",
     "L",
     0,
     0,
     {{{0, 0}, 'B', kPalette.BankerLose}, {{0, 1}, 'P', kPalette.Player}, {{0, 2}, 'T', kGreen}}},
};

class BeadPlacesTest : public ::testing::TestWithParam<PlateCase> {};

TEST_P(BeadPlacesTest, BeadsOfTheColumns) {
    const PlateCase& c = GetParam();
    EXPECT_EQ(BeadsInColumns(c.road, c.winLose, kPalette, c.firstColumn, c.lastColumn), c.beads);
}

INSTANTIATE_TEST_SUITE_P(Plate, BeadPlacesTest, ::testing::ValuesIn(kPlateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Integer division by six gives the column and the remainder the row: 4999999 = 833333 x 6 + 1.
// The column count rounds up, so a seventh hand opens a second column.
TEST(BeadPlateTest, HandIGoesToColumnIOverSixRowIModuloSix) {
    EXPECT_EQ(PlaceOfHand(0), (BeadPlace{0, 0}));
    EXPECT_EQ(PlaceOfHand(5), (BeadPlace{0, 5}));
    EXPECT_EQ(PlaceOfHand(6), (BeadPlace{1, 0}));
    EXPECT_EQ(PlaceOfHand(4999999), (BeadPlace{833333, 1}));
    EXPECT_EQ(BeadPlateColumns(0), 0);
    EXPECT_EQ(BeadPlateColumns(6), 1);
    EXPECT_EQ(BeadPlateColumns(7), 2);
}

// Red is the low byte of a Color, so 0x00FFFF is full red and green, a light fill that needs black
// text.
TEST(BeadPlateTest, LabelsReadOnTheirBeads) {
    for (const Color dark : {kPalette.Banker, kPalette.BankerWin, kPalette.BankerLose, kPalette.Player,
                             kPalette.PlayerWin, kPalette.PlayerLose, kTieBeadColor, kBlack})
        EXPECT_EQ(ReadableOn(dark), kWhite) << std::hex << dark;
    for (const Color light : {kWhite, Color(0x00FFFF) /* yellow */, Color(0xC0FFC0), kSilver})
        EXPECT_EQ(ReadableOn(light), kBlack) << std::hex << light;
}

struct TallyCase {
    const char* name;
    std::string road;
    int banker, player, tie;
    // Each share is rounded by itself to one decimal, so the three need not add up to 100: one of
    // each gives 33.3% three times. With no hands the text is 0.0%, not the result of a division
    // by zero.
    QString bankerShare, playerShare, tieShare;
    // Ties are skipped when runs are measured: in BBTBPTTP the three B's make a run of 3 and the
    // two P's a run of 2.
    int longestBanker, longestPlayer;
};

// In the 16-hand row 6.25 goes down to 6.2 while 93.75 goes up to 93.8, both to the even digit. X
// in PXBX also carries on the run that P began, which gives a longest player run of 2.
const TallyCase kTallyCases[] = {
    {"NoHands", "", 0, 0, 0, "0.0%", "0.0%", "0.0%", 0, 0},
    {"OneOfEach", "BPT", 1, 1, 1, "33.3%", "33.3%", "33.3%", 1, 1},
    {"TiesNeitherEndNorLengthenARun", "BBTBPTTP", 3, 2, 3, "37.5%", "25.0%", "37.5%", 3, 2},
    {"TheLongestRunNotTheLast", "PPPPBBP", 2, 5, 0, "28.6%", "71.4%", "0.0%", 2, 4},
    {"TiesBeforeAnyBead", "TTB", 1, 0, 2, "33.3%", "0.0%", "66.7%", 1, 0},
    // 1 of 8 is 12.5 % exactly; 1 of 16 is 6.25 %, a half that rounds to even
    {"HalvesRoundToEven", "BPPPPPPPPPPPPPPP", 1, 15, 0, "6.2%", "93.8%", "0.0%", 1, 15},
    {"EveryHandBanker", std::string(4100, 'B'), 4100, 0, 0, "100.0%", "0.0%", "0.0%", 4100, 0},
    {"AForeignHandIsAPlayerHand", "PXBX", 1, 3, 0, "25.0%", "75.0%", "0.0%", 1, 2},
};

class BeadTallyTest : public ::testing::TestWithParam<TallyCase> {};

TEST_P(BeadTallyTest, CountsSharesAndLongestRuns) {
    const TallyCase& c = GetParam();
    BeadTally tally;
    tally.Recount(c.road);
    const OutcomeCounts counts = CountOutcomes(c.road);
    EXPECT_EQ(tally.Hands(), static_cast<int>(c.road.size()));
    EXPECT_EQ(counts, (OutcomeCounts{c.banker, c.player, c.tie}));
    EXPECT_EQ(ShareText(counts.banker, counts.Hands()), c.bankerShare);
    EXPECT_EQ(ShareText(counts.player, counts.Hands()), c.playerShare);
    EXPECT_EQ(ShareText(counts.tie, counts.Hands()), c.tieShare);
    EXPECT_EQ(tally.LongestBanker(), c.longestBanker);
    EXPECT_EQ(tally.LongestPlayer(), c.longestPlayer);
}

INSTANTIATE_TEST_SUITE_P(Tally, BeadTallyTest, ::testing::ValuesIn(kTallyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BeadTallyLineTest, NamesEveryCount) {
    BeadTally tally;
    tally.Recount("BBTBPTTP");
    // The spacing is part of the expected text: wide ideographic spaces separate the groups.
    EXPECT_EQ(BeadTallyText(CountOutcomes("BBTBPTTP"), tally),
              QStringLiteral("共 8 局　莊 3 局 37.5%　閒 2 局 25.0%　和 3 局 37.5%　最長連莊 3　最長連閒 2"));
}

// Hands entered and stepped back one by one, and many taken at once, across
// the counts kept every few thousand hands: always the same as a recount.
TEST(BeadTallyFollowTest, FollowingTheRoadCountsAsARecountWould) {
    // A fixed seed and plain remainders, instead of a library distribution, give the same road
    // with any standard library, so a failing step can be repeated.
    std::mt19937 random(5);
    std::string road;
    BeadTally followed;
    // A failed ASSERT leaves only this lambda, so the steps after it still run and may report too.
    // The followed tally keeps its state between calls, while the counted one starts afresh.
    const auto check = [&](const char* step) {
        followed.Follow(road);
        BeadTally counted;
        counted.Recount(road);
        ASSERT_EQ(followed.Hands(), counted.Hands()) << step;
        ASSERT_EQ(followed.LongestBanker(), counted.LongestBanker()) << step << " at " << road.size();
        ASSERT_EQ(followed.LongestPlayer(), counted.LongestPlayer()) << step << " at " << road.size();
    };
    for (int step = 0; step < 3000; ++step) {
        const unsigned r = random() % 100;
        // About 4 steps in 100 cut off up to 4999 hands, 26 remove one, and the rest add. An empty
        // road goes to the adding branch whatever r is, so pop_back never meets an empty string.
        if (r < 4 && !road.empty()) {
            // The cut is capped at the length; the unsigned subtraction would otherwise wrap round
            // to a huge size.
            road.resize(road.size() - std::min<std::size_t>(road.size(), random() % 5000));
            check("taken away");
        } else if (r < 30 && !road.empty()) {
            road.pop_back();
            check("stepped back");
        } else {
            // long runs now and then, so that a longest run grows and shrinks
            const std::size_t added = r < 40 ? random() % 40 : 1 + random() % 200;
            const char side = random() % 2 ? 'B' : 'P';
            // Below 40 the whole batch, possibly of no hands, is one side; otherwise each hand is
            // picked afresh from B, P and T.
            for (std::size_t i = 0; i < added; ++i) road.push_back(r < 40 ? side : "BPT"[random() % 3]);
            check("added");
        }
    }
}

}  // namespace
}  // namespace drevanto
