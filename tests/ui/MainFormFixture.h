#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>

#include "DrevantoMainForm.h"
#include "FakePrompter.h"
#include "LedgerModel.h"
#include "QtPrinters.h"

namespace drevanto {

// A fresh main window answered by a FakePrompter.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override { form = std::make_unique<TMainForm>(&prompter); }

    void Stakes(const QString& banker, const QString& player = {}, const QString& tie = {}) {
        form->ComboBoxBetBanker->setEditText(banker);
        form->ComboBoxBetPlayer->setEditText(player);
        form->ComboBoxBetTie->setEditText(tie);
    }
    QPushButton* ResultButton(char result) {
        return result == 'B' ? form->ButtonBanker : result == 'P' ? form->ButtonPlayer : form->ButtonTie;
    }
    // Enters a hand through its button with the given stakes, answering Yes.
    void Hand(char result, const QString& banker = {}, const QString& player = {}, const QString& tie = {}) {
        Stakes(banker, player, tie);
        ResultButton(result)->click();
    }
    void Hands(const char* results) {
        for (const char* c = results; *c; ++c) Hand(*c);
    }

    std::array<QString, kLedgerColumnCount> RowTexts(int gridRow) {
        std::array<QString, kLedgerColumnCount> row;
        for (int column = 0; column < kLedgerColumnCount; ++column)
            row[column] = form->Ledger().Cell(gridRow, column);
        return row;
    }
    // "上鋪利潤", "上鋪抽水", "累積利潤", "累積抽水", "累積純利".
    std::array<QString, 5> BoxTexts() {
        return {form->LabeledEditProfit->text(), form->LabeledEditTax->text(),
                form->LabeledEditTotProfit->text(), form->LabeledEditTotTax->text(),
                form->LabeledEditTotNetProfit->text()};
    }
    std::array<QString, 3> StakeTexts() {
        return {form->ComboBoxBetBanker->currentText(), form->ComboBoxBetPlayer->currentText(),
                form->ComboBoxBetTie->currentText()};
    }

    FakePrompter prompter;
    std::unique_ptr<TMainForm> form;
};

}  // namespace drevanto
