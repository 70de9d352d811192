// The window's part in correcting a past hand: the change goes through the
// journal like every other, and everything shown of the record is made anew.
#include "DrevantoMainForm.h"
#include "LedgerModel.h"
#include "RoadImage.h"
#include "RoadPanel.h"
#include "Money.h"

namespace drevanto {

void TMainForm::CorrectHand(const HandCorrection& correction) {
    Journaled([&] { return session_.Correct(correction, SystemDecimalSeparator()); });
    ShowCorrected();
}

void TMainForm::UndoCorrection() {
    if (!session_.CanUndoCorrection()) return;
    Journaled([&] { return session_.UndoCorrection(); });
    ShowCorrected();
}

// The record changed anywhere, not only at its end: the roads are laid out
// anew, the ledger and the views take it as a whole, the shoe window its shoe.
void TMainForm::ShowCorrected() {
    for (RoadPanel* road : roads_) road->Image()->RoadRewritten();
    emit GameReplaced();
    ledger_->Reset();
    Refresh();
    emit EntryChanged(QString());
}

}  // namespace drevanto
