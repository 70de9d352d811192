#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QWidget;
class QImage;

namespace drevanto {

class BeadPlateWindow;
class FileDialogs;
class ProfitCurveWindow;
class ShoeWindow;
class TMainForm;

// The views of the game beside the main window: the bead plate (Ctrl+1, or
// "珠盤路…" on the main road's menu) and the net-profit curve (Ctrl+2, or
// "淨利走勢圖…" on the ledger's menu). Each window is made the first time
// it is asked for and follows the game from then on; closing it only hides
// it. Each one's menu saves or copies it as PNG. A view opens beside the
// main window, inside the screen, and comes back where the user left it
// while the program runs. Ctrl+1 and Ctrl+2 work from any of the windows.
//
// The shoe window (Ctrl+3, or "牌靴…" on the main road's menu) takes the cards
// of the hand being dealt; the three mark toggles (莊對 Alt+Z, 閒對 Alt+X,
// 天牌 Alt+N) arm a mark for the next hand from either window, and arming
// one shows the shoe window, where the armed marks are in view.
class GameViews : public QObject {
    Q_OBJECT
public:
    // Runs a step, showing an error it raises as the main window does.
    using Guard = std::function<void(const std::function<void()>&)>;

    GameViews(TMainForm& form, FileDialogs* fileDialogs, Guard guarded);

    // The windows, made when first asked for.
    BeadPlateWindow* BeadPlate();
    ProfitCurveWindow* ProfitCurve();
    ShoeWindow* Shoe();

    QAction* ActionBeadPlate;
    QAction* ActionProfitCurve;
    QAction* ActionShoe;
    std::array<QAction*, 3> MarkToggles;  // Banker pair, Player pair, natural

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowView(QWidget* window, std::optional<QPoint>& place, bool alongBottom);
    void PlaceView(QWidget* window, std::optional<QPoint>& place, bool alongBottom);
    void ShowEntry();
    // "匯出牌靴(&E)…" on the window's menu: the hands as dealt as CSV.
    void AddShoeExport(QWidget* window);
    // "匯出機率(&O)…" on the shoe window's menu: the odds before each hand
    // with cards as CSV.
    void AddOddsExport(QWidget* window);

    TMainForm& form_;
    FileDialogs* fileDialogs_;
    Guard guarded_;
    BeadPlateWindow* beadPlate_ = nullptr;
    ProfitCurveWindow* profitCurve_ = nullptr;
    // Where each view was when it last hid, for its next showing.
    std::optional<QPoint> beadPlatePlace_, profitCurvePlace_, shoePlace_;
    ShoeWindow* shoe_ = nullptr;
};

}  // namespace drevanto
