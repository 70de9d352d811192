/*
 * Runs CheckCards on a table of hands, each with a shoe prepared for it, and compares the reported
 * fault, outcome and marks before looking at what became of the shoe.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CardsCheck.h"

namespace drevanto {
namespace {

using Fault = CardsCheck::Fault;
constexpr Rank A = Rank::Ace, R2 = Rank::Two, R5 = Rank::Five, R6 = Rank::Six, R9 = Rank::Nine,
               K = Rank::King;

struct CheckCase {
    const char* name;
    char result;
    std::vector<Rank> cards;
    int decks;
    std::vector<Rank> takenBefore;  // cards the shoe no longer holds
    Fault fault;
    // Zero where the cards make no proper hand; with OtherOutcome it is the result the cards
    // really give.
    char outcome;
    HandMarks marks;
    // Compared only for NotInShoe; the other rows fill it with A.
    Rank missing;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CardsCheckTest : public testing::TestWithParam<CheckCase> {};

// The one check of a hand's cards: what it says, and the shoe taken from
// only when the cards pass.
TEST_P(CardsCheckTest, SaysWhyCardsFailAndTakesOnlyCardsThatPass) {
    const CheckCase& c = GetParam();
    Shoe shoe(c.decks);
    for (const Rank card : c.takenBefore) ASSERT_TRUE(shoe.Take(card));
    // Copied after the earlier cards are taken, so the comparisons below see only what CheckCards
    // did.
    const Shoe before = shoe;
    const CardsCheck check = CheckCards(c.result, c.cards, shoe);
    EXPECT_EQ(check.fault, c.fault);
    EXPECT_EQ(check.outcome, c.outcome);
    EXPECT_EQ(check.marks, c.marks);
    if (c.fault == Fault::NotInShoe) {
        EXPECT_EQ(check.missing, c.missing);
    }
    if (c.fault == Fault::None) {
        EXPECT_EQ(shoe.TotalLeft(), before.TotalLeft() - int(c.cards.size()));
    } else {
        EXPECT_EQ(shoe, before);
    }
}

// In the last row one deck has four kings and two are gone, so the hand's third king is missing;
// its outcome and marks are still reported.
const CheckCase kCases[] = {
    {"NaturalWithBankerPair", 'P', {K, K, R9, K}, 8, {}, Fault::None, 'P', kBankerPair | kNatural, A},
    {"BothStandTie", 'T', {R5, R6, R2, A}, 1, {}, Fault::None, 'T', 0, A},
    {"ACardAfterANatural", 'P', {K, K, R9, K, A}, 8, {}, Fault::BeyondTheRules, 0, 0, A},
    {"AHandNotDealtOut", 'P', {R9, R2, R9}, 8, {}, Fault::Unfinished, 0, 0, A},
    {"AnotherOutcome", 'B', {R5, R6, R2, A}, 8, {}, Fault::OtherOutcome, 'T', 0, A},
    {"AKingTheShoeNoLongerHolds",
     'P',
     {K, K, R9, K},
     1,
     {K, K},
     Fault::NotInShoe,
     'P',
     kBankerPair | kNatural,
     K},
};

INSTANTIATE_TEST_SUITE_P(Hands, CardsCheckTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drevanto
