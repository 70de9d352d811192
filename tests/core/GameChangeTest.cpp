#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GameSession.h"

namespace drevanto {
namespace {

constexpr Money kUnit = kMoneyScale;

// Every change the game returns, applied to a second game that saw the same
// changes before it, makes that game the first one again: a journal's
// replay is the change itself.
TEST(GameChangeTest, EveryChangeAppliedAgainMakesTheSameGame) {
    using G = GameSession;
    const std::vector<std::function<GameChange(G&)>> changes = {
        [](G& g) { return g.ChangeDecks(6); },
        [](G& g) { return g.Burn(Rank::Five); },
        [](G& g) { return g.ReturnBurned(); },
        [](G& g) {
            return g.RecordHand('B', {100 * kUnit, 0, 0}, u'.');
        },
        [](G& g) {
            return g.RecordHand('P', {0, 50 * kUnit, 0}, u',', {kPlayerPair, {}});
        },
        [](G& g) {
            return g.RecordHand('B', {1, 2, 3}, u'.', {0, {Rank::Eight, Rank::Nine, Rank::King, Rank::King}});
        },
        [](G& g) { return g.StepBack(); },
        [](G& g) { return g.StepBack(); },
        [](G& g) {
            return g.TryHand('P', {0, 5 * kUnit, 0}, u'.',
                             {0, {Rank::Nine, Rank::Ace, Rank::King, Rank::King}});
        },
        [](G& g) { return g.FinishTrial(); },
        [](G& g) { return g.NewShoe(2); },
        [](G& g) {
            return g.RecordHand('T', {0, 0, 10 * kUnit}, u'.',
                                {0, {Rank::Two, Rank::Two, Rank::Five, Rank::Five}});
        },
        [](G& g) { return g.ClearCarrying(0); },
        [](G& g) { return g.RecordHand('P', {}, u'.'); },
        [](G& g) { return g.RecordHand('B', {3 * kUnit, 0, 0}, u'.'); },
        [](G& g) { return g.SettleAgain(u','); },
        [](G& g) {
            return g.Correct({HandCorrection::Kind::Insert, 0, {'T', {0, 0, 2 * kUnit}, {kNatural, {}}}}, u'.');
        },
        [](G& g) { return g.Correct({HandCorrection::Kind::Delete, 1, {}}, u','); },
        [](G& g) { return g.UndoCorrection(); },
    };
    GameSession game;
    GameSession replayed;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        const GameChange change = changes[i](game);
        ASSERT_TRUE(change);
        EXPECT_TRUE(replayed.Apply(change));
        EXPECT_EQ(replayed.Record(), game.Record());
        EXPECT_EQ(replayed.BackCount(), game.BackCount());
        EXPECT_EQ(replayed.InTrial(), game.InTrial());
        EXPECT_EQ(replayed.Counts().banker, game.Counts().banker);
        EXPECT_EQ(replayed.Counts().player, game.Counts().player);
    }
}

// A dealt hand returns the marks its cards decide, whatever marks it was
// given; a change that changes nothing says so.
TEST(GameChangeTest, AHandReturnsTheMarksTheGameRecordedAndNothingChangedIsFalse) {
    GameSession game;
    const GameChange hand =
        game.RecordHand('P', {}, u'.', {kBankerPair, {Rank::King, Rank::King, Rank::Nine, Rank::King}});
    ASSERT_NE(hand.If<change::HandRecorded>(), nullptr);
    EXPECT_EQ(hand.If<change::HandRecorded>()->dealt.marks, kBankerPair | kNatural);
    EXPECT_EQ(game.Record().MarksOf(0), kBankerPair | kNatural);
    EXPECT_FALSE(game.ReturnBurned());
    EXPECT_FALSE(game.FinishTrial());
    EXPECT_FALSE(game.ChangeDecks(4));  // a card has left the shoe
    EXPECT_TRUE(game.StepBack());
    EXPECT_FALSE(game.StepBack());
}

}  // namespace
}  // namespace drevanto
