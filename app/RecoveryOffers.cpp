#include "RecoveryOffers.h"

#include <QCoreApplication>

#include "ErrorText.h"
#include "Exports.h"
#include "FileSystem.h"
#include "GameSession.h"
#include "JournalNote.h"
#include "LaidOutGame.h"
#include "Prompter.h"
#include "RecoveryStrip.h"

namespace drevanto {

RecoveryOffers::RecoveryOffers(RecoveryStrip& strip, Prompter& prompter, const QString& dataFolder,
                               const QString& settledJournals)
    : strip_(strip),
      prompter_(prompter),
      keepsJournals_(!dataFolder.isEmpty()),
      journal_(std::make_unique<RecoveryJournal>(dataFolder, settledJournals)) {}

RecoveryOffers::~RecoveryOffers() = default;

// A journal of a copy that died is offered whenever it can be read, even
// where this copy can keep no journal of its own.
void RecoveryOffers::OfferRecovery() {
    std::optional<RecoveryJournal::Orphan> orphan = journal_->TakeOrphan();
    if (orphan) {
        if (orphan->game)
            strip_.Offer(orphan->game->record.HandCount(), orphan->game->damaged);
        else
            strip_.OfferNothing();
        offered_ = std::move(orphan);
    }
    ShowJournalState();
}

void RecoveryOffers::Journaled(const GameSession& game, const std::function<GameChange()>& change) {
    journal_->BeforeChange(game);
    journal_->Keep(change(), game);
    ShowJournalState();
}

void RecoveryOffers::Keep(const GameChange& change, const GameSession& game) { journal_->Keep(change, game); }

// An opened record is in a file: the journal has nothing to keep.
void RecoveryOffers::Replace(const GameSession& game, LaidOutGame&& opened, const PutInPlace& putInPlace) {
    std::optional<RecoveryJournal::Orphan> replaced = journal_->SetAside(game);
    journal_->Keep(putInPlace(std::move(opened)), game);
    OfferReplaced(std::move(replaced));
    ShowJournalState();
}

// A game just replaced (by an opened record or a recovery) is offered in
// place of any earlier offer, which stays on the disk for the next start.
void RecoveryOffers::OfferReplaced(std::optional<RecoveryJournal::Orphan> replaced) {
    if (!replaced) return;
    offered_ = std::move(replaced);
    strip_.OfferReplaced(offered_->game->record.HandCount());
}

// The recovered game takes the place of the one on show, in one step; the
// one on show, when it is in no file, becomes the one offered, so that the
// two can be swapped back. The recovered game's journal goes only once this
// copy's journal holds the game.
bool RecoveryOffers::RecoverOffered(const GameSession& game, const PutInPlace& putInPlace) {
    if (!offered_ || !offered_->game) return false;
    LaidOutGame recovered =
        LayOutGame(offered_->game->record, offered_->game->backCount);  // the offer stands if this fails
    std::optional<RecoveryJournal::Orphan> replaced = journal_->SetAside(game);
    journal_->Keep(putInPlace(std::move(recovered)), game);
    RecoveryJournal::Orphan taken = std::move(*offered_);
    offered_.reset();
    strip_.EndOffer();
    KeepUntilHeld(std::move(taken));
    OfferReplaced(std::move(replaced));
    ShowJournalState();
    return true;
}

void RecoveryOffers::KeepUntilHeld(RecoveryJournal::Orphan&& recovered) {
    if (journal_->Holds() && RecoveryJournal::Discard(recovered)) return;
    keptUntilSaved_.push_back(std::move(recovered));
}

// Recovered games' journals kept while this copy's journal could not hold
// them go once the game is in a record file.
void RecoveryOffers::ForgetKeptJournals() {
    for (RecoveryJournal::Orphan& kept : keptUntilSaved_) journal_->Settle(kept);
    keptUntilSaved_.clear();
}

void RecoveryOffers::DiscardOffered() {
    if (!offered_) {  // a notice closed
        strip_.SetNote(QString());
        return;
    }
    const int hands = offered_->game ? offered_->game->record.HandCount() : 0;
    if (hands > 0 && !prompter_.AskYesNo(QCoreApplication::translate("drevanto::RecoveryOffers",
                                                                     "捨棄這 %1 手？此後無法恢復。")
                                             .arg(hands)))
        return;
    if (!RecoveryJournal::Discard(*offered_)) throw UnableToWriteTo(FolderOf(offered_->path));
    offered_.reset();
    strip_.EndOffer();
}

void RecoveryOffers::Saved() {
    journal_->Clean();  // the game is in a record file now, on the disk and named
    ForgetKeptJournals();
    ShowJournalState();
}

void RecoveryOffers::Forgotten() {
    journal_->Clean();
    ForgetKeptJournals();
}

// A game offered but not answered stays for next time.
void RecoveryOffers::Close(const GameSession& game) { journal_->Close(game); }

// What the strip says of the journal, said when it changes.
void RecoveryOffers::ShowJournalState() {
    const QString note = keepsJournals_ ? JournalNote(journal_->Problem(), offered_.has_value()) : QString();
    if (note == journalNote_) return;
    journalNote_ = note;
    strip_.SetNote(note);
}

}  // namespace drevanto
