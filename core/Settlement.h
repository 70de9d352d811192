#pragma once

#include <QString>

#include "LedgerRows.h"
#include "Money.h"
#include "Rounding.h"

namespace drevanto {

// One settled hand: what the stakes won or lost (commission not deducted), the
// commission, and the win/lose mark.
struct Settlement {
    Money profit = 0;
    Money tax = 0;
    char mark = 'T';  // 'W', 'L' or 'T'
};

// The largest stake a stake box gives: whole 32-bit units. Settling stakes
// from nothing up to it never leaves Money.
constexpr Money kMostStake = Money(2147483647) * kMoneyScale;

// Settles the stakes on Banker, Player and Tie for the hand's outcome (a
// foreign code is a Player hand, as everywhere).
Settlement Settle(char outcome, Money banker, Money player, Money tie);

// A hand settled after the running totals before it: its ledger row (the
// stakes, the outcome, what it won and its commission, the totals after it)
// and the win/lose mark. Throws std::range_error where a total would leave
// Money. Recording a hand, settling a record again and correcting one all
// settle each hand so.
struct SettledHand {
    SettledRow row;
    char mark = 'T';
};
SettledHand SettleHand(char outcome, Money banker, Money player, Money tie, const RunningTotals& before);

// The confirmation question shown before a hand is recorded; the CR/LF pieces
// are exactly those the question has always had (a lone LF before the Tie line
// and a closing CR).
QString ConfirmationText(Money banker, Money player, Money tie, QChar decimalSeparator);

}  // namespace drevanto
