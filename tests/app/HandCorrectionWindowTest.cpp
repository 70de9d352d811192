// Correcting a past hand from the window, as a player does it: a right click
// on a ledger row or a bead, the hand's menu by its keys, the hand dialog by
// its keys, the question answered, Ctrl+Z.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "BeadPlateWindow.h"
#include "HandDialog.h"
#include "MainFormFixture.h"
#include "PendingRecord.h"
#include "RecordFile.h"
#include "RecoveryJournal.h"

namespace drevanto {
namespace {

constexpr Money kUnit = kMoneyScale;

class HandCorrectionWindowTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTableView* Ledger() { return form->findChild<QTableView*>(QStringLiteral("StringGridGame")); }
    // The window active again once a menu has closed, as a click on it makes
    // it: its shortcuts take the keys only then.
    void BackToTheWindow() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Runs `act` on the named widget of the window once it shows: a menu's or
    // a dialog's own event loop runs it.
    template <typename T>
    void WhenShown(const char* name, std::function<void(T*)> act) {
        auto* timer = new QTimer(form.get());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, form.get(), [this, timer, name, act] {
            T* widget = form->findChild<T*>(QString::fromLatin1(name));
            if (widget == nullptr || !widget->isVisible()) return;
            timer->stop();
            timer->deleteLater();
            act(widget);
        });
        timer->start();
    }
    // The hand's menu, its command chosen by its key; what the menu offered
    // (each command's name, and whether it was enabled) is noted.
    void WhenMenuShows(Qt::Key key) {
        WhenShown<QMenu>("HandMenu", [this, key](QMenu* menu) {
            offered.clear();
            for (QAction* action : menu->actions())
                if (!action->isSeparator()) offered << action->text() + (action->isEnabled() ? "" : " (off)");
            QTest::keyClick(menu, key);
            if (menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);  // the key chose nothing
        });
    }
    // The hand dialog, given its keys once it is active.
    void WhenDialogShows(std::function<void(HandDialog*)> keys) {
        WhenShown<HandDialog>("HandDialog", [keys](HandDialog* dialog) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            keys(dialog);
        });
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // An outcome chosen by its mnemonic: the button takes it after its short
    // press animation.
    static void Choose(HandDialog* dialog, Qt::Key key, const char* name) {
        Press(key, Qt::AltModifier);
        auto* button = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->isChecked(); })) << name;
    }
    // A right click at a point of a scroll area's viewport, as the desktop
    // sends it: the button pressed and released, then the context menu asked.
    static void RightClick(QAbstractScrollArea* area, const QPoint& at) {
        QWidget* viewport = area->viewport();
        QTest::mousePress(viewport, Qt::RightButton, {}, at);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
    }
    void RightClickRow(int row) {
        QTableView* ledger = Ledger();
        RightClick(ledger, ledger->visualRect(ledger->model()->index(row, 0)).center());
    }

    // The ledger's rows as the hands played so would have written them.
    static GameSession Played(const std::vector<std::pair<char, drevanto::Stakes>>& hands) {
        GameSession game;
        for (const auto& [result, stakes] : hands) game.RecordHand(result, stakes, SystemDecimalSeparator());
        return game;
    }
    void ExpectShows(const GameSession& played) {
        EXPECT_EQ(form->Session().MainRoad(), played.MainRoad());
        EXPECT_EQ(form->Session().WinLose(), played.WinLose());
        ASSERT_EQ(form->Ledger().GridRowCount(), played.HandCount() + 1);
        for (int row = 0; row < played.HandCount(); ++row)
            for (int column = 0; column < kLedgerColumnCount; ++column)
                EXPECT_EQ(form->Ledger().Cell(row + 1, column), played.Rows().Text(row, column))
                    << row << "," << column;
        EXPECT_EQ(BoxTexts()[4], played.Rows().Text(played.HandCount() - 1, ColTotNetProfit));
    }

    QStringList offered;
};

TEST_F(HandCorrectionWindowTest, ARightClickOnARowOffersItsCommandsAndLeavesTheCurrentRow) {
    Hands("BPB");
    form->SelectGridRow(3);
    WhenMenuShows(Qt::Key_Escape);
    RightClickRow(0);
    EXPECT_EQ(offered, (QStringList{"修改這一局(&E)…", "在這一局之前插入(&I)…", "刪除這一局(&D)",
                                    "復原修改 (off)", "匯出 CSV…", "淨利走勢圖…"}));
    EXPECT_EQ(form->CurrentGridRow(), 3);
    EXPECT_EQ(form->Session().MainRoad(), "BPB");
}

// A change through the dialog: every later hand settled again from its own
// stakes, as if the hand had been right from the start; the record unsaved.
TEST_F(HandCorrectionWindowTest, AHandChangedInTheDialogSettlesEveryLaterHandAgain) {
    const QString path = PathIn(QStringLiteral("hands.txt"));
    SaveRecordFile(path,
                   Played({{'B', {100 * kUnit, 0, 0}}, {'B', {100 * kUnit, 0, 0}}, {'P', {50 * kUnit, 20 * kUnit, 0}}})
                       .Snapshot(),
                   SystemDecimalSeparator());
    const QByteArray saved = Bytes(path);
    PendingRecord pending(path);
    form->OpenNamedRecord(pending);
    ASSERT_EQ(form->Session().MainRoad(), "BBP");
    ASSERT_FALSE(form->isWindowModified());
    WhenMenuShows(Qt::Key_E);
    WhenDialogShows([](HandDialog* dialog) {
        Choose(dialog, Qt::Key_P, "OutcomePlayer");
        Press(Qt::Key_2, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
        Press(Qt::Key_Return);
    });
    RightClickRow(0);
    ExpectShows(Played({{'P', {100 * kUnit, 30 * kUnit, 0}},
                        {'B', {100 * kUnit, 0, 0}},
                        {'P', {50 * kUnit, 20 * kUnit, 0}}}));
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_EQ(Bytes(path), saved);  // untouched until saved
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("ActionUndoCorrection"))->isEnabled());
}

TEST_F(HandCorrectionWindowTest, AHandInsertedBeforeARowAndCancelChangingNothing) {
    Hand('B', "100");
    Hand('P', "", "100");
    const GameRecord before = form->Snapshot();
    WhenMenuShows(Qt::Key_E);
    WhenDialogShows([](HandDialog* dialog) {
        Choose(dialog, Qt::Key_T, "OutcomeTie");
        Press(Qt::Key_Escape);
    });
    RightClickRow(1);
    EXPECT_EQ(form->Snapshot(), before);
    EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("ActionUndoCorrection"))->isEnabled());

    WhenMenuShows(Qt::Key_I);
    WhenDialogShows([](HandDialog* dialog) {
        Choose(dialog, Qt::Key_T, "OutcomeTie");
        Press(Qt::Key_3, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
        Press(Qt::Key_Return);
    });
    RightClickRow(1);
    ExpectShows(Played({{'B', {100 * kUnit, 0, 0}}, {'T', {0, 0, 10 * kUnit}}, {'P', {0, 100 * kUnit, 0}}}));
}

// A delete asks first; Ctrl+Z puts the record back as it was, once, from
// the stake boxes too.
TEST_F(HandCorrectionWindowTest, ADeleteAsksFirstAndCtrlZUndoesIt) {
    Hand('B', "100");
    Hand('P', "", "100");
    Hand('B', "200");
    const GameRecord before = form->Snapshot();
    prompter.answers = {false};
    WhenMenuShows(Qt::Key_D);
    RightClickRow(0);
    EXPECT_EQ(prompter.questions.last(), QStringLiteral("刪除第 1 局？其後各局將重新結算。"));
    EXPECT_EQ(form->Session().MainRoad(), "BPB");

    WhenMenuShows(Qt::Key_D);
    RightClickRow(0);
    ExpectShows(Played({{'P', {0, 100 * kUnit, 0}}, {'B', {200 * kUnit, 0, 0}}}));

    // the window's, even while a stake is being typed
    QLineEdit* stake = form->findChild<QComboBox*>(QStringLiteral("ComboBoxBetBanker"))->lineEdit();
    BackToTheWindow();
    stake->setFocus();
    QTest::keyClicks(stake, QStringLiteral("50"));
    QTest::keyClick(stake, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Snapshot(), before);
    EXPECT_EQ(stake->text(), QStringLiteral("50"));
    EXPECT_EQ(form->Ledger().Cell(3, ColTotProfit), before.Rows.Text(2, ColTotProfit));
    EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("ActionUndoCorrection"))->isEnabled());
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Snapshot(), before);
    EXPECT_TRUE(prompter.errors.isEmpty());
}

// A kill right after a correction loses nothing: the journal holds it.
TEST_F(HandCorrectionWindowTest, TheJournalHoldsTheCorrectedRecord) {
    Hands("BPPB");
    WhenMenuShows(Qt::Key_D);
    RightClickRow(2);
    ASSERT_EQ(form->Session().MainRoad(), "BPB");
    const QStringList journals = QDir(DataFolder()).entryList({QStringLiteral("*.journal")}, QDir::Files);
    ASSERT_EQ(journals.size(), 1);
    QFile file(QDir(DataFolder()).filePath(journals[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<RecoveredGame> read = ReadJournal(file.readAll());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->record, form->Snapshot());
}

// During a trial hand nothing is corrected, nor undone.
TEST_F(HandCorrectionWindowTest, NothingIsCorrectedDuringATrialHand) {
    Hands("BP");
    WhenMenuShows(Qt::Key_D);
    RightClickRow(0);
    ASSERT_EQ(form->Session().MainRoad(), "P");
    Stakes("100");
    form->findChild<QPushButton*>(QStringLiteral("ButtonTryBanker"))->click();
    ASSERT_TRUE(form->Session().InTrial());
    WhenMenuShows(Qt::Key_D);
    RightClickRow(0);
    EXPECT_EQ(offered, (QStringList{"修改這一局(&E)… (off)", "在這一局之前插入(&I)… (off)",
                                    "刪除這一局(&D) (off)", "復原修改 (off)", "匯出 CSV…", "淨利走勢圖…"}));
    BackToTheWindow();
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Session().MainRoad(), "PB");
    form->findChild<QPushButton*>(QStringLiteral("ButtonTryFinish"))->click();
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("ActionUndoCorrection"))->isEnabled());
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Session().MainRoad(), "BP");
}

// A right click on a bead offers the same commands for its hand.
TEST_F(HandCorrectionWindowTest, ARightClickOnABeadOffersItsHandsCommands) {
    Hands("BPTBB");
    QTest::keyClick(form.get(), Qt::Key_1, Qt::ControlModifier);
    auto* plate = form->findChild<BeadPlateView*>(QStringLiteral("BeadPlate"));
    ASSERT_NE(plate, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plate->window()));
    EXPECT_EQ(plate->HandAt(plate->BeadRect(7).center()), std::nullopt);
    WhenMenuShows(Qt::Key_D);
    RightClick(plate, plate->BeadRect(2).center() - plate->InView().topLeft());
    EXPECT_EQ(prompter.questions.last(), QStringLiteral("刪除第 3 局？其後各局將重新結算。"));
    EXPECT_EQ(form->Session().MainRoad(), "BPBB");
    // the plate's own commands (their keys would meet these) are not among them
    EXPECT_EQ(offered, (QStringList{"修改這一局(&E)…", "在這一局之前插入(&I)…", "刪除這一局(&D)", "復原修改 (off)"}));
    EXPECT_EQ(plate->HandAt(plate->BeadRect(3).center() - plate->InView().topLeft()), 3);
    EXPECT_EQ(plate->HandAt(plate->BeadRect(4).center() - plate->InView().topLeft()), std::nullopt);
}

}  // namespace
}  // namespace drevanto
