/*
 * Finds the rows whose running totals no longer read as amounts and words what the player can do
 * about it. The damaged cells of each total column are gathered into runs of hands for the
 * message. The advice then depends on whether the whole record can be settled again from its
 * stakes and outcomes, and failing that, on whether some row still has both totals. The text for a
 * clear is built separately, from what the game session says it would carry.
 */
#include "DamagedTotals.h"

#include <QCoreApplication>
#include <QStringList>
#include <utility>
#include <vector>

#include "GameSession.h"
#include "Outcome.h"
#include "Settlement.h"

namespace drevanto {

namespace {

// Runs of hands are listed up to this many per column, then "等".
constexpr int kRunsShown = 5;

// The hands (from 1) of the column's damaged cells, as runs first to last.
std::vector<std::pair<int, int>> DamagedRuns(const LedgerRows& rows, int column) {
    // Rows are walked in order, so a damaged hand either extends the last run or starts a new one:
    // hands 3, 4, 5 and 9 give 3 to 5 and 9 to 9.
    std::vector<std::pair<int, int>> runs;
    for (int r = 0; r < rows.Count(); ++r) {
        if (rows.ReadsAsAmount(r, column)) continue;
        const int hand = r + 1;
        if (!runs.empty() && runs.back().second == hand - 1)
            runs.back().second = hand;
        else
            runs.emplace_back(hand, hand);
    }
    return runs;
}

// Expects at least one run, since the sentence is built around the numbers; DamagedTotalsNotice
// skips a column without runs. Runs 3 to 5 and 9 to 9 read "第 3–5、9 局", and a sixth run shows only
// as the closing "等".
QString RunsText(const std::vector<std::pair<int, int>>& runs) {
    QStringList shown;
    for (std::size_t i = 0; i < runs.size() && i < std::size_t(kRunsShown); ++i) {
        const auto [first, last] = runs[i];
        shown << (first == last ? QString::number(first) : QStringLiteral("%1–%2").arg(first).arg(last));
    }
    QString text = QCoreApplication::translate("drevanto::DamagedTotals", "第 %1 局")
                       .arg(shown.join(QCoreApplication::translate("drevanto::DamagedTotals", "、")));
    if (runs.size() > std::size_t(kRunsShown))
        text += QCoreApplication::translate("drevanto::DamagedTotals", "等");
    return text;
}

// A cell read back as Money, as the running totals are read.
std::optional<Money> Reading(const LedgerRows& rows, int row, int column) {
    // The amount the row holds comes first; otherwise the text is parsed with the decimal
    // separator kept for that very cell, which need not be the one now used for display.
    if (const std::optional<Money> amount = rows.Amount(row, column)) return amount;
    const Parsed<Money> parsed =
        ParseMoney(rows.Text(row, column), QChar(rows.KeptValue(row, column).separator));
    return parsed.ok() ? std::optional<Money>(parsed.value) : std::nullopt;
}

QString FiguresText(const RunningTotals& totals, QChar decimalSeparator) {
    return QCoreApplication::translate("drevanto::DamagedTotals", "累積利潤 %1、累積抽水 %2")
        .arg(MoneyToText(totals.profit, decimalSeparator), MoneyToText(totals.tax, decimalSeparator));
}

}  // namespace

// Both totals must be good in the same row, because a clear carries them together: a good profit
// in one row and a good commission in another do not make a pair.
bool RowHasTotals(const LedgerRows& rows, int row) {
    return rows.ReadsAsAmount(row, ColTotProfit) && rows.ReadsAsAmount(row, ColTotTax);
}

bool AnyRowHasTotals(const LedgerRows& rows) {
    for (int r = 0; r < rows.Count(); ++r)
        if (RowHasTotals(rows, r)) return true;
    return false;
}

std::optional<Stakes> WholeStakes(const LedgerRows& rows, int row) {
    Stakes stakes;
    // Each pair holds a reference into stakes, so assigning to stake below fills the matching box.
    for (const auto& [column, stake] : {std::pair<int, Money&>{ColBetBanker, stakes.banker},
                                        std::pair<int, Money&>{ColBetPlayer, stakes.player},
                                        std::pair<int, Money&>{ColBetTie, stakes.tie}}) {
        const std::optional<Money> read = Reading(rows, row, column);
        // The remainder test refuses fractions of a unit: 12.5 units are 125000 in Money and leave
        // 5000. One bad box refuses the whole row, so partly filled stakes are never returned.
        if (!read || *read < 0 || *read > kMostStake || *read % kMoneyScale != 0) return std::nullopt;
        stake = *read;
    }
    return stakes;
}

bool SettlesAgain(const GameRecord& record) {
    // Row and outcome are read by the same hand index below, so the counts must agree first.
    if (record.Rows.Count() != record.HandCount()) return false;
    for (int hand = 0; hand < record.HandCount(); ++hand)
        if (!IsOutcomeCode(record.MainRoad[std::size_t(hand)]) || !WholeStakes(record.Rows, hand))
            return false;
    return true;
}

TotalsNotice DamagedTotalsNotice(const GameRecord& record, QChar decimalSeparator) {
    QStringList damaged;
    for (const int column : {ColTotTax, ColTotProfit}) {  // in the ledger's order
        const std::vector<std::pair<int, int>> runs = DamagedRuns(record.Rows, column);
        if (!runs.empty())
            damaged << QCoreApplication::translate("drevanto::DamagedTotals", "「%1」%2")
                           .arg(LedgerHeaderName(column), RunsText(runs));
    }
    if (damaged.isEmpty()) return {};
    TotalsNotice notice;
    notice.text = QCoreApplication::translate("drevanto::DamagedTotals",
                                              "這份牌局紀錄已損壞：%1的累計不是數字，無法接著記錄下一手。\n")
                      .arg(damaged.join(QCoreApplication::translate("drevanto::DamagedTotals", "、")));
    // Settling again is offered first, as it can restore every row. This flag picks the advice
    // otherwise, and also what the question says is left after a No: a good row to clear on, or
    // the opening totals.
    const bool anyRow = AnyRowHasTotals(record.Rows);
    const QString opening = FiguresText({record.OpenProfit, record.OpenTax}, decimalSeparator);
    if (SettlesAgain(record)) {
        notice.settlesAgain = true;
        notice.text += QCoreApplication::translate(
            "drevanto::DamagedTotals",
            "各局的下注與開出都完好：要照它們從開局的累計重新結算各局的利潤、抽水與累計嗎？");
        notice.informative =
            QCoreApplication::translate(
                "drevanto::DamagedTotals",
                "重新結算只改變畫面上的牌局，存檔時才寫入檔案。選「否」則照檔案開啟，") +
            (anyRow ? QCoreApplication::translate("drevanto::DamagedTotals",
                                                  "可選一局完好的列，按「清除資料」帶入那一局的累計再繼續。")
                    : QCoreApplication::translate("drevanto::DamagedTotals",
                                                  "可按「清除資料」帶入開局的累計（%1）再繼續。")
                          .arg(opening));
    } else if (anyRow) {
        notice.text += QCoreApplication::translate(
            "drevanto::DamagedTotals",
            "選一局完好的列，按「清除資料」帶入那一局的累計，或開啟完整的檔案，即可繼續。");
    } else {
        notice.text +=
            QCoreApplication::translate(
                "drevanto::DamagedTotals",
                "沒有一局的累計完好：按「清除資料」帶入開局的累計（%1），或開啟完整的檔案，即可繼續。")
                .arg(opening);
    }
    return notice;
}

QString ClearCarriesText(const GameSession& game, int row, QChar decimalSeparator) {
    if (game.Empty()) return {};
    // No value means this row's totals cannot be carried, while hand 0 stands for the opening
    // totals, used when no row has good ones. The row counts from 0 and carried->hand from 1,
    // hence the + 1 in the first message only.
    const std::optional<CarriedTotals> carried = game.CarriedByClear(row);
    if (!carried)
        return QCoreApplication::translate("drevanto::DamagedTotals",
                                           "第 %1 局的累計不是數字，無法帶入；請選一局完好的列。")
            .arg(row + 1);
    if (carried->hand == 0)
        return QCoreApplication::translate("drevanto::DamagedTotals",
                                           "各局的累計都不是數字，將帶入開局的累計：%1")
            .arg(FiguresText(carried->totals, decimalSeparator));
    return QCoreApplication::translate("drevanto::DamagedTotals", "將帶入第 %1 局的累計：%2")
        .arg(carried->hand)
        .arg(FiguresText(carried->totals, decimalSeparator));
}

}  // namespace drevanto
