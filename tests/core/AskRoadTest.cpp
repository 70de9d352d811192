#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "AskRoad.h"
#include "BoardOracle.h"
#include "DerivedRoads.h"

namespace drevanto {
namespace {

std::string Describe(const AskRoad& ask) {
    auto show = [](char c) { return c == 0 ? std::string("-") : std::string(1, c); };
    return show(ask.bigEye) + show(ask.small) + show(ask.cockroach);
}

// The ask read off the derived roads themselves: the newest entry of each
// road of the extended record, where that road grew.
AskRoad FromExtendedRoads(std::string_view mainRoad, char next) {
    const DerivedRoads before = CalculateDerivedRoads(mainRoad);
    const DerivedRoads after = CalculateDerivedRoads(std::string(mainRoad) + next);
    auto grown = [](const std::string& b, const std::string& a) {
        return a.size() > b.size() ? a.back() : char(0);
    };
    return {grown(before.bigEye, after.bigEye), grown(before.small, after.small),
            grown(before.cockroach, after.cockroach)};
}

// The ask read off the board as a dealer would.
AskRoad FromBoard(std::string_view mainRoad, char next) { return AskFromBoard(mainRoad, next); }

// Every record of up to seven hands.
std::vector<std::string> AllRecords(int maxLength) {
    std::vector<std::string> records{""};
    for (std::size_t from = 0; from < records.size(); ++from)
        if (static_cast<int>(records[from].size()) < maxLength)
            for (char c : {'B', 'P', 'T'}) records.push_back(records[from] + c);
    return records;
}

TEST(AskNextTest, AgreesWithTheRoadsAndTheBoardOnEveryShortRecord) {
    for (const std::string& record : AllRecords(7)) {
        for (char next : {'B', 'P'}) {
            SCOPED_TRACE(record + " + " + next);
            const AskRoad ask = AskNext(record, next);
            EXPECT_EQ(Describe(ask), Describe(FromExtendedRoads(record, next)));
            EXPECT_EQ(Describe(ask), Describe(FromBoard(record, next)));
        }
    }
}

// Whichever side wins, the same roads gain an entry, in opposite colours.
TEST(AskNextTest, BankerAndPlayerAsksAreOppositeOnTheSameRoads) {
    auto opposite = [](char banker, char player) {
        return banker == 0 ? player == 0 : player != 0 && banker != player;
    };
    for (const std::string& record : AllRecords(7)) {
        SCOPED_TRACE(record);
        const AskRoad banker = AskNext(record, 'B');
        const AskRoad player = AskNext(record, 'P');
        EXPECT_TRUE(opposite(banker.bigEye, player.bigEye)) << Describe(banker) << " " << Describe(player);
        EXPECT_TRUE(opposite(banker.small, player.small)) << Describe(banker) << " " << Describe(player);
        EXPECT_TRUE(opposite(banker.cockroach, player.cockroach))
            << Describe(banker) << " " << Describe(player);
    }
}

TEST(AskNextTest, ATieGainsNothing) {
    for (const std::string& record : AllRecords(5)) {
        SCOPED_TRACE(record);
        EXPECT_EQ(AskNext(record, 'T'), AskRoad{});
    }
}

struct AskCase {
    const char* name;
    const char* mainRoad;
    const char* banker;  // big eye, small, cockroach; '-' for no entry
    const char* player;
};

TEST(AskNextTest, WorkedAsks) {
    const AskCase cases[] = {
        {"empty road", "", "---", "---"},
        {"ties only", "TTT", "---", "---"},
        {"first result: no column to the left", "B", "---", "---"},
        {"single column waits", "BBBB", "---", "---"},
        // big eye starts at the second result of column 2...
        {"second result of column 2, column 1 reaches it", "BBP", "P--", "B--"},
        {"second result of column 2, column 1 ends in row 1", "BP", "B--", "P--"},
        // ...small road at the second of column 3 or the first of column 4
        {"small road starts in column 3", "BBPPB", "BB-", "PP-"},
        {"small road starts from a single-result column 3", "BBPB", "PB-", "BP-"},
        // ...cockroach road at the second of column 4 or the first of column 5
        {"cockroach road starts in column 4", "BBPPBBP", "PPP", "BBB"},
        {"cockroach road starts at the first result of column 5", "BPBP", "BBB", "PPP"},
        {"strict alternation continues", "BPBPB", "PPP", "BBB"},
        {"long run: row 6 of column 2", "BPPPPP", "P--", "B--"},
        {"long runs side by side", "BBBBBBPPPPPPP", "P--", "B--"},
        {"run reaches the end of the column to its left", "BBBBPPPP", "B--", "P--"},
        {"long run with ties", "BTPPTPPTP", "P--", "B--"},
        {"roads of one ask differ in colour", "BBBPPBB", "PB-", "BP-"},
        {"trailing ties do not count", "BBPTTT", "P--", "B--"},
        {"the 14-hand record", "BBPTPPBPBBBTPP", "PPP", "BBB"},
    };
    for (const AskCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(AskNext(c.mainRoad, 'B')), c.banker);
        EXPECT_EQ(Describe(AskNext(c.mainRoad, 'P')), c.player);
    }
}

// A road grows by what its ask said, and the ask matches the exhaustive
// references on records longer than they cover.
TEST(AskNextTest, LongRecordsFollowTheirAsks) {
    const std::string records[] = {
        std::string(40, 'B') + std::string(35, 'P') + "BPBPTTBBBPPP",
        "BBPTPPBPBBBTPPBPPPBBBBTBPBPPPBBTPPPPBPBBBPBPTPB",
    };
    for (const std::string& record : records) {
        for (std::size_t length = 0; length < record.size(); ++length) {
            const std::string_view head = std::string_view(record).substr(0, length);
            SCOPED_TRACE(std::string(head));
            for (char next : {'B', 'P'}) {
                EXPECT_EQ(Describe(AskNext(head, next)), Describe(FromBoard(head, next))) << next;
            }
        }
    }
}

}  // namespace
}  // namespace drevanto
