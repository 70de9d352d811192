#include <gtest/gtest.h>

#include <string>

#include "DealersTableau.h"
#include "DealtHand.h"

namespace drevanto {
namespace {

using Refusal = DealtHand::Refusal;
using test::TableSaysBankerDraws;

Rank RankOfValue(int value) { return value == 0 ? Rank::King : RankAt(value - 1); }

char Expected(int player, int banker) { return banker > player ? 'B' : player > banker ? 'P' : 'T'; }

// Two cards of each side with these totals, dealt in order.
DealtHand Opening(int player, int banker) {
    DealtHand hand;
    for (const Rank card : {RankOfValue(player), RankOfValue(banker), Rank::Jack, Rank::Queen})
        EXPECT_EQ(hand.Deal(card), Refusal::None);
    return hand;
}

// Every Player total, Banker total and third card (each value as a card),
// against the table above.
TEST(DealtHandTest, EveryOpeningAndThirdCardFollowsTheTableau) {
    for (int player = 0; player < 10; ++player)
        for (int banker = 0; banker < 10; ++banker) {
            SCOPED_TRACE("player " + std::to_string(player) + " banker " + std::to_string(banker));
            DealtHand hand = Opening(player, banker);
            if (player >= 8 || banker >= 8) {
                EXPECT_EQ(hand.Deal(Rank::Five), Refusal::AfterNatural);
                EXPECT_TRUE(hand.Natural());
                EXPECT_EQ(hand.Outcome(), Expected(player, banker));
                continue;
            }
            EXPECT_FALSE(hand.Natural());
            if (player >= 6) {
                if (!TableSaysBankerDraws(banker, -1)) {
                    EXPECT_EQ(hand.NextCardRefusal(), Refusal::PlayerStands);
                    EXPECT_EQ(hand.Outcome(), Expected(player, banker));
                    continue;
                }
                for (int third = 0; third < 10; ++third) {
                    DealtHand drawn = hand;
                    EXPECT_EQ(drawn.Deal(RankOfValue(third)), Refusal::None);
                    EXPECT_EQ(drawn.Deal(Rank::Two), Refusal::HandComplete);
                    EXPECT_EQ(drawn.BankerCards().size(), 3u);
                    EXPECT_EQ(drawn.Outcome(), Expected(player, (banker + third) % 10));
                }
                continue;
            }
            EXPECT_FALSE(hand.IsComplete());
            EXPECT_EQ(hand.Outcome(), 0);
            for (int third = 0; third < 10; ++third) {
                SCOPED_TRACE("player's third " + std::to_string(third));
                DealtHand drawn = hand;
                ASSERT_EQ(drawn.Deal(RankOfValue(third)), Refusal::None);
                const int playerFinal = (player + third) % 10;
                EXPECT_EQ(drawn.PlayerTotal(), playerFinal);
                if (!TableSaysBankerDraws(banker, third)) {
                    EXPECT_EQ(drawn.Deal(Rank::Two), Refusal::BankerStands);
                    EXPECT_EQ(drawn.Outcome(), Expected(playerFinal, banker));
                    continue;
                }
                EXPECT_FALSE(drawn.IsComplete());
                for (int bankers = 0; bankers < 10; ++bankers) {
                    DealtHand full = drawn;
                    ASSERT_EQ(full.Deal(RankOfValue(bankers)), Refusal::None);
                    EXPECT_EQ(full.Deal(Rank::Two), Refusal::HandComplete);
                    EXPECT_EQ(full.Outcome(), Expected(playerFinal, (banker + bankers) % 10));
                }
            }
        }
}

struct HandCase {
    const char* name;
    const char* keys;  // the cards in dealing order
    Refusal next;
    char outcome;
    bool bankerPair;
    bool playerPair;
    bool natural;
    const char* player;  // the cards each side holds
    const char* banker;
};

class DealtHandCaseTest : public testing::TestWithParam<HandCase> {};

std::string Keys(const std::vector<Rank>& cards) {
    std::string keys;
    for (const Rank card : cards) keys += RankKey(card);
    return keys;
}

TEST_P(DealtHandCaseTest, GivesTotalsOutcomeAndMarks) {
    const HandCase& c = GetParam();
    DealtHand hand;
    for (const char* key = c.keys; *key != 0; ++key) ASSERT_EQ(hand.Deal(*RankFromKey(*key)), Refusal::None);
    EXPECT_EQ(hand.NextCardRefusal(), c.next);
    EXPECT_EQ(hand.Outcome(), c.outcome);
    EXPECT_EQ(hand.BankerPair(), c.bankerPair);
    EXPECT_EQ(hand.PlayerPair(), c.playerPair);
    EXPECT_EQ(hand.Natural(), c.natural);
    EXPECT_EQ(hand.Marks(), HandMarks((c.bankerPair ? kBankerPair : 0) | (c.playerPair ? kPlayerPair : 0) |
                                      (c.natural ? kNatural : 0)));
    EXPECT_EQ(Keys(hand.PlayerCards()), c.player);
    EXPECT_EQ(Keys(hand.BankerCards()), c.banker);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, DealtHandCaseTest,
    testing::Values(
        HandCase{"TwoKingsAreABankerPair", "5K4K", Refusal::AfterNatural, 'P', true, false, true, "54", "KK"},
        HandCase{"KingAndQueenAreNoPair", "5K4Q", Refusal::AfterNatural, 'P', false, false, true, "54", "KQ"},
        HandCase{"TwoSevensAreAPlayerPair", "7T7JA2", Refusal::HandComplete, 'P', false, true, false, "77A",
                 "TJ2"},
        HandCase{"BankerNaturalNineOnTensAndNine", "T9J0", Refusal::AfterNatural, 'B', false, false, true,
                 "TJ", "9T"},
        HandCase{"NaturalEightOnBothSidesTies", "3256", Refusal::AfterNatural, 'T', false, false, true, "35",
                 "26"},
        HandCase{"BothStandOnSixAndSeven", "6TJ7", Refusal::PlayerStands, 'B', false, false, false, "6J",
                 "T7"},
        HandCase{"PlayerStandsBankerDrawsOnFive", "6TJ59", Refusal::HandComplete, 'P', false, false, false,
                 "6J", "T59"},
        HandCase{"BankerThreeStandsOnPlayersEight", "A32T8", Refusal::BankerStands, 'B', false, false, false,
                 "A28", "3T"},
        HandCase{"BankerSixDrawsOnPlayersSeven", "A32373", Refusal::HandComplete, 'B', true, false, false,
                 "A27", "333"},
        HandCase{"EqualSixesTie", "2244", Refusal::PlayerStands, 'T', false, false, false, "24", "24"},
        HandCase{"TwoCardsHaveNoOutcome", "5K", Refusal::None, 0, false, false, false, "5", "K"},
        HandCase{"NoCardsHaveNothing", "", Refusal::None, 0, false, false, false, "", ""}),
    [](const testing::TestParamInfo<HandCase>& info) { return std::string(info.param.name); });

TEST(DealtHandTest, ARefusedCardChangesNothingAndTakingBackReopensTheHand) {
    DealtHand hand;
    for (const char key : std::string("A32T8")) hand.Deal(*RankFromKey(key));
    EXPECT_EQ(hand.Deal(Rank::Four), Refusal::BankerStands);
    EXPECT_EQ(Keys(hand.Cards()), "A32T8");
    EXPECT_EQ(hand.TakeBack(), Rank::Eight);
    EXPECT_EQ(hand.Deal(Rank::Four), Refusal::None);
    EXPECT_EQ(Keys(hand.PlayerCards()), "A24");
    EXPECT_EQ(hand.NextCardRefusal(), Refusal::None);  // the Banker's 3 draws on the Player's 4
    while (hand.TakeBack()) {
    }
    EXPECT_TRUE(hand.Cards().empty());
    EXPECT_EQ(hand.TakeBack(), std::nullopt);
}

}  // namespace
}  // namespace drevanto
