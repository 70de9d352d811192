#include "GameViews.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QTableView>
#include <memory>

#include "BeadPlateWindow.h"
#include "CsvText.h"
#include "Exports.h"
#include "FileDialogs.h"
#include "GameSession.h"
#include "HandEntry.h"
#include "PictureMenu.h"
#include "ProfitCurveWindow.h"
#include "RecordOdds.h"
#include "RoadImage.h"
#include "ShoeWindow.h"
#include "ViewPlacement.h"

namespace drevanto {

namespace {

constexpr std::array<HandMarks, 3> kToggledMarks = {kBankerPair, kPlayerPair, kNatural};

}  // namespace

GameViews::GameViews(QWidget& mainWindow, const ViewedGame& viewed, QWidget* mainRoad, QWidget* ledger,
                     FileDialogs* fileDialogs, Guard guarded)
    : QObject(&mainWindow),
      mainWindow_(mainWindow),
      viewed_(viewed),
      fileDialogs_(fileDialogs),
      guarded_(std::move(guarded)) {
    QWidget& form = mainWindow;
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
            emit MarkToggled(mark);
            if (viewed_.entry.Armed() & mark) ShowEntry();
        });
        MarkToggles[i] = toggle;
    }
    // from the views as from the main window (a modal dialog still holds them)
    for (QAction* action : {ActionBeadPlate, ActionProfitCurve, ActionShoe})
        action->setShortcutContext(Qt::ApplicationShortcut);
    // on the window for the shortcuts, and beside the pictures' and the
    // ledger's own commands
    form.addActions({ActionBeadPlate, ActionProfitCurve, ActionShoe});
    form.addActions({MarkToggles[0], MarkToggles[1], MarkToggles[2]});
    mainRoad->addAction(ActionBeadPlate);
    mainRoad->addAction(ActionShoe);
    ledger->addAction(ActionProfitCurve);
}

void GameViews::GameChanged() {
    if (beadPlate_ != nullptr) beadPlate_->GameChanged();
    if (profitCurve_ != nullptr) profitCurve_->GameChanged();
    if (shoe_ != nullptr) shoe_->Show();
}

void GameViews::GameReplaced() {
    if (beadPlate_ != nullptr) beadPlate_->GameReplaced();
    if (profitCurve_ != nullptr) profitCurve_->GameReplaced();
}

void GameViews::StakesEdited(const QString& banker, const QString& player, const QString& tie) {
    stakes_ = {banker, player, tie};
    if (shoe_ != nullptr) shoe_->ShowStakes(banker, player, tie);
}

// The toggles show what the entry holds, however it changed.
void GameViews::EntryChanged(const QString& refusal) {
    const HandMarks armed = viewed_.entry.Armed();
    for (std::size_t i = 0; i < MarkToggles.size(); ++i)
        MarkToggles[i]->setChecked((armed & kToggledMarks[i]) != 0);
    if (shoe_ != nullptr) shoe_->Show(refusal);
}

BeadPlateWindow* GameViews::BeadPlate() {
    if (beadPlate_ == nullptr) {
        beadPlate_ = new BeadPlateWindow(viewed_.game, viewed_.palette, &mainWindow_);
        beadPlate_->setFont(mainWindow_.font());  // a window does not take its parent's face
        AddPictureMenu(beadPlate_, *fileDialogs_, guarded_, [this] { return beadPlate_->Picture(); });
        beadPlate_->installEventFilter(this);
        AddShoeExport(beadPlate_);
    }
    return beadPlate_;
}

ProfitCurveWindow* GameViews::ProfitCurve() {
    if (profitCurve_ == nullptr) {
        profitCurve_ = new ProfitCurveWindow(viewed_.game, &mainWindow_);
        profitCurve_->setFont(mainWindow_.font());
        AddPictureMenu(profitCurve_, *fileDialogs_, guarded_, [this] { return profitCurve_->Picture(); });
        profitCurve_->installEventFilter(this);
    }
    return profitCurve_;
}

ShoeWindow* GameViews::Shoe() {
    if (shoe_ == nullptr) {
        shoe_ = new ShoeWindow(viewed_.game, viewed_.entry, odds_, viewed_.decks, &mainWindow_);
        shoe_->setFont(mainWindow_.font());
        shoe_->AddMarkToggles(MarkToggles);
        AddShoeExport(shoe_);
        AddOddsExport(shoe_);
        shoe_->installEventFilter(this);
        shoe_->setContextMenuPolicy(Qt::ActionsContextMenu);
        shoe_->ShowStakes(stakes_[0], stakes_[1], stakes_[2]);
        // What is asked from the shoe window is done (a question or an error
        // box answered on the way), then the window has the keys again.
        const auto relay = [this](auto shoeSignal, auto signal, bool toCards = true) {
            connect(shoe_, shoeSignal, this, [this, signal, toCards](auto... value) {
                emit(this->*signal)(value...);
                KeepKeysInShoe(toCards);
            });
        };
        relay(&ShoeWindow::CardKeyed, &GameViews::CardKeyed);
        relay(&ShoeWindow::TakeBackKeyed, &GameViews::TakeBackKeyed);
        relay(&ShoeWindow::BurnKeyed, &GameViews::BurnKeyed);
        relay(&ShoeWindow::ReturnBurnedKeyed, &GameViews::ReturnBurnedKeyed);
        relay(&ShoeWindow::OutcomeKeyed, &GameViews::OutcomeKeyed);
        relay(&ShoeWindow::NewShoeAsked, &GameViews::NewShoeAsked);
        // the deck box keeps the keys while its arrows are used
        relay(&ShoeWindow::DecksChosen, &GameViews::DecksChosen, false);
    }
    return shoe_;
}

// Arming a mark shows where it is armed, on top, without taking the
// keyboard from the main window.
void GameViews::ShowEntry() {
    ShoeWindow* window = Shoe();
    if (!window->isVisible()) {
        PlaceView(window, shoePlace_, false);
        window->show();
    }
    window->raise();
}

// A message box closed gives the keys back to its parent, the main window:
// the shoe window takes them again, on top, so that the next hand's cards
// can be typed at once.
void GameViews::KeepKeysInShoe(bool toCards) {
    if (shoe_ == nullptr || !shoe_->isVisible()) return;
    shoe_->raise();
    shoe_->activateWindow();
    if (toCards) shoe_->setFocus();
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
        const QScreen* screen = mainWindow_.screen();
        // the size it will show at (a window not yet shown may not have taken
        // its layout's size), and a frame like the main window's, before the
        // window manager has framed it
        const QSize size = window->size().expandedTo(window->sizeHint());
        const QSize frame = size + (mainWindow_.frameGeometry().size() - mainWindow_.size());
        if (screen != nullptr)
            place = PlaceBeside(mainWindow_.frameGeometry(), frame, screen->availableGeometry(), alongBottom);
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

void GameViews::AddExport(QWidget* window, const QString& caption, const QString& name,
                          std::function<CsvMaker()> begin) {
    auto* action = new QAction(caption, window);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, window, begin] {
        guarded_([&] {
            const CsvMaker csv = begin();
            const std::optional<QString> path = fileDialogs_->SaveCsvPath(window);
            if (path) SaveLedgerCsv(csv(), *path);
        });
    });
    window->addAction(action);
}

// "匯出牌靴(&E)…": the hands as dealt.
void GameViews::AddShoeExport(QWidget* window) {
    AddExport(window, QStringLiteral("匯出牌靴(&E)…"), QStringLiteral("ActionExportShoe"),
              [this] { return CsvMaker([this] { return ShoeCsv(viewed_.game.Record()); }); });
}

// "匯出機率(&O)…": the odds before each hand with cards, counted while the
// dialog asks where to write them (the dialog holds the game still), the
// counts the shoe window made found again.
void GameViews::AddOddsExport(QWidget* window) {
    AddExport(window, QStringLiteral("匯出機率(&O)…"), QStringLiteral("ActionExportOdds"), [this] {
        auto count = std::make_shared<RecordOddsCount>(viewed_.game.Record(), odds_);
        return CsvMaker([this, count] { return OddsCsv(count->Take()); });
    });
}

}  // namespace drevanto
