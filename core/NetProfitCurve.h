#pragma once

#include <QChar>
#include <cstdint>
#include <optional>
#include <vector>

#include "LedgerRows.h"
#include "Money.h"

namespace drevanto {

// A point of the net-profit curve: the cumulative net profit after a hand.
struct CurvePoint {
    int hand = 0;
    Money value = 0;
    bool operator==(const CurvePoint&) const = default;
};

// Points the line joins; between two runs the line has a gap.
using CurveRun = std::vector<CurvePoint>;

// A row's cumulative net profit: the amount the ledger keeps, or its text
// read as a number; nothing when the text is not one (a damaged record).
std::optional<Money> NetTotalOfRow(const LedgerRows& rows, int row, QChar decimalSeparator);

// The cumulative net profit (累積純利) after each hand over the hand number,
// the carried opening net (OpenProfit - OpenTax) being hand 0. A row whose
// net total is not a number is a gap in the line, never a zero. The curve
// follows the ledger as rows come and go at its end, reading only the rows
// that are new, and keeps the lowest and highest value of every block of
// hands, so that reducing it to a few hundred pixel columns reads a few
// dozen hands and blocks per column, never every hand.
class NetProfitCurve {
public:
    // Brings the curve up to the ledger, which may differ from the ledger
    // read before only by rows added or taken away at its end, and to the
    // carried opening net.
    void Follow(const LedgerRows& rows, std::optional<Money> openNet, QChar decimalSeparator);
    // The ledger was replaced as a whole: reads it anew.
    void Recount(const LedgerRows& rows, std::optional<Money> openNet, QChar decimalSeparator);
    // Drops the points after the given hand, as rows taken away would.
    void KeepHands(int hands);

    // The last hand: the curve has points for hands 0 to Hands().
    int Hands() const { return static_cast<int>(values_.size()) - 1; }
    // A hand's value, or nothing for a gap or a hand beyond the curve.
    std::optional<Money> At(int hand) const;

    // The line as the given number of pixel columns can show it: the hands
    // 0 to Hands() are cut into that many equal stretches (each hand its own
    // while there are no more hands than columns), and each stretch gives
    // its lowest and its highest value, in the order they come. A gap ends a
    // run wherever it lies.
    std::vector<CurveRun> Reduced(int columns) const;

private:
    // Hands are summed up in blocks of 16, those in blocks of 64, and so on
    // by fours: a stretch of hands is summed up from at most three blocks
    // of each size at either end.
    static constexpr int kFirstBlock = 16;
    static constexpr int kGrowth = 4;
    static constexpr int BlockSize(std::size_t level) { return kFirstBlock << (2 * level); }
    // The lowest and highest value of a stretch, where they lie, and
    // whether a gap lies in it.
    struct Summary {
        Money low = 0, high = 0;
        int lowAt = -1, highAt = -1;  // -1: no value in the stretch
        bool gap = false;
    };
    static void Merge(Summary& into, const Summary& part);
    void Add(Summary& into, int hand) const;
    Summary Scan(int from, int to) const;
    Summary Summarize(int from, int to) const;
    void SummarizeBlocks(int fromHand, int toHand);
    void AddRunsOf(int from, int to, std::vector<CurveRun>& runs, bool& open) const;

    std::vector<Money> values_;
    std::vector<std::uint8_t> valid_;
    // levels_[k][b]: hands b * BlockSize(k) to (b + 1) * BlockSize(k), for
    // every whole block
    std::vector<std::vector<Summary>> levels_;
};

// An axis that holds low to high, widened to whole steps of 1, 2, 2.5 or 5
// times a power of ten, about five of them: it stays the same while the
// values move within it.
struct AxisRange {
    double low = 0;
    double high = 1;
    double step = 1;
    bool operator==(const AxisRange&) const = default;
};
AxisRange NiceAxisRange(double low, double high);

}  // namespace drevanto
