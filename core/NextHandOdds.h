#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "BetExpectation.h"
#include "GameRecord.h"

namespace drevanto {

// What the shoe window says of the next hand, beside the exact counts:
// - Hands of the shoe now dealt from that were recorded without cards took
//   cards nobody entered: the shoe still holds them as far as the count
//   knows, and the window says how many such hands there are.
// - The stakes typed in the three boxes are weighed as a hand would read
//   them: an empty box stakes nothing; a box that does not hold a whole
//   number of the stake boxes' grammar, or holds a negative one, weighs
//   nothing at all (no figure, never an error).
// - A probability is shown as a percentage with four decimals, an
//   expectation as a signed figure with four decimals: the exact fraction is
//   turned into a decimal only here.

// How many hands of the shoe now dealt from carry no cards.
int HandsWithoutCardsInShoe(const GameRecord& record);

// The stakes the three texts stand for, read as a hand reads them (a text
// that is no whole number counts as 0), or nothing when one is negative: a
// hand would refuse it.
std::optional<Stakes> StakesToWeigh(const QString& banker, const QString& player, const QString& tie);

// "45.8597%": the count's share of the total.
QString PercentText(std::uint64_t count, std::uint64_t total);

// "+1.2346", "-1.0579" or "0.0000": the fraction with four decimals, its
// sign always written unless it is nil.
QString SignedText(const ExactFraction& value);

// Whether a bet is worth taking: its expectation is above nil.
inline bool Favourable(const ExactFraction& value) { return value.numerator > 0; }

}  // namespace drevanto
