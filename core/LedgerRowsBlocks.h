#pragma once

#include <cstddef>
#include <new>

namespace drevanto {

// The fast path of the ledger's memory: the rows of a long record
// (LedgerRows.h) in the system's large pages where it has them. Touching
// fresh memory costs a page fault each 4 KB, more than reading the rows that
// fill it. The plain rule is std::allocator's: every block still comes from
// operator new, a small one as it is, and the ledger's tests (LedgerRows,
// GameSession, the record files') hold the rows to what they were given
// whichever way their block was taken.
void* AllocateLargeBlock(std::size_t bytes);
void FreeLargeBlock(void* block) noexcept;
constexpr std::size_t kLargeBlockBytes = std::size_t(1) << 22;

template <typename T>
struct LargeBlockAllocator {
    using value_type = T;
    LargeBlockAllocator() = default;
    template <typename U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) {}
    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        if (n * sizeof(T) < kLargeBlockBytes) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(AllocateLargeBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n * sizeof(T) < kLargeBlockBytes)
            ::operator delete(p);
        else
            FreeLargeBlock(p);
    }
    template <typename U>
    bool operator==(const LargeBlockAllocator<U>&) const {
        return true;
    }
};

}  // namespace drevanto
