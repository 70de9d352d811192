#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "BoardOracle.h"
#include "DerivedRoads.h"

namespace drevanto {
namespace {

struct Roads {
    std::string bigEye;
    std::string small;
    std::string cockroach;
};

Roads Compute(std::string_view mainRoad) {
    const DerivedRoads r = CalculateDerivedRoads(mainRoad);
    return {r.bigEye, r.small, r.cockroach};
}

void ExpectRoads(const Roads& expected, std::string_view mainRoad) {
    const Roads actual = Compute(mainRoad);
    EXPECT_EQ(actual.bigEye, expected.bigEye) << "big eye road of " << mainRoad;
    EXPECT_EQ(actual.small, expected.small) << "small road of " << mainRoad;
    EXPECT_EQ(actual.cockroach, expected.cockroach) << "cockroach road of " << mainRoad;
}

// The 14-hand record B B P T P P B P B B B T P P, followed one hand at a time:
// after hand i the roads are the ones below.
TEST(DerivedRoadsTest, WorkedRecordHandByHand) {
    const std::string record = "BBPTPPBPBBBTPP";
    const Roads afterHand[] = {
        {"", "", ""},                      // 1 B
        {"", "", ""},                      // 2 B
        {"", "", ""},                      // 3 P
        {"", "", ""},                      // 4 T
        {"B", "", ""},                     // 5 P: big eye starts
        {"BP", "", ""},                    // 6 P
        {"BPP", "", ""},                   // 7 B
        {"BPPP", "P", ""},                 // 8 P: small starts
        {"BPPPB", "PP", "P"},              // 9 B: cockroach starts
        {"BPPPBP", "PPP", "PB"},           // 10 B
        {"BPPPBPB", "PPPB", "PBB"},        // 11 B
        {"BPPPBPB", "PPPB", "PBB"},        // 12 T
        {"BPPPBPBP", "PPPBP", "PBBB"},     // 13 P
        {"BPPPBPBPB", "PPPBPP", "PBBBP"},  // 14 P
    };
    ASSERT_EQ(std::size(afterHand), record.size());
    for (std::size_t hand = 1; hand <= record.size(); ++hand)
        ExpectRoads(afterHand[hand - 1], std::string_view(record).substr(0, hand));
}

struct EdgeCase {
    const char* name;
    const char* mainRoad;
    Roads expected;
};

TEST(DerivedRoadsTest, EdgeCases) {
    const EdgeCase cases[] = {
        {"empty", "", {"", "", ""}},
        {"only ties", "TTTT", {"", "", ""}},
        {"single column", "BBBBB", {"", "", ""}},
        {"big eye waits for the next result", "BBP", {"", "", ""}},
        {"second row of column 2 reached by column 1", "BBPP", {"B", "", ""}},
        {"new column 3 after unequal columns", "BBPB", {"P", "", ""}},
        {"tie inside a column", "BTB", {"", "", ""}},
        {"tie inside a column, then column 2", "BTBPP", {"B", "", ""}},
        {"long second column", "BPPPPP", {"PBBB", "", ""}},
        {"strict alternation", "BPBPBP", {"BBBB", "BBB", "BB"}},
        {"pairs", "BBPPBBPPB", {"BBBBBB", "BBBB", "BB"}},
        {"ties everywhere in the worked record",
         "TBTBTPTPTPTBTPTBTBTBTPTPT",
         {"BPPPBPBPB", "PPPBPP", "PBBBP"}},
        {"ties in runs", "TTBBTTTPTTPPBPBBBPPTTT", {"BPPPBPBPB", "PPPBPP", "PBBBP"}},
        {"foreign result continues its own column", "BBXX", {"B", "", ""}},
        {"foreign result differs from both sides", "BBXP", {"P", "", ""}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRoads(c.expected, c.mainRoad);
    }
}

TEST(DerivedRoadsTest, ReplacesEarlierContentsOfTheStrings) {
    DerivedRoads roads{"PPPPPPPPPP", "BBBB", "PB"};
    CalculateDerivedRoads("BBPP", roads);
    EXPECT_EQ(roads.bigEye, "B");
    EXPECT_EQ(roads.small, "");
    EXPECT_EQ(roads.cockroach, "");
}

// Entries of road k: N - S_k - 1 with at least k + 1 columns, none otherwise.
std::size_t ExpectedLength(const BoardOracle& board, int k) {
    if (board.Columns() < k + 1) return 0;
    int firstK = 0;
    for (int c = 0; c < k; ++c) firstK += board.Length(c);
    return static_cast<std::size_t>(board.Results() - firstK - 1);
}

// Every record over B, P and T of length 0 to 10.
TEST(DerivedRoadsTest, AgreesWithTheBoardOnEveryShortRecord) {
    const char letters[] = {'B', 'P', 'T'};
    DerivedRoads roads;
    std::string record;
    for (std::size_t length = 0; length <= 10; ++length) {
        std::vector<int> digits(length, 0);
        for (;;) {
            record.assign(length, ' ');
            for (std::size_t i = 0; i < length; ++i) record[i] = letters[digits[i]];

            CalculateDerivedRoads(record, roads);
            const BoardOracle board(record);
            const std::string* actual[] = {&roads.bigEye, &roads.small, &roads.cockroach};
            for (int k = 1; k <= 3; ++k) {
                ASSERT_EQ(*actual[k - 1], board.Road(k)) << "road " << k << " of " << record;
                ASSERT_EQ(actual[k - 1]->size(), ExpectedLength(board, k))
                    << "road " << k << " of " << record;
            }

            // Next record of this length, like an odometer in base 3.
            std::size_t i = 0;
            while (i < length && ++digits[i] == 3) digits[i++] = 0;
            if (i == length) break;
        }
    }
}

// Long records reach the part of the computation where all three roads run;
// some have long columns, one a foreign character.
TEST(DerivedRoadsTest, AgreesWithTheBoardOnLongRecords) {
    std::vector<std::string> records;
    std::uint32_t state = 2024;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 16;
    };
    for (const char* letters : {"BPT", "BBBBBBPT", "BPPPPPPPPTTT", "BPTX"}) {
        const std::string_view pool(letters);
        std::string record(3000, ' ');
        for (char& c : record) c = pool[next() % pool.size()];
        records.push_back(record);
    }
    records.push_back(std::string(500, 'B') + std::string(499, 'P') + "TBPB");

    for (const std::string& record : records) {
        const DerivedRoads roads = CalculateDerivedRoads(record);
        const BoardOracle board(record);
        EXPECT_EQ(roads.bigEye, board.Road(1));
        EXPECT_EQ(roads.small, board.Road(2));
        EXPECT_EQ(roads.cockroach, board.Road(3));
    }
}

}  // namespace
}  // namespace drevanto
