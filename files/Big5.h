#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace drevanto {

// Conversion between text and the Big5 bytes (code page 950) that the record
// and settings files hold.
//
// Reading never fails and loses nothing: a byte that does not start a
// character (a stray lead byte, a lead byte whose trail is not a character,
// a lone lead byte at the end) reads as the private-use character
// U+E000 + byte (U+E081..U+E0FF), and writing that character gives the byte
// back. Code page 950 itself reads nothing into that range (its private-use
// characters lie in U+F6B1..U+F848). The few codes that read as a character
// which writes back as a different code (duplicates such as A2CC and A451,
// both U+5341) are kept as their two bytes the same way, so that the bytes
// of a file come back exactly when it is rewritten.
//
// Writing: a character that Big5 cannot hold both ways, a lone surrogate and
// any character outside the Basic Multilingual Plane are written as one "?"
// each. Someone typing a character of U+E081..U+E0FF gets that raw byte.
//
// The character tables are built once, from glibc's iconv, at first use; the
// conversions themselves are table look-ups, linear in the length.

// One Big5 character or kept byte per element of the result.
QString Big5ToString(QByteArrayView bytes);

// The Big5 bytes of a text ("?" for what Big5 cannot hold).
QByteArray StringToBig5(QStringView text);
void AppendBig5(QByteArray& out, QStringView text);

// Writes the Big5 bytes of a text at `out`, which must have room for
// 2 * text.size() bytes, and returns the end of what it wrote.
char* WriteBig5(QStringView text, char* out);

// The character that starts at bytes[i] and the number of bytes (1 or 2)
// it takes; i must lie inside bytes.
char16_t Big5CharAt(QByteArrayView bytes, qsizetype i, int& length);

}  // namespace drevanto
