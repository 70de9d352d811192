#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "LedgerRows.h"
#include "LedgerRowsBlocks.h"

namespace drevanto {
namespace {

// A large block lies on a large page, holds what is written into it, and
// goes back whole.
TEST(LedgerRowsBlocks, LargeBlockLiesOnALargePageAndHoldsItsBytes) {
    for (const std::size_t bytes : {kLargeBlockBytes, kLargeBlockBytes + 1, 3 * kLargeBlockBytes + 12345}) {
        auto* const block = static_cast<unsigned char*>(AllocateLargeBlock(bytes));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % (std::uintptr_t(1) << 21), 0u) << bytes;
        std::memset(block, 0xA5, bytes);
        EXPECT_EQ(block[0], 0xA5);
        EXPECT_EQ(block[bytes - 1], 0xA5);
        FreeLargeBlock(block);
    }
    FreeLargeBlock(nullptr);  // as delete of a null pointer, nothing
}

// The allocator gives small and large vectors alike what std::allocator
// would: the same elements through growth across the threshold.
TEST(LedgerRowsBlocks, VectorGrownPastTheThresholdKeepsItsElements) {
    std::vector<std::uint64_t, LargeBlockAllocator<std::uint64_t>> kept;
    const std::size_t count = 3 * kLargeBlockBytes / sizeof(std::uint64_t);
    for (std::size_t i = 0; i < count; ++i) kept.push_back(i * 2654435761u);
    ASSERT_EQ(kept.size(), count);
    for (std::size_t i = 0; i < count; i += 4099) EXPECT_EQ(kept[i], i * 2654435761u) << i;
    EXPECT_EQ(kept.back(), (count - 1) * 2654435761u);
}

// A ledger long enough for its rows to take a large block shows every row
// as it was put in, as a short one does.
TEST(LedgerRowsBlocks, LongLedgerReadsBackEveryRow) {
    LedgerRows rows;
    const int count = 80000;  // more than kLargeBlockBytes of rows
    for (int i = 0; i < count; ++i) {
        SettledRow row;
        row.banker = Money(i) * 100;
        row.result = i % 3 == 0 ? kBankerCode : i % 3 == 1 ? kPlayerCode : kTieCode;
        row.totProfit = Money(i);
        rows.Append(row, QLatin1Char('.'));
    }
    ASSERT_EQ(rows.Count(), count);
    for (const int i : {0, 1, 2, count / 2, count - 1}) {
        EXPECT_EQ(rows.Amount(i, ColBetBanker), Money(i) * 100) << i;
        EXPECT_EQ(rows.Amount(i, ColTotProfit), Money(i)) << i;
        EXPECT_EQ(rows.Text(i, ColResult), OutcomeLabel(i % 3 == 0 ? kBankerCode : i % 3 == 1 ? kPlayerCode : kTieCode));
    }
    LedgerRows copy = rows;
    EXPECT_EQ(copy, rows);
}

}  // namespace
}  // namespace drevanto
