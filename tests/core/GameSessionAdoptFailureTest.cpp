// Replaces the global operator new for every test of its program, so it is a
// program of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <new>
#include <string>

#include "GameSession.h"
#include "HandCorrection.h"
#include "LedgerRows.h"

namespace drevanto {
namespace {

constexpr Money kUnit = kMoneyScale;
const QChar kPoint(u'.');

GameSession WithHands(const std::string& hands, Money stake = 1000 * kUnit) {
    GameSession game;
    for (const char hand : hands) game.RecordHand(hand, {stake, 0, 0}, kPoint);
    return game;
}

// Preparing a record can fail (memory) at any allocation; until the swap the
// game stays exactly as it was.
std::size_t gAllocationsLeft = std::numeric_limits<std::size_t>::max();

}  // namespace
}  // namespace drevanto

void* operator new(std::size_t size) {
    if (drevanto::gAllocationsLeft == 0) throw std::bad_alloc();
    --drevanto::gAllocationsLeft;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace drevanto {
namespace {

TEST(GameSession, AdoptFailingAtAnyAllocationLeavesTheGameAsItWas) {
    GameRecord incoming = WithHands("BPBBPPTBPBP").Snapshot();
    incoming.Rows.SetText(3, ColProfit, u"abc", kPoint);
    GameSession game = WithHands("PPB");
    const GameRecord before = game.Snapshot();
    const std::string bigEye = game.Derived().bigEye;
    bool adopted = false;
    for (std::size_t allowed = 0; !adopted && allowed < 1000; ++allowed) {
        GameRecord copy = incoming;
        gAllocationsLeft = allowed;
        try {
            game.Adopt(GameSession::Prepare(std::move(copy)));
            adopted = true;
        } catch (const std::bad_alloc&) {
        }
        gAllocationsLeft = std::numeric_limits<std::size_t>::max();
        if (!adopted) {
            ASSERT_EQ(game.Snapshot(), before) << "failing allocation " << allowed;
            ASSERT_EQ(game.Derived().bigEye, bigEye);
        }
    }
    EXPECT_TRUE(adopted);
    EXPECT_EQ(game.Snapshot(), incoming);
}

// A correction fails (memory) at any allocation before it is made: the game
// and the undo of the correction before it stay as they were.
TEST(GameSession, CorrectFailingAtAnyAllocationLeavesTheGameAndItsUndoAsTheyWere) {
    GameSession game = WithHands("BPTBPPB");
    game.RecordHand('B', {0, 100 * kUnit, 0}, kPoint,
                    {0, {Rank::Three, Rank::Four, Rank::Three, Rank::Four}});
    game.RecordHand('P', {}, kPoint, {kPlayerPair, {}});
    const GameRecord original = game.Snapshot();
    game.Correct({HandCorrection::Kind::Delete, 7, {}}, kPoint);
    const GameRecord before = game.Snapshot();
    const HandCorrection correction{
        HandCorrection::Kind::Insert, 2, {'T', {0, 0, 5 * kUnit}, {kNatural, {}}}};
    bool corrected = false;
    for (std::size_t allowed = 0; !corrected && allowed < 1000; ++allowed) {
        gAllocationsLeft = allowed;
        try {
            game.Correct(correction, kPoint);
            corrected = true;
        } catch (const std::bad_alloc&) {
        }
        gAllocationsLeft = std::numeric_limits<std::size_t>::max();
        if (!corrected) {
            ASSERT_EQ(game.Snapshot(), before) << "failing allocation " << allowed;
            ASSERT_TRUE(game.CanUndoCorrection());
        }
    }
    ASSERT_TRUE(corrected);
    EXPECT_EQ(game.HandCount(), 9);
    game.UndoCorrection();
    EXPECT_EQ(game.Snapshot(), before);
    game.Correct({HandCorrection::Kind::Insert, 7, HandAt(original, 7)}, kPoint);
    EXPECT_EQ(game.Snapshot(), original);
}

}  // namespace
}  // namespace drevanto
