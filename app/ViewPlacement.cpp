/*
 * Chooses where a view's frame opens on the screen by trying ever weaker demands on what it may
 * cover. PlaceView takes the place PlaceBeside gives as the wanted one, then hands ClearOf one set
 * of obstacles after another until a frame comes back. ClearOf fits the wanted frame into each
 * rectangle from FreeRects and keeps the best result. Nothing is kept between calls, so the answer
 * depends on the arguments alone.
 */
#include "ViewPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace drevanto {

namespace {

// The start of a span of the given length moved into [low, high] as little
// as it takes; low when it cannot fit.
int Inside(int start, int length, int low, int high) {
    // The + 1 is there because high is itself inside the span: 200 long in [0, 999] starts at 800
    // at the latest. The outer max comes last so that low wins when the length is too great.
    return std::max(low, std::min(start, high - length + 1));
}

// The rectangles of the area that overlap none of the obstacles, their sides
// on the area's edges or the obstacles': among them, each largest one (a
// rectangle that cannot grow without meeting an obstacle or leaving the area).
std::vector<QRect> FreeRects(const QRect& area, const std::vector<QRect>& obstacles) {
    // Edges are held one past the last pixel, since QRect::right() and bottom() are inclusive; the
    // - 1 below turns them back.
    std::vector<int> xs{area.left(), area.right() + 1};
    std::vector<int> ys{area.top(), area.bottom() + 1};
    for (const QRect& obstacle : obstacles) {
        const QRect inside = obstacle & area;
        if (inside.isEmpty()) continue;
        xs.insert(xs.end(), {inside.left(), inside.right() + 1});
        ys.insert(ys.end(), {inside.top(), inside.bottom() + 1});
    }
    // Sorted and without duplicates, a later index is a greater coordinate, so no rectangle below
    // is empty.
    for (std::vector<int>* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    std::vector<QRect> free;
    // Every pair of edges on both axes is tried, so the work grows with the fourth power of the
    // edges: suited to a handful of obstacles.
    for (std::size_t left = 0; left < xs.size(); ++left)
        for (std::size_t right = left + 1; right < xs.size(); ++right)
            for (std::size_t top = 0; top < ys.size(); ++top)
                for (std::size_t bottom = top + 1; bottom < ys.size(); ++bottom) {
                    const QRect rect(QPoint(xs[left], ys[top]), QPoint(xs[right] - 1, ys[bottom] - 1));
                    if (std::none_of(obstacles.begin(), obstacles.end(),
                                     [&](const QRect& obstacle) { return obstacle.intersects(rect); }))
                        free.push_back(rect);
                }
    return free;
}

// The best frame clear of the obstacles: at its size before any shrunk one,
// a larger shrunk one before a smaller, then the nearest to the wanted place.
std::optional<QRect> ClearOf(const QRect& area, const std::vector<QRect>& obstacles, const QRect& wanted,
                             const QSize& smallest, bool mayShrink) {
    std::optional<QRect> best;
    const auto better = [&](const QRect& a, const QRect& b) {
        const bool aWhole = a.size() == wanted.size();
        const bool bWhole = b.size() == wanted.size();
        if (aWhole != bWhole) return aWhole;
        // Widened before multiplying, so that the product cannot overflow an int.
        const qint64 aArea = qint64(a.width()) * a.height();
        const qint64 bArea = qint64(b.width()) * b.height();
        if (aArea != bArea) return aArea > bArea;
        const auto distance = [&](const QRect& r) {
            return std::abs(qint64(r.x()) - wanted.x()) + std::abs(qint64(r.y()) - wanted.y());
        };
        return distance(a) < distance(b);
    };
    for (const QRect& free : FreeRects(area, obstacles)) {
        // Each side is cut on its own: 800x600 wanted in 500x900 free gives 500x600.
        const QSize size = wanted.size().boundedTo(free.size());
        if (size != wanted.size() && !mayShrink) continue;
        if (size.width() < smallest.width() || size.height() < smallest.height()) continue;
        const QRect frame(Inside(wanted.x(), size.width(), free.left(), free.right()),
                          Inside(wanted.y(), size.height(), free.top(), free.bottom()), size.width(),
                          size.height());
        // A tie keeps the earlier frame, as better is strict.
        if (!best || better(frame, *best)) best = frame;
    }
    return best;
}

}  // namespace

QPoint PlaceBeside(const QRect& mainFrame, const QSize& frame, const QRect& available, bool alongBottom) {
    const int right = mainFrame.right() + 1;
    const int left = mainFrame.left() - frame.width();
    int x = right;
    // With neither side roomy enough x stays on the right, and Inside then pushes the frame back
    // over the main window.
    if (right + frame.width() - 1 > available.right() && left >= available.left()) x = left;
    const int y = alongBottom ? mainFrame.bottom() - frame.height() + 1 : mainFrame.top();
    return QPoint(Inside(x, frame.width(), available.left(), available.right()),
                  Inside(y, frame.height(), available.top(), available.bottom()));
}

QRect PlaceView(const ViewSurroundings& around, const QSize& frame, const QSize& smallest, bool alongBottom) {
    const QRect wanted(PlaceBeside(around.mainFrame, frame, around.available, alongBottom), frame);
    const auto with = [&](std::vector<QRect> obstacles, bool views) {
        if (views) obstacles.insert(obstacles.end(), around.openViews.begin(), around.openViews.end());
        return obstacles;
    };
    // The order is the preference: a shrunk frame from an earlier tier beats a whole one from a
    // later.
    const struct {
        std::vector<QRect> obstacles;
        bool mayShrink;
    } tiers[] = {
        {with({around.mainFrame}, true), false},
        {with({around.mainFrame}, false), false},
        {with({around.mainRoad, around.buttons}, true), true},
        {with({around.mainRoad, around.buttons}, false), true},
        {with({around.mainRoadPicture, around.buttons}, true), true},
        {with({around.mainRoadPicture, around.buttons}, false), true},
        {with({around.mainRoadPicture}, false), true},
    };
    // A minimum larger than the frame would otherwise make ClearOf refuse even the full size.
    const QSize least = smallest.boundedTo(frame);
    for (const auto& tier : tiers)
        if (const std::optional<QRect> place =
                ClearOf(around.available, tier.obstacles, wanted, least, tier.mayShrink))
            return *place;
    return wanted;
}

}  // namespace drevanto
