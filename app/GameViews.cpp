#include "GameViews.h"

#include <QAction>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QTableView>

#include "BeadPlateWindow.h"
#include "DrevantoMainForm.h"
#include "Exports.h"
#include "FileDialogs.h"
#include "PictureMenu.h"
#include "ProfitCurveWindow.h"
#include "RoadImage.h"
#include "ViewPlacement.h"

namespace drevanto {

GameViews::GameViews(TMainForm& form, FileDialogs* fileDialogs, Guard guarded)
    : QObject(&form), form_(form), fileDialogs_(fileDialogs), guarded_(std::move(guarded)) {
    ActionBeadPlate = new QAction(QStringLiteral("珠盤路…"), &form);
    ActionBeadPlate->setObjectName(QStringLiteral("ActionBeadPlate"));
    ActionBeadPlate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(ActionBeadPlate, &QAction::triggered, this,
            [this] { ShowView(BeadPlate(), beadPlatePlace_, false); });
    ActionProfitCurve = new QAction(QStringLiteral("淨利走勢圖…"), &form);
    ActionProfitCurve->setObjectName(QStringLiteral("ActionProfitCurve"));
    ActionProfitCurve->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    connect(ActionProfitCurve, &QAction::triggered, this,
            [this] { ShowView(ProfitCurve(), profitCurvePlace_, true); });
    // from the views as from the main window (a modal dialog still holds them)
    for (QAction* action : {ActionBeadPlate, ActionProfitCurve})
        action->setShortcutContext(Qt::ApplicationShortcut);
    // on the window for the shortcuts, and beside the pictures' and the
    // ledger's own commands
    form.addActions({ActionBeadPlate, ActionProfitCurve});
    form.Controls().ImageMainRoad->addAction(ActionBeadPlate);
    form.Controls().StringGridGame->addAction(ActionProfitCurve);
}

BeadPlateWindow* GameViews::BeadPlate() {
    if (beadPlate_ == nullptr) {
        beadPlate_ = new BeadPlateWindow(form_.Session(), form_.Drawing().RoadPalette, &form_);
        beadPlate_->setFont(form_.font());  // a window does not take its parent's face
        connect(&form_, &TMainForm::GameShown, beadPlate_, &BeadPlateWindow::GameChanged);
        connect(&form_, &TMainForm::GameReplaced, beadPlate_, &BeadPlateWindow::GameReplaced);
        AddPictureMenu(beadPlate_, *fileDialogs_, guarded_, [this] { return beadPlate_->Picture(); });
        beadPlate_->installEventFilter(this);
    }
    return beadPlate_;
}

ProfitCurveWindow* GameViews::ProfitCurve() {
    if (profitCurve_ == nullptr) {
        profitCurve_ = new ProfitCurveWindow(form_.Session(), &form_);
        profitCurve_->setFont(form_.font());
        connect(&form_, &TMainForm::GameShown, profitCurve_, &ProfitCurveWindow::GameChanged);
        connect(&form_, &TMainForm::GameReplaced, profitCurve_, &ProfitCurveWindow::GameReplaced);
        AddPictureMenu(profitCurve_, *fileDialogs_, guarded_, [this] { return profitCurve_->Picture(); });
        profitCurve_->installEventFilter(this);
    }
    return profitCurve_;
}

// The first time beside the main window (the bead plate level with its top,
// the curve with its bottom, so that both can be seen), then where the user
// left it.
void GameViews::ShowView(QWidget* window, std::optional<QPoint>& place, bool alongBottom) {
    if (!window->isVisible()) {
        if (!place) {
            const QScreen* screen = form_.screen();
            // a frame like the main window's, before the window manager has framed the view
            const QSize frame = window->size() + (form_.frameGeometry().size() - form_.size());
            if (screen != nullptr)
                place = PlaceBeside(form_.frameGeometry(), frame, screen->availableGeometry(), alongBottom);
        }
        if (place) window->move(*place);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

bool GameViews::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        if (watched == beadPlate_) beadPlatePlace_ = beadPlate_->pos();
        if (watched == profitCurve_) profitCurvePlace_ = profitCurve_->pos();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace drevanto
