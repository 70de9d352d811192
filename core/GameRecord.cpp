#include "GameRecord.h"

#include <stdexcept>

#include "Settlement.h"

namespace drevanto {

const LedgerRow& LedgerHeaderTexts() {
    static const LedgerRow texts = {
        QStringLiteral("利潤"), QStringLiteral("累積純利"), QStringLiteral("買莊"),
        QStringLiteral("買閒"), QStringLiteral("買和"),     QStringLiteral("開出"),
        QStringLiteral("抽水"), QStringLiteral("累積抽水"), QStringLiteral("累積利潤")};
    return texts;
}

RunningTotals TotalsOfRow(const LedgerRow& row, QChar decimalSeparator) {
    return RunningTotals{TextToMoney(row[ColTotProfit], decimalSeparator),
                         TextToMoney(row[ColTotTax], decimalSeparator)};
}

HandRow SettleHand(char result, const Stakes& stakes, const RunningTotals& before, QChar decimalSeparator) {
    const Settlement settled = Settle(result, stakes.banker, stakes.player, stakes.tie);
    const Money totProfit = AddMoney(before.profit, settled.profit);
    const Money totTax = AddMoney(before.tax, settled.tax);
    const Money totNetProfit = SubtractMoney(totProfit, totTax);
    const auto text = [&](Money m) { return MoneyToText(m, decimalSeparator); };

    HandRow hand;
    hand.mark = settled.mark;
    hand.row[ColBetBanker] = text(stakes.banker);
    hand.row[ColBetPlayer] = text(stakes.player);
    hand.row[ColBetTie] = text(stakes.tie);
    hand.row[ColResult] = settled.label;
    hand.row[ColProfit] = text(settled.profit);
    hand.row[ColTax] = text(settled.tax);
    hand.row[ColTotProfit] = text(totProfit);
    hand.row[ColTotTax] = text(totTax);
    hand.row[ColTotNetProfit] = text(totNetProfit);
    return hand;
}

RunningTotals GameRecord::TotalsBeforeNextHand(QChar decimalSeparator) const {
    if (MainRoad.empty()) return RunningTotals{OpenProfit, OpenTax};
    const std::size_t last = MainRoad.size() - 1;
    // A record opened from a file may have fewer rows than hands: the missing
    // cells read as empty texts, which are not numbers.
    return TotalsOfRow(last < Rows.size() ? Rows[last] : LedgerRow{}, decimalSeparator);
}

void GameRecord::AppendHand(char result, const Stakes& stakes, QChar decimalSeparator) {
    HandRow hand = SettleHand(result, stakes, TotalsBeforeNextHand(decimalSeparator), decimalSeparator);
    Rows.resize(MainRoad.size());
    MainRoad.push_back(result);
    WinLose.push_back(hand.mark);
    Rows.push_back(std::move(hand.row));
}

void GameRecord::DropLastHand() {
    if (MainRoad.empty()) return;
    MainRoad.pop_back();
    // A short WinLose from a damaged file has no mark to drop.
    if (!WinLose.empty()) WinLose.pop_back();
    if (Rows.size() > MainRoad.size()) Rows.resize(MainRoad.size());
}

void GameRecord::ClearCarrying(int handRow, QChar decimalSeparator) {
    if (!MainRoad.empty()) {
        const std::size_t index = handRow >= 1 ? std::size_t(handRow - 1) : 0;
        const RunningTotals carried =
            TotalsOfRow(index < Rows.size() ? Rows[index] : LedgerRow{}, decimalSeparator);
        OpenProfit = carried.profit;
        OpenTax = carried.tax;
    }
    MainRoad.clear();
    WinLose.clear();
    Rows.clear();
}

}  // namespace drevanto
