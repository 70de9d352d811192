#include "GameSession.h"

#include <stdexcept>

#include "AskRoad.h"
#include "Outcome.h"
#include "Settlement.h"

namespace drevanto {

std::optional<Money> GameSession::OpenNet() const {
    try {
        return SubtractMoney(record_.OpenProfit, record_.OpenTax);
    } catch (const std::range_error&) {
        return std::nullopt;
    }
}

RunningTotals GameSession::TotalsBeforeNextHand() const {
    if (Empty()) return RunningTotals{record_.OpenProfit, record_.OpenTax};
    return record_.Rows.Totals(HandCount() - 1);
}

void GameSession::RecordHand(char result, const Stakes& stakes, QChar decimalSeparator) {
    // Everything that can fail comes first: the hand itself, the totals of
    // the row before, the sums, and room for the new hand in every sequence.
    if (!IsOutcomeCode(result)) throw std::invalid_argument("Unknown outcome");
    for (const Money stake : {stakes.banker, stakes.player, stakes.tie})
        if (stake < 0 || stake > kMostStake) throw std::range_error("Stake out of range");
    const RunningTotals before = TotalsBeforeNextHand();
    const Settlement settled = Settle(result, stakes.banker, stakes.player, stakes.tie);
    SettledRow row;
    row.banker = stakes.banker;
    row.player = stakes.player;
    row.tie = stakes.tie;
    row.result = result;
    row.profit = settled.profit;
    row.tax = settled.tax;
    row.totProfit = AddMoney(before.profit, settled.profit);
    row.totTax = AddMoney(before.tax, settled.tax);
    row.totNetProfit = SubtractMoney(row.totProfit, row.totTax);
    // Sequences grow by an eighth at a time: a long record opened from a
    // file is sized exactly, and its first new hand should not double it.
    const auto roomForOne = [](auto& container) {
        if (container.size() == container.capacity())
            container.reserve(container.size() + container.size() / 8 + 16);
    };
    roomForOne(record_.MainRoad);
    roomForOne(record_.WinLose);
    record_.Rows.ReserveForOneMore();
    const AskRoad gained = AskNext(record_.MainRoad, result);
    roomForOne(derived_.bigEye);
    roomForOne(derived_.small);
    roomForOne(derived_.cockroach);

    backCount_ = 0;
    record_.MainRoad.push_back(result);
    record_.WinLose.push_back(settled.mark);
    record_.Rows.Append(row, decimalSeparator);
    if (gained.bigEye) derived_.bigEye.push_back(gained.bigEye);
    if (gained.small) derived_.small.push_back(gained.small);
    if (gained.cockroach) derived_.cockroach.push_back(gained.cockroach);
    counts_.Add(result, +1);
}

void GameSession::DropLastHand() {
    if (Empty()) return;
    // A short WinLose from a damaged file has no mark to drop.
    const char last = record_.MainRoad.back();
    record_.MainRoad.pop_back();
    if (!record_.WinLose.empty()) record_.WinLose.pop_back();
    record_.Rows.Resize(HandCount());
    counts_.Add(last, -1);
    // The derived roads lose what the last hand gave them: what AskNext
    // says it adds, whether the roads grew hand by hand or were worked out
    // whole (foreign outcomes of a damaged record included).
    const AskRoad gave = AskNext(record_.MainRoad, last);
    if (gave.bigEye) derived_.bigEye.pop_back();
    if (gave.small) derived_.small.pop_back();
    if (gave.cockroach) derived_.cockroach.pop_back();
}

void GameSession::StepBack() {
    if (!CanStepBack()) return;
    ++backCount_;
    DropLastHand();
}

void GameSession::ClearCarrying(int row) {
    if (!Empty()) {
        const RunningTotals carried = record_.Rows.Totals(row);
        record_.OpenProfit = carried.profit;
        record_.OpenTax = carried.tax;
    }
    backCount_ = 0;
    record_.MainRoad.clear();
    record_.WinLose.clear();
    record_.Rows.Clear();
    CalculateDerivedRoads(record_.MainRoad, derived_);
    counts_ = OutcomeCounts{};
}

void GameSession::TryHand(char result, const Stakes& stakes, QChar decimalSeparator) {
    RecordHand(result, stakes, decimalSeparator);
    trial_ = true;
}

void GameSession::FinishTrial() {
    if (!trial_) return;
    DropLastHand();
    trial_ = false;
}

GameSession::Prepared GameSession::Prepare(GameRecord record) {
    // Room for the hands to come, so that the first of them does not move a
    // long record's rows (for a moment the memory of two).
    const int hands = record.HandCount();
    record.Rows.Reserve(hands + hands / 8 + 64);
    record.Rows.Resize(hands);
    Prepared prepared{std::move(record), {}, {}, std::nullopt};
    CalculateDerivedRoads(prepared.record.MainRoad, prepared.derived);
    prepared.counts = CountOutcomes(prepared.record.MainRoad);
    return prepared;
}

void GameSession::Adopt(Prepared&& prepared) noexcept {
    std::swap(record_, prepared.record);
    std::swap(derived_, prepared.derived);
    std::swap(counts_, prepared.counts);
    if (prepared.backCount) backCount_ = *prepared.backCount;
}

}  // namespace drevanto
