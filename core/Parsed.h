#pragma once

namespace drevanto {

// Why a text is not a value of the kind asked for.
enum class ParseFailure {
    None,
    NotANumber,  // the text does not follow the grammar at all
    OutOfRange,  // a number, but one the value's type cannot hold
};

// The outcome of a parse that does not throw: the value, or why there is none.
// Callers decide the fallback (0, a per-key default, an error).
template <typename T>
struct Parsed {
    T value{};
    ParseFailure failure = ParseFailure::None;

    bool ok() const { return failure == ParseFailure::None; }
    T ValueOr(T fallback) const { return ok() ? value : fallback; }

    static Parsed Success(T v) { return Parsed{v, ParseFailure::None}; }
    static Parsed Failure(ParseFailure why) { return Parsed{T{}, why}; }
};

}  // namespace drevanto
