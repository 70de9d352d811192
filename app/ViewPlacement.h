#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace drevanto {

// Where a view of the game (the bead plate, the curve) puts its frame the
// first time it shows: beside the main window's frame, on the right where
// there is room, else on the left, its top level with the main window's top
// (alongBottom: its bottom level with the main window's bottom); then moved
// as little as it takes to lie inside the available area of the screen,
// which wins where both cannot be had. A frame larger than the area keeps
// its top left corner inside it.
QPoint PlaceBeside(const QRect& mainFrame, const QSize& frame, const QRect& available, bool alongBottom);

}  // namespace drevanto
