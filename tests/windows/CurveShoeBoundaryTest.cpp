#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <map>
#include <vector>

#include "PlayedGame.h"
#include "ProfitCurveWindow.h"

namespace drevanto {
namespace {

const QColor kBoundaryGreen(0, 100, 0);

struct CurveBoundaryCase {
    const char* name;
    const char* script;
    std::vector<int> boundaries;  // the hands after which a new shoe began
};

void PrintTo(const CurveBoundaryCase& row, std::ostream* out) { *out << row.name; }

class CurveShoeBoundaryTest : public testing::TestWithParam<CurveBoundaryCase> {};

// Where a new shoe began, the curve shows a dark green dashed line from the
// top of the plot to its bottom, at the point of the hand the shoe before it
// ended with: the total the new shoe started from. (The legend's sample of
// the line lies outside the plot, in a box of its own.)
TEST_P(CurveShoeBoundaryTest, ADashedLineWhereTheNewShoeStarted) {
    const CurveBoundaryCase& c = GetParam();
    const GameSession game = PlayedGame(c.script);
    ProfitCurvePlot plot(game);
    plot.resize(400, 300);
    plot.Follow(true, 0);
    const QImage shown = plot.grab().toImage();
    const QRect area = plot.PlotArea();

    std::map<int, int> greenInColumn;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) == kBoundaryGreen && !plot.Layout().Legend().contains(x, y)) {
                ++greenInColumn[x];
                EXPECT_TRUE(area.contains(x, y)) << x << "," << y;
            }
    std::map<int, int> expected;
    for (const int hand : c.boundaries) {
        const double x = plot.PointOf(hand, 0).x();
        int column = int(std::floor(x));
        if (!greenInColumn.count(column) && x == std::floor(x)) --column;  // on a pixel edge: either side
        ASSERT_TRUE(greenInColumn.count(column)) << "hand " << hand << " at x " << x;
        // dashes over the plot's height, broken only by the curve's own pixels
        EXPECT_GT(greenInColumn[column], area.height() / 3) << "hand " << hand;
        expected[column] = greenInColumn[column];
    }
    EXPECT_EQ(greenInColumn, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Curve, CurveShoeBoundaryTest,
    testing::Values(CurveBoundaryCase{"ANewShoeAfterTheThirdHand", "B B B | P P", {3}},
                    CurveBoundaryCase{"TwoNewShoes", "B B | P P P | B", {2, 5}},
                    CurveBoundaryCase{"OneShoeDrawsNone", "B P B P", {}},
                    CurveBoundaryCase{"AShoeBegunBeforeTheFirstHandDrawsNone", "| B P", {}},
                    CurveBoundaryCase{"AShoeNotYetDealtFromDrawsNone", "B P |", {}},
                    CurveBoundaryCase{"AClearIsNotANewShoe", "B B / P P P", {}},
                    CurveBoundaryCase{"AClearLeavesNoBoundaryOfTheHandsItTook", "B | P / B P", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drevanto
