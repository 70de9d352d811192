#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "AskRoad.h"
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

// The ask read off the board as a dealer would: the columns' lengths, and
// for road k the column k places to the left.
char BoardEntry(std::string_view mainRoad, char next, int k) {
    std::vector<int> columns;
    char last = 0;
    for (char c : mainRoad) {
        if (c == 'T') continue;
        if (c == last)
            ++columns.back();
        else
            columns.push_back(1);
        last = c;
    }
    const int current = static_cast<int>(columns.size());  // counted from 1
    if (current - k < 1) return 0;                         // no column to compare with
    const int n = columns.back();
    const int compared = columns[current - k - 1];
    if (next == last) return compared == n ? 'P' : 'B';  // row n + 1: blue where that column ends in row n
    return compared == n ? 'B' : 'P';                    // a new column: red when the two are alike
}

AskRoad FromBoard(std::string_view mainRoad, char next) {
    return {BoardEntry(mainRoad, next, 1), BoardEntry(mainRoad, next, 2), BoardEntry(mainRoad, next, 3)};
}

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

TEST(CountResultsTest, CountsEachOutcomeAndEveryHand) {
    struct Case {
        const char* name;
        const char* mainRoad;
        RoadCounts expected;
    };
    const Case cases[] = {
        {"empty road", "", {0, 0, 0, 0}},
        {"ties only", "TTT", {0, 0, 3, 3}},
        {"the 14-hand record", "BBPTPPBPBBBTPP", {6, 6, 2, 14}},
        {"a foreign result counts as a hand only", "BXPT", {1, 1, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountResults(c.mainRoad), c.expected);
    }
}

}  // namespace
}  // namespace drevanto
