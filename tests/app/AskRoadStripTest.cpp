#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <cstdlib>
#include <string>
#include <string_view>

#include "AskRoadStrip.h"

namespace drevanto {
namespace {

using Road = AskRoadStrip::Road;
using Side = AskRoadStrip::Side;

constexpr Road kRoads[] = {Road::BigEye, Road::Small, Road::Cockroach};
constexpr Side kSides[] = {Side::Banker, Side::Player};

// The strip showing a road with its counts, as the window shows it.
void ShowRoad(AskRoadStrip& strip, std::string_view road, const RoadPalette& palette) {
    strip.Show(road, CountOutcomes(road), palette);
}

// Colours that cannot be mistaken for one another or for the white ground.
RoadPalette TestPalette() {
    RoadPalette palette;
    palette.Banker = 0x0000FF;  // red
    palette.Player = 0x008000;  // green
    return palette;
}

char EntryOf(const AskRoad& ask, Road road) {
    return road == Road::BigEye ? ask.bigEye : road == Road::Small ? ask.small : ask.cockroach;
}

// The strip painted on white, its own background left out.
QImage Paint(AskRoadStrip& strip) {
    QImage image(strip.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    strip.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <
           100;
}

int PixelsNear(const QImage& image, const QRect& area, const QColor& color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += Near(image.pixelColor(x, y), color);
    return count;
}

TEST(AskRoadStripTest, ShowsBothAsksAndTheCounts) {
    struct Case {
        const char* name;
        const char* mainRoad;
        AskRoad banker, player;
        const char* counts;
    };
    const Case cases[] = {
        {"empty road", "", {}, {}, "莊 0 閒 0 和 0 共 0"},
        {"big eye road only", "BBPT", {'P', 0, 0}, {'B', 0, 0}, "莊 2 閒 1 和 1 共 4"},
        {"the 14-hand record", "BBPTPPBPBBBTPP", {'P', 'P', 'P'}, {'B', 'B', 'B'}, "莊 6 閒 6 和 2 共 14"},
    };
    AskRoadStrip strip;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowRoad(strip, c.mainRoad, RoadPalette{});
        EXPECT_EQ(strip.BankerAsk(), c.banker);
        EXPECT_EQ(strip.PlayerAsk(), c.player);
        EXPECT_EQ(strip.CountsText(), QString::fromUtf8(c.counts));
    }
}

// Ring, disc and slash in the colour of the entry; an empty place where a
// road would gain nothing.
TEST(AskRoadStripTest, MarksArePaintedInTheEntrysColour) {
    const RoadPalette palette = TestPalette();
    const char* roads[] = {"BBBPPBB", "BBPPBBP", "BBP", ""};
    AskRoadStrip strip;
    strip.resize(strip.sizeHint());
    for (const char* road : roads) {
        SCOPED_TRACE(road);
        ShowRoad(strip, road, palette);
        const QImage image = Paint(strip);
        for (Side side : kSides) {
            for (Road road : kRoads) {
                SCOPED_TRACE(AskRoadStrip::RoadName(road).toStdString());
                const char entry =
                    EntryOf(side == Side::Banker ? strip.BankerAsk() : strip.PlayerAsk(), road);
                const QRect place = strip.MarkRect(side, road);
                if (entry == 0) {
                    EXPECT_EQ(PixelsNear(image, place, Qt::white), place.width() * place.height());
                    continue;
                }
                const QColor color = entry == 'B' ? QColor(255, 0, 0) : QColor(0, 128, 0);
                const QColor other = entry == 'B' ? QColor(0, 128, 0) : QColor(255, 0, 0);
                const QPoint centre(place.left() + place.width() / 2, place.top() + place.height() / 2);
                EXPECT_EQ(PixelsNear(image, place, other), 0);
                switch (road) {
                    case Road::BigEye:  // an outline: coloured edge, white centre
                        EXPECT_TRUE(Near(image.pixelColor(place.left(), centre.y()), color));
                        EXPECT_TRUE(Near(image.pixelColor(place.right(), centre.y()), color));
                        EXPECT_TRUE(Near(image.pixelColor(centre.x(), place.top()), color));
                        EXPECT_EQ(image.pixelColor(centre), QColor(Qt::white));
                        break;
                    case Road::Small:  // a filled disc
                        EXPECT_EQ(image.pixelColor(centre), color);
                        EXPECT_TRUE(Near(image.pixelColor(place.left() + 2, centre.y()), color));
                        EXPECT_EQ(image.pixelColor(place.topLeft()), QColor(Qt::white));
                        break;
                    case Road::Cockroach:  // a rising stroke
                        EXPECT_TRUE(Near(image.pixelColor(centre.x() - 1, centre.y()), color));
                        EXPECT_TRUE(Near(image.pixelColor(place.left() + 2, place.bottom() - 2), color));
                        EXPECT_TRUE(Near(image.pixelColor(place.right() - 2, place.top() + 2), color));
                        EXPECT_EQ(image.pixelColor(place.left() + 1, place.top() + 1), QColor(Qt::white));
                        EXPECT_EQ(image.pixelColor(place.right() - 1, place.bottom() - 1), QColor(Qt::white));
                        break;
                }
            }
        }
    }
}

// Banker marks, then player marks, each in road order, all of one size, in a
// row, left of the counts; the place of each mark does not move when the
// strip is stretched, and it stays in the middle of the strip's height.
TEST(AskRoadStripTest, MarksSitInOrderLeftAlignedAndCentred) {
    AskRoadStrip strip;
    ShowRoad(strip, "BBPTPPBPBBBTPP", RoadPalette{});
    strip.resize(strip.sizeHint());
    std::vector<QRect> places;
    for (Side side : kSides)
        for (Road road : kRoads) places.push_back(strip.MarkRect(side, road));
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(places[i].size(), places[0].size());
        EXPECT_TRUE(strip.rect().contains(places[i]));
        if (i > 0) {
            EXPECT_GT(places[i].left(), places[i - 1].right());
        }
    }

    const QSize stretched(strip.width() + 300, strip.height() + 10);
    strip.resize(stretched);
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect moved = strip.MarkRect(kSides[i / 3], kRoads[i % 3]);
        EXPECT_EQ(moved.left(), places[i].left());
        EXPECT_LE(std::abs(moved.center().y() * 2 - stretched.height()), 2);
    }
}

// The strip fits in the free part of the main road panel's bottom strip:
// between the road's label and its slider, some 550 by 20 to 30 pixels.
TEST(AskRoadStripTest, PreferredSizeFitsUnderTheMainRoad) {
    AskRoadStrip strip;
    const QSize hint = strip.sizeHint();
    EXPECT_GE(hint.height(), 20);
    EXPECT_LE(hint.height(), 30);
    EXPECT_LE(hint.width(), 540);
    EXPECT_LE(strip.minimumSizeHint().width(), hint.width());
    EXPECT_LE(strip.minimumSizeHint().height(), hint.height());

    // Counts of four digits each still show whole within the preferred width.
    ShowRoad(strip, std::string(5000, 'B') + std::string(4000, 'P') + std::string(999, 'T'), RoadPalette{});
    strip.resize(hint);
    const QImage image = Paint(strip);
    const QRect lastMark = strip.MarkRect(Side::Player, Road::Cockroach);
    int rightmostInk = -1;
    for (int x = lastMark.right() + 1; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != QColor(Qt::white)) rightmostInk = x;
    EXPECT_GT(rightmostInk, lastMark.right());
    EXPECT_LT(rightmostInk, hint.width() - 1);
}

TEST(AskRoadStripTest, EachMarkNamesItsRoadInATooltip) {
    AskRoadStrip strip;
    ShowRoad(strip, "BPBP", RoadPalette{});
    strip.resize(strip.sizeHint());
    const char* names[] = {"大眼仔", "小路", "「小強」路"};
    for (Side side : kSides) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(names[i]);
            const QRect place = strip.MarkRect(side, kRoads[i]);
            EXPECT_EQ(strip.ToolTipAt(place.center()), QString::fromUtf8(names[i]));

            QHelpEvent help(QEvent::ToolTip, place.center(), strip.mapToGlobal(place.center()));
            QApplication::sendEvent(&strip, &help);
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(names[i]));
        }
    }
    // Between two marks and over the captions there is none.
    const QRect first = strip.MarkRect(Side::Banker, Road::BigEye);
    EXPECT_EQ(strip.ToolTipAt(QPoint(first.right() + 2, first.center().y())), QString());
    EXPECT_EQ(strip.ToolTipAt(QPoint(1, first.center().y())), QString());
    QToolTip::hideText();
}

}  // namespace
}  // namespace drevanto
