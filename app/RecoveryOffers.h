#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "GameChange.h"
#include "RecoveryJournal.h"

namespace drevanto {

class GameSession;
struct LaidOutGame;
class Prompter;
class RecoveryStrip;

// The journal of the game on show and the games that journals kept, offered
// on the recovery strip: the game of a copy that died, or one just replaced
// by an opened record or a recovery (set aside, offered, swapped back, or
// discarded). The window owns it and tells it of every change of the game;
// it asks the window only to put a recovered game in place.
class RecoveryOffers {
public:
    // A game put in place of the one on show, as the change the game returned.
    using PutInPlace = std::function<GameChange(LaidOutGame&&)>;

    // The journal is kept in dataFolder (none when it is empty); journals
    // settled where the folder could not be written are noted in
    // settledJournals.
    RecoveryOffers(RecoveryStrip& strip, Prompter& prompter, const QString& dataFolder,
                   const QString& settledJournals);
    ~RecoveryOffers();

    // A journal of a copy that died, offered at the start.
    void OfferRecovery();
    // A change of the game: the game as it was is in the journal before it
    // changes, and the journal keeps what the game returns.
    void Journaled(const GameSession& game, const std::function<GameChange()>& change);
    // A change kept without the game as it was first (the end of a trial hand).
    void Keep(const GameChange& change, const GameSession& game);
    // An opened record takes the place of the game on show, which stays on
    // offer when it is in no file.
    void Replace(const GameSession& game, LaidOutGame&& opened, const PutInPlace& putInPlace);
    // The offered game takes the place of the one on show; returns whether one did.
    bool RecoverOffered(const GameSession& game, const PutInPlace& putInPlace);
    // The offer declined (after asking, when it holds hands), or a notice closed.
    void DiscardOffered();
    // The game is in a record file now: no journal for it.
    void Saved();
    // The player closes without saving: nothing of this game is kept.
    void Forgotten();
    // The program ends: the journal stays only for a game in no record file.
    void Close(const GameSession& game);

private:
    void OfferReplaced(std::optional<RecoveryJournal::Orphan> replaced);
    void KeepUntilHeld(RecoveryJournal::Orphan&& recovered);
    void ForgetKeptJournals();
    void ShowJournalState();

    RecoveryStrip& strip_;
    Prompter& prompter_;
    bool keepsJournals_;
    std::unique_ptr<RecoveryJournal> journal_;
    std::optional<RecoveryJournal::Orphan> offered_;
    std::vector<RecoveryJournal::Orphan> keptUntilSaved_;
    QString journalNote_;  // what the strip last said of the journal
};

}  // namespace drevanto
