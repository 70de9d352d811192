#pragma once

#include <QDialog>
#include <QTemporaryDir>
#include <memory>

#include "DrevantoMainForm.h"
#include "Prompter.h"
#include "QtFileDialogs.h"
#include "QtPrintDialog.h"
#include "SetupDialog.h"

namespace drevanto {

// Answers every question with Yes and shows nothing.
class SilentPrompter : public Prompter {
public:
    void ShowMessage(const QString&) override {}
    bool AskYesNo(const QString&, const QString& = QString()) override { return true; }
    void ShowError(const QString&) override {}
    SaveAnswer AskSaveDiscardCancel(const QString&) override { return SaveAnswer::Discard; }
};

// The main window with the program's own dialogs, as main builds it, but
// silent; the settings file is the working directory's, as in the program.
// The setup dialog comes after the first frame, as in the program.
class BenchWindow {
public:
    BenchWindow() {
        MainFormServices services;
        services.prompter = &prompter_;
        services.fileDialogs = &fileDialogs_;
        services.printDialog = &printDialog_;
        services.runSetupDialog = [](TSetupDlg& dialog) { return dialog.exec() == QDialog::Accepted; };
        services.settingsPath = QStringLiteral("Drevanto.ini");
        services.dataFolder = dataFolder_.path();
        services.settingsName = QStringLiteral(".\\Drevanto.ini");
        form = std::make_unique<TMainForm>(services);
    }

    // As the program does once the window is shown.
    void MakeSetupDialog() {
        setupDialog_ = std::make_unique<TSetupDlg>();
        form->UseSetupDialog(setupDialog_.get());
    }

private:
    QTemporaryDir dataFolder_;
    SilentPrompter prompter_;
    QtFileDialogs fileDialogs_;
    QtPrintDialog printDialog_;
    std::unique_ptr<TSetupDlg> setupDialog_;

public:
    std::unique_ptr<TMainForm> form;
};

}  // namespace drevanto
