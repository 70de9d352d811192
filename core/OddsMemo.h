#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Cards.h"
#include "ShoeOdds.h"

namespace drevanto {

// The counts already made, by the cards left they were made from: the same
// cards left always give the same counts, so each is counted once however
// often it is asked for. The shoe window counts the shoe after every hand;
// an export of the odds before each hand then finds most of them here.
//
// It keeps at most a given number of counts, kMostKept (about 23 MB) unless
// told otherwise: past that it forgets them all and begins again, so that a
// record of millions of hands dealt with the shoe window open does not hold
// a count for each. What it gives stays valid until it next counts.
class OddsMemo {
public:
    static constexpr std::size_t kMostKept = std::size_t(1) << 17;

    explicit OddsMemo(std::size_t mostKept = kMostKept) : mostKept_(mostKept) {}

    // The counts of the cards left, counted now if they were not yet.
    const ShoeOdds& Odds(const RankCounts& left);
    // The counts of the cards left if they were made, or nullptr.
    const ShoeOdds* Find(const RankCounts& left) const;

private:
    // The cards left by rank, nine bits each (no shoe holds 512 of a rank),
    // seven ranks in the first word and six in the second; the first word's
    // top bit is never set but in an empty slot's.
    struct Key {
        std::uint64_t low = 0, high = 0;
        bool operator==(const Key&) const = default;
    };
    static constexpr Key kEmpty{~std::uint64_t(0), 0};
    struct Slot {
        Key key = kEmpty;
        ShoeOdds odds;
    };

    // The key of counts a shoe can hold, or nothing.
    static std::optional<Key> KeyOf(const RankCounts& left);
    // The slot holding the key, or the empty one where it would go.
    std::size_t SlotOf(const Key& key) const;
    ShoeOdds& Put(const Key& key, const ShoeOdds& odds);
    void Grow(std::size_t slots);

    // Open addressing over a power of two slots, at most three quarters used:
    // a count is found with one look at memory, most often.
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    std::size_t mostKept_;
};

}  // namespace drevanto
