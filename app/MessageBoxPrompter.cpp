#include "MessageBoxPrompter.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace drevanto {

namespace {

// The box is as wide as its question, and Chinese wraps between any two
// characters: the informative text's label is widened so that its lines stay
// whole, up to a width that still reads as a message box.
void KeepLinesWhole(QLabel* label, const QString& text) {
    if (label == nullptr) return;
    constexpr int kWidest = 520;
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    label->setMinimumWidth(std::min(widest + 4, kWidest));
}

}  // namespace

void MessageBoxPrompter::ShowMessage(const QString& text) {
    QMessageBox::information(parent_, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

bool MessageBoxPrompter::AskYesNo(const QString& text, const QString& informative) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, parent_);
    if (!informative.isEmpty()) {
        box.setInformativeText(informative);
        KeepLinesWhole(box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")), informative);
    }
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompter::ShowError(const QString& text) {
    QMessageBox::critical(parent_, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

Prompter::SaveAnswer MessageBoxPrompter::AskSaveDiscardCancel(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("drevanto::MessageBoxPrompter", "存檔"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("drevanto::MessageBoxPrompter", "不存檔"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("drevanto::MessageBoxPrompter", "取消"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveAnswer::Save;
        case QMessageBox::Discard:
            return SaveAnswer::Discard;
        default:
            return SaveAnswer::Cancel;
    }
}

}  // namespace drevanto
