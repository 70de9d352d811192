// The real window driven by key presses, for the crash test: "drive FOLDER
// SEED COUNT [RECORD]" opens the record (if any) and makes the seed's changes,
// printing "changed K" once the K-th is complete; "recover FOLDER OUT" starts
// on the folder, recovers what is offered and saves it to OUT, printing
// "recovered" or "nothing".
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <memory>

#include "../app/FakeFileDialogs.h"
#include "../app/FakePrintDialog.h"
#include "../app/FakePrompter.h"
#include "DrevantoMainForm.h"
#include "JournalScript.h"
#include "Money.h"
#include "PendingRecord.h"
#include "RecordFile.h"
#include "RecoveryStrip.h"
#include "SetupDialog.h"
#include "WindowProbe.h"

namespace {

using drevanto::journal_script::Step;

void Type(QComboBox* box, const std::string& text) {
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(box->lineEdit(), QString::fromStdString(text));
}

void Press(QWidget* window, Qt::Key key) { QTest::keyClick(window, key, Qt::AltModifier); }

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) return 2;
    drevanto::FakePrompter prompter;
    drevanto::FakeFileDialogs fileDialogs;
    drevanto::FakePrintDialog printDialog{3300, 2550};
    drevanto::TSetupDlg setup;
    drevanto::MainFormServices services;
    services.prompter = &prompter;
    services.fileDialogs = &fileDialogs;
    services.printDialog = &printDialog;
    services.setupDialog = &setup;
    services.runSetupDialog = [](drevanto::TSetupDlg&) { return false; };
    services.settingsPath = QStringLiteral("Drevanto.ini");
    services.dataFolder = QString::fromLocal8Bit(argv[2]);
    auto form = std::make_unique<drevanto::TMainForm>(services);
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get())) return 3;

    if (std::strcmp(argv[1], "recover") == 0) {
        // said at once: whatever runs at exit (a leak check) cannot swallow it
        if (!Child<drevanto::RecoveryStrip>(*form, "RecoveryStrip")
                 ->RecoverButton()
                 ->isVisibleTo(form.get())) {
            std::printf("nothing\n");
            std::fflush(stdout);
            return 0;
        }
        Click(Child<drevanto::RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton());
        drevanto::SaveRecordFile(QString::fromLocal8Bit(argv[3]), form->Snapshot(), u'.');
        std::printf("recovered\n");
        std::fflush(stdout);
        return 0;
    }

    if (argc > 5) {
        drevanto::PendingRecord pending(QString::fromLocal8Bit(argv[5]));
        form->OpenNamedRecord(pending);
    }
    std::printf("opened\n");
    std::fflush(stdout);
    const auto steps = drevanto::journal_script::Steps(unsigned(std::atoi(argv[3])), std::atoi(argv[4]));
    int done = 0;
    for (const Step& step : steps) {
        const std::size_t hands = form->Session().MainRoad().size();
        switch (step.kind) {
            case Step::Hand:
                // the cards as the shoe window enters them, or the marks as
                // their toggles set them
                for (const drevanto::Rank card : step.dealt.cards) form->EnterCard(card);
                for (const drevanto::HandMarks mark :
                     {drevanto::kBankerPair, drevanto::kPlayerPair, drevanto::kNatural})
                    if (step.dealt.marks & mark) form->ToggleMark(mark);
                Type(Child<QComboBox>(*form, "ComboBoxBetBanker"), step.banker);
                Type(Child<QComboBox>(*form, "ComboBoxBetPlayer"), step.player);
                Type(Child<QComboBox>(*form, "ComboBoxBetTie"), step.tie);
                Press(form.get(), step.result == 'B'   ? Qt::Key_B
                                  : step.result == 'P' ? Qt::Key_P
                                                       : Qt::Key_T);
                if (!QTest::qWaitFor([&] { return form->Session().MainRoad().size() == hands + 1; }))
                    return 4;
                break;
            case Step::Back:
                QTest::keyClick(form.get(), Qt::Key_Backspace, Qt::AltModifier);
                if (!QTest::qWaitFor([&] { return form->Session().MainRoad().size() == hands - 1; }))
                    return 5;
                break;
            case Step::Clear: {
                // the shortcut presses the button, which clicks a moment
                // later; a record already empty shows nothing of its clear
                // (its shoes numbered anew), so the click itself is waited for
                QSignalSpy cleared(form->findChild<QPushButton*>(QStringLiteral("ButtonClear")),
                                   &QPushButton::clicked);
                Press(form.get(), Qt::Key_C);
                if (!QTest::qWaitFor([&] { return cleared.count() == 1; })) return 6;
                break;
            }
            case Step::Trial:
                Type(Child<QComboBox>(*form, "ComboBoxBetBanker"), step.banker);
                Click(step.result == 'B' ? Child<QPushButton>(*form, "ButtonTryBanker")
                                         : Child<QPushButton>(*form, "ButtonTryPlayer"));
                Click(Child<QPushButton>(*form, "ButtonTryFinish"));
                break;
            case Step::Burn:
                form->BurnCard(step.card);
                break;
            case Step::NewShoe:
                form->NewShoe(step.decks);
                break;
            case Step::Correct:
                // as the hand dialog or the delete's question hands it over
                form->CorrectHand(drevanto::journal_script::CorrectionIn(form->Session(), step));
                break;
            case Step::Undo:
                QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
                if (form->Session().CanUndoCorrection()) return 7;
                break;
        }
        std::printf("changed %d\n", ++done);
        std::fflush(stdout);
    }
    std::printf("finished\n");
    std::fflush(stdout);
    // stays until killed, as a window left open does
    return QApplication::exec();
}
