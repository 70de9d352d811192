/*
 * Checks how page dimensions turn into the geometry of a printed sheet, comparing whole
 * SheetGeometry values with numbers worked out by hand. One table feeds page sizes to
 * ComputeSheetGeometry, with two rows where an origin rounded in one step differs from one built
 * from rounded parts. The other feeds CellWidthOf and CellHeightOf pages that land on exact
 * halves, plus one just under a whole number.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "SheetGeometry.h"

namespace drevanto {

// GoogleTest finds this by argument-dependent lookup, so it stands in drevanto itself; inside the
// unnamed namespace it would be missed.
static void PrintTo(const SheetGeometry& g, std::ostream* os) {
    *os << "W " << g.W << " H " << g.H << " Left " << g.Left << " T " << g.T << " LowerTop " << g.LowerTop
        << " D " << g.D << " SmallTop " << g.SmallTop;
}

namespace {

struct PageCase {
    // Becomes part of the test name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    int pageWidth;
    int pageHeight;
    SheetGeometry expected;
};

class PageGeometryTest : public testing::TestWithParam<PageCase> {};

TEST_P(PageGeometryTest, ComesFromThePrintableArea) {
    const PageCase& c = GetParam();
    EXPECT_EQ(ComputeSheetGeometry(c.pageWidth, c.pageHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageGeometryTest,
    testing::Values(
        // 2550 x 29.7 / 21 / 44 = 81.96...; the lower grid at 123 + rnd(557.6).
        PageCase{"Page3300x2550", 3300, 2550, {75, 82, 75, 123, 681, 681, 927}},
        PageCase{"A4Landscape3507x2480GivesSquareCells", 3507, 2480, {80, 80, 80, 120, 664, 664, 904}},
        // rnd(551 + 121.5) = 672 against T + 551 = 122 + 551.
        PageCase{"OddH81PutsTheDerivedOriginAboveTheLine", 3300, 2520, {75, 81, 75, 122, 673, 672, 915}},
        // rnd(483 + 106.5) = 590 against T + 483 = 106 + 483.
        PageCase{"OddH71PutsTheDerivedOriginBelowTheLine", 3300, 2209, {75, 71, 75, 106, 589, 590, 803}}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

struct CellSizeCase {
    const char* name;
    int (*cellSize)(int);
    int page;
    int expected;
};

class CellSizeTest : public testing::TestWithParam<CellSizeCase> {};

TEST_P(CellSizeTest, HalvesGoToTheEvenNeighbour) {
    const CellSizeCase& c = GetParam();
    EXPECT_EQ(c.cellSize(c.page), c.expected);
}

// Width is page / 44: 3322 / 44 = 75.5 goes to 76 and 3278 / 44 = 74.5 to 74. Height is page x
// 29.7 / 21 / 44: 2380 gives exactly 76.5, hence 76.
INSTANTIATE_TEST_SUITE_P(Pages, CellSizeTest,
                         testing::Values(CellSizeCase{"Width3322Is75Point5UpTo76", CellWidthOf, 3322, 76},
                                         CellSizeCase{"Width3278Is74Point5DownTo74", CellWidthOf, 3278, 74},
                                         CellSizeCase{"Height2380Is76Point5DownTo76", CellHeightOf, 2380, 76},
                                         CellSizeCase{"Height2333Is74Point99UpTo75", CellHeightOf, 2333, 75}),
                         [](const testing::TestParamInfo<CellSizeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace drevanto
