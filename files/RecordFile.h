#pragma once

#include <QChar>
#include <QIODevice>
#include <QString>

#include "GameRecord.h"
#include "Money.h"

namespace drevanto {

// The record file: the section "General" with the carried totals and the
// two sequences, then one section per ledger column, named by its header
// text, with the keys "1" to n for the n hands. The carried totals are
// written whole, every digit, in the ledger's text form.

// How a record file is read (by the rules of IniLines.h, as ProfileFile
// reads an INI file):
// - The section "General" gives OpenProfit, OpenTax, MainRoad and WinLose.
//   The length of MainRoad alone decides the number of hands; WinLose is
//   taken as stored.
// - The column section of each ledger column gives its cells under the keys
//   "1" to n; missing cells are empty, and every text is kept as it is.
// - A carried total that is empty or no number is 0; one outside Money
//   throws TextError "Invalid floating point operation".
// The file is read in pieces, twice ("General" first), never held whole.
//
// The program's own section "Dealing", after the ten, keeps the hands as
// dealt; it is written only for a game that has any of them, so a game
// without marks or cards saves as the ten sections alone:
//   Decks=8                 the decks of the shoe now dealt from, 1 to 8
//   FirstShoe=1             the number of the shoe of the first hand
//   ShoeStarts=31,77        the hands (numbered as the rows) new shoes began with
//   Left=32,32,...          the cards that shoe has left, by rank A to K
//   Burned=A5               the cards burned from it, as rank keys
//   Marks=0104              a digit per hand up to the last marked one:
//                           1 Banker pair + 2 Player pair + 4 natural
//   Cards=1:3K2K57,4:9K9Q   hand:cards in dealing order, for hands with cards
//   ShoeDecks=8,6           the decks of every shoe from the first (0: not
//                           kept), written once an earlier shoe's are known
//   BurnedAt=1:0:2,1:45:K9  shoe:hands dealt before:cards, for every card
//                           burned from every shoe, written once a card was
//                           burned other than before its shoe's first hand
// Decks and Burned stay as a reader that knows nothing more reads them.
// What disagrees with the hands is set aside (KeepAgreeingDealing) and
// counted in setAside; the outcomes and the ledger stand as the ten sections
// say. Shoe values no game can have dealt (decks outside 1 to 8, a first
// shoe below 1, starts outside the hands or out of order, cards left no
// shoe of its decks holds) set the shoe, its burned cards and the hands'
// cards aside, counted as one item and one per card entry; marks stay.

// The record that a record file of these bytes holds; bytes with no section
// of a record give the empty record (the journal keeps whole records only).
// setAside, when given, is how many items of the hands as dealt disagreed
// with the hands and were set aside.
GameRecord RecordFromBytes(const QByteArray& bytes, QChar decimalSeparator, int* setAside = nullptr);

// The record file that saving the record over a file of the old bytes
// writes, written to a device: the old file's sections of other names stay
// where they are, ahead of the record's ten, written anew. A hand without a
// ledger row gets empty cells. False when the device fails.
bool WriteRecordOver(QIODevice& device, const GameRecord& record, QByteArrayView oldFile,
                     QChar decimalSeparator);

// The record as a record file of no other sections holds it, written to a
// device; false when the device fails.
bool WriteRecordTo(QIODevice& device, const GameRecord& record, QChar decimalSeparator);

// Saves a record into the file at path, keeping the file's sections of other
// names. Throws TextError "Unable to write to <path>" when the file cannot be
// written, or cannot be read (its other sections could not be kept); the old
// file is then left exactly as it was.
void SaveRecordFile(const QString& path, const GameRecord& record, QChar decimalSeparator);

// Loads the record of the file at path; a file that does not exist gives the
// empty record (a link that leads round in a circle does exist). Throws
// TextError "Unable to read <path>" for a file that exists but cannot be
// read, TextError "「<path>」不是牌局紀錄檔。" for one with neither "General"
// nor a column section (random bytes, plain text, an empty file: nothing
// there is a record), and the errors of reading a record above. Makes none
// of the toolkit's objects, so it may run before the toolkit has started.
GameRecord LoadRecordFile(const QString& path, QChar decimalSeparator, int* setAside = nullptr);

}  // namespace drevanto
