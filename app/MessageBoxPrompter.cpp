#include "MessageBoxPrompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace drevanto {

void MessageBoxPrompter::ShowMessage(const QString& text) {
    QMessageBox::information(parent_, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

bool MessageBoxPrompter::AskYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, parent_);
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
