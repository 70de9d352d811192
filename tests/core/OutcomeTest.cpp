#include <gtest/gtest.h>

#include "Outcome.h"

namespace drevanto {
namespace {

// Every character of an outcome sequence is one of the three outcomes: a
// foreign one, from a record edited by hand, is a Player hand.
TEST(OutcomeTest, EachCharacterIsCountedAndLabelledAsOneOutcome) {
    const struct {
        const char* name;
        char code;
        Outcome outcome;
        const char* label;
        bool recorded;
    } cases[] = {
        {"Banker", 'B', Outcome::Banker, "莊", true},
        {"Player", 'P', Outcome::Player, "閒", true},
        {"Tie", 'T', Outcome::Tie, "和", true},
        {"a foreign letter is a Player hand", 'X', Outcome::Player, "閒", false},
        {"a lower-case b is not Banker", 'b', Outcome::Player, "閒", false},
        {"a control character", '\0', Outcome::Player, "閒", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OutcomeOf(c.code), c.outcome);
        EXPECT_EQ(OutcomeLabel(c.code), QString::fromUtf8(c.label));
        EXPECT_EQ(IsOutcomeCode(c.code), c.recorded);
        OutcomeCounts counts;
        counts.Add(c.code);
        EXPECT_EQ(counts.Of(c.outcome), 1);
        EXPECT_EQ(counts.Hands(), 1);
    }
}

TEST(OutcomeTest, CountsAddUpToEveryHand) {
    const struct {
        const char* name;
        const char* mainRoad;
        OutcomeCounts expected;
    } cases[] = {
        {"empty road", "", {0, 0, 0}},
        {"ties only", "TTT", {0, 0, 3}},
        {"the 14-hand record", "BBPTPPBPBBBTPP", {6, 6, 2}},
        {"a foreign result is a Player hand", "BXPT", {1, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OutcomeCounts counts = CountOutcomes(c.mainRoad);
        EXPECT_EQ(counts, c.expected);
        EXPECT_EQ(counts.Hands(), int(std::string_view(c.mainRoad).size()));
    }
    OutcomeCounts counts = CountOutcomes("BPT");
    counts.Add('P', -1);
    EXPECT_EQ(counts, (OutcomeCounts{1, 0, 1}));
}

}  // namespace
}  // namespace drevanto
