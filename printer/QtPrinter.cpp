#include "QtPrinter.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "ErrorText.h"
#include "PainterCanvas.h"

namespace drevanto {

QtPrinter::QtPrinter(QPrinter& printer) : printer_(printer) {}

QtPrinter::~QtPrinter() {
    if (painter_ && painter_->isActive()) Abort();
}

void QtPrinter::SetTitle(const QString& title) { printer_.setDocName(title); }

void QtPrinter::SetOrientationLandscape() {
    if (!printer_.setPageOrientation(QPageLayout::Landscape))
        throw TextError(QCoreApplication::translate("drevanto::QtPrinter",
                                                    "The printer cannot print in landscape orientation"));
}

void QtPrinter::BeginDoc() {
    if (painter_ && painter_->isActive())
        throw TextError(
            QCoreApplication::translate("drevanto::QtPrinter", "The printer is already printing"));
    canvas_.reset();
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        throw TextError(
            QCoreApplication::translate("drevanto::QtPrinter", "The printer could not start the document"));
    }
    canvas_ = std::make_unique<PainterCanvas>(*painter_, printer_.width(), printer_.height());
}

// The painter's device size: the printable area, in device pixels.
int QtPrinter::PageWidth() const { return printer_.width(); }

int QtPrinter::PageHeight() const { return printer_.height(); }

void QtPrinter::NewPage() {
    if (!canvas_)
        throw TextError(QCoreApplication::translate("drevanto::QtPrinter", "The printer is not printing"));
    if (!printer_.newPage() || printer_.printerState() == QPrinter::Error)
        throw TextError(
            QCoreApplication::translate("drevanto::QtPrinter", "The printer could not start a new page"));
}

void QtPrinter::EndDoc() {
    if (!canvas_)
        throw TextError(QCoreApplication::translate("drevanto::QtPrinter", "The printer is not printing"));
    canvas_.reset();
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended || printer_.printerState() == QPrinter::Error) {
        RemoveOutputFile();
        throw TextError(
            QCoreApplication::translate("drevanto::QtPrinter", "The printer could not finish the document"));
    }
}

// Not every print engine can abandon a job (Qt's PDF output cannot): then the
// painter is ended and a file written so far is removed, so that no half
// sheet is left behind as if it were whole.
void QtPrinter::Abort() {
    canvas_.reset();
    if (!painter_) return;
    const bool abandoned = painter_->isActive() && printer_.abort();
    if (painter_->isActive()) painter_->end();
    painter_.reset();
    if (!abandoned) RemoveOutputFile();
}

void QtPrinter::RemoveOutputFile() {
    if (!printer_.outputFileName().isEmpty()) QFile::remove(printer_.outputFileName());
}

drevanto::Canvas& QtPrinter::Canvas() {
    if (!canvas_)
        throw TextError(QCoreApplication::translate("drevanto::QtPrinter", "The printer is not printing"));
    return *canvas_;
}

}  // namespace drevanto
