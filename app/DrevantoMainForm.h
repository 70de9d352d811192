#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Color.h"
#include "DocumentState.h"
#include "GameSession.h"
#include "HandEntry.h"
#include "LaidOutGame.h"
#include "LedgerModel.h"
#include "Money.h"
#include "Prompter.h"
#include "RoadDrawing.h"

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
class PendingRecord;
class GameViews;
class HandCorrections;
class PrintDialog;
class Printer;
class RecoveryOffers;
class RecoveryStrip;
class RoadImage;
class RoadPanel;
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
    // Where the recovery journals are kept; none are kept when it is empty.
    QString dataFolder;
    // Where journals settled in a data folder that could not be written are
    // noted, so that they are not offered again; none are noted when empty.
    QString settledJournals;
};

// The main window: the record of the game, the ledger, the four roads and the
// commands that change them.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(const MainFormServices& services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // --- what the program asks of the window ---
    // The setup dialog the program made once the window was shown.
    void UseSetupDialog(TSetupDlg* dialog) { SetupDlg = dialog; }
    // Opens a record file named on the command line (read beside the
    // window's making) as the open button does, its errors shown the same way.
    void OpenNamedRecord(PendingRecord& pending);
    // The desktop's session (or a signal) ends the program: closing asks
    // nothing, and a game in no file stays in its journal for the next start.
    void EndSession() { sessionEnding_ = true; }

    // --- what the window shows, for reading ---
    // The game the window shows; it is changed only through the handlers.
    const GameSession& Session() const { return session_; }
    // The cards and marks entered for the next hand; the game takes them
    // when the hand is recorded.
    const HandEntry& Entry() const { return entry_; }
    // The decks the shoe window deals from, as the settings file keeps them.
    int ChosenDecks() const { return chosenDecks_; }
    // The colours the roads and the views beside the window are drawn in.
    const RoadPalette& Palette() const { return style_.palette; }
    const LedgerModel& Ledger() const { return *ledger_; }
    // The grid row that is current (1 = the first hand's row), and making
    // one current, as a click on it does.
    int CurrentGridRow() const;
    void SelectGridRow(int gridRow);

    // The record as a value: a copy of what a record file holds, and a whole
    // record put in place at once, as an opened file is, ending with the
    // refresh sequence. It prepares all that can fail first: when it throws,
    // the game, the ledger, the boxes and the pictures are as they were.
    GameRecord Snapshot() const { return session_.Snapshot(); }
    void Adopt(GameRecord record);

    // --- the hand as dealt, as the shoe window and the mark toggles ask ---
    void EnterCard(Rank card);
    void TakeBackCard();
    void ToggleMark(HandMarks mark);
    // Enter in the shoe window: the outcome button of whole cards.
    void PressCardsOutcome();
    void BurnCard(Rank card);
    void ReturnBurnedCard();
    void NewShoe(int decks);
    void ChooseDecks(int decks);

    // --- corrections of past hands (HandCorrections offers them) ---
    void CorrectHand(const HandCorrection& correction);
    void UndoCorrection();

    // --- handlers that are also driven from outside (tests, benchmarks) ---
    void ButtonBackClick();
    // A trial hand of the result, with the trial mode shown.
    void TryBet(char result);
    // Ends the trial hand: the game goes back to what it was before it.
    void ButtonTryFinishClick();
    void DrawAll();
    // Shows the ledger: the grid fitted to the game, its newest row current, the totals.
    void GetDataFromGrid();

signals:
    // The game or the palette changed and the window shows it: views of the
    // game beside the window (bead plate, curve) follow this.
    void GameShown();
    // The game was replaced as a whole (a record opened); GameShown follows.
    void GameReplaced();
    // The entry or the shoe changed; a refused card's reason, if any.
    void EntryChanged(const QString& refusal);
    // A stake box's text changed, as it is typed or cleared: the three texts.
    void StakesEdited(const QString& banker, const QString& player, const QString& tie);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    // Closing with hands in no file asks whether to save them first.
    void closeEvent(QCloseEvent* event) override;
    // A record file dropped on the window opens as one chosen in the open dialog.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // --- handlers ---
    // The window's start: the roads' bead sizes, the ledger's headings, the settings.
    void FormCreate();
    void ButtonBankerClick();
    void ButtonPlayerClick();
    void ButtonTieClick();
    void ButtonClearClick();
    void ButtonTryBankerClick();
    void ButtonTryPlayerClick();
    // A road's slider moved: the road drawn again at its new bead size.
    void TrackBarMainRoadChange();
    void TrackBarBigEyeRoadChange();
    void TrackBarSmallRoadChange();
    void TrackBarCockRoachRoadChange();
    // Shows the roads with their grid, or without it, in turn.
    void SpeedButtonUseGridClick();
    // "長龍轉彎(&L)" on the main road's menu, checked or not.
    void ActionDragonTailClick(bool on);
    void ButtonSaveClick();
    void ButtonLoadClick();
    void ButtonPrintClick();
    void ButtonSetupClick();
    // Ctrl+S: in place once the record has a file, else as the save button.
    void SaveInPlace();

    // Records a hand; returns whether it was recorded (not refused or declined).
    bool Bet(char result, bool trial);
    // The refresh sequence: GetDataFromGrid, CalOthersRoad, DrawAll.
    void Refresh();
    // Brings the derived roads' pictures up to the game's derived roads.
    void CalOthersRoad();
    void DrawMainRoad();
    void DrawBigEyeRoad();
    void DrawSmallRoad();
    void DrawCockroachRoad();
    void LoadSettings();

    void BuildRoadPanels();
    // Builds a derived road's panel, with its picture, label and slider.
    RoadPanel* BuildDerivedRoadPanel(const QString& name, int designWidth, int scrollWidth,
                                     const QString& caption);
    void BuildButtonPanel();
    void BuildBetGroup();
    void BuildGameResultGroup();
    void BuildProfitGroup();
    void BuildSystemGroup();
    void BuildTryGroup();
    void BuildGrid();
    void ConnectHandlers();
    void AddFileShortcuts();
    void AddExportMenus();
    void ConnectViews();
    void ExportLedgerCsv();
    void CentreOnScreen();
    void SetTabOrder();
    void NameControls();

    // Runs a handler; an error it raises is shown with a full stop added and
    // the program goes on.
    void Guarded(void (TMainForm::*handler)());
    void GuardedCall(const std::function<void()>& step);

    void Journaled(const std::function<GameChange()>& change);
    void ShowTrialMode();
    bool ReadStakes(Stakes& stakes);
    void ShowTotals();

    // The stake boxes' preset lists, each box keeping the text typed in it.
    void LoadRecord(const std::function<LaidOutGame()>& read, const QString& path);
    void OpenRecordFile(const QString& path);
    void SaveTo(const QString& path);
    bool MayClose();
    void ShowDocument();  // the title and the unsaved mark
    void TellOfDamagedTotals();
    void SetPresetLists(const QStringList& banker, const QStringList& player, const QStringList& tie);
    // Draws one road at its bead size and gap, in the window's style.
    void DrawGameResult(RoadPanel& road);

    // A whole game put in place (a recovered one with its step-back count),
    // and one put in place as an opened record file.
    GameChange PutInPlace(LaidOutGame&& game, change::RecordReplaced::By by);
    void AdoptOpened(LaidOutGame&& game, const QString& path = QString());
    void RecoverOffered();

    TSetupDlg* SetupDlg;  // made by the program once the window is shown
    MainFormServices services_;
    std::unique_ptr<RecoveryOffers> offers_;  // the journal of this game, and the games journals kept
    std::unique_ptr<TSetupDlg> ownSetupDlg_;
    Prompter* prompter_;
    GameSession session_;
    DocumentState document_;
    bool sessionEnding_ = false;
    HandEntry entry_;
    int chosenDecks_ = Shoe::kDefaultDecks;
    bool dragonTail_ = false;  // the roads on a board of six rows, turning along the bottom
    RoadStyle style_;          // the grid shown or not, and the colours
    // The presets of the stake boxes, Banker, Player and Tie, as the settings give them.
    std::array<QStringList, 3> presets_;
    QAction* ActionDragonTail = nullptr;

    // The window's controls, named as the layout names them (and so are
    // their object names). The four roads' controls are one panel each.
    enum { kMainRoad, kBigEyeRoad, kSmallRoad, kCockroachRoad };
    std::array<RoadPanel*, 4> roads_{};
    AskRoadStrip* AskRoadStripMain;  // what each derived road would gain, and the counts
    QSplitter* SplitterRoads;        // its handle is Splitter1
    QWidget* PanelOthersRoad;
    QSplitter* SplitterOthersRoad;  // its handles are Splitter2 and Splitter3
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
    RecoveryStrip* RecoveryStripMain;  // above the main road: a game a journal kept, offered
    GameViews* Views;                  // the bead plate and the net-profit curve
    LedgerModel* ledger_;
    HandCorrections* corrections_ = nullptr;
    void ShowCorrected();
    bool frameCentred_ = false;
    bool scrollGridOnShow_ = false;
};

}  // namespace drevanto
