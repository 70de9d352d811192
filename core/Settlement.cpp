#include "Settlement.h"

#include <QCoreApplication>
#include <limits>
#include <stdexcept>

#include "Outcome.h"

namespace drevanto {

namespace {

// Banker pays 5 % of its stake to the house, kept apart from the profit.
constexpr std::int64_t kCommissionPercent = 5;

// 'W' when the bet leaned towards the winning side, 'L' against it, 'T' when
// the two sides were staked evenly; the Tie stake never counts here.
char Mark(Money winningSide, Money losingSide) {
    if (winningSide > losingSide) return 'W';
    if (winningSide < losingSide) return 'L';
    return 'T';
}

// Stakes are whole 32-bit units, so none of these sums can leave Money.
Settlement SettleBanker(Money banker, Money player, Money tie) {
    Settlement s{-(banker + player + tie), 0, Mark(banker, player)};
    if (banker != 0) {
        s.profit += 2 * banker;
        s.tax = MulDivHalfEven(banker, kCommissionPercent, 100);
    }
    return s;
}

Settlement SettlePlayer(Money banker, Money player, Money tie) {
    Settlement s{-(banker + player + tie), 0, Mark(player, banker)};
    if (player != 0) s.profit += 2 * player;
    return s;
}

// A tie hands back the Banker and Player stakes and pays the Tie stake 8 to 1.
Settlement SettleTie(Money banker, Money player, Money tie) {
    Settlement s{-(banker + player + tie), 0, 'T'};
    s.profit += banker + player;
    if (tie != 0) s.profit += 9 * tie;
    return s;
}

}  // namespace

Settlement Settle(char outcome, Money banker, Money player, Money tie) {
    switch (OutcomeOf(outcome)) {
        case Outcome::Banker:
            return SettleBanker(banker, player, tie);
        case Outcome::Tie:
            return SettleTie(banker, player, tie);
        case Outcome::Player:
            break;
    }
    return SettlePlayer(banker, player, tie);
}

SettledHand SettleHand(char outcome, Money banker, Money player, Money tie, const RunningTotals& before) {
    const Settlement settled = Settle(outcome, banker, player, tie);
    SettledHand hand;
    hand.mark = settled.mark;
    SettledRow& row = hand.row;
    row.banker = banker;
    row.player = player;
    row.tie = tie;
    row.result = outcome;
    row.profit = settled.profit;
    row.tax = settled.tax;
    row.totProfit = AddMoney(before.profit, settled.profit);
    row.totTax = AddMoney(before.tax, settled.tax);
    row.totNetProfit = SubtractMoney(row.totProfit, row.totTax);
    return hand;
}

QString ConfirmationText(Money banker, Money player, Money tie, QChar decimalSeparator) {
    // The line breaks are uneven on purpose: this is the question as it has
    // always been shown, a lone LF before the Tie line and a closing CR.
    return QCoreApplication::translate("drevanto::Settlement", "下注金額:\r\n莊:%1\r\n閒:%2\n和:%3\r")
        .arg(MoneyToText(banker, decimalSeparator), MoneyToText(player, decimalSeparator),
             MoneyToText(tie, decimalSeparator));
}

}  // namespace drevanto
