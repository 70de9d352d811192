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
#include <exception>

#include "DerivedRoads.h"
#include "ErrorText.h"
#include "RoadDrawing.h"
#include "RoadImage.h"
#include "Settlement.h"
#include "Stake.h"

namespace drevanto {

void TMainForm::Guarded(void (TMainForm::*handler)()) {
    try {
        (this->*handler)();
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

// Without a settings file every colour and stake list keeps its default.
void TMainForm::LoadSettings() {
    RoadPalette = ::drevanto::RoadPalette{};
    const QStringList presets = {QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("3000")};
    for (QComboBox* box : {ComboBoxBetBanker, ComboBoxBetPlayer, ComboBoxBetTie}) {
        const QString typed = box->currentText();
        box->clear();
        box->addItems(presets);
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
        for (int column = 0; column < kLedgerColumnCount; ++column) ledger_->SetCell(1, column, QString());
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

void TMainForm::ReadRunningTotals(int gridRow, Money& profit, Money& tax) const {
    profit = TextToMoney(ledger_->Cell(gridRow, ColTotProfit));
    tax = TextToMoney(ledger_->Cell(gridRow, ColTotTax));
}

void TMainForm::WriteHandRow(int gridRow, Money banker, Money player, Money tie, const Settlement& settled,
                             Money totProfit, Money totTax, Money totNetProfit) {
    ledger_->SetCell(gridRow, ColBetBanker, MoneyToText(banker));
    ledger_->SetCell(gridRow, ColBetPlayer, MoneyToText(player));
    ledger_->SetCell(gridRow, ColBetTie, MoneyToText(tie));
    ledger_->SetCell(gridRow, ColResult, settled.label);
    ledger_->SetCell(gridRow, ColProfit, MoneyToText(settled.profit));
    ledger_->SetCell(gridRow, ColTax, MoneyToText(settled.tax));
    ledger_->SetCell(gridRow, ColTotProfit, MoneyToText(totProfit));
    ledger_->SetCell(gridRow, ColTotTax, MoneyToText(totTax));
    ledger_->SetCell(gridRow, ColTotNetProfit, MoneyToText(totNetProfit));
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
bool TMainForm::ReadStakes(Money& banker, Money& player, Money& tie) {
    const struct {
        QComboBox* box;
        Money& stake;
        QString refusal;
    } sides[] = {
        {ComboBoxBetBanker, banker, QStringLiteral("下注買莊的金額不能少於零")},
        {ComboBoxBetPlayer, player, QStringLiteral("下注買閒的金額不能少於零")},
        {ComboBoxBetTie, tie, QStringLiteral("下注買和的金額不能少於零")},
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
    Money banker = 0, player = 0, tie = 0;
    if (!ReadStakes(banker, player, tie)) return false;
    if (!trial && !prompter_->AskYesNo(ConfirmationText(banker, player, tie, SystemDecimalSeparator())))
        return false;

    // The running totals are read and checked before anything changes, so a
    // damaged total from a record file refuses the hand as a whole.
    Money totProfit = OpenProfit, totTax = OpenTax;
    if (!MainRoad.empty()) ReadRunningTotals(static_cast<int>(MainRoad.size()), totProfit, totTax);
    const Settlement settled = Settle(result, banker, player, tie);
    totProfit = AddMoney(totProfit, settled.profit);
    totTax = AddMoney(totTax, settled.tax);
    const Money totNetProfit = SubtractMoney(totProfit, totTax);

    BackCount = 0;
    MainRoad.push_back(result);
    WinLose.push_back(settled.mark);
    const int row = static_cast<int>(MainRoad.size());
    ledger_->SetGridRowCount(row + 1);
    SelectGridRow(row);
    WriteHandRow(row, banker, player, tie, settled, totProfit, totTax, totNetProfit);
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

// ---------------------------------------------------------------- step back, clear, trial

void TMainForm::ButtonBackClick() {
    if (trialMode_ || MainRoad.empty()) return;
    if (BackCount != 0 && !prompter_->AskYesNo(QStringLiteral("確定再回一步?"))) return;
    ++BackCount;
    MainRoad.pop_back();
    if (!WinLose.empty()) WinLose.pop_back();
    GetDataFromGrid();
    CalOthersRoad();
    DrawAll();
}

void TMainForm::ButtonClearClick() {
    if (!prompter_->AskYesNo(QStringLiteral("確定清除所有資料?"))) return;
    if (!MainRoad.empty()) {
        ledger_->SetGridRowCount(static_cast<int>(MainRoad.size()) + 1);
        // Both totals are read before either is kept: a damaged row changes nothing.
        Money profit = 0, tax = 0;
        ReadRunningTotals(CurrentGridRow(), profit, tax);
        OpenProfit = profit;
        OpenTax = tax;
    }
    BackCount = 0;
    MainRoad.clear();
    WinLose.clear();
    GetDataFromGrid();
    CalOthersRoad();
    DrawAll();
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
    GetDataFromGrid();
    CalOthersRoad();
    DrawAll();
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

void TMainForm::DrawMainRoad() {
    DrawGameResult(ImageMainRoad, MainRoad, MainRoadView.CellSize, MainRoadView.CellGap, true);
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

}  // namespace drevanto
