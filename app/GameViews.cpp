#include "GameViews.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QTableView>

#include "BeadPlateWindow.h"
#include "CsvText.h"
#include "DrevantoMainForm.h"
#include "Exports.h"
#include "FileDialogs.h"
#include "PictureMenu.h"
#include "ProfitCurveWindow.h"
#include "RoadImage.h"
#include "ViewPlacement.h"
#include "ShoeWindow.h"

namespace drevanto {

namespace {

constexpr std::array<HandMarks, 3> kToggledMarks = {kBankerPair, kPlayerPair, kNatural};

}  // namespace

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
        ActionShoe = new QAction(QStringLiteral("牌靴…"), &form);
    ActionShoe->setObjectName(QStringLiteral("ActionShoe"));
    ActionShoe->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_3));
    connect(ActionShoe, &QAction::triggered, this, [this] { ShowView(Shoe(), shoePlace_, false); });
    const struct {
        const char16_t* name;
        HandMarks mark;
        Qt::Key key;
    } toggles[] = {{u"ActionBankerPair", kBankerPair, Qt::Key_Z},
                   {u"ActionPlayerPair", kPlayerPair, Qt::Key_X},
                   {u"ActionNatural", kNatural, Qt::Key_N}};
    for (std::size_t i = 0; i < MarkToggles.size(); ++i) {
        QAction* toggle = new QAction(MarkLabel(toggles[i].mark), &form);
        toggle->setObjectName(QString::fromUtf16(toggles[i].name));
        toggle->setCheckable(true);
        toggle->setShortcut(QKeySequence(Qt::ALT | toggles[i].key));
        toggle->setToolTip(MarkLabel(toggles[i].mark) + QStringLiteral("（") +
                           toggle->shortcut().toString(QKeySequence::NativeText) + QStringLiteral("）"));
        const HandMarks mark = toggles[i].mark;
        connect(toggle, &QAction::triggered, this, [this, mark] {
            form_.ToggleMark(mark);
            if (form_.Entry().Armed() & mark) ShowEntry();
        });
        MarkToggles[i] = toggle;
    }
    // The toggles show what the entry holds, however it changed.
    connect(&form, &TMainForm::EntryChanged, this, [this] {
        const HandMarks armed = form_.Entry().Armed();
        for (std::size_t i = 0; i < MarkToggles.size(); ++i)
            MarkToggles[i]->setChecked((armed & kToggledMarks[i]) != 0);
    });
    // from the views as from the main window (a modal dialog still holds them)
    for (QAction* action : {ActionBeadPlate, ActionProfitCurve, ActionShoe})
        action->setShortcutContext(Qt::ApplicationShortcut);
    // on the window for the shortcuts, and beside the pictures' and the
    // ledger's own commands
    form.addActions({ActionBeadPlate, ActionProfitCurve, ActionShoe});
    form.addActions({MarkToggles[0], MarkToggles[1], MarkToggles[2]});
    form.Controls().ImageMainRoad->addAction(ActionBeadPlate);
    form.Controls().ImageMainRoad->addAction(ActionShoe);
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
        AddShoeExport(beadPlate_);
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

ShoeWindow* GameViews::Shoe() {
    if (shoe_ == nullptr) {
        shoe_ = new ShoeWindow(form_.Session(), form_.Entry(), form_.ChosenDecks(), &form_);
        shoe_->setFont(form_.font());
        shoe_->AddMarkToggles(MarkToggles);
        AddShoeExport(shoe_);
        AddOddsExport(shoe_);
        shoe_->installEventFilter(this);
        shoe_->setContextMenuPolicy(Qt::ActionsContextMenu);
        TMainForm* form = &form_;
        const auto guarded = [this](const std::function<void()>& step) { guarded_(step); };
        connect(form, &TMainForm::GameShown, shoe_, [this] { shoe_->Show(); });
        connect(form, &TMainForm::EntryChanged, shoe_,
                [this](const QString& refusal) { shoe_->Show(refusal); });
        connect(form, &TMainForm::StakesEdited, shoe_, &ShoeWindow::ShowStakes);
        shoe_->ShowStakes(form_.Controls().ComboBoxBetBanker->currentText(),
                          form_.Controls().ComboBoxBetPlayer->currentText(),
                          form_.Controls().ComboBoxBetTie->currentText());
        connect(shoe_, &ShoeWindow::CardKeyed, this,
                [=](Rank card) { guarded([=] { form->EnterCard(card); }); });
        connect(shoe_, &ShoeWindow::TakeBackKeyed, this, [=] { guarded([=] { form->TakeBackCard(); }); });
        connect(shoe_, &ShoeWindow::BurnKeyed, this,
                [=](Rank card) { guarded([=] { form->BurnCard(card); }); });
        connect(shoe_, &ShoeWindow::ReturnBurnedKeyed, this,
                [=] { guarded([=] { form->ReturnBurnedCard(); }); });
        connect(shoe_, &ShoeWindow::OutcomeKeyed, this, [=] { guarded([=] { form->PressCardsOutcome(); }); });
        connect(shoe_, &ShoeWindow::NewShoeAsked, this,
                [=](int decks) { guarded([=] { form->NewShoe(decks); }); });
        connect(shoe_, &ShoeWindow::DecksChosen, this,
                [=](int decks) { guarded([=] { form->ChooseDecks(decks); }); });
    }
    return shoe_;
}

// Arming a mark shows where it is armed, without taking the keyboard from
// the main window.
void GameViews::ShowEntry() {
    ShoeWindow* window = Shoe();
    if (window->isVisible()) return;
    PlaceView(window, shoePlace_, false);
    window->show();
}

// The first time beside the main window (the bead plate level with its top,
// the curve with its bottom, so that both can be seen), then where the user
// left it.
void GameViews::ShowView(QWidget* window, std::optional<QPoint>& place, bool alongBottom) {
    if (!window->isVisible()) PlaceView(window, place, alongBottom);
    window->show();
    window->raise();
    window->activateWindow();
}

void GameViews::PlaceView(QWidget* window, std::optional<QPoint>& place, bool alongBottom) {
    if (!place) {
        const QScreen* screen = form_.screen();
        // the size it will show at (a window not yet shown may not have taken
        // its layout's size), and a frame like the main window's, before the
        // window manager has framed it
        const QSize size = window->size().expandedTo(window->sizeHint());
        const QSize frame = size + (form_.frameGeometry().size() - form_.size());
        if (screen != nullptr)
            place = PlaceBeside(form_.frameGeometry(), frame, screen->availableGeometry(), alongBottom);
    }
    if (place) window->move(*place);
}

bool GameViews::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        if (watched == beadPlate_) beadPlatePlace_ = beadPlate_->pos();
        if (watched == profitCurve_) profitCurvePlace_ = profitCurve_->pos();
        if (watched == shoe_) shoePlace_ = shoe_->pos();
    }
    return QObject::eventFilter(watched, event);
}

void GameViews::AddShoeExport(QWidget* window) {
    auto* exportShoe = new QAction(QStringLiteral("匯出牌靴(&E)…"), window);
    exportShoe->setObjectName(QStringLiteral("ActionExportShoe"));
    connect(exportShoe, &QAction::triggered, this, [this, window] {
        guarded_([&] {
            const std::optional<QString> path = fileDialogs_->SaveCsvPath(window);
            if (path) SaveLedgerCsv(ShoeCsv(form_.Session().Record()), *path);
        });
    });
    window->addAction(exportShoe);
}

void GameViews::AddOddsExport(QWidget* window) {
    auto* exportOdds = new QAction(QStringLiteral("匯出機率(&O)…"), window);
    exportOdds->setObjectName(QStringLiteral("ActionExportOdds"));
    connect(exportOdds, &QAction::triggered, this, [this, window] {
        guarded_([&] {
            const std::optional<QString> path = fileDialogs_->SaveCsvPath(window);
            if (path) SaveLedgerCsv(OddsCsv(form_.Session().Record()), *path);
        });
    });
    window->addAction(exportOdds);
}

}  // namespace drevanto
