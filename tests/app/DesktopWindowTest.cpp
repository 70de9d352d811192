#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "GameSession.h"
#include "MainFormFixture.h"
#include "RecordFile.h"
#include "RecoveryStrip.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

using SaveAnswer = Prompter::SaveAnswer;

// The window among the desktop's other programs: its title, its close, the
// file commands' keys, and files dropped on it.
class DesktopWindowTest : public MainFormTest {
protected:
    // The title as the desktop shows it, the unsaved mark in place.
    QString ShownTitle() {
        form->winId();  // the window the desktop would show
        return form->windowHandle()->title();
    }
    QStringList Journals() const {
        return QDir(DataFolder()).entryList({QStringLiteral("*.journal")}, QDir::Files);
    }
    bool Offered() const { return Child<RecoveryStrip>(*form, "RecoveryStrip")->isVisibleTo(form.get()); }
    QString Saved(const QString& name, const std::string& hands) {
        const QString path = PathIn(name);
        SaveRecordFile(path, GameRecordWith(hands), QChar(u'.'));
        return path;
    }
    void Activate() {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void Key(int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QApplication::processEvents();
    }
    // A drop of one file on the window, as a file manager makes it; whether
    // the window took the drag.
    bool Drop(const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(100, 100);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        QApplication::processEvents();  // it opens once the drop is over
        return true;
    }
};

TEST_F(DesktopWindowTest, TheTitleNamesTheRecordsFileAndMarksWhatIsUnsaved) {
    EXPECT_EQ(ShownTitle(), "Drevanto");
    EXPECT_FALSE(form->isWindowModified());
    Hand('B');
    EXPECT_EQ(ShownTitle(), "Drevanto*");
    EXPECT_TRUE(form->isWindowModified());

    fileDialogs.savePath = PathIn(QStringLiteral("game.BAC"));
    Child<QPushButton>(*form, "ButtonSave")->click();
    EXPECT_EQ(ShownTitle(), "game.BAC \u2014 Drevanto");
    EXPECT_EQ(form->windowFilePath(), PathIn(QStringLiteral("game.BAC")));
    EXPECT_FALSE(form->isWindowModified());
    Child<QPushButton>(*form, "ButtonTryBanker")->click();  // a trial hand goes again: no change
    EXPECT_EQ(ShownTitle(), "game.BAC \u2014 Drevanto");
    Child<QPushButton>(*form, "ButtonTryFinish")->click();
    Hand('P');
    EXPECT_EQ(ShownTitle(), "game.BAC* \u2014 Drevanto");
    Hand('T');
    Child<QPushButton>(*form, "ButtonBack")->click();
    EXPECT_EQ(ShownTitle(), "game.BAC* \u2014 Drevanto");

    fileDialogs.openPath = Saved(QStringLiteral("other.BAC"), "BBT");
    Child<QPushButton>(*form, "ButtonLoad")->click();  // the game in no file is set aside and offered
    EXPECT_EQ(ShownTitle(), "other.BAC \u2014 Drevanto");
    Child<QPushButton>(*form, "ButtonClear")->click();
    EXPECT_EQ(ShownTitle(), "other.BAC* \u2014 Drevanto");
    ASSERT_TRUE(Offered());
    Child<RecoveryStrip>(*form, "RecoveryStrip")->RecoverButton()->click();  // a recovered game is in no file
    EXPECT_EQ(form->Session().MainRoad(), "BP");
    EXPECT_EQ(ShownTitle(), "Drevanto*");
}

TEST_F(DesktopWindowTest, AWindowWithNothingUnsavedClosesWithoutAsking) {
    fileDialogs.openPath = Saved(QStringLiteral("game.BAC"), "BP");
    Child<QPushButton>(*form, "ButtonLoad")->click();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(prompter.saveQuestions.isEmpty());
}

// Each answer of the question before unsaved hands are closed: saved (the
// save dialog first for a record in no file), closed without (the journal
// goes too, as the player chose), or kept open with nothing changed.
TEST_F(DesktopWindowTest, ClosingWithUnsavedHandsAsksWhetherToSaveThem) {
    const struct {
        const char* name;
        SaveAnswer answer;
        bool hasFile;
        bool dialogCancelled;
        bool closes;
        bool journalKept;
    } cases[] = {
        {"save, asking where", SaveAnswer::Save, false, false, true, false},
        {"save in place", SaveAnswer::Save, true, false, true, false},
        {"save, the dialog cancelled", SaveAnswer::Save, false, true, false, true},
        {"close without saving", SaveAnswer::Discard, false, false, true, false},
        {"cancel", SaveAnswer::Cancel, false, false, false, true},
    };
    for (const auto& closeCase : cases) {
        SCOPED_TRACE(closeCase.name);
        form.reset();
        QDir(DataFolder()).removeRecursively();
        prompter = FakePrompter();
        fileDialogs = FakeFileDialogs();
        CreateForm();
        const QString file = PathIn(QStringLiteral("game.BAC"));
        QFile::remove(file);
        if (closeCase.hasFile) {
            fileDialogs.openPath = Saved(QStringLiteral("game.BAC"), "B");
            Child<QPushButton>(*form, "ButtonLoad")->click();
        }
        Hand('P');
        if (!closeCase.dialogCancelled) fileDialogs.savePath = file;
        prompter.saveAnswer = closeCase.answer;

        EXPECT_EQ(form->close(), closeCase.closes);
        ASSERT_EQ(prompter.saveQuestions.size(), 1);
        EXPECT_EQ(prompter.saveQuestions.front(), closeCase.hasFile ? "「game.BAC」的變更尚未存檔，關閉前要存檔嗎？"
                                                                   : "牌局尚未存檔，關閉前要存檔嗎？");
        EXPECT_EQ(fileDialogs.saves, closeCase.answer == SaveAnswer::Save && !closeCase.hasFile ? 1 : 0);
        EXPECT_EQ(form->Session().MainRoad(), closeCase.hasFile ? "BP" : "P");
        if (closeCase.answer == SaveAnswer::Save) {
            EXPECT_EQ(QFile::exists(file), !closeCase.dialogCancelled || closeCase.hasFile);
            if (!closeCase.dialogCancelled) {
                EXPECT_EQ(LoadRecordFile(file, QChar(u'.')).MainRoad, form->Session().MainRoad());
            }
            EXPECT_EQ(form->isWindowModified(), closeCase.dialogCancelled);
        }
        form.reset();
        EXPECT_EQ(Journals().size(), closeCase.journalKept ? 1 : 0);
    }
}

// A trial hand standing when the window closes is never saved with the rest.
TEST_F(DesktopWindowTest, SavingOnCloseLeavesATrialHandOut) {
    Hands("BP");
    Child<QPushButton>(*form, "ButtonTryBanker")->click();
    fileDialogs.savePath = PathIn(QStringLiteral("game.BAC"));
    prompter.saveAnswer = SaveAnswer::Save;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(LoadRecordFile(PathIn(QStringLiteral("game.BAC")), QChar(u'.')).MainRoad, "BP");
    form.reset();
    EXPECT_EQ(Journals().size(), 0);
}

// The desktop's session ends (or a signal ends the program): nothing is
// asked, and the unsaved game is offered at the next start.
TEST_F(DesktopWindowTest, ASessionsEndAsksNothingAndKeepsTheJournal) {
    Hands("BPB");
    form->EndSession();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(prompter.saveQuestions.isEmpty());
    CreateForm();
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Child<RecoveryStrip>(*form, "RecoveryStrip")->Text(),
              QStringLiteral("恢復上次未存檔的牌局（3 手）"));
}

// Ctrl+S saves (the save dialog the first time, in place after), Ctrl+Shift+S
// asks for a new name, Ctrl+O opens and Ctrl+P prints, also while a stake is
// typed; none of them while a trial hand stands.
TEST_F(DesktopWindowTest, TheFileCommandsHaveTheirUsualKeys) {
    Activate();
    Hand('B');
    const QString first = PathIn(QStringLiteral("first.BAC"));
    fileDialogs.savePath = first;
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileDialogs.saves, 1);
    EXPECT_EQ(LoadRecordFile(first, QChar(u'.')).MainRoad, "B");
    EXPECT_FALSE(form->isWindowModified());

    Hand('P');
    Child<QComboBox>(*form, "ComboBoxBetBanker")->setFocus();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileDialogs.saves, 1);  // in place
    EXPECT_EQ(LoadRecordFile(first, QChar(u'.')).MainRoad, "BP");

    const QString second = PathIn(QStringLiteral("second.BAC"));
    fileDialogs.savePath = second;
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(fileDialogs.saves, 2);
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_EQ(ShownTitle(), "second.BAC \u2014 Drevanto");

    fileDialogs.openPath = Saved(QStringLiteral("third.BAC"), "TTB");
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(fileDialogs.opens, 1);
    EXPECT_EQ(form->Session().MainRoad(), "TTB");

    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printDialog.executions, 1);

    Child<QPushButton>(*form, "ButtonTryBanker")->click();
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_S, Qt::ControlModifier},
                                         std::pair{Qt::Key_O, Qt::ControlModifier},
                                         std::pair{Qt::Key_P, Qt::ControlModifier}})
        Key(key, modifiers);
    EXPECT_EQ(fileDialogs.saves, 2);
    EXPECT_EQ(fileDialogs.opens, 1);
    EXPECT_EQ(printDialog.executions, 1);
    EXPECT_TRUE(prompter.errors.isEmpty());
}

// The described save button keeps asking where, whether or not the record
// has a file.
TEST_F(DesktopWindowTest, TheSaveButtonAlwaysAsksWhere) {
    fileDialogs.openPath = Saved(QStringLiteral("game.BAC"), "B");
    Child<QPushButton>(*form, "ButtonLoad")->click();
    Hand('P');
    Child<QPushButton>(*form, "ButtonSave")->click();  // cancelled
    EXPECT_EQ(fileDialogs.saves, 1);
    EXPECT_EQ(LoadRecordFile(PathIn(QStringLiteral("game.BAC")), QChar(u'.')).MainRoad, "B");
    EXPECT_TRUE(form->isWindowModified());
}

TEST_F(DesktopWindowTest, ARecordFileDroppedOnTheWindowOpensAsFromTheOpenDialog) {
    Hands("BB");
    const QString path = Saved(QStringLiteral("dropped.BAC"), "PPT");
    ASSERT_TRUE(Drop(path));
    EXPECT_EQ(form->Session().MainRoad(), "PPT");
    EXPECT_EQ(ShownTitle(), "dropped.BAC \u2014 Drevanto");
    ASSERT_TRUE(Offered());  // the game in no file is set aside, and offered
    EXPECT_EQ(Child<RecoveryStrip>(*form, "RecoveryStrip")->Text(),
              QStringLiteral("剛才的牌局（2 手）尚未存檔"));
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(DesktopWindowTest, AFileDroppedThatHoldsNoRecordIsRefused) {
    Hands("BP");
    const QString path = PathIn(QStringLiteral("diary.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Dear diary,\r\nBanker won = again.\r\n");
    file.close();
    ASSERT_TRUE(Drop(path));
    EXPECT_EQ(prompter.errors, QStringList{"「" + path + "」不是牌局紀錄檔。"});
    EXPECT_EQ(form->Session().MainRoad(), "BP");
    EXPECT_EQ(ShownTitle(), "Drevanto*");
    EXPECT_FALSE(Offered());
}

}  // namespace
}  // namespace drevanto
