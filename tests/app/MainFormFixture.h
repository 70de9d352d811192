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
#include "GameSession.h"
#include "LedgerModel.h"
#include "QtPrinters.h"
#include "RecoveryStrip.h"
#include "RoadImage.h"
#include "SetupDialog.h"
#include "WindowProbe.h"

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
        services.dataFolder = DataFolder();
        services.settledJournals = folder.filePath(QStringLiteral("state/settled-journals"));
        services.settingsName = QStringLiteral(".\\Drevanto.ini");
        form = std::make_unique<TMainForm>(services);
    }
    QString SettingsPath() const { return folder.filePath(QStringLiteral("Drevanto.ini")); }
    QString DataFolder() const { return folder.filePath(QStringLiteral("data")); }
    QString PathIn(const QString& name) const { return folder.filePath(name); }

    void Stakes(const QString& banker, const QString& player = {}, const QString& tie = {}) {
        Child<QComboBox>(*form, "ComboBoxBetBanker")->setEditText(banker);
        Child<QComboBox>(*form, "ComboBoxBetPlayer")->setEditText(player);
        Child<QComboBox>(*form, "ComboBoxBetTie")->setEditText(tie);
    }
    QPushButton* ResultButton(char result) {
        return result == 'B'   ? Child<QPushButton>(*form, "ButtonBanker")
               : result == 'P' ? Child<QPushButton>(*form, "ButtonPlayer")
                               : Child<QPushButton>(*form, "ButtonTie");
    }
    // Enters a hand through its button with the given stakes, answering Yes.
    void Hand(char result, const QString& banker = {}, const QString& player = {}, const QString& tie = {}) {
        Stakes(banker, player, tie);
        ResultButton(result)->click();
    }
    void Hands(const char* results) {
        for (const char* c = results; *c; ++c) Hand(*c);
    }

    // Puts a record in place as opening a file would.
    void Carried(Money profit, Money tax) {
        GameRecord record = form->Snapshot();
        record.OpenProfit = profit;
        record.OpenTax = tax;
        form->Adopt(record);
    }
    // Puts a damaged text in one cell, as a hand-edited file can.
    void Damage(int gridRow, int column, const QString& text) {
        GameRecord record = form->Snapshot();
        record.Rows.SetText(gridRow - 1, column, text, QChar(u'.'));
        AdoptInstead(record);
    }
    // Steps back and enters the hands again, leaving the count of step-backs
    // made in a row at `count`.
    void StepBacksInARow(int count) {
        const GameRecord record = form->Snapshot();
        for (int i = 0; i < count; ++i) Hand('B');
        for (int i = 0; i < count; ++i) form->ButtonBackClick();
        AdoptInstead(record);
    }
    // A record put in place as an opened one is, the game it replaces not
    // kept on offer: the record stands for the same game, changed.
    void AdoptInstead(const GameRecord& record) {
        form->Adopt(record);
        if (!Child<RecoveryStrip>(*form, "RecoveryStrip")->isVisibleTo(form.get()) ||
            !Child<RecoveryStrip>(*form, "RecoveryStrip")->Text().startsWith(QStringLiteral("剛才的牌局")))
            return;
        const QStringList questions = prompter.questions;
        prompter.answers.push_front(true);
        Child<RecoveryStrip>(*form, "RecoveryStrip")->DiscardButton()->click();
        prompter.questions = questions;
    }
    // What a road picture shows of its top left corner.
    static QImage Corner(const RoadImage* image) { return image->Render(QRect(0, 0, 400, 300)); }
    static GameRecord GameRecordWith(const std::string& hands) {
        GameSession game;
        for (const char hand : hands) game.RecordHand(hand, {}, QChar(u'.'));
        return game.Snapshot();
    }

    std::array<QString, kLedgerColumnCount> RowTexts(int gridRow) {
        std::array<QString, kLedgerColumnCount> row;
        for (int column = 0; column < kLedgerColumnCount; ++column)
            row[column] = form->Ledger().Cell(gridRow, column);
        return row;
    }
    // "上鋪利潤", "上鋪抽水", "累積利潤", "累積抽水", "累積純利".
    std::array<QString, 5> BoxTexts() {
        return {Child<QLineEdit>(*form, "LabeledEditProfit")->text(),
                Child<QLineEdit>(*form, "LabeledEditTax")->text(),
                Child<QLineEdit>(*form, "LabeledEditTotProfit")->text(),
                Child<QLineEdit>(*form, "LabeledEditTotTax")->text(),
                Child<QLineEdit>(*form, "LabeledEditTotNetProfit")->text()};
    }
    std::array<QString, 3> StakeTexts() {
        return {Child<QComboBox>(*form, "ComboBoxBetBanker")->currentText(),
                Child<QComboBox>(*form, "ComboBoxBetPlayer")->currentText(),
                Child<QComboBox>(*form, "ComboBoxBetTie")->currentText()};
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
