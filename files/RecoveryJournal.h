#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

#include "GameSession.h"
#include "JournalCodec.h"
#include "SettledJournals.h"

namespace drevanto {

class DiskSync;

// Why a journal is not keeping the game on show.
enum class JournalProblem {
    None,
    FolderUnusable,  // no folder, or one that cannot be made or written: never
    CannotKeepUp,    // a write or a sync failed: tried again at each change
};

// The recovery journal: while the game holds anything that is in no record
// file, every change of it is written to a journal in the user's data folder
// before the window shows it, so that a crash, a power cut or a closed window
// loses at most the change under way. (The file's form: JournalCodec.h.)
//
// Each running copy of the program keeps its own journal, "<id>.journal",
// beside a lock file "<id>.lock" that it holds as long as it runs; a journal
// whose lock nobody holds belongs to a copy that died, and is offered once,
// to the one copy that takes its lock.
//
// A snapshot is written where appending cannot say what changed (an open, a
// clear, a recovery) and whenever the entries since the last one outgrow the
// record, by writing a new file, syncing it and renaming it over the old one
// (and syncing the folder); every other change appends one entry. An entry
// is in the file (safe from a crash of the program) before the call
// returns, and on the disk (safe from a power cut) a moment later: a thread
// of the journal's own waits for the disk, so that the window need not.
//
// When a write or a sync fails (a full disk), Problem() says so, and each
// later change tries again to start the journal afresh, from a snapshot of
// the game as it is then; once that works, nothing entered in between is
// lost. A journal is removed only once what replaces it is on the disk.
class RecoveryJournal {
public:
    // The journal of this copy in the folder (made when missing). When the
    // folder cannot be used, Problem() says so and nothing is ever written;
    // journals of copies that died may still be offered.
    // Journals settled where they could not be removed are noted in the
    // file settledNotes names (SettledJournals.h).
    explicit RecoveryJournal(const QString& folder, const QString& settledNotes = QString());
    ~RecoveryJournal();
    RecoveryJournal(const RecoveryJournal&) = delete;
    RecoveryJournal& operator=(const RecoveryJournal&) = delete;

    JournalProblem Problem() const;
    QString Path() const;

    // The game about to change (call before each change): the first change
    // after the game was saved, opened or started remembers what it was.
    void BeforeChange(const GameSession& game);
    // A change, as the game returned it once it took it (the game is the
    // game after it): appended as an entry, or a snapshot of the game where
    // an entry cannot say what changed (a clear, a recovery). A trial hand
    // is kept only as what it leaves behind once it ends (the step-back
    // count starts again). A record opened is in its file: no journal
    // (Clean), as after a save.
    void Keep(const GameChange& change, const GameSession& game);
    // Whether the journal on disk holds the game as it is now.
    bool Holds() const;
    // The game equals a record file now (saved or opened): no journal. Call
    // only once that file is on the disk.
    void Clean();
    // The program ends: the journal stays for the next start when the game
    // differs from the one last saved or opened (or the empty start), and
    // goes otherwise.
    void Close(const GameSession& game);

    // A game a journal holds that is not the one on show: a journal of a
    // copy that died, its lock taken (or, in a folder this copy cannot
    // write, a journal nobody runs), or the game on show set aside. Its
    // file stays until Discard(); letting it go without leaves it for a
    // later start. A game set aside that no journal could keep has no path.
    struct Orphan {
        QString path;
        std::unique_ptr<QLockFile> lock;
        std::optional<RecoveredGame> game;
    };
    // A journal of a copy that died, taken for this copy to offer; stale
    // lock files of copies that left no journal are removed on the way.
    std::optional<Orphan> TakeOrphan();
    // The game on show, when it has changes in no record file, set aside
    // under a journal of its own (the one that kept it, renamed), to be
    // offered while another game takes its place; this journal starts anew.
    std::optional<Orphan> SetAside(const GameSession& game);
    // Removes an orphan's journal from the disk; false when it stays.
    static bool Discard(Orphan& orphan);
    // The orphan's game is decided (saved): its journal is removed, or,
    // where its folder cannot be written, noted as settled, never to be
    // offered again; false when neither can be done.
    bool Settle(Orphan& orphan);

private:
    bool WriteSnapshot(const GameSession& game);
    void Snapshot(const GameSession& game);
    void Append(const GameChange& change, const GameSession& game);
    void CannotKeepUp(const GameSession& game);
    void CloseFile();  // once what was written is on the disk

    QString folder_;
    QString id_;
    bool folderUnusable_ = false;
    bool failed_ = false;  // a write or sync failed, and no snapshot since worked
    std::unique_ptr<QLockFile> lock_;
    int handle_ = -1;  // the journal, open for appending, once written
    std::unique_ptr<DiskSync> sync_;
    qint64 entriesSinceSnapshot_ = 0;
    std::uint32_t chain_ = 0;  // the checksum of the last entry written, which the next goes on from
    // The record the game last saved, opened or started with was, once a
    // change made it differ (until then the game is that one), kept whole:
    // the journal goes only when the game equals it exactly, so that no game
    // that differs from its file can ever be taken for it.
    std::optional<GameRecord> cleanRecord_;
    SettledJournals settled_;
};

}  // namespace drevanto
