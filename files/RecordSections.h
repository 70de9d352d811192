#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

#include "IniLinesFast.h"  // SameAsciiKey, for the sections' keys
#include "Outcome.h"

// The record file's names, shared by its reading and its writing (the
// file's form: RecordFile.h).
namespace drevanto::record_file {

inline constexpr std::array<Outcome, 3> kOutcomes = {Outcome::Banker, Outcome::Player, Outcome::Tie};

// The outcome labels as the file holds them, in the order of kOutcomes.
const std::array<QByteArray, 3>& OutcomeLabels();

// Files are read and written in pieces of this size, so that a long record
// never lies in memory twice over.
inline constexpr qsizetype kChunk = qsizetype(1) << 20;

const QString& GeneralSection();
// The program's own section: the hands as dealt (see RecordFile.h).
const QString& DealingSection();

inline constexpr std::array<const char*, 9> kDealingKeys = {"Decks", "FirstShoe", "ShoeStarts", "Left",     "Burned",
                                                            "Marks", "Cards",     "ShoeDecks",  "BurnedAt"};
enum DealingKey {
    KeyDecks,
    KeyFirstShoe,
    KeyShoeStarts,
    KeyLeft,
    KeyBurned,
    KeyMarks,
    KeyCards,
    KeyShoeDecks,
    KeyBurnedAt
};

// The keys of the section "General", as the file spells them for writing and
// folded for reading.
inline constexpr std::array<const char*, 4> kGeneralKeys = {"OpenProfit", "OpenTax", "MainRoad", "WinLose"};
enum GeneralKey { KeyOpenProfit, KeyOpenTax, KeyMainRoad, KeyWinLose };

// Where a line of the file lies: before the first header, in "General", in
// one of the ledger's column sections, or in any other section.
struct Place {
    enum Kind { Outside, General, Column, Dealing, Other } kind = Outside;
    int column = 0;
};

Place PlaceOfSection(const QString& name);

}  // namespace drevanto::record_file
