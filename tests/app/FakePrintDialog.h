#pragma once

#include <memory>

#include "PrintDialog.h"
#include "RecordingPrinter.h"

namespace drevanto {

// A print dialog for tests: answers as told without showing anything, and on
// acceptance hands out a recording printer of the page size given.
class FakePrintDialog : public PrintDialog {
public:
    FakePrintDialog(int pageWidth, int pageHeight) : width_(pageWidth), height_(pageHeight) { FailWith({}); }

    Printer* Execute(QWidget*) override {
        ++executions;
        return accept ? printer.get() : nullptr;
    }

    // A fresh printer that fails where told.
    void FailWith(const PrinterFailures& failures) {
        printer = std::make_unique<RecordingPrinter>(width_, height_, failures);
    }

    bool accept = true;
    int executions = 0;
    std::unique_ptr<RecordingPrinter> printer;

private:
    int width_;
    int height_;
};

}  // namespace drevanto
