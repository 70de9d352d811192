// The main window's ways with the desktop: the record's file in the title and
// the unsaved mark, the question before unsaved hands are closed, the file
// commands' usual shortcuts, and record files dropped on the window.

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMimeData>
#include <QUrl>

#include "DrevantoMainForm.h"
#include "Prompter.h"
#include "RecordFile.h"
#include "RecoveryOffers.h"
#include "Settlement.h"

namespace drevanto {

namespace {

// The platform's keys for a command, and the usual one where it has none.
QList<QKeySequence> KeysFor(QKeySequence::StandardKey command, const QKeySequence& usual) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    if (!keys.contains(usual)) keys.prepend(usual);
    return keys;
}

// The one local file the drag carries, if that is what it carries.
QString DraggedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return QString();
    const QUrl url = data->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void TMainForm::ShowDocument() {
    setWindowTitle(document_.WindowTitle());
    setWindowFilePath(document_.Path());
    setWindowModified(document_.Unsaved());
}

void TMainForm::SaveTo(const QString& path) {
    // a save that fails throws before anything is let go: the journal stays
    SaveRecordFile(path, Snapshot(), SystemDecimalSeparator());
    offers_->Saved();
    document_.InFile(path);
    ShowDocument();
}

void TMainForm::SaveInPlace() {
    if (document_.Path().isEmpty())
        ButtonSaveClick();
    else
        SaveTo(document_.Path());
}

void TMainForm::OpenRecordFile(const QString& path) {
    LoadRecord([&] { return LayOutRecordFile(path, SystemDecimalSeparator()); }, path);
}

// Ctrl+S, Ctrl+Shift+S, Ctrl+O and Ctrl+P, none of which the buttons' Alt
// keys use; like the buttons, they do nothing while a trial hand stands.
void TMainForm::AddFileShortcuts() {
    const struct {
        QKeySequence::StandardKey command;
        QKeySequence usual;
        void (TMainForm::*handler)();
    } shortcuts[] = {
        {QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S), &TMainForm::SaveInPlace},
        {QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TMainForm::ButtonSaveClick},
        {QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O), &TMainForm::ButtonLoadClick},
        {QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P), &TMainForm::ButtonPrintClick},
    };
    for (const auto& shortcut : shortcuts) {
        auto* action = new QAction(this);
        action->setShortcuts(KeysFor(shortcut.command, shortcut.usual));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, handler = shortcut.handler] {
            if (!session_.InTrial()) Guarded(handler);
        });
    }
    setAcceptDrops(true);
}

// Saving first, or not, or staying open. A session's end asks nothing: the
// journal keeps the game for the next start.
void TMainForm::closeEvent(QCloseEvent* event) {
    bool close = true;
    if (!sessionEnding_ && !qGuiApp->isSavingSession() && document_.Unsaved()) {
        close = false;
        GuardedCall([&] { close = MayClose(); });
    }
    if (close)
        event->accept();
    else
        event->ignore();
}

bool TMainForm::MayClose() {
    const QString question = document_.Path().isEmpty()
                                 ? tr("牌局尚未存檔，關閉前要存檔嗎？")
                                 : tr("「%1」的變更尚未存檔，關閉前要存檔嗎？").arg(QFileInfo(document_.Path()).fileName());
    switch (prompter_->AskSaveDiscardCancel(question)) {
        case Prompter::SaveAnswer::Save:
            if (session_.InTrial()) ButtonTryFinishClick();  // a trial hand is never saved
            SaveInPlace();  // a failed save throws, and the window stays
            return !document_.Unsaved();  // not when the save dialog was cancelled
        case Prompter::SaveAnswer::Discard:
            // as the player chose: nothing of this game is kept
            offers_->Forgotten();
            return true;
        case Prompter::SaveAnswer::Cancel:
            break;
    }
    return false;
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// Opened as the open dialog opens it: the game on show, when it is in no
// file, set aside and offered; a file that holds no record refused.
void TMainForm::dropEvent(QDropEvent* event) {
    const QString path = DraggedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // once the drop is over: the program it came from need not wait for the
    // reading, nor for a message about it
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            if (!session_.InTrial()) GuardedCall([&] { OpenRecordFile(path); });
        },
        Qt::QueuedConnection);
}

}  // namespace drevanto
