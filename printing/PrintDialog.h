#pragma once

class QWidget;

namespace drevanto {

class Printer;

// The print dialog the window shows before a sheet is printed.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;

    // Shows the dialog modally over parent. Accepted: the printer chosen in
    // it, with its settings, owned by the dialog and valid until the next
    // Execute. Cancelled: nullptr, and no job is to begin.
    virtual Printer* Execute(QWidget* parent) = 0;
};

}  // namespace drevanto
