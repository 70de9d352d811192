#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <memory>

#include "DrevantoMainForm.h"
#include "FakeFileDialogs.h"
#include "FakePrintDialog.h"
#include "FakePrompter.h"
#include "LedgerModel.h"
#include "QtPrinters.h"
#include "SetupDialog.h"

namespace drevanto {

// A fresh main window answered by fakes: the prompter, the file and print
// dialogs, and a setup dialog run by setupAnswer; its settings file lives in a
// folder of its own.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override { CreateForm(); }

    void CreateForm() {
        form.reset();
        setupDialog = std::make_unique<TSetupDlg>();
        MainFormServices services;
        services.prompter = &prompter;
        services.fileDialogs = &fileDialogs;
        services.printDialog = &printDialog;
        services.setupDialog = setupDialog.get();
        services.runSetupDialog = [this](TSetupDlg& dialog) { return setupAnswer(dialog); };
        services.settingsPath = SettingsPath();
        services.settingsName = QStringLiteral(".\\Drevanto.ini");
        form = std::make_unique<TMainForm>(services);
    }
    QString SettingsPath() const { return folder.filePath(QStringLiteral("Drevanto.ini")); }
    QString PathIn(const QString& name) const { return folder.filePath(name); }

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

    QTemporaryDir folder;
    FakePrompter prompter;
    FakeFileDialogs fileDialogs;
    FakePrintDialog printDialog{3300, 2550};
    std::unique_ptr<TSetupDlg> setupDialog;
    std::function<bool(TSetupDlg&)> setupAnswer = [](TSetupDlg&) { return false; };
    std::unique_ptr<TMainForm> form;
};

}  // namespace drevanto
