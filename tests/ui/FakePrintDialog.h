#pragma once

#include "PrintDialog.h"
#include "RecordingPrinter.h"

namespace drevanto {

// A print dialog for tests: answers as told without showing anything, and on
// acceptance hands out its recording printer.
class FakePrintDialog : public PrintDialog {
public:
    FakePrintDialog(int pageWidth, int pageHeight, PrinterFailures failures = {})
        : printer(pageWidth, pageHeight, failures) {}

    Printer* Execute(QWidget*) override {
        ++executions;
        return accept ? &printer : nullptr;
    }

    bool accept = true;
    int executions = 0;
    RecordingPrinter printer;
};

}  // namespace drevanto
