#include "DamagedTotals.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace drevanto {

namespace {

// Runs of hands are listed up to this many per column, then "等".
constexpr int kRunsShown = 5;

// The hands (from 1) of the column's damaged cells, as runs first to last.
std::vector<std::pair<int, int>> DamagedRuns(const LedgerRows& rows, int column) {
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

QString RunsText(const std::vector<std::pair<int, int>>& runs) {
    QStringList shown;
    for (std::size_t i = 0; i < runs.size() && i < std::size_t(kRunsShown); ++i) {
        const auto [first, last] = runs[i];
        shown << (first == last ? QString::number(first) : QStringLiteral("%1–%2").arg(first).arg(last));
    }
    QString text = QStringLiteral("第 %1 局").arg(shown.join(u'、'));
    if (runs.size() > std::size_t(kRunsShown)) text += QStringLiteral("等");
    return text;
}

}  // namespace

QString DamagedTotalsNotice(const LedgerRows& rows) {
    QStringList damaged;
    for (const int column : {ColTotTax, ColTotProfit}) {  // in the ledger's order
        const std::vector<std::pair<int, int>> runs = DamagedRuns(rows, column);
        if (!runs.empty())
            damaged
                << QStringLiteral("「%1」%2").arg(LedgerHeaderTexts()[std::size_t(column)], RunsText(runs));
    }
    if (damaged.isEmpty()) return {};
    return QStringLiteral(
               "這份牌局紀錄已損壞：%1的累計不是數字，無法接著記錄下一手。\n"
               "選一局完好的列，按「清除資料」帶入那一局的累計，或開啟完整的檔案，即可繼續。")
        .arg(damaged.join(u'、'));
}

}  // namespace drevanto
