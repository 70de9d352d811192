#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace drevanto {

// Where a view of the game (the bead plate, the curve) puts its frame the
// first time it shows: beside the main window's frame, on the right where
// there is room, else on the left, its top level with the main window's top
// (alongBottom: its bottom level with the main window's bottom); then moved
// as little as it takes to lie inside the available area of the screen,
// which wins where both cannot be had. A frame larger than the area keeps
// its top left corner inside it.
QPoint PlaceBeside(const QRect& mainFrame, const QSize& frame, const QRect& available, bool alongBottom);

// What a view's place is chosen against, all in the screen's coordinates.
struct ViewSurroundings {
    QRect available;  // the available area of the main window's screen
    QRect mainFrame;  // the main window's frame
    // the main road's panel (the picture, its label, its ask-road strip and
    // its zoom), and the picture alone
    QRect mainRoad;
    QRect mainRoadPicture;
    QRect buttons;                 // the stake boxes and the result buttons
    std::vector<QRect> openViews;  // the frames of the other views on show
};

// The frame a view opens in, wanted at the size frame and never shrunk
// below smallest, inside the available area. The first of these that can
// be had, each as near to PlaceBeside's place as it can be:
//  1. beside the main window at its size, over no other view;
//  2. beside the main window at its size;
//  3. over the main window but clear of its main road's panel and its
//     buttons, over no other view: at its size, else shrunk to fit, as large
//     as it can be;
//  4. the same over other views;
//  5. clear of the main road's picture and the buttons, over no other view;
//  6. the same over other views;
//  7. clear of the main road's picture only;
//  8. where PlaceBeside puts it, at its size.
// "Beside" is anywhere clear of the main window's frame: the other side,
// above, below.
QRect PlaceView(const ViewSurroundings& around, const QSize& frame, const QSize& smallest, bool alongBottom);

}  // namespace drevanto
