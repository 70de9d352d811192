#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CurveLayout.h"

namespace drevanto {
namespace {

struct LayoutCase {
    const char* name;
    QSize size;
    int pixelSize;  // of the face; 0 for the application's own
    AxisRange hands;
    AxisRange amounts;
    bool roomy;  // every tick labelled, both titles shown
};

void PrintTo(const LayoutCase& row, std::ostream* out) { *out << row.name; }

QFont FaceOf(const LayoutCase& row) {
    QFont face = QGuiApplication::font();
    if (row.pixelSize > 0) face.setPixelSize(row.pixelSize);
    return face;
}

int TickCount(const AxisRange& range) { return int(std::llround((range.high - range.low) / range.step)) + 1; }

bool Has(const CurveLayout& layout, const QString& text) {
    return std::any_of(layout.Texts().begin(), layout.Texts().end(),
                       [&](const CurveText& placed) { return placed.text == text; });
}

class CurveLayoutTest : public testing::TestWithParam<LayoutCase> {};

// Whatever the size, the face and the amounts, every text lies whole inside
// the widget with at least a pixel between it and any other.
TEST_P(CurveLayoutTest, TextsLieInsideTheWidgetApart) {
    const LayoutCase& row = GetParam();
    const CurveLayout layout(row.size, QFontMetrics(FaceOf(row)), row.hands, row.amounts);
    const std::vector<CurveText>& texts = layout.Texts();
    const QRect widget(QPoint(0, 0), row.size);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(widget.contains(texts[i].box)) << texts[i].text.toStdString();
        EXPECT_FALSE(texts[i].box.intersects(layout.Area())) << texts[i].text.toStdString();
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].box.adjusted(-1, -1, 1, 1).intersects(texts[j].box))
                << texts[i].text.toStdString() << " meets " << texts[j].text.toStdString();
    }
    if (!row.roomy) return;
    EXPECT_TRUE(Has(layout, QStringLiteral("累積純利")));
    EXPECT_TRUE(Has(layout, QStringLiteral("局")));
    EXPECT_EQ(int(texts.size()), 2 + TickCount(row.hands) + TickCount(row.amounts));
}

// A crowded amounts' axis still labels the zero amount, and labels its
// ticks at even steps from it.
TEST_P(CurveLayoutTest, ACrowdedAxisKeepsZeroAndEvenSteps) {
    const LayoutCase& row = GetParam();
    const CurveLayout layout(row.size, QFontMetrics(FaceOf(row)), row.hands, row.amounts);
    if (layout.Area().width() < 2 || layout.Area().height() < 2) {
        EXPECT_TRUE(layout.Texts().empty());
        return;
    }
    std::vector<int> rows;  // of the amounts' labels, from the bottom up
    const QRect area = layout.Area();
    for (const CurveText& text : layout.Texts())  // left of the plot, beside it (not its title above)
        if (text.box.right() < area.left() && text.box.center().y() >= area.top() - 1)
            rows.push_back(text.box.center().y());
    ASSERT_FALSE(rows.empty());
    std::sort(rows.rbegin(), rows.rend());
    const auto& lines = layout.AmountLines();
    std::vector<int> labelled;  // indices of the labelled amount ticks
    for (int center : rows) {
        const auto nearest = std::min_element(lines.begin(), lines.end(), [&](int a, int b) {
            return std::abs(a - center) < std::abs(b - center);
        });
        labelled.push_back(int(nearest - lines.begin()));
    }
    for (std::size_t i = 2; i < labelled.size(); ++i)
        EXPECT_EQ(labelled[i] - labelled[i - 1], labelled[1] - labelled[0]);
    const long long zero = std::llround(-row.amounts.low / row.amounts.step);
    EXPECT_NE(std::find(labelled.begin(), labelled.end(), zero), labelled.end());
}

const LayoutCase kCases[] = {
    {"DefaultWindowShortRecord", QSize(760, 400), 0, {0, 12, 2}, {-2000, 3000, 1000}, true},
    {"DefaultWindowEmptyRecord", QSize(760, 400), 0, {0, 1, 1}, {0, 1, 0.2}, true},
    {"LargeWindowLongRecord", QSize(1800, 1000), 0, {0, 6000000, 1000000}, {-4e8, 6e8, 2e8}, true},
    {"ManyDigitAmountsInALargeWindow", QSize(1800, 1000), 0, {0, 120, 20}, {-2.5e12, 1e13, 2.5e12}, true},
    {"FractionalAmounts", QSize(760, 400), 0, {0, 4, 1}, {-0.25, 0.5, 0.25}, true},
    {"OnlyLosses", QSize(760, 400), 0, {0, 60, 10}, {-35000, 0, 5000}, true},
    {"SmallWindow", QSize(260, 150), 0, {0, 120, 20}, {-20000, 30000, 10000}, false},
    {"TinyWindow", QSize(90, 60), 0, {0, 120, 20}, {-20000, 30000, 10000}, false},
    {"NoRoomAtAll", QSize(20, 10), 0, {0, 12, 2}, {0, 1, 0.2}, false},
    {"ShortWideWindow", QSize(1800, 70), 0, {0, 500, 100}, {-1e6, 1.5e6, 5e5}, false},
    {"NarrowTallWindowLongRecord", QSize(140, 900), 0, {0, 6000000, 1000000}, {-4e8, 6e8, 2e8}, false},
    {"ManyDigitAmountsInASmallWindow", QSize(300, 160), 0, {0, 120, 20}, {-2.5e12, 1e13, 2.5e12}, false},
    {"LargeFaceInADefaultWindow", QSize(760, 400), 40, {0, 6000000, 1000000}, {-4e8, 6e8, 2e8}, false},
    {"LargeFaceInASmallWindow", QSize(300, 200), 40, {0, 120, 20}, {-20000, 30000, 10000}, false},
};

INSTANTIATE_TEST_SUITE_P(Sizes, CurveLayoutTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

}  // namespace
}  // namespace drevanto
