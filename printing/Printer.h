#pragma once

#include <QString>

#include "Canvas.h"

namespace drevanto {

// The printer a road sheet is printed on: a job with a title and an
// orientation, its pages, and a canvas to draw on. Every operation that fails
// throws (a TextError with a text for the error box); nothing reports failure
// through a return value.
class Printer {
public:
    virtual ~Printer() = default;

    // The name of the job in the print queue; set before BeginDoc.
    virtual void SetTitle(const QString& title) = 0;
    // Landscape pages, whatever was chosen before; set before BeginDoc.
    virtual void SetOrientationLandscape() = 0;

    // Begins the job and its first page.
    virtual void BeginDoc() = 0;
    // The printable area in device units, read after BeginDoc. The canvas has
    // its origin at the area's top-left corner.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    // Ends the current page and begins the next; pen and brush carry over.
    virtual void NewPage() = 0;
    // Ends the last page and the job.
    virtual void EndDoc() = 0;
    // Abandons a job begun, so that nothing of it is half sent; harmless when
    // no job is open.
    virtual void Abort() = 0;

    // Fills drawn with the brush are solid; set once, after BeginDoc.
    virtual void SetBrushSolid() = 0;
    // The drawing surface of the current page, valid between BeginDoc and
    // EndDoc.
    virtual drevanto::Canvas& Canvas() = 0;
};

}  // namespace drevanto
