#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "GameRecord.h"
#include "LedgerRows.h"
#include "RecordOdds.h"

namespace drevanto {

// The ledger as comma-separated text: the header line, then one line per row,
// each led by a field the grid does not show: "局" on the header line, the
// hand's number (from 1) on each row's.
// UTF-8 behind a byte-order mark, so that a spreadsheet opens the Chinese
// texts intact; every line ends in CR LF; a field holding a comma, a double
// quote, CR or LF is put in double quotes with its own quotes doubled.
QByteArray LedgerCsv(const LedgerRow& headers, const LedgerRows& rows);

// The hands as dealt, in the same form: the header "局,牌靴,閒牌,莊牌,結果,
// 莊對,閒對,天牌,副牌,燒牌", then a line per hand: its number, its shoe's
// number, the Player's and the Banker's cards as rank keys apart by spaces
// (empty for a hand without cards), the outcome's label, 1 or 0 for each
// mark, its shoe's decks (empty where the record did not keep them) and the
// cards burned before it since the hand before. Cards burned after a shoe's
// last hand have a line of their own: the shoe's number, its decks and
// those cards, the other fields empty.
QByteArray ShoeCsv(const GameRecord& record);

// The exact odds before each hand with cards (RecordOddsCount), in the same
// form: the header "局,牌靴,剩餘,莊,閒,和,莊對,閒對,開出,無法成局", then a
// line per hand: its number, its shoe's number, the cards left before it, the
// chances of a Banker, Player and Tie outcome, of a Banker and a Player pair,
// the outcome's label, and the chance that the cards left cannot complete a
// hand (above 0 only at the end of a shoe). A chance is written as a decimal
// with a point, whatever the locale: "0" or "1" when it is certain,
// otherwise "0." and its digits to 12 significant ones, the last rounded
// half up (a chance that rounds up to one is "1.00000000000"); with too few
// cards for a hand its fields are empty.
QByteArray OddsCsv(const std::vector<HandOdds>& hands);

// A chance as OddsCsv writes it, count / total with 0 <= count <= total <
// 2^53 (as every count's total is), written at `at`: returns where it ends.
// It takes at most kChanceLength characters, for the smallest such chance
// is above 10^-16.
inline constexpr int kChanceLength = 2 + 17 + 12;
char* WriteChance(char* at, std::uint64_t count, std::uint64_t total);

}  // namespace drevanto
