#include "NetProfitCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace drevanto {

std::optional<Money> NetTotalOfRow(const LedgerRows& rows, int row, QChar decimalSeparator) {
    if (const std::optional<Money> amount = rows.Amount(row, ColTotNetProfit)) return amount;
    const Parsed<Money> parsed = ParseMoney(rows.Text(row, ColTotNetProfit), decimalSeparator);
    if (!parsed.ok()) return std::nullopt;
    return parsed.value;
}

void NetProfitCurve::Recount(const LedgerRows& rows, std::optional<Money> openNet, QChar decimalSeparator) {
    values_.clear();
    valid_.clear();
    levels_.clear();
    Follow(rows, openNet, decimalSeparator);
}

void NetProfitCurve::Follow(const LedgerRows& rows, std::optional<Money> openNet, QChar decimalSeparator) {
    bool openingChanged = false;
    if (values_.empty()) {
        values_.push_back(openNet.value_or(0));
        valid_.push_back(openNet.has_value());
        openingChanged = true;
    } else if (At(0) != openNet) {
        values_[0] = openNet.value_or(0);
        valid_[0] = openNet.has_value();
        openingChanged = true;
    }
    // Rows taken away take their points with them; the blocks before them
    // are as they were, and a block is read only once it is whole.
    const std::size_t wanted = std::size_t(rows.Count()) + 1;
    if (wanted < values_.size()) {
        values_.resize(wanted);
        valid_.resize(wanted);
    }
    const int had = static_cast<int>(values_.size());
    if (wanted > values_.capacity()) {
        // a ledger read whole is sized exactly; one growing hand by hand by
        // an eighth at a time
        const std::size_t room =
            had == 1 ? wanted : std::max(wanted, values_.size() + values_.size() / 8 + 16);
        values_.reserve(room);
        valid_.reserve(room);
    }
    for (int row = had - 1; row < rows.Count(); ++row) {
        const std::optional<Money> value = NetTotalOfRow(rows, row, decimalSeparator);
        values_.push_back(value.value_or(0));
        valid_.push_back(value.has_value());
    }
    const int count = static_cast<int>(values_.size());
    std::size_t levels = 0;
    while (BlockSize(levels) <= count) ++levels;
    levels_.resize(levels);
    for (std::size_t level = 0; level < levels; ++level)
        levels_[level].resize(std::size_t(count / BlockSize(level)));
    if (openingChanged) SummarizeBlocks(0, 1);
    SummarizeBlocks(had, count);
}

void NetProfitCurve::KeepHands(int hands) {
    const std::size_t kept = std::size_t(std::max(hands, 0)) + 1;
    if (kept >= values_.size()) return;
    values_.resize(kept);
    valid_.resize(kept);
}

// Sums up again the whole blocks that hold any of the hands from to to:
// the smallest from the hands, each larger one from four smaller ones.
void NetProfitCurve::SummarizeBlocks(int fromHand, int toHand) {
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        std::vector<Summary>& blocks = levels_[level];
        const int size = BlockSize(level);
        const int end = std::min(static_cast<int>(blocks.size()), (toHand + size - 1) / size);
        for (int block = fromHand / size; block < end; ++block) {
            if (level == 0) {
                blocks[std::size_t(block)] = Scan(block * size, (block + 1) * size);
                continue;
            }
            Summary summary;
            for (int part = 0; part < kGrowth; ++part)
                Merge(summary, levels_[level - 1][std::size_t(block * kGrowth + part)]);
            blocks[std::size_t(block)] = summary;
        }
    }
}

std::optional<Money> NetProfitCurve::At(int hand) const {
    if (hand < 0 || hand >= static_cast<int>(values_.size()) || !valid_[std::size_t(hand)])
        return std::nullopt;
    return values_[std::size_t(hand)];
}

// Summaries merged left to right keep the first of equal lows and highs.
inline void NetProfitCurve::Merge(Summary& into, const Summary& part) {
    into.gap = into.gap || part.gap;
    if (part.lowAt < 0) return;
    if (into.lowAt < 0 || part.low < into.low) {
        into.low = part.low;
        into.lowAt = part.lowAt;
    }
    if (into.highAt < 0 || part.high > into.high) {
        into.high = part.high;
        into.highAt = part.highAt;
    }
}

inline void NetProfitCurve::Add(Summary& into, int hand) const {
    if (!valid_[std::size_t(hand)]) {
        into.gap = true;
        return;
    }
    const Money value = values_[std::size_t(hand)];
    if (into.lowAt < 0) {
        into = Summary{value, value, hand, hand, into.gap};
        return;
    }
    if (value < into.low) {
        into.low = value;
        into.lowAt = hand;
    }
    if (value > into.high) {
        into.high = value;
        into.highAt = hand;
    }
}

NetProfitCurve::Summary NetProfitCurve::Scan(int from, int to) const {
    Summary summary;
    for (int hand = from; hand < to; ++hand) Add(summary, hand);
    return summary;
}

// Single hands up to a block's start, then ever larger blocks while they
// fit, then ever smaller ones, and single hands again at the end. Block
// sizes are powers of two: a block's place is a shift, its start a mask.
NetProfitCurve::Summary NetProfitCurve::Summarize(int from, int to) const {
    Summary summary;
    int hand = from;
    for (; hand < to && hand % kFirstBlock != 0; ++hand) Add(summary, hand);
    // BlockSize(level) == 1 << shift(level)
    const auto shift = [](std::size_t level) { return 4 + 2 * int(level); };
    std::size_t level = 0;
    for (; level < levels_.size(); ++level) {
        const int size = BlockSize(level);
        const int larger = size * kGrowth - 1;
        for (; (hand & larger) != 0 && hand + size <= to; hand += size)
            Merge(summary, levels_[level][std::size_t(hand >> shift(level))]);
        if (level + 1 == levels_.size() || hand + size * kGrowth > to) break;
    }
    for (std::size_t down = std::min(level + 1, levels_.size()); down-- > 0;) {
        const int size = BlockSize(down);
        for (; hand + size <= to; hand += size)
            Merge(summary, levels_[down][std::size_t(hand >> shift(down))]);
    }
    for (; hand < to; ++hand) Add(summary, hand);
    return summary;
}

std::vector<CurveRun> NetProfitCurve::Reduced(int columns) const {
    std::vector<CurveRun> runs;
    const long long count = static_cast<long long>(values_.size());
    if (columns <= 0) return runs;
    bool open = false;  // whether the last run goes on
    for (long long column = 0; column < columns; ++column) {
        const int from = static_cast<int>(column * count / columns);
        const int to = static_cast<int>((column + 1) * count / columns);
        if (from == to) continue;
        AddRunsOf(from, to, runs, open);
    }
    return runs;
}

// Adds the lowest and highest value of a stretch to the runs, or of each
// part of it between gaps, ending a run at each gap.
void NetProfitCurve::AddRunsOf(int from, int to, std::vector<CurveRun>& runs, bool& open) const {
    const auto put = [&](const Summary& summary) {
        if (summary.lowAt < 0) return;
        if (!open) runs.emplace_back();
        open = true;
        const int first = std::min(summary.lowAt, summary.highAt);
        const int second = std::max(summary.lowAt, summary.highAt);
        runs.back().push_back(CurvePoint{first, values_[std::size_t(first)]});
        if (second != first) runs.back().push_back(CurvePoint{second, values_[std::size_t(second)]});
    };
    const Summary whole = Summarize(from, to);
    if (!whole.gap) {
        put(whole);
        return;
    }
    int partFrom = from;
    for (int hand = from; hand < to; ++hand) {
        if (valid_[std::size_t(hand)]) continue;
        put(Scan(partFrom, hand));
        open = false;
        partFrom = hand + 1;
    }
    put(Scan(partFrom, to));
}

AxisRange NiceAxisRange(double low, double high) {
    if (!(high > low)) high = low + 1;
    const double rough = (high - low) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double fraction = rough / power;
    double step = 10 * power;
    for (const double nice : {5.0, 2.5, 2.0, 1.0})
        if (fraction <= nice) step = nice * power;
    return AxisRange{std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

}  // namespace drevanto
