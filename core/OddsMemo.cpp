/*
 * Remembers computed shoe odds in an open-addressing hash table with linear probing. Odds looks a
 * count up through Find and, on a miss, computes it and passes it to Put, which stores it. The
 * references and pointers handed out lead into slots_, so a later Put can invalidate them.
 */
#include "OddsMemo.h"

#include "Shoe.h"

namespace drevanto {

namespace {

// The two words mixed as splitmix64 does.
std::uint64_t Mixed(std::uint64_t low, std::uint64_t high) {
    std::uint64_t hash = low ^ (high * 0x9E3779B97F4A7C15ull);
    hash = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9ull;
    hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EBull;
    return hash ^ (hash >> 31);
}

constexpr std::size_t kFirstSlots = 1024;

}  // namespace

std::optional<OddsMemo::Key> OddsMemo::KeyOf(const RankCounts& left) {
    Key key;
    for (std::size_t rank = 0; rank < left.size(); ++rank) {
        if (left[rank] < 0 || left[rank] > Shoe::kMostCards) return std::nullopt;
        std::uint64_t& word = rank < 7 ? key.low : key.high;
        // Nine bits per rank: ranks 0 to 6 take 63 bits of low, the others go into high.
        word = word << 9 | std::uint64_t(left[rank]);
    }
    return key;
}

std::size_t OddsMemo::SlotOf(const Key& key) const {
    // The mask needs a power-of-two table, which starting at 1024 and doubling keeps. Probing ends
    // because Put leaves at least a quarter of the slots free.
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = std::size_t(Mixed(key.low, key.high)) & mask;
    while (!(slots_[slot].key == key) && !(slots_[slot].key == kEmpty)) slot = (slot + 1) & mask;
    return slot;
}

const ShoeOdds& OddsMemo::Odds(const RankCounts& left) {
    if (const ShoeOdds* found = Find(left)) return *found;
    // counted before anything is kept: a refused count keeps nothing
    const ShoeOdds odds = CountShoeOdds(left);
    return Put(*KeyOf(left), odds);
}

const ShoeOdds* OddsMemo::Find(const RankCounts& left) const {
    const std::optional<Key> key = KeyOf(left);
    if (!key || slots_.empty()) return nullptr;
    const Slot& slot = slots_[SlotOf(*key)];
    return slot.key == kEmpty ? nullptr : &slot.odds;
}

ShoeOdds& OddsMemo::Put(const Key& key, const ShoeOdds& odds) {
    if (slots_.empty()) slots_.resize(kFirstSlots);
    std::size_t slot = SlotOf(key);
    if (slots_[slot].key == kEmpty) {
        // At the limit every entry is forgotten and the table returns to its first size.
        if (size_ == mostKept_) {
            slots_.assign(kFirstSlots, Slot{});
            size_ = 0;
        } else if (4 * (size_ + 1) > 3 * slots_.size()) {
            // With 1024 slots the 769th entry doubles the table, since 4 * 769 = 3076 exceeds 3 *
            // 1024 = 3072.
            Grow(2 * slots_.size());
        }
        // Clearing or growing changes where the key belongs, so the earlier slot no longer counts.
        slot = SlotOf(key);
        slots_[slot].key = key;
        ++size_;
    }
    slots_[slot].odds = odds;
    return slots_[slot].odds;
}

void OddsMemo::Grow(std::size_t slots) {
    std::vector<Slot> old(slots);
    // Swapped before the entries move, because SlotOf probes slots_ and its mask follows the new
    // size.
    old.swap(slots_);
    for (const Slot& slot : old)
        if (!(slot.key == kEmpty)) slots_[SlotOf(slot.key)] = slot;
}

}  // namespace drevanto
