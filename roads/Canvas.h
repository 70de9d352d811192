#pragma once

#include "Color.h"

namespace drevanto {

// The drawing surface the road and sheet geometry paint on. A box covers
// X1 <= x < X2 and Y1 <= y < Y2; a line leaves out its end point; pen width 0
// is the thinnest line, one pixel wide. Whatever falls outside is clipped.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetPenColor(Color color) = 0;
    virtual Color PenColor() const = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual int PenWidth() const = 0;
    virtual void SetBrushColor(Color color) = 0;

    // Filled with the brush, outlined with the pen.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // The ellipse inscribed in the box, filled with the brush, its outline
    // stroked with the pen centred on the edge.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Move to (x1, y1), then draw to (x2, y2).
    virtual void Line(int x1, int y1, int x2, int y2) = 0;

    // The size of the surface (a picture's bitmap, a printer's printable area).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

}  // namespace drevanto
