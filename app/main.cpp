#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <optional>

#include "DrevantoMainForm.h"
#include "Fonts.h"
#include "MessageBoxPrompter.h"
#include "PendingRecord.h"
#include "QtFileDialogs.h"
#include "QtPrintDialog.h"
#include "SetupDialog.h"
#include "SignalEnd.h"
#include "Translations.h"

int main(int argc, char* argv[]) {
    // A record file named on the command line (as a desktop entry passes it)
    // is read while the toolkit starts and the window is made, and opens as
    // if chosen in the open dialog.
    std::optional<drevanto::PendingRecord> early = drevanto::StartNamedRecord(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drevanto"));
    // the window in the user's language, Qt's own dialogs too
    drevanto::InstallTranslations(application, QLocale::system().uiLanguages());
    drevanto::RegisterFontSubstitutes();
    // A signal ends the program as a session's end does, once the window is
    // there to end; any dialog open then is left as if cancelled.
    drevanto::TMainForm* window = nullptr;
    bool ending = false;
    drevanto::EndOnSignals(&application, [&] {
        ending = true;
        if (window != nullptr) window->EndSession();
        QCoreApplication::exit(0);
    });

    drevanto::MessageBoxPrompter prompter;
    drevanto::QtFileDialogs fileDialogs;
    drevanto::QtPrintDialog printDialog;
    std::unique_ptr<drevanto::TSetupDlg> setupDialog;

    drevanto::MainFormServices services;
    services.prompter = &prompter;
    services.fileDialogs = &fileDialogs;
    services.printDialog = &printDialog;
    services.runSetupDialog = [](drevanto::TSetupDlg& dialog) { return dialog.exec() == QDialog::Accepted; };
    // Relative, so that it is found in the working directory of the moment.
    services.settingsPath = QStringLiteral("Drevanto.ini");
    services.settingsName = QStringLiteral(".\\Drevanto.ini");
    // Recovery journals of games in no record file: the user's data folder.
    services.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Kept apart from it, in the user's state folder: notes of journals
    // settled while that folder could not be written.
    QString stateFolder = qEnvironmentVariable("XDG_STATE_HOME");
    if (stateFolder.isEmpty()) stateFolder = QDir::homePath() + QStringLiteral("/.local/state");
    services.settledJournals = stateFolder + QStringLiteral("/Drevanto/settled-journals");

    std::optional<drevanto::PendingRecord> named =
        drevanto::NamedRecord(std::move(early), QApplication::arguments());

    drevanto::TMainForm mainForm(services);
    prompter.SetParent(&mainForm);
    window = &mainForm;
#ifndef QT_NO_SESSIONMANAGER
    // the desktop's session ends: nothing is asked, the journal keeps the game
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &mainForm,
                     [&](QSessionManager&) { mainForm.EndSession(); });
#endif
    mainForm.show();
    // The setup dialog is made, hidden, as soon as the window has shown its
    // first frame: the first thing the event loop does, before any click.
    QTimer::singleShot(0, [&] {
        setupDialog = std::make_unique<drevanto::TSetupDlg>();
        mainForm.UseSetupDialog(setupDialog.get());
    });
    if (named) mainForm.OpenNamedRecord(*named);
    if (ending) return 0;  // while a message of the opening was shown
    return QApplication::exec();
}
