#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QtGlobal>
#include <cstdint>
#include <optional>

#include "GameSession.h"

namespace drevanto {

// The recovery journal's file, entry by entry. Each entry keeps one change
// of the game (GameChange.h), and replaying it applies that change again;
// the kinds of entry are the rows of one table (kKinds in JournalCodec.cpp),
// each with its kind byte, its lengths, how it is written, read and applied.
//
// The file: the four bytes "DRJ1", then entries, each
//   length (4 bytes, little-endian: the bytes of kind and payload)
//   checksum (4 bytes, little-endian: CRC-32 of kind and payload, going on
//     from the checksum of the entry before: the CRC-32 of the kinds and
//     payloads of all the entries up to this one)
//   kind (1 byte) and payload, as the table of kinds says for each kind.
// The chain ties each entry to its place: an entry duplicated, dropped or
// moved fails its checksum, and the reading ends there as it does at a torn
// entry. A journal written before entries were chained begins with a
// snapshot of another kind ('S' for 'G'), and each of its checksums is the
// CRC-32 of its entry's kind and payload alone; it is still read.
// A journal begins with a snapshot, and holds no other; a snapshot made
// while a trial hand stands holds the game without it. A hand without marks
// or cards is written as a plain hand, so that a game entered without them
// keeps the journal it always had, byte for byte.
//
// Reading stops at the first entry that is cut short, fails its checksum,
// is of no known kind, is longer than any entry of its kind can be (a
// snapshot longer than the largest record file, a dealt hand with more cards
// than a hand is dealt), or that the game refuses (a step back on an empty
// record, a card the shoe no longer holds, a hand's cards that are no whole
// hand of its outcome): every complete entry before it counts, and the
// journal says that the rest could not be read. A file that does not begin
// with "DRJ1" and a snapshot holds nothing that can be recovered. A file is
// read an entry at a time, and a long entry's checksum is checked a piece at
// a time before the entry is held whole, so that what follows the entries
// (zeros a crash left, however many) costs neither memory nor time.

inline constexpr char kJournalMagic[] = "DRJ1";
inline constexpr qsizetype kJournalMagicLength = 4;

struct RecoveredGame {
    GameRecord record;
    int backCount = 0;
    bool damaged = false;  // something after the entries read could not be read
};

// The game a journal's bytes hold, or nothing when they hold none.
std::optional<RecoveredGame> ReadJournal(const QByteArray& bytes);
// The same, read from an open file from its start.
std::optional<RecoveredGame> ReadJournal(QIODevice& file);

// CRC-32 (the polynomial of zip and PNG); CrcAdd goes on from the CRC of the
// bytes before.
std::uint32_t Crc32Add(std::uint32_t before, QByteArrayView bytes);

// How the journal keeps a change of the game: as an entry of its own, as a
// snapshot of the game after it (a clear, a recovery), or not at all (a
// change that changed nothing, the end of a trial hand, a record opened:
// that one is in its file).
enum class Keeping { Not, AsEntry, AsSnapshot };
Keeping KeepingOf(const GameChange& change);
// The whole entry of a change kept as an entry of its own, chained on the
// checksum of the entry before (chain, then this entry's).
QByteArray EntryOf(const GameChange& change, std::uint32_t& chain);

// One whole entry of a kind and payload, chained as EntryOf chains it.
QByteArray JournalEntry(char kind, QByteArrayView payload, std::uint32_t& chain);
// A snapshot entry's kind and payload up to the record's bytes.
QByteArray SnapshotStart(int backCount);

// Passes what is written to it on to a device, counting the bytes and their
// CRC-32 on the way: a long record goes to the journal without ever lying in
// memory whole.
class ChecksumDevice : public QIODevice {
public:
    // crcBefore: the CRC-32 of what went to the device before.
    ChecksumDevice(QIODevice& onTo, std::uint32_t crcBefore);
    qint64 Count() const { return count_; }
    std::uint32_t Crc() const { return crc_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    QIODevice& onTo_;
    std::uint32_t crc_;
    qint64 count_ = 0;
};

}  // namespace drevanto
