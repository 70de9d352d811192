#pragma once

#include "Prompter.h"

class QWidget;

namespace drevanto {

// Modal message boxes over the main window, with the toolkit's own captions.
class MessageBoxPrompter : public Prompter {
public:
    explicit MessageBoxPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void ShowMessage(const QString& text) override;
    bool AskYesNo(const QString& text, const QString& informative = QString()) override;
    void ShowError(const QString& text) override;
    // The toolkit's Save, Discard and Cancel buttons, captioned 存檔, 不存檔, 取消.
    SaveAnswer AskSaveDiscardCancel(const QString& text) override;

private:
    QWidget* parent_;
};

}  // namespace drevanto
