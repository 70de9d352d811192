#include <gtest/gtest.h>

#include <QImage>

#include "PlayedGame.h"
#include "ProfitCurveWindow.h"

namespace drevanto {
namespace {

const QColor kShoeLine(0, 100, 0);

int CountIn(const QImage& image, const QRect& box, const std::function<bool(QColor)>& wanted) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (wanted(image.pixelColor(x, y))) ++count;
    return count;
}

// Where a new-shoe line is drawn, a legend names it: a dashed sample of the
// line and "新牌靴", in a box of its own above the plot at the right, clear of
// every other text. A curve without the line has no legend.
TEST(CurveLegendTest, TheNewShoeLineIsNamedWhereItIsDrawn) {
    for (const QSize size : {QSize(400, 300), QSize(760, 400), QSize(260, 180)}) {
        const GameSession game = PlayedGame("B B B | P P");
        ProfitCurvePlot plot(game);
        plot.resize(size);
        plot.Follow(true, 0);
        const CurveLayout& layout = plot.Layout();
        const QRect legend = layout.Legend();
        ASSERT_FALSE(legend.isEmpty()) << size.width();
        EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(legend));
        EXPECT_FALSE(legend.intersects(plot.PlotArea()));
        for (const CurveText& text : layout.Texts())
            EXPECT_FALSE(legend.intersects(text.box)) << text.text.toStdString();
        EXPECT_EQ(layout.LegendText().text, QStringLiteral("新牌靴"));
        const QImage shown = plot.grab().toImage();
        EXPECT_GT(CountIn(shown, legend, [](QColor c) { return c == kShoeLine; }), 6);
        EXPECT_GT(CountIn(shown, layout.LegendText().box, [](QColor c) { return c.lightness() < 100; }), 10);

        const GameSession oneShoe = PlayedGame("B B B P P");
        ProfitCurvePlot plain(oneShoe);
        plain.resize(size);
        plain.Follow(true, 0);
        const QImage none = plain.grab().toImage();
        EXPECT_EQ(CountIn(none, legend, [](QColor c) { return c != QColor(Qt::white); }), 0);
    }
}

}  // namespace
}  // namespace drevanto
