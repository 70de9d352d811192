#pragma once

#include <QByteArrayView>

#include "IniLines.h"

namespace drevanto {

// The fast paths of the INI rules (IniLines.h) for the lines the program
// writes itself, which a long record file is made of. Each gives what the
// plain rule beside it gives for any line, as IniLinesFastTest checks line by
// line and the record file's fuzz target checks against its own reading.

// The key and the value of an entry line, as SplitIniEntry gives them. A line
// as the program writes a cell ("12=-1500": digits, "=", a value with no
// blank or quote at either end) is split here at once; any other goes
// through SplitIniEntry.
inline IniEntry SplitCellEntry(QByteArrayView line) {
    qsizetype equals = 0;
    while (equals < line.size() && line[equals] >= '0' && line[equals] <= '9') ++equals;
    if (equals > 0 && equals < line.size() && line[equals] == '=') {
        const QByteArrayView value = line.sliced(equals + 1);
        const auto plain = [](char c) { return c != ' ' && c != '\t' && c != '"' && c != '\''; };
        if (value.isEmpty() || (plain(value.front()) && plain(value.back())))
            return IniEntry{line.first(equals), value};
    }
    return SplitIniEntry(line);
}

// Whether a key as SplitIniEntry gives its bytes is the ASCII name, as
// FoldIniKey(key) == FoldIniName(name) says, without making either text.
bool SameAsciiKey(QByteArrayView key, const char* name);

}  // namespace drevanto
