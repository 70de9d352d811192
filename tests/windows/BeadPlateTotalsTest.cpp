#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "BeadPlateWindow.h"
#include "GameSession.h"

namespace drevanto {
namespace {

const RoadPalette kPalette{};

// Hands in dealing order (Player, Banker, Player, Banker, then the third
// cards), or none.
struct DealtCase {
    char result;
    std::vector<Rank> cards;
};

using R = Rank;
// 0: Player wins 8 on a natural; 1: Player wins 8 on three cards; 2: a tie at
// 6; 3: Player without cards.
const std::vector<DealtCase> kHands = {
    {'P', {R::Nine, R::King, R::Nine, R::Queen}},
    {'P', {R::Ace, R::King, R::Two, R::King, R::Five, R::Ace}},
    {'T', {R::Three, R::Two, R::Three, R::Four}},
    {'P', {}},
};

GameSession Played(bool withCards) {
    GameSession game;
    for (const DealtCase& hand : kHands)
        game.RecordHand(hand.result, {}, QChar(u'.'), {0, withCards ? hand.cards : std::vector<Rank>{}});
    return game;
}

QImage PlatePixels(const GameSession& game, int cellSize) {
    BeadPlateView plate(game, kPalette);
    plate.SetCellSize(cellSize);
    QImage image(plate.PlateSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    plate.PaintArea(painter, QRect(QPoint(0, 0), plate.PlateSize()));
    return image;
}

QRect BeadOf(int hand, int cellSize) {
    const GameSession none;
    BeadPlateView plate(none, kPalette);
    plate.SetCellSize(cellSize);
    return plate.BeadRect(std::size_t(hand));
}

// The light pixels well inside a bead: the text on a dark bead.
struct Ink {
    int pixels = 0;
    QRect bounds;
};
Ink InkOf(const QImage& image, const QRect& bead) {
    Ink ink;
    const QPointF centre = QRectF(bead).center();
    const double radius = 0.42 * bead.width();
    for (int y = bead.top(); y <= bead.bottom(); ++y)
        for (int x = bead.left(); x <= bead.right(); ++x) {
            const double dx = x + 0.5 - centre.x(), dy = y + 0.5 - centre.y();
            if (dx * dx + dy * dy > radius * radius) continue;
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 160 && c.green() > 160 && c.blue() > 160) {
                ++ink.pixels;
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    return ink;
}

QImage Crop(const QImage& image, const QRect& bead) { return image.copy(bead); }

class BeadPlateTotalsTest : public testing::TestWithParam<int> {};

// A hand dealt with its cards reads the winning side's total: the two eights
// of Player alike but for the natural's bold face, the tie its total; a hand
// without cards reads as it always did. The text stands tall in the bead at
// every zoom.
TEST_P(BeadPlateTotalsTest, TheWinningTotalInEachBeadBoldForANatural) {
    const int cell = GetParam();
    const QImage dealt = PlatePixels(Played(true), cell);
    const QImage labelled = PlatePixels(Played(false), cell);
    for (int hand = 0; hand < 3; ++hand)
        EXPECT_NE(Crop(dealt, BeadOf(hand, cell)), Crop(labelled, BeadOf(hand, cell))) << hand;
    EXPECT_EQ(Crop(dealt, BeadOf(3, cell)), Crop(labelled, BeadOf(3, cell)));

    const Ink natural = InkOf(dealt, BeadOf(0, cell));
    const Ink drawn = InkOf(dealt, BeadOf(1, cell));
    EXPECT_GT(natural.pixels, drawn.pixels);  // bold
    EXPECT_GT(drawn.pixels, 0);
    // legible: the figure takes half the bead's height or more
    EXPECT_GE(drawn.bounds.height() * 2, cell) << drawn.bounds.height();
    EXPECT_GE(natural.bounds.height() * 2, cell);
    // the same figure in both, but for its weight
    EXPECT_NEAR(natural.bounds.center().x(), drawn.bounds.center().x(), 1.5);
}

INSTANTIATE_TEST_SUITE_P(Zoom, BeadPlateTotalsTest,
                         testing::Values(BeadPlateView::kSmallestCell, 24, 36, BeadPlateView::kLargestCell));

}  // namespace
}  // namespace drevanto
