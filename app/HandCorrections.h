#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

#include "GameChange.h"

class QAction;
class QTableView;

namespace drevanto {

class GameViews;
class HandDialog;
class Prompter;
class TMainForm;

// Corrections of past hands, as the window offers them. A right click on a
// ledger row or on a bead of the bead plate opens that hand's menu:
// "修改這一局(&E)…" and "在這一局之前插入(&I)…" open the hand dialog (filled
// with the hand as it stands, or empty, and checked against the cards its
// shoe holds for it), "刪除這一局(&D)" asks first; "復原修改" (Ctrl+Z from the
// window too) undoes the last correction while it is the last change. Below
// them on the ledger's menu stand its own commands (the export, the curve);
// the bead plate's stay on the rest of its window. The corrections are not offered while a trial hand stands, as
// the 系統 group is not; the undo only while there is one to make.
//
// The right click changes neither the ledger's current row (the one a clear
// carries) nor its selection. What is chosen goes to the window's handlers
// (TMainForm::CorrectHand, TMainForm::UndoCorrection); a refusal is shown as
// the window shows errors.
class HandCorrections : public QObject {
    Q_OBJECT
public:
    using Guard = std::function<void(const std::function<void()>&)>;

    HandCorrections(TMainForm& window, QTableView& ledger, GameViews& views, Prompter& prompter,
                    Guard guarded);

    // The hand's menu at a point of the screen; for a hand, or for none (a
    // right click below the last row).
    void ShowMenu(std::optional<int> hand, const QPoint& global, const QList<QAction*>& others);

    // The commands of the menu, for the hand it was opened on.
    void ChangeHand(int hand);
    void InsertBefore(int hand);
    void DeleteHand(int hand);

    QAction* ActionUndoCorrection;  // "復原修改", Ctrl+Z

private:
    void OpenDialog(HandCorrection::Kind kind, int hand);
    void ShowState();

    TMainForm& window_;
    Prompter& prompter_;
    Guard guarded_;
    HandDialog* dialog_ = nullptr;  // made when first asked for
};

}  // namespace drevanto
