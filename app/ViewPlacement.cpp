#include "ViewPlacement.h"

#include <algorithm>

namespace drevanto {

namespace {

// The start of a span of the given length moved into [low, high] as little
// as it takes; low when it cannot fit.
int Inside(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length + 1));
}

}  // namespace

QPoint PlaceBeside(const QRect& mainFrame, const QSize& frame, const QRect& available, bool alongBottom) {
    const int right = mainFrame.right() + 1;
    const int left = mainFrame.left() - frame.width();
    int x = right;
    if (right + frame.width() - 1 > available.right() && left >= available.left()) x = left;
    const int y = alongBottom ? mainFrame.bottom() - frame.height() + 1 : mainFrame.top();
    return QPoint(Inside(x, frame.width(), available.left(), available.right()),
                  Inside(y, frame.height(), available.top(), available.bottom()));
}

}  // namespace drevanto
