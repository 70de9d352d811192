#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

#include "GameSession.h"
#include "RecordBytes.h"
#include "RecordFile.h"

namespace drevanto {
namespace {

const QChar kPoint(u'.');

std::vector<Rank> Cards(const std::string& keys) {
    std::vector<Rank> cards;
    for (const char key : keys) cards.push_back(*RankFromKey(key));
    return cards;
}

// A short game with every kind of thing the section keeps: marks with and
// without cards, a burned card, two shoes of different decks.
GameRecord DealtExample() {
    GameSession game;
    game.RecordHand('B', {}, kPoint, {0, Cards("3K2K57")});
    game.RecordHand('P', {}, kPoint, {kNatural, {}});
    game.RecordHand('B', {}, kPoint);
    game.NewShoe(6);
    game.Burn(Rank::Five);
    game.RecordHand('P', {}, kPoint, {0, Cards("9K9Q")});
    return game.Snapshot();
}

const char kDealingSection[] =
    "[Dealing]\r\nDecks=6\r\nFirstShoe=1\r\nShoeStarts=4\r\n"
    "Left=24,24,24,24,23,24,24,24,22,24,24,23,23\r\nBurned=5\r\nMarks=1406\r\n"
    "Cards=1:3K2K57,4:9K9Q\r\nShoeDecks=8,6\r\n";

TEST(DealingSectionTest, TheSectionIsWrittenAfterTheTenAndRoundTripsByteForByte) {
    const GameRecord record = DealtExample();
    const QByteArray bytes = RecordFileBytes(record, {}, kPoint);
    EXPECT_TRUE(bytes.endsWith(kDealingSection)) << bytes.right(200).toStdString();
    int setAside = -1;
    const GameRecord read = RecordFromBytes(bytes, kPoint, &setAside);
    EXPECT_EQ(setAside, 0);
    EXPECT_EQ(read.Marks, record.Marks);
    EXPECT_EQ(read.Cards, record.Cards);
    EXPECT_EQ(read.ShoeStarts, record.ShoeStarts);
    EXPECT_EQ(read.CurrentShoe, record.CurrentShoe);
    EXPECT_EQ(read.Burned, record.Burned);
    EXPECT_EQ(read.FirstShoe, record.FirstShoe);
    EXPECT_EQ(RecordFileBytes(read, bytes, kPoint), bytes);  // saved again: replaced, not repeated
}

TEST(DealingSectionTest, AGameWithoutDealingWritesNoSectionAndOtherSectionsStay) {
    GameSession game;
    game.RecordHand('B', {}, kPoint);
    const QByteArray plain = RecordFileBytes(game.Snapshot(), {}, kPoint);
    EXPECT_FALSE(plain.contains("[Dealing]"));
    const QByteArray withOthers = "[Mine]\r\nx=1\r\n" + RecordFileBytes(DealtExample(), {}, kPoint);
    const QByteArray resaved = RecordFileBytes(game.Snapshot(), withOthers, kPoint);
    EXPECT_EQ(resaved, "[Mine]\r\nx=1\r\n" + plain);
}

struct DisagreeCase {
    const char* name;
    const char* mainRoad;
    const char* section;
    int setAside;
    const char* marks;
    int handsWithCards;
};

class DisagreeingSectionTest : public testing::TestWithParam<DisagreeCase> {};

// What agrees with the hands is kept, the rest set aside and counted; the
// hands themselves stay as "General" says.
TEST_P(DisagreeingSectionTest, KeepsWhatAgreesAndCountsTheRest) {
    const DisagreeCase& c = GetParam();
    const QByteArray file = QByteArray("[General]\r\nOpenProfit=0\r\nOpenTax=0\r\nMainRoad=") + c.mainRoad +
                            "\r\nWinLose=\r\n[Dealing]\r\n" + c.section;
    int setAside = -1;
    const GameRecord read = RecordFromBytes(file, kPoint, &setAside);
    EXPECT_EQ(read.MainRoad, c.mainRoad);
    EXPECT_EQ(setAside, c.setAside);
    std::string marks;
    for (const char m : read.Marks) marks += char('0' + m);
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(int(read.Cards.size()), c.handsWithCards);
}

INSTANTIATE_TEST_SUITE_P(
    Dealing, DisagreeingSectionTest,
    testing::Values(DisagreeCase{"Agreeing", "BP", "Marks=02\r\nCards=1:3K2K57\r\n", 0, "12", 1},
                    DisagreeCase{"MoreMarksThanHands", "BP", "Marks=0214\r\n", 2, "02", 0},
                    DisagreeCase{"FewerMarksThanHands", "BPB", "Marks=2\r\n", 0, "2", 0},
                    DisagreeCase{"CardsOfAnotherOutcome", "PP", "Cards=1:3K2K57,2:9K9Q\r\n", 1, "06", 1},
                    DisagreeCase{"CardsPastTheHands", "P", "Cards=1:9K9Q,2:9K9Q\r\n", 1, "6", 1},
                    DisagreeCase{"CardsTheRulesDoNotDeal", "P", "Cards=1:9K9Q5\r\n", 1, "", 0},
                    DisagreeCase{"NotACard", "P", "Cards=1:9X9Q\r\n", 1, "", 0},
                    DisagreeCase{
                        "MoreOfARankThanOneDeck", "PPP",
                        "Decks=1\r\nLeft=0,0,0,0,0,0,0,0,0,0,0,0,0\r\nCards=1:9K9Q,2:9K9Q,3:9K9Q\r\n", 3,
                        "666", 0},
                    DisagreeCase{"MoreThanTheShoeLeavesRoomFor", "P",
                                 "Decks=1\r\nLeft=4,4,4,4,4,4,4,4,4,4,4,4,4\r\nCards=1:9K9Q\r\n", 1, "6", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// An 8-deck shoe with cards burned before its first hand and after a hand,
// then a 6-deck shoe with a card burned after its last hand.
GameRecord HistoryExample() {
    GameSession game;
    game.Burn(Rank::Two);
    game.RecordHand('B', {}, kPoint, {0, Cards("3K2K57")});
    game.Burn(Rank::King);
    game.Burn(Rank::Nine);
    game.RecordHand('P', {}, kPoint, {0, Cards("9K9Q")});
    game.NewShoe(6);
    game.RecordHand('P', {}, kPoint, {0, Cards("9K9Q")});
    game.Burn(Rank::Ace);
    return game.Snapshot();
}

TEST(DealingSectionTest, EveryShoesDecksAndBurnedCardsRoundTripByteForByte) {
    const GameRecord record = HistoryExample();
    const QByteArray bytes = RecordFileBytes(record, {}, kPoint);
    // today's keys as today's program reads them, the history beside them
    EXPECT_TRUE(bytes.endsWith("Decks=6\r\nFirstShoe=1\r\nShoeStarts=3\r\n"
                               "Left=23,24,24,24,24,24,24,24,22,24,24,23,23\r\nBurned=A\r\nMarks=166\r\n"
                               "Cards=1:3K2K57,2:9K9Q,3:9K9Q\r\nShoeDecks=8,6\r\nBurnedAt=1:0:2,1:1:K9,2:3:A\r\n"))
        << bytes.right(300).toStdString();
    int setAside = -1;
    const GameRecord read = RecordFromBytes(bytes, kPoint, &setAside);
    EXPECT_EQ(setAside, 0);
    EXPECT_EQ(read, record);
    EXPECT_EQ(read.PastShoes, (std::vector<PastShoe>{{8, {{Rank::Two, 0}, {Rank::King, 1}, {Rank::Nine, 1}}}}));
    EXPECT_EQ(read.BurnedBefore, (std::vector<int>{3}));
    EXPECT_EQ(RecordFileBytes(read, bytes, kPoint), bytes);
}

// A file with one Decks and the burned cards of the shoe now dealt from (as
// written before every shoe kept its history) opens as it always did: the
// earlier shoes' decks not kept, the burned cards before the shoe's first
// hand; and saves as it was.
TEST(DealingSectionTest, AFileWithoutTheHistoryOpensAsItAlwaysDid) {
    const QByteArray today =
        "[General]\r\nMainRoad=PPP\r\n[Dealing]\r\nDecks=6\r\nFirstShoe=1\r\nShoeStarts=3\r\n"
        "Left=24,24,24,24,23,24,24,24,22,24,24,23,23\r\nBurned=5\r\nMarks=006\r\nCards=3:9K9Q\r\n";
    int setAside = -1;
    const GameRecord read = RecordFromBytes(today, kPoint, &setAside);
    EXPECT_EQ(setAside, 0);
    EXPECT_EQ(read.PastShoes, (std::vector<PastShoe>{{0, {}}}));
    EXPECT_EQ(read.BurnedBefore, (std::vector<int>{2}));
    EXPECT_FALSE(RecordFileBytes(read, {}, kPoint).contains("ShoeDecks"));
    EXPECT_FALSE(RecordFileBytes(read, {}, kPoint).contains("BurnedAt"));
}

struct HistoryCase {
    const char* name;
    const char* keys;
};

class ImpossibleHistoryTest : public testing::TestWithParam<HistoryCase> {};

// The history keys that name what no game can have dealt set the shoe
// section aside as other impossible shoe values do.
TEST_P(ImpossibleHistoryTest, SetsTheShoeSectionAside) {
    const QByteArray file = QByteArray("[General]\r\nMainRoad=PPP\r\n[Dealing]\r\nDecks=6\r\nShoeStarts=3\r\n"
                                       "Burned=5\r\nMarks=4\r\nCards=3:9K9Q\r\n") +
                            GetParam().keys + "\r\n";
    int setAside = -1;
    const GameRecord read = RecordFromBytes(file, kPoint, &setAside);
    EXPECT_EQ(setAside, 3);  // the values, the burned card, the hand's cards
    EXPECT_EQ(read.MainRoad, "PPP");
    EXPECT_EQ(read.Marks, std::string(1, char(kNatural)));
    EXPECT_EQ(read.CurrentShoe, Shoe());
    EXPECT_TRUE(read.ShoeStarts.empty() && read.PastShoes.empty() && read.Burned.empty() && read.Cards.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Dealing, ImpossibleHistoryTest,
    testing::Values(HistoryCase{"DecksOfOneShoeTooFew", "ShoeDecks=6"},
                    HistoryCase{"DecksOfOneShoeTooMany", "ShoeDecks=8,8,6"},
                    HistoryCase{"LastDecksNotTheShoesNow", "ShoeDecks=8,7"},
                    HistoryCase{"NineDecksEarlier", "ShoeDecks=9,6"},
                    HistoryCase{"NegativeDecksEarlier", "ShoeDecks=-1,6"},
                    HistoryCase{"BurnedOfNoShoe", "BurnedAt=3:2:5"},
                    HistoryCase{"BurnedBeforeItsShoeBegan", "BurnedAt=2:1:5"},
                    HistoryCase{"BurnedAfterItsShoeEnded", "BurnedAt=1:3:Q,2:2:5"},
                    HistoryCase{"BurnedOutOfOrder", "BurnedAt=1:2:Q,1:1:K,2:2:5"},
                    HistoryCase{"BurnedNotTheShoesNow", "BurnedAt=2:2:6"},
                    HistoryCase{"BurnedWithoutAPlace", "BurnedAt=2:5"},
                    HistoryCase{"BurnedNoCard", "BurnedAt=1:1:X,2:2:5"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ImpossibleCase {
    const char* name;
    const char* section;  // after "Marks=4" and before "Cards=1:9K9Q,3:9K9Q"
    int setAside;         // the shoe values, and each of the cards they would have dealt
};

class ImpossibleShoeValuesTest : public testing::TestWithParam<ImpossibleCase> {};

// Shoe values no game can have dealt are said, not mended: the shoe section's
// dealing (its values, burned cards and hands' cards) is set aside with the
// notice's count, the shoe is a full one, and the marks, the outcomes and the
// ledger stand as the file says.
TEST_P(ImpossibleShoeValuesTest, SetsTheShoeSectionAsideAndKeepsTheRest) {
    const ImpossibleCase& c = GetParam();
    GameSession game;
    game.RecordHand('P', {0, 100 * kMoneyScale, 0}, kPoint);
    game.RecordHand('B', {250 * kMoneyScale, 0, 5 * kMoneyScale}, kPoint);
    game.RecordHand('P', {}, kPoint);
    const QByteArray ten = RecordFileBytes(game.Snapshot(), {}, kPoint);
    const QByteArray file =
        ten + "[Dealing]\r\nMarks=4\r\n" + c.section + "\r\nCards=1:9K9Q,3:9K9Q\r\n";
    GameRecord plain = RecordFromBytes(ten, kPoint);
    int setAside = -1;
    const GameRecord read = RecordFromBytes(file, kPoint, &setAside);
    EXPECT_EQ(setAside, c.setAside);
    plain.Marks = std::string(1, char(kNatural));
    EXPECT_EQ(read, plain);  // outcomes, ledger and marks as written; a full shoe, no cards
}

INSTANTIATE_TEST_SUITE_P(
    Dealing, ImpossibleShoeValuesTest,
    testing::Values(ImpossibleCase{"ShoeStartBeforeTheFirstHand", "ShoeStarts=0", 3},
                    ImpossibleCase{"NegativeShoeStart", "ShoeStarts=-5", 3},
                    ImpossibleCase{"ShoeStartPastTheHands", "ShoeStarts=99999999", 3},
                    ImpossibleCase{"ShoeStartOneAfterTheNextHand", "ShoeStarts=5", 3},
                    ImpossibleCase{"ShoeStartsOutOfOrder", "ShoeStarts=3,2", 3},
                    ImpossibleCase{"ShoeStartNoNumber", "ShoeStarts=2,x", 3},
                    ImpossibleCase{"NoDecks", "Decks=0", 3},
                    ImpossibleCase{"NineDecks", "Decks=9", 3},
                    ImpossibleCase{"DecksNoNumber", "Decks=eight", 3},
                    ImpossibleCase{"FirstShoeZero", "FirstShoe=0", 3},
                    ImpossibleCase{"FirstShoeNegative", "FirstShoe=-3", 3},
                    ImpossibleCase{"FirstShoePastAnyNumber", "FirstShoe=1000001", 3},
                    ImpossibleCase{"MoreLeftThanTheDecksHold",
                                   "Decks=1\r\nLeft=5,4,4,4,4,4,4,4,4,4,4,4,4", 3},
                    ImpossibleCase{"NegativeLeft", "Left=32,32,32,32,32,32,32,32,32,-1,32,32,32", 3},
                    ImpossibleCase{"TwelveCountsLeft", "Left=32,32,32,32,32,32,32,32,32,32,32,32", 3},
                    ImpossibleCase{"BurnedCardsGoWithTheShoe", "Decks=0\r\nBurned=A5", 5}),
    [](const auto& info) { return std::string(info.param.name); });

// A shoe begun and left before its first hand (新牌靴 pressed twice) and a
// shoe begun after the last hand are shoes a game deals.
TEST(DealingSectionTest, AShoeBegunTwiceAtOneHandAndOneBegunAfterTheLastArePossible) {
    const QByteArray file =
        "[General]\r\nMainRoad=PBP\r\n[Dealing]\r\nFirstShoe=2\r\nShoeStarts=2,2,4\r\nCards=3:9K9Q\r\n";
    int setAside = -1;
    const GameRecord read = RecordFromBytes(file, kPoint, &setAside);
    EXPECT_EQ(setAside, 0);
    EXPECT_EQ(read.FirstShoe, 2);
    EXPECT_EQ(read.ShoeStarts, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(read.Cards.size(), 1u);
}

}  // namespace
}  // namespace drevanto
