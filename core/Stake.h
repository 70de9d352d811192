#pragma once

#include <QString>
#include <cstdint>

#include "Color.h"
#include "Money.h"
#include "Parsed.h"

namespace drevanto {

// Converts a stake box's text by the signed 32-bit integer rule: leading spaces
// are skipped, then an optional "+" or "-" and decimal digits; or, with no sign
// before it, a hexadecimal number after "$", "x", "X", "0x" or "0X", taken as
// the 32-bit pattern it spells (so "$FFFFFFFF" is -1). Anything else - the empty
// text, letters, a decimal point, a thousands separator, a trailing space, a
// value outside the 32-bit range - gives 0.
//
// A stake typed through an input method is read as the digits it shows: when
// the text holds a full-width digit (U+FF10 to U+FF19), plain and full-width
// (U+3000) spaces around it are dropped and each full-width digit counts as
// its plain one, and what is left is read by the rule above ("１０００" and
// "　1０00 " are 1000, "１ ０００" and "１，０００" give 0). A text without a
// full-width digit is read by the rule above alone.
std::int32_t StakeTextToInt(const QString& text);

// The same grammar without a fallback: the value, not a number, or a number
// outside 32 bits.
Parsed<std::int32_t> ParseInt32(const QString& text);

// A colour read from the settings file: the same 32-bit integer grammar, the
// 32 bits taken as 0x00BBGGRR (or a system colour); anything else gives the
// fallback, since 0 is a real colour (black).
Color ColorFromText(const QString& text, Color fallback);

// The stake as Money: the whole number of units times kMoneyScale. What a
// hand counts, what its confirmation shows, and what the shoe window weighs.
Money StakeFromText(const QString& text);

}  // namespace drevanto
