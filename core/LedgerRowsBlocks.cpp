#include "LedgerRowsBlocks.h"

#ifdef __linux__
#include <sys/mman.h>
#endif
#include <cstdint>

namespace drevanto {

namespace {
constexpr std::uintptr_t kLargePage = std::uintptr_t(1) << 21;
}

// The block starts on a large page boundary inside a larger one from
// operator new, whose address is kept just before the block.
void* AllocateLargeBlock(std::size_t bytes) {
    if (bytes > std::size_t(-1) - 2 * kLargePage) throw std::bad_alloc();
    const std::size_t pages = (bytes + kLargePage - 1) & ~(kLargePage - 1);
    void* const whole = ::operator new(pages + kLargePage);
    const std::uintptr_t start =
        (reinterpret_cast<std::uintptr_t>(whole) + sizeof(void*) + kLargePage - 1) & ~(kLargePage - 1);
    void* const block = reinterpret_cast<void*>(start);
    static_cast<void**>(block)[-1] = whole;
#ifdef __linux__
    madvise(block, pages, MADV_HUGEPAGE);
#endif
    return block;
}

void FreeLargeBlock(void* block) noexcept {
    if (block) ::operator delete(static_cast<void**>(block)[-1]);
}

}  // namespace drevanto
