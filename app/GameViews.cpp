#include "GameViews.h"

#include <QAction>
#include <QImage>
#include <QTableView>

#include "BeadPlateWindow.h"
#include "DrevantoMainForm.h"
#include "Exports.h"
#include "FileDialogs.h"
#include "PictureMenu.h"
#include "ProfitCurveWindow.h"
#include "RoadImage.h"

namespace drevanto {

GameViews::GameViews(TMainForm& form, FileDialogs* fileDialogs, Guard guarded)
    : QObject(&form), form_(form), fileDialogs_(fileDialogs), guarded_(std::move(guarded)) {
    ActionBeadPlate = new QAction(QStringLiteral("珠盤路…"), &form);
    ActionBeadPlate->setObjectName(QStringLiteral("ActionBeadPlate"));
    ActionBeadPlate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(ActionBeadPlate, &QAction::triggered, this, [this] { ShowView(BeadPlate()); });
    ActionProfitCurve = new QAction(QStringLiteral("淨利走勢圖…"), &form);
    ActionProfitCurve->setObjectName(QStringLiteral("ActionProfitCurve"));
    ActionProfitCurve->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    connect(ActionProfitCurve, &QAction::triggered, this, [this] { ShowView(ProfitCurve()); });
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
    }
    return profitCurve_;
}

void GameViews::ShowView(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace drevanto
