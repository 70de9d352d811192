#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "BeadPlateWindow.h"
#include "PlayedGame.h"

namespace drevanto {
namespace {

const RoadPalette kPalette{};
const QColor kNaturalGold(230, 170, 0);
const QColor kBoundaryGreen(0, 100, 0);

using Pixel = std::pair<int, int>;  // x, y

// The whole plate of a game as it paints at a cell size.
QImage PlatePixels(const GameSession& game, int cellSize) {
    BeadPlateView plate(game, kPalette);
    plate.SetCellSize(cellSize);
    QImage image(plate.PlateSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    plate.PaintArea(painter, QRect(QPoint(0, 0), plate.PlateSize()));
    return image;
}

// The pixels in which two pictures of the same size differ.
std::set<Pixel> Differing(const QImage& a, const QImage& b) {
    std::set<Pixel> pixels;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) pixels.insert({x, y});
    return pixels;
}

QRect Bounds(const std::set<Pixel>& pixels) {
    QRect bounds;
    for (const auto& [x, y] : pixels) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The square a bead's marks take at its upper right (a natural) and its
// upper left (a Banker pair): a quarter of the cell, three pixels at least
// for a pair and five for a natural, so that it can be seen at the smallest
// zoom.
QRect NaturalSquare(const QRect& bead) {
    const int side = std::max(5, bead.width() / 4);
    return QRect(bead.right() + 1 - side, bead.top(), side, side);
}
QRect BankerPairSquare(const QRect& bead) {
    const int side = std::max(3, bead.width() / 4);
    return QRect(bead.topLeft(), QSize(side, side));
}

struct ZoomCase {
    const char* name;
    int cellSize;
};

void PrintTo(const ZoomCase& row, std::ostream* out) { *out << row.name; }

class NaturalMarkTest : public testing::TestWithParam<ZoomCase> {};

// The natural is a gold diamond filling the square at the bead's upper right
// edge to edge, at every zoom; not one pixel outside that square changes, so
// every other bead is drawn exactly as in a game without marks.
TEST_P(NaturalMarkTest, AGoldDiamondInTheSquareAtTheUpperRight) {
    const int cell = GetParam().cellSize;
    const GameSession noHands;
    BeadPlateView plate(noHands, kPalette);  // for its geometry at this cell size
    plate.SetCellSize(cell);
    const QRect square = NaturalSquare(plate.BeadRect(1));
    const std::set<Pixel> changed =
        Differing(PlatePixels(PlayedGame("B Pn B"), cell), PlatePixels(PlayedGame("B P B"), cell));
    EXPECT_EQ(Bounds(changed), square);
    EXPECT_GE(Bounds(changed).width(), 5);
    EXPECT_GE(Bounds(changed).height(), 5);
    const QImage marked = PlatePixels(PlayedGame("B Pn B"), cell);
    const int middleX = square.left() + (square.width() - 1) / 2,
              middleY = square.top() + (square.height() - 1) / 2;
    EXPECT_EQ(marked.pixelColor(middleX, middleY), kNaturalGold);
    EXPECT_EQ(marked.pixelColor(square.left() + square.width() / 2, square.top() + square.height() / 2),
              kNaturalGold);
    // a diamond, not a square: its corners are left as they were
    for (const QPoint corner :
         {square.topLeft(), square.topRight(), square.bottomLeft(), square.bottomRight()})
        EXPECT_FALSE(changed.count({corner.x(), corner.y()})) << corner.x() << "," << corner.y();
}

// With both pairs and a natural on one bead, the diamond's square is drawn as
// for the natural alone and everything else as for the pairs alone: the
// marks never cover one another.
TEST_P(NaturalMarkTest, TheDiamondLeavesThePairDotsWhole) {
    const int cell = GetParam().cellSize;
    const GameSession noHands;
    BeadPlateView plate(noHands, kPalette);  // for its geometry at this cell size
    plate.SetCellSize(cell);
    const QRect bead = plate.BeadRect(1);
    const QRect square = NaturalSquare(bead);
    const QImage all = PlatePixels(PlayedGame("B Pbpn B"), cell);
    const QImage pairs = PlatePixels(PlayedGame("B Pbp B"), cell);
    const QImage natural = PlatePixels(PlayedGame("B Pn B"), cell);
    for (const auto& [x, y] : Differing(all, pairs))
        EXPECT_TRUE(square.contains(x, y)) << "pair dots changed at " << x << "," << y;
    for (const auto& [x, y] : Differing(all, natural))
        EXPECT_FALSE(square.contains(x, y)) << "diamond changed at " << x << "," << y;
    EXPECT_EQ(all.pixelColor(BankerPairSquare(bead).center()), QColor(255, 0, 0));
    EXPECT_EQ(all.pixelColor(bead.bottomRight() - BankerPairSquare(bead).center() + bead.topLeft()),
              QColor(0, 0, 255));
}

// The cell sizes the zoom reaches: the smallest, the first, one whose
// quarter is odd, the largest.
INSTANTIATE_TEST_SUITE_P(Zoom, NaturalMarkTest,
                         testing::Values(ZoomCase{"SmallestCell", BeadPlateView::kSmallestCell},
                                         ZoomCase{"FirstCell", 24}, ZoomCase{"CellOf28", 28},
                                         ZoomCase{"LargestCell", BeadPlateView::kLargestCell}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BoundaryCase {
    const char* name;
    const char* script;
    std::vector<int> boundaries;  // the hands a boundary is drawn before
};

void PrintTo(const BoundaryCase& row, std::ostream* out) { *out << row.name; }

// The gaps around a shoe's first bead that the boundary fills, two pixels
// wide: the gap left of its column from the bead down, and when the bead is
// not at the top of its column the gap above it and the gap right of its
// column from the top down to that one.
std::set<Pixel> BoundaryPixels(int hand, int cellSize, int plateHeight) {
    const int pitch = cellSize + BeadPlateView::kCellGap;
    const BeadPlace place = PlaceOfHand(std::size_t(hand));
    const int left = place.column * pitch, right = left + pitch, top = place.row * pitch;
    std::set<Pixel> pixels;
    const auto fill = [&](int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) pixels.insert({x, y});
    };
    fill(left, top, left + 1, plateHeight - 1);
    if (place.row > 0) {
        fill(left, top, right + 1, top + 1);
        fill(right, 0, right + 1, top + 1);
    }
    return pixels;
}

class ShoeBoundaryTest : public testing::TestWithParam<BoundaryCase> {};

// Where a new shoe starts the plate shows a dark green line between the last
// bead of the shoe before and the first of the new one, in the gaps between
// the beads: it changes those pixels and no others, and no bead's.
TEST_P(ShoeBoundaryTest, ADarkGreenLineFillsTheGapsBeforeTheShoesFirstBead) {
    const BoundaryCase& c = GetParam();
    const int cell = 24;
    const GameSession game = PlayedGame(c.script);
    // the same hands in one shoe
    std::string hands(c.script);
    std::erase(hands, '|');
    const QImage shown = PlatePixels(game, cell);
    std::set<Pixel> expected;
    for (const int hand : c.boundaries) expected.merge(BoundaryPixels(hand, cell, shown.height()));
    const std::set<Pixel> changed = Differing(shown, PlatePixels(PlayedGame(hands.c_str()), cell));
    EXPECT_EQ(changed, expected);
    for (const auto& [x, y] : changed) ASSERT_EQ(shown.pixelColor(x, y), kBoundaryGreen) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Plate, ShoeBoundaryTest,
                         testing::Values(BoundaryCase{"InTheMiddleOfAColumn", "B B B | P P", {3}},
                                         BoundaryCase{"AtAColumnBoundary", "B B B B B B | P P", {6}},
                                         BoundaryCase{"InTheMiddleOfALaterColumn", "BBBBBB BB | P T B", {8}},
                                         BoundaryCase{"AtTheBottomOfAColumn", "BBBBB | P P", {5}},
                                         BoundaryCase{"TwoNewShoes", "B B | P P P P P | B", {2, 7}},
                                         BoundaryCase{"OneShoeDrawsNone", "B P B P", {}},
                                         BoundaryCase{"AShoeBegunBeforeTheFirstHandDrawsNone", "| B P", {}},
                                         BoundaryCase{"AShoeNotYetDealtFromDrawsNone", "B P |", {}},
                                         BoundaryCase{"AClearIsNotANewShoe", "B B / P P", {}},
                                         BoundaryCase{
                                             "AClearLeavesNoBoundaryOfTheHandsItTook", "B | P / B P", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drevanto
