#include "GameViews.h"

#include <QAction>
#include <QImage>
#include <QTableView>

#include "BeadPlateWindow.h"
#include "CsvText.h"
#include "DrevantoMainForm.h"
#include "Exports.h"
#include "FileDialogs.h"
#include "ProfitCurveWindow.h"
#include "RoadImage.h"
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
    connect(ActionBeadPlate, &QAction::triggered, this, [this] { ShowView(BeadPlate()); });
    ActionProfitCurve = new QAction(QStringLiteral("淨利走勢圖…"), &form);
    ActionProfitCurve->setObjectName(QStringLiteral("ActionProfitCurve"));
    ActionProfitCurve->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    connect(ActionProfitCurve, &QAction::triggered, this, [this] { ShowView(ProfitCurve()); });
    ActionShoe = new QAction(QStringLiteral("牌靴…"), &form);
    ActionShoe->setObjectName(QStringLiteral("ActionShoe"));
    ActionShoe->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_3));
    connect(ActionShoe, &QAction::triggered, this, [this] { ShowView(Shoe()); });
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
    // on the window for the shortcuts, and beside the pictures' and the
    // ledger's own commands
    form.addActions({ActionBeadPlate, ActionProfitCurve, ActionShoe});
    form.addActions({MarkToggles[0], MarkToggles[1], MarkToggles[2]});
    form.ImageMainRoad->addAction(ActionBeadPlate);
    form.ImageMainRoad->addAction(ActionShoe);
    form.StringGridGame->addAction(ActionProfitCurve);
}

BeadPlateWindow* GameViews::BeadPlate() {
    if (beadPlate_ == nullptr) {
        beadPlate_ = new BeadPlateWindow(form_.Session(), form_.RoadPalette, &form_);
        beadPlate_->setFont(form_.font());  // a window does not take its parent's face
        connect(&form_, &TMainForm::GameShown, beadPlate_, &BeadPlateWindow::GameChanged);
        connect(&form_, &TMainForm::GameReplaced, beadPlate_, &BeadPlateWindow::GameReplaced);
        AddPictureMenu(beadPlate_, [this] { return beadPlate_->Picture(); });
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
        AddPictureMenu(profitCurve_, [this] { return profitCurve_->Picture(); });
    }
    return profitCurve_;
}

ShoeWindow* GameViews::Shoe() {
    if (shoe_ == nullptr) {
        shoe_ = new ShoeWindow(form_.Session(), form_.Entry(), form_.ChosenDecks(), &form_);
        shoe_->setFont(form_.font());
        shoe_->AddMarkToggles(MarkToggles);
        AddShoeExport(shoe_);
        shoe_->setContextMenuPolicy(Qt::ActionsContextMenu);
        TMainForm* form = &form_;
        const auto guarded = [this](const std::function<void()>& step) { guarded_(step); };
        connect(form, &TMainForm::GameShown, shoe_, [this] { shoe_->Show(); });
        connect(form, &TMainForm::EntryChanged, shoe_,
                [this](const QString& refusal) { shoe_->Show(refusal); });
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
    if (!window->isVisible()) window->show();
}

void GameViews::ShowView(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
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

void GameViews::AddPictureMenu(QWidget* window, const std::function<QImage()>& picture) {
    auto* save = new QAction(QStringLiteral("另存圖片…"), window);
    connect(save, &QAction::triggered, this, [this, window, picture] {
        guarded_([&] {
            const std::optional<QString> path = fileDialogs_->SavePicturePath(window);
            if (path) SaveImagePng(picture(), *path);
        });
    });
    auto* copy = new QAction(QStringLiteral("複製圖片"), window);
    connect(copy, &QAction::triggered, this,
            [this, picture] { guarded_([&] { CopyImageToClipboard(picture()); }); });
    window->addActions({save, copy});
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace drevanto
