#include "MessageBoxPrompter.h"

#include <QApplication>
#include <QMessageBox>

namespace drevanto {

void MessageBoxPrompter::ShowMessage(const QString& text) {
    QMessageBox::information(parent_, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

bool MessageBoxPrompter::AskYesNo(const QString& text, const QString& informative) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, parent_);
    if (!informative.isEmpty()) box.setInformativeText(informative);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompter::ShowError(const QString& text) {
    QMessageBox::critical(parent_, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

}  // namespace drevanto
