#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "Cards.h"
#include "OddsMemo.h"
#include "Outcome.h"
#include "SettingsFile.h"

class QAction;
class QWidget;
class QImage;

namespace drevanto {

class BeadPlateWindow;
class FileDialogs;
class GameSession;
struct GameRecord;
class HandEntry;
class ProfitCurveWindow;
class ShoeWindow;
struct RoadPalette;

// What the views show, kept by the main window for as long as the views live.
struct ViewedGame {
    const GameSession& game;
    const HandEntry& entry;
    const RoadPalette& palette;
    const int& decks;  // the decks chosen, which the shoe window first offers
};

// What the views know of the main window beyond the window itself: the
// pictures whose menus offer them, what a view opened over the window leaves
// in sight, and the settings file that keeps the views' places.
struct ViewedWindow {
    QWidget* mainRoad;  // the picture, which offers the bead plate and the shoe
    QWidget* ledger;    // offers the curve
    // the main road's panel, with its label, its ask-road strip and its zoom:
    // kept in sight
    QWidget* mainRoadPanel;
    std::vector<QWidget*> buttons;  // the stake boxes and the result buttons, kept in sight
    QString settingsPath;
    QString settingsName;  // how messages name the settings file
};

// The views of the game beside the main window: the bead plate (Ctrl+1, or
// "珠盤路…" on the main road's menu) and the net-profit curve (Ctrl+2, or
// "淨利走勢圖…" on the ledger's menu). Each window is made the first time
// it is asked for and follows the game from then on; closing it only hides
// it. Each one's menu saves or copies it as PNG. A view opens beside the
// main window where there is room, else where it covers neither the main
// road nor the stake and result buttons (shrunk to fit where it must; see
// PlaceView), and comes back where the user left it. Which views are open
// and where they stand are kept in the settings file as they change (a move
// once it has settled), so that the next start, after a crash too, opens
// them again there once the main window shows. Ctrl+1 and Ctrl+2 work from
// any of the windows.
//
// The shoe window (Ctrl+3, or "牌靴…" on the main road's menu) takes the cards
// of the hand being dealt; the three mark toggles (莊對 Alt+Z, 閒對 Alt+X,
// 天牌 Alt+N) arm a mark for the next hand from either window, and arming
// one shows the shoe window on top, where the armed marks are in view. What
// is asked from the shoe window leaves it the active window, with the keys.
//
// The views know the main window only as a window to stand beside and to
// carry their shortcuts: they read the game it shows, are told when it
// changes, and ask for changes through their signals.
class GameViews : public QObject {
    Q_OBJECT
public:
    // Runs a step, showing an error it raises as the main window does.
    using Guard = std::function<void(const std::function<void()>&)>;

    // The places kept in the settings file are read here.
    GameViews(QWidget& mainWindow, const ViewedGame& viewed, const ViewedWindow& window,
              FileDialogs* fileDialogs, Guard guarded);

    // The windows, made when first asked for.
    BeadPlateWindow* BeadPlate();
    ProfitCurveWindow* ProfitCurve();
    ShoeWindow* Shoe();

    QAction* ActionBeadPlate;
    QAction* ActionProfitCurve;
    QAction* ActionShoe;
    std::array<QAction*, 3> MarkToggles;  // Banker pair, Player pair, natural

    // The game changed and is shown; it was replaced as a whole (GameChanged
    // follows); the entry or the shoe changed, with a refused card's reason.
    void GameChanged();
    void GameReplaced();
    void EntryChanged(const QString& refusal);
    // The stakes as they are being typed in the main window's three boxes.
    void StakesEdited(const QString& banker, const QString& player, const QString& tie);

signals:
    // What the views ask of the game.
    void MarkToggled(HandMarks mark);
    void CardKeyed(Rank card);
    void TakeBackKeyed();
    void BurnKeyed(Rank card);
    void ReturnBurnedKeyed();
    void OutcomeKeyed();
    void NewShoeAsked(int decks);
    void DecksChosen(int decks);
    // A right click on a bead of the bead plate, at a point of the screen:
    // the hand's menu is asked for (elsewhere on the plate its window's).
    void BeadMenuAsked(int hand, const QPoint& global);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The view's window: made when first asked for, or (Window) nullptr for
    // one not yet made.
    QWidget* Make(GameView view);
    QWidget* Window(GameView view) const;
    std::optional<GameView> ViewOf(const QObject* window) const;
    void ShowView(GameView view);
    void Place(GameView view);
    void ShowEntry();
    void KeepKeysInShoe(bool toCards);
    void Reopen();
    // Keeps where the view stands and whether it is open, and writes the
    // places once nothing has changed for the given time.
    void Keep(GameView view, bool open, int settleMs);
    void WritePlaces();
    // What an export writes, made once the file is named.
    using CsvMaker = std::function<QByteArray()>;
    // A command on the window's menu that writes a CSV file the user names:
    // begin is called when the command is chosen, and what it returns once
    // the name is given, so that a long piece of work can begin before the
    // dialog asks and go on while it waits.
    void AddExport(QWidget* window, const QString& caption, const QString& name,
                   std::function<CsvMaker()> begin);
    void AddShoeExport(QWidget* window);
    void AddOddsExport(QWidget* window);

    QWidget& mainWindow_;
    ViewedGame viewed_;
    ViewedWindow window_;
    FileDialogs* fileDialogs_;
    Guard guarded_;
    BeadPlateWindow* beadPlate_ = nullptr;
    ProfitCurveWindow* profitCurve_ = nullptr;
    // Where each view stands or last stood, and which are open.
    ViewPlaces places_;
    QTimer writeTimer_;  // the places written once they have settled
    bool reopened_ = false;
    bool mainWindowGone_ = false;  // closed, as the program ends
    bool writeFailed_ = false;     // the last write of the places failed, and was shown
    ShoeWindow* shoe_ = nullptr;
    std::array<QString, 3> stakes_;  // Banker, Player, Tie, as typed
    // The shoe window's counts, which the odds export finds again.
    OddsMemo odds_;
};

}  // namespace drevanto
