#pragma once

#include <QObject>
#include <array>
#include <functional>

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
// it. Each one's menu saves or copies it as PNG.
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

private:
    void ShowView(QWidget* window);
    void ShowEntry();
    // "匯出牌靴(&E)…" on the window's menu: the hands as dealt as CSV.
    void AddShoeExport(QWidget* window);
    void AddPictureMenu(QWidget* window, const std::function<QImage()>& picture);

    TMainForm& form_;
    FileDialogs* fileDialogs_;
    Guard guarded_;
    BeadPlateWindow* beadPlate_ = nullptr;
    ProfitCurveWindow* profitCurve_ = nullptr;
    ShoeWindow* shoe_ = nullptr;
};

}  // namespace drevanto
