#include "GameViews.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <exception>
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
constexpr std::array<GameView, 3> kViews = {GameView::BeadPlate, GameView::ProfitCurve, GameView::Shoe};
// How long a view's place must stay the same (a drag over) before it is written.
constexpr int kSettleMs = 400;
// How much of a frame's top edge must lie on a screen for its window to be
// dragged by its title: less, and a kept place is given up for a new one.
constexpr int kGrip = 100;

QRect OnScreen(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

bool Reachable(const QRect& frame) {
    const QRect top(frame.topLeft(), QSize(frame.width(), 1));
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return (top & screen->availableGeometry()).width() >= std::min(frame.width(), kGrip);
    });
}

}  // namespace

GameViews::GameViews(QWidget& mainWindow, const ViewedGame& viewed, const ViewedWindow& window,
                     FileDialogs* fileDialogs, Guard guarded)
    : QObject(&mainWindow),
      mainWindow_(mainWindow),
      viewed_(viewed),
      window_(window),
      fileDialogs_(fileDialogs),
      guarded_(std::move(guarded)),
      places_(ReadViewPlaces(window.settingsPath)) {
    QWidget& form = mainWindow;
    ActionBeadPlate = new QAction(tr("珠盤路…"), &form);
    ActionBeadPlate->setObjectName(QStringLiteral("ActionBeadPlate"));
    ActionBeadPlate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(ActionBeadPlate, &QAction::triggered, this, [this] { ShowView(GameView::BeadPlate); });
    ActionProfitCurve = new QAction(tr("淨利走勢圖…"), &form);
    ActionProfitCurve->setObjectName(QStringLiteral("ActionProfitCurve"));
    ActionProfitCurve->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    connect(ActionProfitCurve, &QAction::triggered, this, [this] { ShowView(GameView::ProfitCurve); });
    ActionShoe = new QAction(tr("牌靴…"), &form);
    ActionShoe->setObjectName(QStringLiteral("ActionShoe"));
    ActionShoe->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_3));
    connect(ActionShoe, &QAction::triggered, this, [this] { ShowView(GameView::Shoe); });
    const struct {
        const char16_t* name;
        HandMarks mark;
        Qt::Key key;
    } toggles[] = {{u"ActionBankerPair", kBankerPair, Qt::Key_Z},
                   {u"ActionPlayerPair", kPlayerPair, Qt::Key_X},
                   {u"ActionNatural", kNatural, Qt::Key_N}};
    for (std::size_t i = 0; i < MarkToggles.size(); ++i) {
        QAction* toggle = new QAction(MarkName(toggles[i].mark), &form);
        toggle->setObjectName(QString::fromUtf16(toggles[i].name));
        toggle->setCheckable(true);
        toggle->setShortcut(QKeySequence(Qt::ALT | toggles[i].key));
        toggle->setToolTip(MarkName(toggles[i].mark) + tr("（") +
                           toggle->shortcut().toString(QKeySequence::NativeText) + tr("）"));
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
    window.mainRoad->addAction(ActionBeadPlate);
    window.mainRoad->addAction(ActionShoe);
    window.ledger->addAction(ActionProfitCurve);
    writeTimer_.setSingleShot(true);
    connect(&writeTimer_, &QTimer::timeout, this, &GameViews::WritePlaces);
    mainWindow.installEventFilter(this);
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
        BeadPlateView* plate = beadPlate_->Plate;
        plate->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(plate, &QWidget::customContextMenuRequested, this, [this, plate](const QPoint& at) {
            const QPoint global = plate->viewport()->mapToGlobal(at);
            if (const std::optional<int> hand = plate->HandAt(at))
                emit BeadMenuAsked(*hand, global);
            else
                QMenu::exec(beadPlate_->actions(), global, nullptr, beadPlate_);
        });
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

QWidget* GameViews::Make(GameView view) {
    switch (view) {
        case GameView::BeadPlate:
            return BeadPlate();
        case GameView::ProfitCurve:
            return ProfitCurve();
        case GameView::Shoe:
            return Shoe();
    }
    return nullptr;
}

QWidget* GameViews::Window(GameView view) const {
    const std::array<QWidget*, 3> windows = {beadPlate_, profitCurve_, shoe_};
    return windows[std::size_t(view)];
}

std::optional<GameView> GameViews::ViewOf(const QObject* window) const {
    for (const GameView view : kViews)
        if (window != nullptr && Window(view) == window) return view;
    return std::nullopt;
}

// Arming a mark shows where it is armed, on top, without taking the
// keyboard from the main window.
void GameViews::ShowEntry() {
    ShoeWindow* window = Shoe();
    if (!window->isVisible()) {
        Place(GameView::Shoe);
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

void GameViews::ShowView(GameView view) {
    QWidget* window = Make(view);
    if (!window->isVisible()) Place(view);
    window->show();
    window->raise();
    window->activateWindow();
}

// The views open where they were, once the main window shows, leaving the
// keyboard with it.
void GameViews::Reopen() {
    for (const GameView view : kViews) {
        if (!places_[std::size_t(view)].open) continue;
        QWidget* window = Make(view);
        if (window->isVisible()) continue;
        Place(view);
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->show();
    }
}

// Where the user left it, at the size it had, while that is on a screen;
// else (and the first time) placed by PlaceView: the bead plate from level
// with the main window's top, the curve from level with its bottom, so that
// beside it both can be seen.
void GameViews::Place(GameView view) {
    QWidget* window = Window(view);
    const QScreen* screen = mainWindow_.screen();
    // a frame like the main window's, before the window manager has framed it
    const QSize margins = mainWindow_.frameGeometry().size() - mainWindow_.size();
    const std::optional<QRect>& kept = places_[std::size_t(view)].place;
    if (kept && Reachable(QRect(kept->topLeft(), kept->size() + margins))) {
        window->resize(kept->size());
        window->move(kept->topLeft());
        return;
    }
    if (screen == nullptr) return;
    // the size it will show at (a window not yet shown may not have taken
    // its layout's size); shrunk to no less than a third of it
    const QSize size = kept ? kept->size() : window->size().expandedTo(window->sizeHint());
    const QSize smallest = window->minimumSizeHint().expandedTo(size / 3);
    ViewSurroundings around{screen->availableGeometry(),
                            mainWindow_.frameGeometry(),
                            OnScreen(window_.mainRoadPanel),
                            OnScreen(window_.mainRoad),
                            QRect(),
                            {}};
    for (const QWidget* button : window_.buttons) around.buttons |= OnScreen(button);
    for (const GameView other : kViews) {
        const QWidget* open = Window(other);
        if (open != nullptr && open != window && open->isVisible())
            around.openViews.push_back(open->frameGeometry());
    }
    const QRect frame = PlaceView(around, size + margins, smallest + margins, view == GameView::ProfitCurve);
    window->resize(frame.size() - margins);
    window->move(frame.topLeft());
}

void GameViews::Keep(GameView view, bool open, int settleMs) {
    const QWidget* window = Window(view);
    places_[std::size_t(view)] = ViewPlace{open, QRect(window->pos(), window->size())};
    if (!writeTimer_.isActive() || writeTimer_.remainingTime() > settleMs) writeTimer_.start(settleMs);
}

// A failure is shown as the settings' are, and the views stand as they are.
// It is shown once: the places are tried again at every change, without a
// word, until they can be written, and only a failure after that is shown
// again (a view moved while the file cannot be written would otherwise
// raise box after box, the window manager's own moves included).
void GameViews::WritePlaces() {
    writeTimer_.stop();
    std::exception_ptr failure;
    try {
        WriteViewPlaces(window_.settingsPath, window_.settingsName, places_);
        writeFailed_ = false;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!failure || writeFailed_) return;
    writeFailed_ = true;
    guarded_([&] { std::rethrow_exception(failure); });
}

// A view shown, hidden, moved or resized is kept. A view hidden with the
// main window, as the program ends, stays open for the next start; one the
// window system hides (minimised) stays open too.
bool GameViews::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &mainWindow_) {
        if (type == QEvent::Show) {
            mainWindowGone_ = false;
            if (!reopened_) QTimer::singleShot(0, this, &GameViews::Reopen);
            reopened_ = true;
        }
        // a place not yet written is written as the window closes; not as it
        // is destroyed (hidden without a close), when nothing may be shown
        if (type == QEvent::Close && writeTimer_.isActive()) WritePlaces();
        if (type == QEvent::Close || (type == QEvent::Hide && !event->spontaneous())) mainWindowGone_ = true;
        return QObject::eventFilter(watched, event);
    }
    const std::optional<GameView> view = ViewOf(watched);
    if (!view) return QObject::eventFilter(watched, event);
    if (type == QEvent::Show) Keep(*view, true, 0);
    if (type == QEvent::Hide && !event->spontaneous() && !mainWindowGone_) Keep(*view, false, 0);
    if ((type == QEvent::Move || type == QEvent::Resize) && Window(*view)->isVisible())
        Keep(*view, true, kSettleMs);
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
    AddExport(window, tr("匯出牌靴(&E)…"), QStringLiteral("ActionExportShoe"),
              [this] { return CsvMaker([this] { return ShoeCsv(viewed_.game.Record()); }); });
}

// "匯出機率(&O)…": the odds before each hand with cards, counted while the
// dialog asks where to write them (the dialog holds the game still), the
// counts the shoe window made found again.
void GameViews::AddOddsExport(QWidget* window) {
    AddExport(window, tr("匯出機率(&O)…"), QStringLiteral("ActionExportOdds"), [this] {
        auto count = std::make_shared<RecordOddsCount>(viewed_.game.Record(), odds_);
        return CsvMaker([this, count] { return OddsCsv(count->Take()); });
    });
}

}  // namespace drevanto
