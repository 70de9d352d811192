/*
 * Compares key bytes with a NUL-terminated name in place, folding only A to Z on both sides.
 */
#include "IniLinesFast.h"

#include <cstring>

namespace drevanto {

bool SameAsciiKey(QByteArrayView key, const char* name) {
    const std::size_t length = std::strlen(name);
    // Must precede the loop, which indexes key up to the name's length and would overrun a shorter
    // key.
    if (std::size_t(key.size()) != length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        char c = key[qsizetype(i)];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        char n = name[i];
        if (n >= 'A' && n <= 'Z') n = char(n - 'A' + 'a');
        if (c != n) return false;
    }
    return true;
}

}  // namespace drevanto
