#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "Color.h"
#include "GameRecord.h"
#include "LedgerModel.h"
#include "Money.h"
#include "Prompter.h"
#include "RoadView.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QSplitter;
class QTableView;
class QToolButton;

namespace drevanto {

class AnchoredPanel;
class AskRoadStrip;
class FileDialogs;
class PrintDialog;
class Printer;
class RoadImage;
class TSetupDlg;

// What the window is given by the program (or by a test): whom it asks and
// tells, its file and print dialogs, the setup dialog, and where the settings
// file is.
struct MainFormServices {
    Prompter* prompter = nullptr;
    FileDialogs* fileDialogs = nullptr;
    PrintDialog* printDialog = nullptr;
    TSetupDlg* setupDialog = nullptr;
    // Shows the setup dialog modally; true when it closes with OK.
    std::function<bool(TSetupDlg&)> runSetupDialog;
    QString settingsPath;  // opened whenever the settings are read or written
    QString settingsName;  // how messages name the settings file
};

// The main window: the record of the game, the ledger, the four roads and the
// commands that change them.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(const MainFormServices& services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // --- the game state record ---
    RoadView MainRoadView, BigEyeRoadView, SmallRoadView, CockroachRoadView;
    std::string MainRoad;
    std::string BigEyeRoad, SmallRoad, CockroachRoad;
    std::string WinLose;
    int BackCount = 0;
    ::drevanto::RoadPalette RoadPalette;
    Money OpenProfit = 0;
    Money OpenTax = 0;

    // --- handlers ---
    void FormCreate();
    void ButtonBankerClick();
    void ButtonPlayerClick();
    void ButtonTieClick();
    void ButtonBackClick();
    void ButtonClearClick();
    void ButtonTryBankerClick();
    void ButtonTryPlayerClick();
    void ButtonTryFinishClick();
    void TrackBarMainRoadChange();
    void TrackBarBigEyeRoadChange();
    void TrackBarSmallRoadChange();
    void TrackBarCockRoachRoadChange();
    void SpeedButtonUseGridClick();
    void ButtonSaveClick();
    void ButtonLoadClick();
    void ButtonPrintClick();
    void ButtonSetupClick();

    // --- other methods ---
    // Records a hand; returns whether it was recorded (not refused or declined).
    bool Bet(char result, bool trial);
    void TryBet(char result);
    void GetDataFromGrid();
    // The refresh sequence: GetDataFromGrid, CalOthersRoad, DrawAll.
    void Refresh();
    void CalOthersRoad();
    void CleanImage(RoadImage* image, int cellSize, int cellGap);
    void DrawGameResult(RoadImage* image, const std::string& road, int cellSize, int cellGap, bool mainRoad);
    void DrawAll();
    void DrawMainRoad();
    void DrawBigEyeRoad();
    void DrawSmallRoad();
    void DrawCockroachRoad();
    void LoadSettings();
    void PrintOthersRoad(int Top, int Left, int Cols, int Rows, int CellWidth, int CellHeight,
                         const std::string& Road, int& Column);
    void PrintMainRoad(int Top, int Left, int Cols, int Rows, int CellWidth, int CellHeight);
    void PrintSquares(int Top, int Left, int Cols, int Rows, int CellWidth, int CellHeight, Printer& Canvas);

    // The record as a value: a copy of what a record file holds, and a whole
    // record put in place at once, ending with the refresh sequence.
    GameRecord Snapshot() const;
    void Adopt(GameRecord record);
    // Opens a record file as the open button does, its errors shown the same
    // way (for a file named on the command line).
    void OpenNamedRecord(const QString& path);

    bool InTrialMode() const { return trialMode_; }
    LedgerModel& Ledger() { return *ledger_; }
    // The grid row that is current (1 = the first hand's row).
    int CurrentGridRow() const;
    void SelectGridRow(int gridRow);

    // --- controls, named as in the layout ---
    QWidget* PanelMainRoad;
    QScrollArea* ScrollBoxMainRoad;
    RoadImage* ImageMainRoad;
    QLabel* LabelMainRoad;
    QSlider* TrackBarMainRoad;
    AskRoadStrip* AskRoadStripMain;  // what each derived road would gain, and the counts
    QSplitter* SplitterRoads;        // its handle is Splitter1
    QWidget* Splitter1;
    QWidget* PanelOthersRoad;
    QSplitter* SplitterOthersRoad;  // its handles are Splitter2 and Splitter3
    QWidget* Splitter2;
    QWidget* Splitter3;
    QWidget* PanelBigEyeRoad;
    QWidget* PanelSmallRoad;
    QWidget* PanelCockroachRoad;
    QScrollArea* ScrollBoxBigEyeRoad;
    QScrollArea* ScrollBoxSmallRoad;
    QScrollArea* ScrollBoxCockroachRoad;
    RoadImage* ImageBigEyeRoad;
    RoadImage* ImageSmallRoad;
    RoadImage* ImageCockroachRoad;
    QLabel* LabelBigEyeRoad;
    QLabel* LabelSmallRoad;
    QLabel* LabelCockroachRoad;
    QSlider* TrackBarBigEyeRoad;
    QSlider* TrackBarSmallRoad;
    QSlider* TrackBarCockroachRoad;

    AnchoredPanel* PanelButton;
    QGroupBox* GroupBoxBet;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QComboBox* ComboBoxBetBanker;
    QComboBox* ComboBoxBetPlayer;
    QComboBox* ComboBoxBetTie;
    QGroupBox* GroupBoxGameResult;
    QWidget* PanelColorBanker;
    QWidget* PanelColorPlayer;
    QWidget* PanelColorTie;
    QPushButton* ButtonBanker;
    QPushButton* ButtonPlayer;
    QPushButton* ButtonTie;
    QPushButton* ButtonBack;
    QPushButton* ButtonClear;
    QGroupBox* GroupBoxProfit;
    QLineEdit* LabeledEditProfit;
    QLineEdit* LabeledEditTax;
    QLineEdit* LabeledEditTotProfit;
    QLineEdit* LabeledEditTotTax;
    QLineEdit* LabeledEditTotNetProfit;
    QTableView* StringGridGame;
    QGroupBox* GroupBoxSystem;
    QPushButton* ButtonSave;
    QPushButton* ButtonLoad;
    QPushButton* ButtonPrint;
    QToolButton* SpeedButtonUseGrid;
    QPushButton* ButtonSetup;
    QGroupBox* GroupBoxTry;
    QPushButton* ButtonTryBanker;
    QPushButton* ButtonTryPlayer;
    QPushButton* ButtonTryFinish;
    QAction* ActionBack;
    TSetupDlg* SetupDlg;  // made by the program once the window is shown

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildRoadPanels();
    QWidget* BuildDerivedRoadPanel(const QString& name, int designWidth, int scrollWidth,
                                   const QString& caption, QScrollArea*& scroll, RoadImage*& image,
                                   QLabel*& label, QSlider*& slider);
    void BuildButtonPanel();
    void BuildBetGroup();
    void BuildGameResultGroup();
    void BuildProfitGroup();
    void BuildSystemGroup();
    void BuildTryGroup();
    void BuildGrid();
    void ConnectHandlers();
    void AddExportMenus();
    void SavePictureOf(RoadImage* image);
    void CopyPictureOf(RoadImage* image);
    void ExportLedgerCsv();
    void CentreOnScreen();
    void SetTabOrder();
    void NameControls();

    // Runs a handler; an error it raises is shown with a full stop added and
    // the program goes on.
    void Guarded(void (TMainForm::*handler)());
    void GuardedCall(const std::function<void()>& step);

    QScrollArea* ScrollBoxOf(const RoadImage* image) const;
    void SetTrialMode(bool on);
    bool ReadStakes(Stakes& stakes);
    void ShowRowInBoxes(int gridRow);

    // The stake boxes' preset lists, each box keeping the text typed in it.
    void LoadRecord(const QString& path);
    void SetPresetLists(const QStringList& banker, const QStringList& player, const QStringList& tie);

    MainFormServices services_;
    std::unique_ptr<TSetupDlg> ownSetupDlg_;
    Prompter* prompter_;
    Printer* printer_ = nullptr;  // the printer of the job under way
    std::string printRoad_;       // and the main road as it stood when the job began
    LedgerModel* ledger_;
    bool trialMode_ = false;
    bool frameCentred_ = false;
    bool scrollGridOnShow_ = false;
};

}  // namespace drevanto
