#include "DrevantoMainForm.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <optional>

#include "AskRoadStrip.h"
#include "ClosingSteps.h"
#include "CsvText.h"
#include "DerivedRoads.h"
#include "ErrorText.h"
#include "Exports.h"
#include "FileDialogs.h"
#include "PrintDialog.h"
#include "PrintSheet.h"
#include "RecordFile.h"
#include "RoadDrawing.h"
#include "RoadImage.h"
#include "SettingsFile.h"
#include "Settlement.h"
#include "SetupDialog.h"
#include "Stake.h"

namespace drevanto {

void TMainForm::Guarded(void (TMainForm::*handler)()) {
    GuardedCall([this, handler] { (this->*handler)(); });
}

void TMainForm::GuardedCall(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        prompter_->ShowError(ErrorMessageOf(error) + QLatin1Char('.'));
    }
}

// ---------------------------------------------------------------- start-up

void TMainForm::FormCreate() {
    BackCount = 0;
    MainRoad.clear();
    BigEyeRoad.clear();
    SmallRoad.clear();
    CockroachRoad.clear();
    WinLose.clear();
    // Each position change runs the slider's handler, which draws that road -
    // with gap 0, since the gaps are set only afterwards.
    TrackBarMainRoad->setValue(25);
    TrackBarBigEyeRoad->setValue(12);
    TrackBarSmallRoad->setValue(12);
    TrackBarCockroachRoad->setValue(12);
    for (RoadView* view : {&MainRoadView, &BigEyeRoadView, &SmallRoadView, &CockroachRoadView})
        view->CellGap = 2;
    for (int column = 0; column < kLedgerColumnCount; ++column)
        ledger_->SetHeaderText(column, LedgerModel::DefaultHeaderTexts()[column]);
    OpenProfit = 0;
    OpenTax = 0;
    GetDataFromGrid();
    LoadSettings();
}

// The colours and stake presets of the settings file; a missing or unreadable
// file gives the defaults.
void TMainForm::LoadSettings() {
    const Settings settings = ReadSettings(services_.settingsPath);
    RoadPalette = settings.palette;
    SetPresetLists(settings.betBanker, settings.betPlayer, settings.betTie);
}

void TMainForm::SetPresetLists(const QStringList& banker, const QStringList& player, const QStringList& tie) {
    const std::pair<QComboBox*, const QStringList*> boxes[] = {
        {ComboBoxBetBanker, &banker}, {ComboBoxBetPlayer, &player}, {ComboBoxBetTie, &tie}};
    for (const auto& [box, presets] : boxes) {
        const QString typed = box->currentText();
        box->clear();
        box->addItems(*presets);
        box->setCurrentIndex(-1);
        box->setEditText(typed);
    }
}

// ---------------------------------------------------------------- ledger

int TMainForm::CurrentGridRow() const {
    const QModelIndex current = StringGridGame->currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

// Makes the row current, keeping the current column, and scrolls it into view.
void TMainForm::SelectGridRow(int gridRow) {
    const QModelIndex current = StringGridGame->currentIndex();
    const int column = current.isValid() ? current.column() : 0;
    const QModelIndex target = ledger_->index(gridRow - 1, column);
    StringGridGame->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    // A hidden grid has no rows laid out yet; asking it to scroll would lay
    // them all out now, only to do it again when it is shown. It shows its
    // current row then instead.
    if (StringGridGame->isVisible())
        StringGridGame->scrollTo(target);
    else
        scrollGridOnShow_ = true;
}

void TMainForm::GetDataFromGrid() {
    if (MainRoad.empty()) {
        ledger_->SetGridRowCount(2);
        ledger_->SetRow(1, LedgerRow{});
        LabeledEditTotProfit->setText(MoneyToText(OpenProfit));
        LabeledEditTotTax->setText(MoneyToText(OpenTax));
        LabeledEditTotNetProfit->setText(MoneyToText(SubtractMoney(OpenProfit, OpenTax)));
        SelectGridRow(1);
        LabeledEditProfit->setText(QString());
        LabeledEditTax->setText(QString());
    } else {
        const int lastRow = static_cast<int>(MainRoad.size());
        ledger_->SetGridRowCount(lastRow + 1);
        SelectGridRow(lastRow);
        ShowRowInBoxes(lastRow);
    }
}

void TMainForm::ShowRowInBoxes(int gridRow) {
    LabeledEditProfit->setText(ledger_->Cell(gridRow, ColProfit));
    LabeledEditTax->setText(ledger_->Cell(gridRow, ColTax));
    LabeledEditTotProfit->setText(ledger_->Cell(gridRow, ColTotProfit));
    LabeledEditTotTax->setText(ledger_->Cell(gridRow, ColTotTax));
    LabeledEditTotNetProfit->setText(ledger_->Cell(gridRow, ColTotNetProfit));
}

// ---------------------------------------------------------------- entering a hand

void TMainForm::ButtonBankerClick() { Bet('B', false); }
void TMainForm::ButtonPlayerClick() { Bet('P', false); }
void TMainForm::ButtonTieClick() { Bet('T', false); }

// Reads the three stakes in the order Banker, Player, Tie; the first negative
// one is refused with its side's message and the rest are not read.
bool TMainForm::ReadStakes(Stakes& stakes) {
    const struct {
        QComboBox* box;
        Money& stake;
        QString refusal;
    } sides[] = {
        {ComboBoxBetBanker, stakes.banker, QStringLiteral("下注買莊的金額不能少於零")},
        {ComboBoxBetPlayer, stakes.player, QStringLiteral("下注買閒的金額不能少於零")},
        {ComboBoxBetTie, stakes.tie, QStringLiteral("下注買和的金額不能少於零")},
    };
    for (const auto& side : sides) {
        side.stake = StakeFromText(side.box->currentText());
        if (side.stake < 0) {
            prompter_->ShowMessage(side.refusal);
            return false;
        }
    }
    return true;
}

bool TMainForm::Bet(char result, bool trial) {
    Stakes stakes;
    if (!ReadStakes(stakes)) return false;
    const QChar separator = SystemDecimalSeparator();
    if (!trial && !prompter_->AskYesNo(ConfirmationText(stakes.banker, stakes.player, stakes.tie, separator)))
        return false;

    // The running totals are read and checked before anything changes, so a
    // damaged total from a record file refuses the hand as a whole.
    const int previous = static_cast<int>(MainRoad.size());
    const RunningTotals before =
        previous == 0 ? RunningTotals{OpenProfit, OpenTax} : TotalsOfRow(ledger_->RowAt(previous), separator);
    const HandRow hand = SettleHand(result, stakes, before, separator);

    BackCount = 0;
    MainRoad.push_back(result);
    WinLose.push_back(hand.mark);
    const int row = previous + 1;
    ledger_->SetGridRowCount(row + 1);
    ledger_->SetRow(row, hand.row);
    SelectGridRow(row);
    ShowRowInBoxes(row);
    if (result == 'T') {
        DrawMainRoad();  // a tie cannot change a derived road
    } else {
        CalOthersRoad();
        DrawAll();
    }
    for (QComboBox* box : {ComboBoxBetBanker, ComboBoxBetPlayer, ComboBoxBetTie}) box->setEditText(QString());
    return true;
}

// Every change of the outcome sequence but a new hand ends with this.
void TMainForm::Refresh() {
    GetDataFromGrid();
    CalOthersRoad();
    DrawAll();
}

// ---------------------------------------------------------------- step back, clear, trial

void TMainForm::ButtonBackClick() {
    if (trialMode_ || MainRoad.empty()) return;
    if (BackCount != 0 && !prompter_->AskYesNo(QStringLiteral("確定再回一步?"))) return;
    ++BackCount;
    MainRoad.pop_back();
    if (!WinLose.empty()) WinLose.pop_back();
    Refresh();
}

void TMainForm::ButtonClearClick() {
    if (!prompter_->AskYesNo(QStringLiteral("確定清除所有資料?"))) return;
    if (!MainRoad.empty()) {
        ledger_->SetGridRowCount(static_cast<int>(MainRoad.size()) + 1);
        // Both totals are read before either is kept: a damaged row changes nothing.
        const RunningTotals carried = TotalsOfRow(ledger_->RowAt(CurrentGridRow()), SystemDecimalSeparator());
        OpenProfit = carried.profit;
        OpenTax = carried.tax;
    }
    BackCount = 0;
    MainRoad.clear();
    WinLose.clear();
    Refresh();
}

void TMainForm::TryBet(char result) {
    if (Bet(result, true)) SetTrialMode(true);
}

void TMainForm::ButtonTryBankerClick() { TryBet('B'); }
void TMainForm::ButtonTryPlayerClick() { TryBet('P'); }

void TMainForm::ButtonTryFinishClick() {
    if (!trialMode_) return;
    if (!MainRoad.empty()) MainRoad.pop_back();
    if (!WinLose.empty()) WinLose.pop_back();
    Refresh();
    SetTrialMode(false);
}

void TMainForm::SetTrialMode(bool on) {
    trialMode_ = on;
    const std::initializer_list<QWidget*> normalModeOnly = {GroupBoxBet, GroupBoxGameResult, GroupBoxSystem,
                                                            ButtonTryBanker, ButtonTryPlayer};
    for (QWidget* control : normalModeOnly) control->setEnabled(!on);
    ButtonTryFinish->setEnabled(on);
    ActionBack->setEnabled(!on);  // Alt+Backspace steps back in normal mode only
}

// ---------------------------------------------------------------- roads

void TMainForm::CalOthersRoad() {
    DerivedRoads roads;
    roads.bigEye = std::move(BigEyeRoad);
    roads.small = std::move(SmallRoad);
    roads.cockroach = std::move(CockroachRoad);
    CalculateDerivedRoads(MainRoad, roads);
    BigEyeRoad = std::move(roads.bigEye);
    SmallRoad = std::move(roads.small);
    CockroachRoad = std::move(roads.cockroach);
}

void TMainForm::CleanImage(RoadImage* image, int cellSize, int cellGap) {
    ::drevanto::CleanImage(image->Surface(), cellSize, cellGap, SpeedButtonUseGrid->isChecked());
    image->update();
}

QScrollArea* TMainForm::ScrollBoxOf(const RoadImage* image) const {
    if (image == ImageMainRoad) return ScrollBoxMainRoad;
    if (image == ImageBigEyeRoad) return ScrollBoxBigEyeRoad;
    if (image == ImageSmallRoad) return ScrollBoxSmallRoad;
    return ScrollBoxCockroachRoad;
}

namespace {

// Whether the scroll area shows any part of the cell.
bool ShowsCell(const QScrollArea* area, const BeadCell& cell, int cellSize) {
    const QRect view(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value(),
                     area->viewport()->width(), area->viewport()->height());
    return view.intersects(QRect(cell.x, cell.y, cellSize, cellSize));
}

}  // namespace

void TMainForm::DrawGameResult(RoadImage* image, const std::string& road, int cellSize, int cellGap,
                               bool mainRoad) {
    QScrollArea* area = ScrollBoxOf(image);
    const BeadCell before = image->NewestBead();
    const bool following = !before.present || ShowsCell(area, before, image->NewestBeadSize());

    // Grow first so that the newest bead is never cut off, and so that the
    // clearing whitens and grids the added strip too.
    const RoadExtent extent = MeasureRoad(road, cellSize, cellGap);
    image->GrowToFit(extent, cellSize);
    CleanImage(image, cellSize, cellGap);
    DrawBeads(image->Surface(), road, mainRoad ? std::string_view(WinLose) : std::string_view(), cellSize,
              cellGap, mainRoad, RoadPalette);
    image->Drawn(extent.last, cellSize);

    // The newest bead stays in sight while the user watches the end of the road.
    const BeadCell& after = extent.last;
    if (following && after.present)
        area->ensureVisible(after.x + cellSize / 2, after.y + cellSize / 2, cellSize / 2 + cellGap + 1,
                            cellSize / 2 + cellGap + 1);
}

// Every change of the record or the palette redraws the main road, so the
// ask-road strip follows it here.
void TMainForm::DrawMainRoad() {
    DrawGameResult(ImageMainRoad, MainRoad, MainRoadView.CellSize, MainRoadView.CellGap, true);
    AskRoadStripMain->Show(MainRoad, RoadPalette);
}
void TMainForm::DrawBigEyeRoad() {
    DrawGameResult(ImageBigEyeRoad, BigEyeRoad, BigEyeRoadView.CellSize, BigEyeRoadView.CellGap, false);
}
void TMainForm::DrawSmallRoad() {
    DrawGameResult(ImageSmallRoad, SmallRoad, SmallRoadView.CellSize, SmallRoadView.CellGap, false);
}
void TMainForm::DrawCockroachRoad() {
    DrawGameResult(ImageCockroachRoad, CockroachRoad, CockroachRoadView.CellSize, CockroachRoadView.CellGap,
                   false);
}

void TMainForm::DrawAll() {
    DrawMainRoad();
    DrawBigEyeRoad();
    DrawSmallRoad();
    DrawCockroachRoad();
}

void TMainForm::TrackBarMainRoadChange() {
    MainRoadView.CellSize = TrackBarMainRoad->value();
    DrawMainRoad();
}
void TMainForm::TrackBarBigEyeRoadChange() {
    BigEyeRoadView.CellSize = TrackBarBigEyeRoad->value();
    DrawBigEyeRoad();
}
void TMainForm::TrackBarSmallRoadChange() {
    SmallRoadView.CellSize = TrackBarSmallRoad->value();
    DrawSmallRoad();
}
void TMainForm::TrackBarCockRoachRoadChange() {
    CockroachRoadView.CellSize = TrackBarCockroachRoad->value();
    DrawCockroachRoad();
}

void TMainForm::SpeedButtonUseGridClick() { DrawAll(); }

// ---------------------------------------------------------------- the record as a value

GameRecord TMainForm::Snapshot() const {
    GameRecord record;
    record.OpenProfit = OpenProfit;
    record.OpenTax = OpenTax;
    record.MainRoad = MainRoad;
    record.WinLose = WinLose;
    const std::vector<LedgerRow>& rows = ledger_->Rows();
    record.Rows.assign(rows.begin(), rows.begin() + std::min(rows.size(), MainRoad.size()));
    record.Rows.resize(MainRoad.size());
    return record;
}

void TMainForm::Adopt(GameRecord record) {
    OpenProfit = record.OpenProfit;
    OpenTax = record.OpenTax;
    MainRoad = std::move(record.MainRoad);
    WinLose = std::move(record.WinLose);
    record.Rows.resize(MainRoad.size());
    ledger_->ReplaceRows(std::move(record.Rows));
    Refresh();
}

// ---------------------------------------------------------------- record files

void TMainForm::ButtonSaveClick() {
    const std::optional<QString> path = services_.fileDialogs->SaveRecordPath(this);
    if (!path) return;
    SaveRecordFile(*path, Snapshot(), SystemDecimalSeparator());
}

void TMainForm::ButtonLoadClick() {
    const std::optional<QString> path = services_.fileDialogs->OpenRecordPath(this);
    if (path) LoadRecord(*path);
}

// The whole file is read and checked before the record is replaced in one
// step: a file that fails leaves the record on screen as it was.
void TMainForm::LoadRecord(const QString& path) {
    std::optional<GameRecord> loaded;
    WithClosingSteps([&] { loaded = LoadRecordFile(path, SystemDecimalSeparator()); },
                     [&] {
                         if (loaded) {
                             Adopt(std::move(*loaded));
                         } else {
                             Refresh();
                         }
                     });
}

void TMainForm::OpenNamedRecord(const QString& path) {
    GuardedCall([&] { LoadRecord(WithRecordExtension(path)); });
}

// ---------------------------------------------------------------- exports

void TMainForm::SavePictureOf(RoadImage* image) {
    const std::optional<QString> path = services_.fileDialogs->SavePicturePath(this);
    if (path) SavePicturePng(*image, *path);
}

void TMainForm::CopyPictureOf(RoadImage* image) { CopyPictureToClipboard(*image); }

void TMainForm::ExportLedgerCsv() {
    const std::optional<QString> path = services_.fileDialogs->SaveCsvPath(this);
    if (path) SaveLedgerCsv(LedgerCsv(LedgerHeaderTexts(), Snapshot().Rows), *path);
}

// ---------------------------------------------------------------- settings

void TMainForm::ButtonSetupClick() {
    if (SetupDlg == nullptr) {  // asked for before the program made it
        ownSetupDlg_ = std::make_unique<TSetupDlg>();
        SetupDlg = ownSetupDlg_.get();
    }
    TSetupDlg& dialog = *SetupDlg;
    const auto items = [](const QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
        return list;
    };
    dialog.Fill(RoadPalette, items(ComboBoxBetBanker), items(ComboBoxBetPlayer), items(ComboBoxBetTie));
    if (!services_.runSetupDialog(dialog)) return;

    const ::drevanto::RoadPalette palette = dialog.Palette();
    const QStringList banker = MemoLines(dialog.BetBankerText());
    const QStringList player = MemoLines(dialog.BetPlayerText());
    const QStringList tie = MemoLines(dialog.BetTieText());
    // The new settings are in force and drawn whether or not the file could
    // be written; a failure is reported after that.
    WithClosingSteps(
        [&] { WriteSettings(services_.settingsPath, services_.settingsName, palette, banker, player, tie); },
        [&] {
            RoadPalette = palette;
            SetPresetLists(banker, player, tie);
            DrawAll();
        });
}

// ---------------------------------------------------------------- printing

void TMainForm::ButtonPrintClick() {
    Printer* printer = services_.printDialog->Execute(this);
    if (printer == nullptr) return;
    // The sheet shows the roads as they stand when the job begins.
    const std::string bigEye = BigEyeRoad, small = SmallRoad, cockroach = CockroachRoad;
    printRoad_ = MainRoad;
    printer_ = printer;
    WithClosingSteps(
        [&] {
            RunPrintJob(*printer, windowTitle(), [&](const SheetGeometry& sheet) {
                const auto derived = [&](int top, const std::string& road, int column) {
                    PrintOthersRoad(top, sheet.Left, kSheetCols, kSheetRows, sheet.W, sheet.H, road, column);
                    return column;
                };
                const int largest = std::max(derived(sheet.D, bigEye, 0), derived(sheet.SmallTop, small, 0));
                derived(sheet.D, cockroach, CockroachStartColumn(largest, kSheetCols));
                PrintMainRoad(sheet.T, sheet.Left, kSheetCols, kSheetRows, sheet.W, sheet.H);
            });
        },
        [&] {
            printer_ = nullptr;
            printRoad_.clear();
        });
}

void TMainForm::PrintOthersRoad(int Top, int Left, int Cols, int Rows, int CellWidth, int CellHeight,
                                const std::string& Road, int& Column) {
    ::drevanto::PrintOthersRoad(*printer_, Top, Left, Cols, Rows, CellWidth, CellHeight, Road, Column);
}

void TMainForm::PrintMainRoad(int Top, int Left, int Cols, int Rows, int CellWidth, int CellHeight) {
    ::drevanto::PrintMainRoad(*printer_, Top, Left, Cols, Rows, CellWidth, CellHeight, printRoad_);
}

void TMainForm::PrintSquares(int Top, int Left, int Cols, int Rows, int CellWidth, int CellHeight,
                             Printer& Canvas) {
    ::drevanto::PrintSquares(Canvas, Top, Left, Cols, Rows, CellWidth, CellHeight);
}

}  // namespace drevanto
