#include "HandCorrections.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

#include "DrevantoMainForm.h"
#include "GameViews.h"
#include "HandCorrection.h"
#include "HandDialog.h"
#include "Prompter.h"

namespace drevanto {

HandCorrections::HandCorrections(TMainForm& window, QTableView& ledger, GameViews& views, Prompter& prompter,
                                 Guard guarded)
    : QObject(&window), window_(window), prompter_(prompter), guarded_(std::move(guarded)) {
    setObjectName(QStringLiteral("HandCorrections"));
    ActionUndoCorrection = new QAction(tr("復原修改"), &window);
    ActionUndoCorrection->setObjectName(QStringLiteral("ActionUndoCorrection"));
    ActionUndoCorrection->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ActionUndoCorrection->setShortcutContext(Qt::WindowShortcut);
    window.addAction(ActionUndoCorrection);
    connect(ActionUndoCorrection, &QAction::triggered, this,
            [this] { guarded_([this] { window_.UndoCorrection(); }); });

    // the ledger's own commands follow the hand's in its menu
    ledger.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&ledger, &QWidget::customContextMenuRequested, this, [this, &ledger](const QPoint& at) {
        const QModelIndex row = ledger.indexAt(at);
        ShowMenu(row.isValid() ? std::optional<int>(row.row()) : std::nullopt,
                 ledger.viewport()->mapToGlobal(at), ledger.actions());
    });
    // the plate's own commands (one of them "匯出牌靴(&E)…") stay on the rest
    // of its window
    connect(&views, &GameViews::BeadMenuAsked, this,
            [this](int hand, const QPoint& global) { ShowMenu(hand, global, {}); });
    connect(&window, &TMainForm::GameShown, this, &HandCorrections::ShowState);
    ShowState();
}

void HandCorrections::ShowState() { ActionUndoCorrection->setEnabled(window_.Session().CanUndoCorrection()); }

void HandCorrections::ShowMenu(std::optional<int> hand, const QPoint& global, const QList<QAction*>& others) {
    QMenu menu(&window_);
    menu.setObjectName(QStringLiteral("HandMenu"));
    const bool correctable = hand && !window_.Session().InTrial();
    const auto add = [&](const QString& caption, const char* name, void (HandCorrections::*command)(int)) {
        QAction* action = menu.addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(correctable);
        if (hand) connect(action, &QAction::triggered, this, [this, command, at = *hand] {
                guarded_([&] { (this->*command)(at); });
            });
    };
    add(tr("修改這一局(&E)…"), "ActionChangeHand", &HandCorrections::ChangeHand);
    add(tr("在這一局之前插入(&I)…"), "ActionInsertHand", &HandCorrections::InsertBefore);
    add(tr("刪除這一局(&D)"), "ActionDeleteHand", &HandCorrections::DeleteHand);
    ShowState();
    menu.addAction(ActionUndoCorrection);
    if (!others.isEmpty()) {
        menu.addSeparator();
        menu.addActions(others);
    }
    menu.exec(global);
}

void HandCorrections::ChangeHand(int hand) { OpenDialog(HandCorrection::Kind::Change, hand); }

void HandCorrections::InsertBefore(int hand) { OpenDialog(HandCorrection::Kind::Insert, hand); }

void HandCorrections::DeleteHand(int hand) {
    if (!prompter_.AskYesNo(tr("刪除第 %1 局？其後各局將重新結算。").arg(hand + 1))) return;
    window_.CorrectHand({HandCorrection::Kind::Delete, hand, {}});
}

void HandCorrections::OpenDialog(HandCorrection::Kind kind, int hand) {
    const GameRecord& record = window_.Session().Record();
    const CorrectedHand current = kind == HandCorrection::Kind::Change ? HandAt(record, hand) : CorrectedHand{};
    const Shoe shoe = ShoeForHand(record, kind, hand);
    if (dialog_ == nullptr) {
        dialog_ = new HandDialog(&window_);
        dialog_->setFont(window_.font());
    }
    dialog_->Fill(kind, hand, current, shoe);
    if (dialog_->exec() != QDialog::Accepted) return;
    window_.CorrectHand({kind, hand, dialog_->Hand()});
}

}  // namespace drevanto
