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
#include <array>
#include <exception>
#include <optional>

#include "AskRoadStrip.h"
#include "ClosingSteps.h"
#include "CsvText.h"
#include "DamagedTotals.h"
#include "DerivedRoads.h"
#include "ErrorText.h"
#include "Exports.h"
#include "FileDialogs.h"
#include "Outcome.h"
#include "PendingRecord.h"
#include "PrintDialog.h"
#include "PrintSheet.h"
#include "RecordFile.h"
#include "RecoveryOffers.h"
#include "RecoveryStrip.h"
#include "RoadDrawing.h"
#include "RoadImage.h"
#include "RoadPanel.h"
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
        prompter_->ShowError(ErrorBoxText(error));
    }
}

// ---------------------------------------------------------------- start-up

void TMainForm::FormCreate() {
    // Each position change runs the slider's handler, which draws that road -
    // with gap 0, since the gaps are set only afterwards.
    roads_[kMainRoad]->Slider()->setValue(25);
    for (int road : {kBigEyeRoad, kSmallRoad, kCockroachRoad}) roads_[road]->Slider()->setValue(12);
    for (RoadPanel* road : roads_) road->SetCellGap(2);
    for (int column = 0; column < kLedgerColumnCount; ++column)
        ledger_->SetHeaderText(column, LedgerHeaderName(column));
    GetDataFromGrid();
    LoadSettings();
}

// The colours and stake presets of the settings file; a missing or unreadable
// file gives the defaults.
void TMainForm::LoadSettings() {
    const Settings settings = ReadSettings(services_.settingsPath);
    style_.palette = settings.palette;
    SetPresetLists(settings.betBanker, settings.betPlayer, settings.betTie);
    chosenDecks_ = ReadShoeDecks(services_.settingsPath);
    dragonTail_ = ReadDragonTail(services_.settingsPath);
    ActionDragonTail->setChecked(dragonTail_);
    if (dragonTail_) DrawAll();  // the pictures of the start were drawn plain
    session_.ChangeDecks(chosenDecks_);  // a shoe no card has left yet
}

void TMainForm::SetPresetLists(const QStringList& banker, const QStringList& player, const QStringList& tie) {
    presets_ = {banker, player, tie};
    const std::pair<QComboBox*, const QStringList*> boxes[] = {
        {ComboBoxBetBanker, &presets_[0]}, {ComboBoxBetPlayer, &presets_[1]}, {ComboBoxBetTie, &presets_[2]}};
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
    ledger_->Fit();
    SelectGridRow(std::max(session_.HandCount(), 1));
    ShowTotals();
}

// The five boxes: the newest row's texts as they are, or for an empty record
// the carried totals and two empty boxes.
void TMainForm::ShowTotals() {
    if (session_.Empty()) {
        LabeledEditTotProfit->setText(MoneyToText(session_.OpenProfit()));
        LabeledEditTotTax->setText(MoneyToText(session_.OpenTax()));
        const std::optional<Money> openNet = session_.OpenNet();
        LabeledEditTotNetProfit->setText(openNet ? MoneyToText(*openNet) : QString());
        LabeledEditProfit->setText(QString());
        LabeledEditTax->setText(QString());
        return;
    }
    const LedgerRows& rows = session_.Rows();
    const int last = session_.HandCount() - 1;
    LabeledEditProfit->setText(rows.Text(last, ColProfit));
    LabeledEditTax->setText(rows.Text(last, ColTax));
    LabeledEditTotProfit->setText(rows.Text(last, ColTotProfit));
    LabeledEditTotTax->setText(rows.Text(last, ColTotTax));
    LabeledEditTotNetProfit->setText(rows.Text(last, ColTotNetProfit));
}

// ---------------------------------------------------------------- entering a hand

void TMainForm::ButtonBankerClick() { Bet(kBankerCode, false); }
void TMainForm::ButtonPlayerClick() { Bet(kPlayerCode, false); }
void TMainForm::ButtonTieClick() { Bet(kTieCode, false); }

// Reads the three stakes in the order Banker, Player, Tie; the first negative
// one is refused with its side's message and the rest are not read.
bool TMainForm::ReadStakes(Stakes& stakes) {
    const struct {
        QComboBox* box;
        Money& stake;
        QString refusal;
    } sides[] = {
        {ComboBoxBetBanker, stakes.banker, tr("下注買莊的金額不能少於零")},
        {ComboBoxBetPlayer, stakes.player, tr("下注買閒的金額不能少於零")},
        {ComboBoxBetTie, stakes.tie, tr("下注買和的金額不能少於零")},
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
    // Whole cards that give another outcome refuse the button first.
    const HandAsDealt dealt = entry_.ForRecord();
    session_.CheckHand(result, dealt);
    Stakes stakes;
    if (!ReadStakes(stakes)) return false;
    const QChar separator = SystemDecimalSeparator();
    const QString cardsNotKept = trial ? QString() : entry_.CardsNotKeptText(session_.CurrentShoe());
    if (!cardsNotKept.isEmpty()) prompter_->ShowMessage(cardsNotKept);  // before the player says Yes
    if (!trial && !prompter_->AskYesNo(ConfirmationText(stakes.banker, stakes.player, stakes.tie, separator)))
        return false;
    // The game reads and checks the running totals before it changes: a
    // damaged total from a record file refuses the hand as a whole. A trial
    // hand is taken away again: the journal keeps only what it leaves behind.
    // A trial hand takes the cards entered and leaves them entered for the
    // real hand after it.
    if (trial) {
        Journaled([&] { return session_.TryHand(result, stakes, separator, dealt); });
    } else {
        Journaled([&] { return session_.RecordHand(result, stakes, separator, dealt); });
        entry_.Clear();
    }
    emit EntryChanged(QString());
    GetDataFromGrid();
    if (result == kTieCode) {
        DrawMainRoad();  // a tie cannot change a derived road
    } else {
        CalOthersRoad();
        DrawAll();
    }
    for (QComboBox* box : {ComboBoxBetBanker, ComboBoxBetPlayer, ComboBoxBetTie}) box->setEditText(QString());
    return true;
}

// Every change of the game goes through here: the game as it was is in the
// journal before it changes, the journal keeps the change the game returns,
// and the strip says how the journal fares.
void TMainForm::Journaled(const std::function<GameChange()>& change) {
    const bool inTrial = session_.InTrial();
    offers_->Journaled(session_, change);
    if (inTrial || !session_.InTrial()) document_.Changed();  // a trial hand goes again: no change
    ShowDocument();
}

// Every change of the outcome sequence but a new hand ends with this.
void TMainForm::Refresh() {
    GetDataFromGrid();
    CalOthersRoad();
    DrawAll();
}

// ---------------------------------------------------------------- step back, clear, trial

void TMainForm::ButtonBackClick() {
    if (!session_.CanStepBack()) return;
    if (session_.StepBackAsks() && !prompter_->AskYesNo(tr("確定再回一步?"))) return;
    Journaled([&] { return session_.StepBack(); });
    Refresh();
    emit EntryChanged(QString());
}

void TMainForm::ButtonClearClick() {
    const int row = CurrentGridRow() - 1;
    if (!prompter_->AskYesNo(tr("確定清除所有資料?"),
                             ClearCarriesText(session_, row, SystemDecimalSeparator())))
        return;
    Journaled([&] { return session_.ClearCarrying(row); });
    Refresh();
    emit EntryChanged(QString());
}

void TMainForm::TryBet(char result) {
    if (Bet(result, true)) ShowTrialMode();
}

void TMainForm::ButtonTryBankerClick() { TryBet(kBankerCode); }
void TMainForm::ButtonTryPlayerClick() { TryBet(kPlayerCode); }

void TMainForm::ButtonTryFinishClick() {
    if (!session_.InTrial()) return;
    // the end of a trial hand returns the game to what the journal holds
    offers_->Keep(session_.FinishTrial(), session_);
    Refresh();
    ShowTrialMode();
    emit EntryChanged(QString());
}

void TMainForm::ShowTrialMode() {
    const bool on = session_.InTrial();
    // recovering replaces the game as opening a record does: not under a
    // trial hand, which belongs to the game on show
    const std::initializer_list<QWidget*> normalModeOnly = {GroupBoxBet,     GroupBoxGameResult,
                                                            GroupBoxSystem,  ButtonTryBanker,
                                                            ButtonTryPlayer, RecoveryStripMain->RecoverButton()};
    for (QWidget* control : normalModeOnly) control->setEnabled(!on);
    ButtonTryFinish->setEnabled(on);
    ActionBack->setEnabled(!on);  // Alt+Backspace steps back in normal mode only
}

// ---------------------------------------------------------------- the hand as dealt

void TMainForm::EnterCard(Rank card) { emit EntryChanged(entry_.Enter(card, session_.CurrentShoe())); }

void TMainForm::TakeBackCard() {
    entry_.TakeBack();
    emit EntryChanged(QString());
}

void TMainForm::ToggleMark(HandMarks mark) {
    entry_.Toggle(mark);
    emit EntryChanged(QString());
}

// As the outcome's button does; not while a trial hand stands (nor do they).
void TMainForm::PressCardsOutcome() {
    const char outcome = entry_.Outcome();
    const QString refusal = outcome == 0         ? entry_.UnfinishedText(session_.CurrentShoe())
                            : session_.InTrial() ? tr("試路中不能記錄，請先按試路完畢")
                                                 : QString();
    if (refusal.isEmpty())
        Bet(outcome, false);
    else
        emit EntryChanged(refusal);
}

void TMainForm::BurnCard(Rank card) {
    Journaled([&] { return session_.Burn(card); });
    emit EntryChanged(QString());
}

void TMainForm::ReturnBurnedCard() {
    Journaled([&] { return session_.ReturnBurned(); });
    emit EntryChanged(QString());
}

void TMainForm::NewShoe(int decks) {
    const Shoe& shoe = session_.CurrentShoe();
    if (shoe != Shoe(shoe.Decks()) && !prompter_->AskYesNo(tr("確定換新牌靴?"))) return;
    Journaled([&] { return session_.NewShoe(decks); });
    entry_.Clear();
    DrawMainRoad();
    emit EntryChanged(QString());
}

// The decks are kept for the next run; a shoe no card has left yet takes
// them at once, any other the next new shoe.
void TMainForm::ChooseDecks(int decks) {
    chosenDecks_ = decks;
    WithClosingSteps([&] { WriteShoeDecks(services_.settingsPath, services_.settingsName, decks); },
                     [&] {
                         Journaled([&] { return session_.ChangeDecks(decks); });
                         emit EntryChanged(QString());
                     });
}

// ---------------------------------------------------------------- roads

// The game keeps its derived roads as hands come and go; here the pictures
// of the three are brought up to them.
void TMainForm::CalOthersRoad() {
    for (int road : {kBigEyeRoad, kSmallRoad, kCockroachRoad}) roads_[road]->Image()->RoadChanged();
}

void TMainForm::DrawGameResult(RoadPanel& road) { road.Draw(style_, dragonTail_); }

// Every change of the record or the palette redraws the main road, so the
// ask-road strip and any other view of the game follow it here.
void TMainForm::DrawMainRoad() {
    DrawGameResult(*roads_[kMainRoad]);
    AskRoadStripMain->Show(session_.MainRoad(), session_.Counts(), style_.palette);
    emit GameShown();
}
void TMainForm::DrawBigEyeRoad() { DrawGameResult(*roads_[kBigEyeRoad]); }
void TMainForm::DrawSmallRoad() { DrawGameResult(*roads_[kSmallRoad]); }
void TMainForm::DrawCockroachRoad() { DrawGameResult(*roads_[kCockroachRoad]); }

void TMainForm::DrawAll() {
    DrawMainRoad();
    DrawBigEyeRoad();
    DrawSmallRoad();
    DrawCockroachRoad();
}

// A road's slider moved: its panel took the new bead size, and it is drawn again.
void TMainForm::TrackBarMainRoadChange() { DrawMainRoad(); }
void TMainForm::TrackBarBigEyeRoadChange() { DrawBigEyeRoad(); }
void TMainForm::TrackBarSmallRoadChange() { DrawSmallRoad(); }
void TMainForm::TrackBarCockRoachRoadChange() { DrawCockroachRoad(); }

// The grid shown or not, in turn; the toggle shows which.
void TMainForm::SpeedButtonUseGridClick() {
    style_.useGrid = !style_.useGrid;
    SpeedButtonUseGrid->setChecked(style_.useGrid);
    DrawAll();
}

void TMainForm::ActionDragonTailClick(bool on) {
    dragonTail_ = on;  // drawn at once, whether or not it can be kept for the next run
    DrawAll();
    WriteDragonTail(services_.settingsPath, services_.settingsName, on);
}

// ---------------------------------------------------------------- the record as a value

// An opened record is in a file: the journal has nothing to keep.
void TMainForm::Adopt(GameRecord record) { AdoptOpened(LayOutGame(std::move(record))); }

// The game it replaces, when it is in no file, stays on offer.
void TMainForm::AdoptOpened(LaidOutGame&& game, const QString& path) {
    offers_->Replace(session_, std::move(game), [this](LaidOutGame&& opened) {
        return PutInPlace(std::move(opened), change::RecordReplaced::By::Opening);
    });
    document_.InFile(path);
    ShowDocument();
}

// All that could fail for want of memory was made beside the game on show.
GameChange TMainForm::PutInPlace(LaidOutGame&& game, change::RecordReplaced::By by) {
    GameChange replaced = session_.Replace(std::move(game.session), by);
    for (std::size_t i = 0; i < roads_.size(); ++i)
        roads_[i]->Image()->RoadReplaced(std::move(game.layouts[i]));
    emit GameReplaced();
    ledger_->Reset();
    Refresh();
    return replaced;
}

// ---------------------------------------------------------------- record files

void TMainForm::ButtonSaveClick() {
    const std::optional<QString> path = services_.fileDialogs->SaveRecordPath(this);
    if (path) SaveTo(*path);
}

void TMainForm::ButtonLoadClick() {
    const std::optional<QString> path = services_.fileDialogs->OpenRecordPath(this);
    if (path) OpenRecordFile(*path);
}

// The whole file is read and checked before the record is replaced in one
// step: a file that fails leaves the record on screen as it was. Once it is
// on show, the player is told what of it could not be kept.
void TMainForm::LoadRecord(const std::function<LaidOutGame()>& read, const QString& path) {
    std::optional<LaidOutGame> loaded;
    int setAside = 0;
    WithClosingSteps([&] { loaded = read(); },
                     [&] {
                         if (loaded) {
                             setAside = loaded->setAside;
                             AdoptOpened(std::move(*loaded), path);
                         } else {
                             Refresh();
                         }
                     });
    TellOfDamagedTotals();
    if (setAside > 0)
        prompter_->ShowMessage(tr("牌靴資料有 %1 項與牌局不符，已略去；牌局與帳目照檔案開啟").arg(setAside));
}

// A record cut short opens as it is; the player is told once what lets play
// go on, or asked whether to settle its totals again (the file stays as it is).
void TMainForm::TellOfDamagedTotals() {
    const QChar separator = SystemDecimalSeparator();
    const TotalsNotice notice = DamagedTotalsNotice(session_.Record(), separator);
    if (notice.text.isEmpty()) return;
    if (!notice.settlesAgain) return prompter_->ShowMessage(notice.text);
    if (!prompter_->AskYesNo(notice.text, notice.informative)) return;
    Journaled([&] { return session_.SettleAgain(separator); });
    Refresh();
}

void TMainForm::OpenNamedRecord(PendingRecord& pending) {
    GuardedCall([&] { LoadRecord([&] { return pending.Take(); }, pending.Path()); });
}

// ---------------------------------------------------------------- recovery

// The offered game in place of the one on show, which stays on offer.
void TMainForm::RecoverOffered() {
    const bool recovered = offers_->RecoverOffered(session_, [this](LaidOutGame&& game) {
        return PutInPlace(std::move(game), change::RecordReplaced::By::Recovery);
    });
    if (!recovered) return;
    document_.Recovered();
    ShowDocument();
}

// ---------------------------------------------------------------- exports

void TMainForm::ExportLedgerCsv() {
    const std::optional<QString> path = services_.fileDialogs->SaveCsvPath(this);
    if (path) SaveLedgerCsv(LedgerCsv(LedgerHeaderTexts(), session_.Rows()), *path);
}

// ---------------------------------------------------------------- settings

void TMainForm::ButtonSetupClick() {
    if (SetupDlg == nullptr) {  // asked for before the program made it
        ownSetupDlg_ = std::make_unique<TSetupDlg>();
        SetupDlg = ownSetupDlg_.get();
    }
    TSetupDlg& dialog = *SetupDlg;
    dialog.Fill(style_.palette, presets_[0], presets_[1], presets_[2]);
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
            style_.palette = palette;
            SetPresetLists(banker, player, tie);
            DrawAll();
        });
}

// ---------------------------------------------------------------- printing

void TMainForm::ButtonPrintClick() {
    Printer* printer = services_.printDialog->Execute(this);
    if (printer == nullptr) return;
    const DerivedRoads& derived = session_.Derived();
    PrintRoadSheet(*printer, QStringLiteral("Drevanto"), session_.MainRoad(), derived.bigEye, derived.small,
                   derived.cockroach, session_.Record().Marks);
}

}  // namespace drevanto
