#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "CsvText.h"
#include "ErrorText.h"
#include "GameSession.h"
#include "HandEntry.h"

namespace drevanto {
namespace {

const QChar kPoint(u'.');
const Stakes kNoStakes{};

// Cards written as their keys, in dealing order: "K5Q3" is Player K, Banker
// 5, Player Q, Banker 3.
std::vector<Rank> Cards(const std::string& keys) {
    std::vector<Rank> cards;
    for (const char key : keys) cards.push_back(*RankFromKey(key));
    return cards;
}

HandAsDealt WithCards(const std::string& keys) { return {0, Cards(keys)}; }

// How many cards of each rank have left an 8-deck shoe, as "rank:count".
std::string Out(const Shoe& shoe) {
    std::string out;
    for (int i = 0; i < kRankCount; ++i) {
        const int gone = shoe.Decks() * Shoe::kRankPerDeck - shoe.LeftByRank()[i];
        if (gone != 0) out += std::string(1, RankKey(RankAt(i))) + ":" + std::to_string(gone) + " ";
    }
    return out;
}

QString RefusalOf(GameSession& game, char result, const HandAsDealt& dealt) {
    try {
        game.RecordHand(result, kNoStakes, kPoint, dealt);
    } catch (const std::exception& error) {
        return ErrorMessageOf(error);
    }
    return {};
}

struct MarksCase {
    const char* name;
    const char* cards;
    char outcome;
    HandMarks marks;
};

class CardsMarkTest : public ::testing::TestWithParam<MarksCase> {};

// Cards decide the marks: pairs by rank, a natural on either side.
TEST_P(CardsMarkTest, CardsGiveTheHandsMarksAndCounts) {
    const MarksCase& c = GetParam();
    GameSession game;
    game.RecordHand(c.outcome, kNoStakes, kPoint, {kAllMarks, Cards(c.cards)});
    EXPECT_EQ(game.Record().MarksOf(0), c.marks);
    EXPECT_EQ(game.Counts().bankerPairs, (c.marks & kBankerPair) ? 1 : 0);
    EXPECT_EQ(game.Counts().playerPairs, (c.marks & kPlayerPair) ? 1 : 0);
    EXPECT_EQ(game.Counts().naturals, (c.marks & kNatural) ? 1 : 0);
    ASSERT_NE(game.Record().CardsOf(0), nullptr);
    EXPECT_EQ(game.Record().CardsOf(0)->Cards(), Cards(c.cards));
    EXPECT_EQ(game.CurrentShoe().TotalLeft(), 416 - static_cast<int>(std::string(c.cards).size()));
}

INSTANTIATE_TEST_SUITE_P(Marks, CardsMarkTest,
                         ::testing::Values(MarksCase{"KingsAreABankerPair", "3K2K57", 'B', kBankerPair},
                                           MarksCase{"KingAndQueenAreNoPair", "3K2Q57", 'B', 0},
                                           MarksCase{"PlayerPairOfThrees", "36372", 'P', kPlayerPair},
                                           MarksCase{"PlayerNatural", "6T2K", 'P', kNatural},
                                           MarksCase{"BankerNaturalWithPair", "T4Q4", 'B',
                                                     kBankerPair | kNatural},
                                           MarksCase{"BothPairsAndNaturalsOnATie", "9494", 'T', kAllMarks}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    const char* cards;
    char outcome;
    const char* message;
};

class CardsRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Cards that are not a whole hand of the recorded outcome change nothing.
TEST_P(CardsRefusalTest, RefusedCardsLeaveTheGameUnchanged) {
    const RefusalCase& c = GetParam();
    GameSession game;
    game.RecordHand('B', kNoStakes, kPoint, WithCards("3K2K57"));
    const GameRecord before = game.Snapshot();
    const OutcomeCounts counts = game.Counts();
    EXPECT_EQ(RefusalOf(game, c.outcome, WithCards(c.cards)), QString::fromUtf8(c.message));
    EXPECT_EQ(game.Snapshot(), before);
    EXPECT_EQ(game.Counts(), counts);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, CardsRefusalTest,
    ::testing::Values(RefusalCase{"OutcomeDiffers", "6T2K", 'B', "這手牌的結果是閒，不能記為莊"},
                      RefusalCase{"TieRecordedAsPlayer", "9494", 'P', "這手牌的結果是和，不能記為閒"},
                      RefusalCase{"ThirdCardAfterNatural", "6T2K3", 'P', "這手牌多了補牌規則不發的牌"},
                      RefusalCase{"MissingThirdCard", "3K2K5", 'B', "這手牌還沒有按補牌規則發完"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HandsAsDealtTest, ACardTheShoeNoLongerHoldsIsRefused) {
    GameSession game;
    game.NewShoe(1);
    for (int i = 0; i < 3; ++i) game.Burn(Rank::King);
    game.RecordHand('P', kNoStakes, kPoint, WithCards("9K9Q"));  // the last king
    EXPECT_EQ(game.CurrentShoe().Left(Rank::King), 0);
    const GameRecord before = game.Snapshot();
    EXPECT_EQ(RefusalOf(game, 'P', WithCards("9K9J")), QStringLiteral("牌靴裡已沒有 K 可發"));
    EXPECT_THROW(game.Burn(Rank::King), TextError);
    EXPECT_EQ(game.Snapshot(), before);
}

// The shoe follows the hands: hands with cards take them, a hand without
// cards keeps its marks and leaves the shoe, step back and a trial's end put
// the cards back, burned cards leave, a clear keeps the shoe and a new shoe
// is full and numbered one more.
TEST(HandsAsDealtTest, TheShoeFollowsHandsStepBackTrialClearAndNewShoe) {
    GameSession game;
    EXPECT_EQ(game.ShoeNumber(), 1);
    game.RecordHand('B', kNoStakes, kPoint, WithCards("3K2K57"));
    game.RecordHand('P', kNoStakes, kPoint, {kPlayerPair, {}});
    game.Burn(Rank::Ace);
    EXPECT_EQ(Out(game.CurrentShoe()), "A:1 2:1 3:1 5:1 7:1 K:2 ");
    EXPECT_EQ(game.Record().Marks, std::string("\x01\x02"));
    EXPECT_EQ(game.Counts().playerPairs, 1);

    game.TryHand('P', kNoStakes, kPoint, WithCards("8TAK"));
    EXPECT_EQ(Out(game.CurrentShoe()), "A:2 2:1 3:1 5:1 7:1 8:1 T:1 K:3 ");
    EXPECT_EQ(game.Counts().naturals, 1);
    game.FinishTrial();
    EXPECT_EQ(Out(game.CurrentShoe()), "A:1 2:1 3:1 5:1 7:1 K:2 ");
    EXPECT_EQ(game.Counts().naturals, 0);

    game.StepBack();  // the hand without cards: the shoe stays
    EXPECT_EQ(Out(game.CurrentShoe()), "A:1 2:1 3:1 5:1 7:1 K:2 ");
    EXPECT_EQ(game.Record().Marks, std::string("\x01"));
    EXPECT_EQ(game.Counts().playerPairs, 0);
    game.StepBack();
    EXPECT_EQ(Out(game.CurrentShoe()), "A:1 ");
    EXPECT_TRUE(game.Record().Marks.empty());
    EXPECT_TRUE(game.Record().Cards.empty());
    EXPECT_TRUE(game.ReturnBurned());
    EXPECT_EQ(game.CurrentShoe(), Shoe());

    game.RecordHand('B', kNoStakes, kPoint, WithCards("3K2K57"));
    game.ClearCarrying(0);
    EXPECT_EQ(Out(game.CurrentShoe()), "2:1 3:1 5:1 7:1 K:2 ");
    EXPECT_EQ(game.ShoeNumber(), 1);
    EXPECT_FALSE(game.ChangeDecks(6));  // cards have left this shoe

    game.RecordHand('P', kNoStakes, kPoint);
    game.NewShoe(6);
    EXPECT_EQ(game.CurrentShoe(), Shoe(6));
    EXPECT_EQ(game.ShoeNumber(), 2);
    game.RecordHand('P', kNoStakes, kPoint, WithCards("6T2K"));
    EXPECT_EQ(game.Record().ShoeOf(0), 1);
    EXPECT_EQ(game.Record().ShoeOf(1), 2);
    EXPECT_TRUE(game.Record().StartsShoe(1));
    game.StepBack();
    game.StepBack();  // a hand of the shoe before: the new shoe stays full
    EXPECT_EQ(game.CurrentShoe(), Shoe(6));
    EXPECT_EQ(game.ShoeNumber(), 2);
    game.RecordHand('B', kNoStakes, kPoint);
    EXPECT_EQ(game.Record().ShoeOf(0), 2);
}

TEST(HandsAsDealtTest, DecksChangeOnlyWhileTheShoeIsFullAndNotDuringATrial) {
    GameSession game;
    EXPECT_TRUE(game.ChangeDecks(4));
    EXPECT_EQ(game.CurrentShoe().TotalLeft(), 208);
    EXPECT_EQ(game.ShoeNumber(), 1);
    game.TryHand('B', kNoStakes, kPoint);
    EXPECT_THROW(game.NewShoe(8), TextError);
    EXPECT_EQ(game.ShoeNumber(), 1);
}

// A hand's record without cards or marks costs nothing beyond the described
// record: the side tables stay empty.
TEST(HandsAsDealtTest, HandsWithoutMarksKeepNoSideTables) {
    GameSession game;
    for (const char hand : std::string("BPTBP")) game.RecordHand(hand, kNoStakes, kPoint);
    EXPECT_FALSE(game.Record().HasDealing());
    game.RecordHand('B', kNoStakes, kPoint, {kNatural, {}});
    EXPECT_EQ(game.Record().Marks, std::string(5, '\0') + "\x04");
    EXPECT_TRUE(game.Record().Cards.empty());
}

// The entry refuses what the rules do not deal and what the shoe lacks, and
// hands the game cards only once they are whole.
TEST(HandEntryTest, RefusesCardsAndGivesWholeHandsOnly) {
    Shoe shoe(1);
    for (int i = 0; i < 3; ++i) shoe.Take(Rank::Nine);
    HandEntry entry;
    entry.Toggle(kNatural);
    EXPECT_EQ(entry.Enter(Rank::Nine, shoe), QString());
    EXPECT_EQ(entry.Enter(Rank::Nine, shoe), QStringLiteral("牌靴裡已沒有 9 可發"));
    EXPECT_EQ(entry.Enter(Rank::King, shoe), QString());
    EXPECT_EQ(entry.ForRecord().cards, std::vector<Rank>{});  // not whole: the marks alone
    EXPECT_EQ(entry.ForRecord().marks, kNatural);
    EXPECT_EQ(entry.Outcome(), 0);
    for (const Rank card : Cards("TQ")) EXPECT_EQ(entry.Enter(card, shoe), QString());
    EXPECT_EQ(entry.Outcome(), 'P');
    EXPECT_EQ(entry.ForRecord().cards, Cards("9KTQ"));
    EXPECT_EQ(entry.Enter(Rank::Two, shoe), QStringLiteral("已有天牌，不再補牌"));
    entry.Clear();
    EXPECT_EQ(entry.Armed(), 0);
    EXPECT_TRUE(entry.Hand().Cards().empty());
}

// A one-deck shoe that holds only the cards given by their keys.
Shoe ShoeHolding(const std::string& keys) {
    Shoe shoe(1);
    for (int i = 0; i < kRankCount; ++i)
        while (shoe.Left(RankAt(i)) > 0) shoe.Take(RankAt(i));
    for (const char key : keys) shoe.Return(*RankFromKey(key));
    return shoe;
}

// A hand the cards left cannot finish is said so on Enter, and before it is
// recorded the player is told that its cards stay out of the record; a hand
// that is whole, or that the shoe can still finish, or has no cards yet, is not.
TEST(HandEntryTest, AHandTheShoeCannotFinishIsToldBeforeItIsRecorded) {
    const struct {
        const char* name;
        const char* shoe;
        const char* typed;
        bool unfinishable;
    } cases[] = {
        {"player draws, nothing left", "2233", "2233", true},
        {"banker draws, nothing left", "62T3", "62T3", true},
        {"one card left to draw", "22339", "2233", false},
        {"whole hand takes the last card", "22339", "22339", false},
        {"natural with the last cards", "9T9T", "9T9T", false},
        {"three of four cards typed", "223", "223", true},
        {"no card typed, none left", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Shoe shoe = ShoeHolding(c.shoe);
        HandEntry entry;
        for (const char key : std::string(c.typed))
            ASSERT_EQ(entry.Enter(*RankFromKey(key), shoe), QString());
        EXPECT_EQ(entry.Unfinishable(shoe), c.unfinishable);
        const std::size_t typed = std::string(c.typed).size();
        EXPECT_EQ(entry.CardsNotKeptText(shoe),
                  c.unfinishable
                      ? QStringLiteral("牌靴已無牌可補完這手牌，輸入的 %1 張牌不會隨這手記錄，仍留在牌靴中")
                            .arg(typed)
                      : QString());
        if (!entry.Hand().IsComplete()) {
            EXPECT_EQ(entry.UnfinishedText(shoe),
                      c.unfinishable
                          ? QStringLiteral("牌靴已無牌可補完這手牌；請按開出的結果記錄，這幾張牌不會記入")
                          : QStringLiteral("這手牌還沒有發完"));
        }
    }
}

TEST(HandsAsDealtTest, TheShoeIsExportedAsALinePerHand) {
    GameSession game;
    game.RecordHand('B', kNoStakes, kPoint, WithCards("3K2K57"));
    game.NewShoe(8);
    game.RecordHand('P', kNoStakes, kPoint, {kNatural, {}});
    EXPECT_EQ(ShoeCsv(game.Record()),
              QByteArray("\xEF\xBB\xBF") + QStringLiteral("局,牌靴,閒牌,莊牌,結果,莊對,閒對,天牌,副牌,燒牌\r\n"
                                                          "1,1,3 2 5,K K 7,莊,1,0,0,8,\r\n"
                                                          "2,2,,,閒,0,0,1,8,\r\n")
                                               .toUtf8());
}

// Each shoe's decks stand on its hands' lines, and each burned card on the
// line of the hand it was burned before; cards burned after a shoe's last
// hand have a line of their own.
TEST(HandsAsDealtTest, TheShoeExportKeepsEachShoesDecksAndWhereItsCardsWereBurned) {
    GameSession game;
    game.Burn(Rank::Two);
    game.RecordHand('B', kNoStakes, kPoint, WithCards("3K2K57"));
    game.Burn(Rank::Nine);
    game.Burn(Rank::Queen);
    game.NewShoe(6);
    game.Burn(Rank::Ace);
    game.RecordHand('P', kNoStakes, kPoint);
    game.Burn(Rank::Five);
    game.RecordHand('T', kNoStakes, kPoint);
    EXPECT_EQ(ShoeCsv(game.Record()),
              QByteArray("\xEF\xBB\xBF") + QStringLiteral("局,牌靴,閒牌,莊牌,結果,莊對,閒對,天牌,副牌,燒牌\r\n"
                                                          "1,1,3 2 5,K K 7,莊,1,0,0,8,2\r\n"
                                                          ",1,,,,,,,8,9 Q\r\n"
                                                          "2,2,,,閒,0,0,0,6,A\r\n"
                                                          "3,2,,,和,0,0,0,6,5\r\n")
                                               .toUtf8());
}

TEST(HandsAsDealtTest, MarkCountsAreShownOnlyForAGameWithMarks) {
    GameSession game;
    game.RecordHand('B', kNoStakes, kPoint);
    EXPECT_EQ(MarkCountsText(game.Counts()), QString());
    game.RecordHand('T', kNoStakes, kPoint, WithCards("9494"));
    EXPECT_EQ(MarkCountsText(game.Counts()), QStringLiteral("莊對 1 閒對 1 天牌 1"));
}

}  // namespace
}  // namespace drevanto
