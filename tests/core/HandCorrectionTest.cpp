// What a correction refuses, and its undo; the corrected records themselves
// are held against the record of the corrected sequence played, file bytes
// and all, in tests/files/HandCorrectionTest.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "ErrorText.h"
#include "GameSession.h"
#include "HandCorrection.h"
#include "Settlement.h"

namespace drevanto {
namespace {

constexpr Money kUnit = kMoneyScale;
const QChar kPoint(u'.');
using Kind = HandCorrection::Kind;

std::vector<Rank> Keys(const char* keys) {
    std::vector<Rank> cards;
    for (const char* key = keys; *key; ++key) cards.push_back(*RankFromKey(*key));
    return cards;
}

// Five hands, the third with cards, from a one-deck shoe.
GameSession FiveHands() {
    GameSession game;
    game.ChangeDecks(1);
    game.RecordHand('B', {100 * kUnit, 0, 0}, kPoint);
    game.RecordHand('P', {0, 200 * kUnit, 0}, kPoint);
    game.RecordHand('T', {0, 0, 10 * kUnit}, kPoint, {0, Keys("8888")});
    game.RecordHand('B', {50 * kUnit, 0, 0}, kPoint);
    game.RecordHand('P', {0, 70 * kUnit, 0}, kPoint);
    return game;
}

struct Refusal {
    const char* name;
    std::function<void(GameSession&)> prepare;
    HandCorrection correction;
    QString message;  // empty: any TextError
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class HandCorrectionRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(HandCorrectionRefusal, LeavesTheGameAsItWas) {
    const Refusal& r = GetParam();
    GameSession game = FiveHands();
    if (r.prepare) r.prepare(game);
    const GameRecord before = game.Record();
    try {
        game.Correct(r.correction, kPoint);
        FAIL() << "the correction was made";
    } catch (const TextError& error) {
        if (!r.message.isEmpty()) {
            EXPECT_EQ(error.Text(), r.message);
        }
    }
    EXPECT_EQ(game.Record(), before);
    EXPECT_FALSE(game.CanUndoCorrection());
}

const Refusal kRefusals[] = {
    {"DuringATrialHand",
     [](GameSession& g) { g.TryHand('B', {}, kPoint); },
     {Kind::Change, 0, {'P', {}, {}}},
     QStringLiteral("試算時不能修改牌局")},
    {"HandBeforeAClear",
     [](GameSession& g) {
         g.ClearCarrying(4);
         g.RecordHand('B', {}, kPoint);
     },
     {Kind::Change, 3, {'P', {}, {}}},
     QStringLiteral("第 4 局不在這份紀錄裡")},
    {"DeletePastTheLastHand", nullptr, {Kind::Delete, 5, {}}, QStringLiteral("第 6 局不在這份紀錄裡")},
    {"InsertTwoPastTheLastHand",
     nullptr,
     {Kind::Insert, 6, {'B', {}, {}}},
     QStringLiteral("第 7 局不在這份紀錄裡")},
    {"NegativeHand", nullptr, {Kind::Change, -1, {'B', {}, {}}}, QStringLiteral("第 0 局不在這份紀錄裡")},
    {"OutcomeDisagreesWithTheCards",
     nullptr,
     {Kind::Change, 1, {'B', {}, {0, Keys("9K0Q")}}},
     QStringLiteral("這手牌的結果是閒，不能記為莊")},
    {"CardsNotAWholeHand",
     nullptr,
     {Kind::Insert, 0, {'P', {}, {0, Keys("9K0")}}},
     QStringLiteral("這手牌還沒有按補牌規則發完")},
    {"CardTheRulesDoNotDeal",
     nullptr,
     {Kind::Insert, 0, {'P', {}, {0, Keys("9K0Q5")}}},
     QStringLiteral("這手牌多了補牌規則不發的牌")},
    // the one-deck shoe's four eights are all in hand 3
    {"CardTheShoeNoLongerHolds",
     nullptr,
     {Kind::Insert, 4, {'T', {}, {0, Keys("8888")}}},
     QStringLiteral("牌靴裡已沒有 8 可發")},
    // eight hands of four eights each fill the first shoe's 32, the most
    // eight decks hold
    {"CardAShoeDealtOutBeforeCannotHold",
     [](GameSession& g) {
         g = GameSession();
         for (int i = 0; i < 8; ++i) g.RecordHand('T', {}, kPoint, {0, Keys("8888")});
         g.NewShoe(8);
     },
     {Kind::Insert, 3, {'B', {}, {0, Keys("K80Q")}}},
     QStringLiteral("牌靴裡已沒有 8 可發")},
    {"NegativeStake",
     nullptr,
     {Kind::Change, 0, {'B', {-1 * kUnit, 0, 0}, {}}},
     QStringLiteral("第 1 局的下注金額超出範圍")},
    {"StakePastTheMost",
     nullptr,
     {Kind::Insert, 2, {'B', {0, 0, kMostStake + 1}, {}}},
     QStringLiteral("第 3 局的下注金額超出範圍")},
    {"UnknownOutcome",
     nullptr,
     {Kind::Change, 0, {'X', {}, {}}},
     QStringLiteral("第 1 局的結果不是莊、閒或和，不能重新結算")},
    {"LaterHandOfAForeignOutcome",
     [](GameSession& g) {
         GameRecord record = g.Record();
         record.MainRoad[3] = 'x';
         g.Adopt(GameSession::Prepare(record));
     },
     {Kind::Delete, 0, {}},
     QStringLiteral("第 4 局的結果不是莊、閒或和，不能重新結算")},
    {"LaterStakeThatIsNoNumber",
     [](GameSession& g) {
         GameRecord record = g.Record();
         record.Rows.SetText(4, ColBetPlayer, u"七十", kPoint);
         g.Adopt(GameSession::Prepare(record));
     },
     {Kind::Change, 1, {'P', {}, {}}},
     {}},
};

INSTANTIATE_TEST_SUITE_P(HandCorrection, HandCorrectionRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             return std::string(info.param.name);
                         });

TEST(HandCorrection, ChangeResettlesEveryLaterRowFromItsOwnStakes) {
    GameSession game = FiveHands();
    game.Correct({Kind::Change, 0, {'P', {100 * kUnit, 0, 0}, {}}}, kPoint);
    // hand 1 now loses its 100 instead of winning it: every running profit
    // after it is 200 less, and its 5 of commission is gone
    EXPECT_EQ(game.Rows().Text(0, ColProfit), QStringLiteral("-100"));
    EXPECT_EQ(game.Rows().Text(0, ColTax), QStringLiteral("0"));
    EXPECT_EQ(game.Rows().Text(1, ColTotProfit), QStringLiteral("100"));
    EXPECT_EQ(game.Rows().Text(4, ColTotProfit), QStringLiteral("300"));
    EXPECT_EQ(game.Rows().Text(4, ColTotTax), QStringLiteral("2.5"));
    EXPECT_EQ(game.Rows().Text(4, ColTotNetProfit), QStringLiteral("297.5"));
    EXPECT_EQ(game.MainRoad(), "PPTBP");
    EXPECT_EQ(game.WinLose(), "LWTWW");
}

TEST(HandCorrection, DeletingAHandWithCardsPutsThemBackIntoTheShoe) {
    GameSession game = FiveHands();
    EXPECT_EQ(game.CurrentShoe().Left(Rank::Eight), 0);
    game.Correct({Kind::Delete, 2, {}}, kPoint);
    EXPECT_EQ(game.CurrentShoe(), Shoe(1));
    EXPECT_TRUE(game.Record().Cards.empty());
    EXPECT_TRUE(game.Record().Marks.empty());
}

TEST(HandCorrection, ANewHandIsCheckedAgainstItsOwnShoe) {
    GameSession game = FiveHands();
    // the shoe now dealt from: its cards left, a changed hand's own back
    EXPECT_EQ(ShoeForHand(game.Record(), Kind::Change, 2).Left(Rank::Eight), 4);
    EXPECT_EQ(ShoeForHand(game.Record(), Kind::Insert, 2).Left(Rank::Eight), 0);
    EXPECT_EQ(ShoeForHand(game.Record(), Kind::Change, 1), game.CurrentShoe());
    // a shoe dealt out before: its own decks (one here), less its other
    // hands' cards and its burned cards; the most decks where its decks are
    // not kept
    game.NewShoe(8);
    game.RecordHand('B', {}, kPoint, {0, Keys("K90Q")});
    Shoe first(1);
    for (const Rank card : Keys("8888")) first.Take(card);
    EXPECT_EQ(ShoeForHand(game.Record(), Kind::Insert, 0), first);
    EXPECT_EQ(ShoeForHand(game.Record(), Kind::Change, 2), Shoe(1));
    GameRecord notKept = game.Record();
    notKept.PastShoes[0].decks = 0;
    EXPECT_EQ(ShoeForHand(notKept, Kind::Change, 2), Shoe(Shoe::kMostDecks));
    // a hand inserted before the new shoe's first hand is that shoe's
    EXPECT_EQ(ShoeForHand(game.Record(), Kind::Insert, 5), game.CurrentShoe());
}

TEST(HandCorrection, HandAtGivesTheHandAsACorrectionTakesIt) {
    const GameSession game = FiveHands();
    EXPECT_EQ(HandAt(game.Record(), 2), (CorrectedHand{'T', {0, 0, 10 * kUnit}, {0, Keys("8888")}}));
    EXPECT_EQ(HandAt(game.Record(), 1), (CorrectedHand{'P', {0, 200 * kUnit, 0}, {}}));
    EXPECT_THROW(HandAt(game.Record(), 5), TextError);
}

// A correction is undone only as the last change of the game: any other
// change, even one that leaves the record as the correction left it again,
// drops its undo; a trial hand tried and taken away changes nothing.
TEST(HandCorrection, UndoIsOfferedOnlyWhileTheCorrectionIsTheLastChange) {
    GameSession game = FiveHands();
    EXPECT_FALSE(game.CanUndoCorrection());
    EXPECT_FALSE(game.UndoCorrection());
    EXPECT_TRUE(game.Correct({Kind::Insert, 1, {'B', {10 * kUnit, 0, 0}, {}}}, kPoint));
    EXPECT_TRUE(game.CanUndoCorrection());
    game.TryHand('P', {}, kPoint);
    EXPECT_FALSE(game.CanUndoCorrection());
    EXPECT_FALSE(game.UndoCorrection());
    EXPECT_TRUE(game.InTrial());
    game.FinishTrial();
    EXPECT_TRUE(game.CanUndoCorrection());
    game.RecordHand('B', {}, kPoint);
    game.StepBack();
    EXPECT_FALSE(game.CanUndoCorrection());
    EXPECT_FALSE(game.UndoCorrection());
    EXPECT_EQ(game.HandCount(), 6);
}

// Every change but a correction's own drops the undo; one that changes
// nothing does not.
TEST(HandCorrection, EveryOtherChangeDropsTheUndo) {
    const struct {
        const char* name;
        std::function<GameChange(GameSession&)> change;
        bool drops;
    } cases[] = {
        {"hand", [](GameSession& g) { return g.RecordHand('P', {}, kPoint); }, true},
        {"step back", [](GameSession& g) { return g.StepBack(); }, true},
        {"new shoe", [](GameSession& g) { return g.NewShoe(8); }, true},
        {"burned card", [](GameSession& g) { return g.Burn(Rank::Ace); }, true},
        {"clear", [](GameSession& g) { return g.ClearCarrying(0); }, true},
        {"no burned card to return", [](GameSession& g) { return g.ReturnBurned(); }, false},
        {"another correction", [](GameSession& g) { return g.Correct({Kind::Delete, 0, {}}, kPoint); }, false},
    };
    for (const auto& c : cases) {
        GameSession game = FiveHands();
        game.Correct({Kind::Change, 0, {'P', {}, {}}}, kPoint);
        c.change(game);
        EXPECT_EQ(game.CanUndoCorrection(), !c.drops) << c.name;
    }
}

// A correction and its undo are changes the game applies again as it
// returned them.
TEST(HandCorrection, CorrectionAndUndoAreChangesAppliedAgain) {
    GameSession game = FiveHands();
    GameSession replayed = FiveHands();
    const GameChange corrected = game.Correct({Kind::Insert, 2, {'P', {0, 30 * kUnit, 0}, {}}}, kPoint);
    ASSERT_NE(corrected.If<change::Corrected>(), nullptr);
    EXPECT_EQ(corrected.If<change::Corrected>()->correction.hand, 2);
    EXPECT_TRUE(replayed.Apply(corrected));
    EXPECT_EQ(replayed.Record(), game.Record());
    const GameChange undone = game.UndoCorrection();
    ASSERT_NE(undone.If<change::CorrectionUndone>(), nullptr);
    EXPECT_TRUE(replayed.Apply(undone));
    EXPECT_EQ(replayed.Record(), FiveHands().Record());
    EXPECT_FALSE(replayed.Apply(undone));
}

TEST(HandCorrection, UndoRestoresTheRecordBeforeTheLastCorrectionOnly) {
    GameSession game = FiveHands();
    const GameRecord original = game.Record();
    game.Correct({Kind::Delete, 0, {}}, kPoint);
    const GameRecord once = game.Record();
    game.Correct({Kind::Change, 0, {'B', {}, {}}}, kPoint);
    game.UndoCorrection();
    EXPECT_EQ(game.Record(), once);
    EXPECT_FALSE(game.CanUndoCorrection());
    EXPECT_NE(game.Record(), original);
}

TEST(HandCorrection, NextStepBackAfterACorrectionAsksNothing) {
    GameSession game = FiveHands();
    game.StepBack();
    ASSERT_TRUE(game.StepBackAsks());
    game.Correct({Kind::Change, 0, {'B', {}, {}}}, kPoint);
    EXPECT_FALSE(game.StepBackAsks());
}

}  // namespace
}  // namespace drevanto
