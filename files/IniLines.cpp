#include "IniLines.h"

#include "Big5.h"

namespace drevanto {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr qsizetype kByteOrderMarkLength = 3;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsQuote(char c) { return c == '"' || c == '\''; }
bool IsQuote(QChar c) { return c == u'"' || c == u'\''; }
bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

QStringView TrimBlanks(QStringView s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && IsBlank(s[begin])) ++begin;
    while (end > begin && IsBlank(s[end - 1])) --end;
    return s.mid(begin, end - begin);
}

// A name or value as it goes into the file: line breaks would start a new
// line, so they become spaces. Most texts have none and are not copied.
QString WithoutLineBreaks(const QString& text) {
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && !IsLineBreak(p[i])) ++i;
    if (i == n) return text;
    QString s = text;
    for (QChar& c : s) {
        if (IsLineBreak(c)) c = u' ';
    }
    return s;
}

// True when a value written as it is would read back differently, because
// the reader drops blanks around it and one pair of enclosing quotes.
bool NeedsQuotes(QStringView value) {
    if (value.isEmpty()) return false;
    if (IsBlank(value.front()) || IsBlank(value.back())) return true;
    return value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front();
}

// True when the text ends with a kept byte that would pair with `next` and
// so be read back as one character with it.
bool EndsWithLeadOf(QStringView text, char next) {
    if (text.isEmpty()) return false;
    const QByteArray last = StringToBig5(text.right(1));
    if (last.size() != 1) return false;
    const char pair[2] = {last[0], next};
    int length = 0;
    Big5CharAt(QByteArrayView(pair, 2), 0, length);
    return length == 2;
}

}  // namespace

qsizetype ByteOrderMarkLength(QByteArrayView bytes) {
    return bytes.size() >= kByteOrderMarkLength &&
                   std::memcmp(bytes.data(), kByteOrderMark, kByteOrderMarkLength) == 0
               ? kByteOrderMarkLength
               : 0;
}

QByteArrayView ByteOrderMark() { return QByteArrayView(kByteOrderMark, kByteOrderMarkLength); }

IniLineKind ReadIniLine(QByteArrayView line, bool inSection, QString* sectionName) {
    const char* p = line.data();
    const qsizetype end = line.size();
    qsizetype s = 0;
    while (s < end && IsBlank(p[s])) ++s;
    if (s < end && p[s] == '[') {
        // "]" may be the second byte of a Big5 character, so look for it in the characters
        const QString text = Big5ToString(line);
        const qsizetype open = text.indexOf(u'[');
        const qsizetype close = text.indexOf(u']', open + 1);
        if (close < 0) return IniLineKind::Other;
        if (sectionName)
            *sectionName = TrimBlanks(QStringView(text).mid(open + 1, close - open - 1)).toString();
        return IniLineKind::Header;
    }
    if (inSection && std::memchr(p + s, '=', std::size_t(end - s))) return IniLineKind::Entry;
    return IniLineKind::Other;
}

IniEntry SplitIniEntry(QByteArrayView line) {
    const char* p = line.data();
    const qsizetype n = line.size();
    qsizetype keyBegin = 0;
    while (keyBegin < n && IsBlank(p[keyBegin])) ++keyBegin;
    const void* eq = keyBegin < n ? std::memchr(p + keyBegin, '=', std::size_t(n - keyBegin)) : nullptr;
    const qsizetype equals = eq ? static_cast<const char*>(eq) - p : n;
    qsizetype keyEnd = equals;
    while (keyEnd > keyBegin && IsBlank(p[keyEnd - 1])) --keyEnd;
    qsizetype valueBegin = std::min(equals + 1, n);
    qsizetype valueEnd = n;
    while (valueBegin < valueEnd && IsBlank(p[valueBegin])) ++valueBegin;
    while (valueEnd > valueBegin && IsBlank(p[valueEnd - 1])) --valueEnd;
    if (valueEnd - valueBegin >= 2 && IsQuote(p[valueBegin]) && p[valueEnd - 1] == p[valueBegin]) {
        ++valueBegin;
        --valueEnd;
    }
    return IniEntry{line.sliced(keyBegin, keyEnd - keyBegin), line.sliced(valueBegin, valueEnd - valueBegin)};
}

QString FoldIniName(QStringView name) {
    const QStringView trimmed = TrimBlanks(name);
    QString folded(trimmed.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < trimmed.size(); ++i) folded[i] = QChar(FoldAscii(trimmed[i].unicode()));
    return folded;
}

QString FoldIniKey(QByteArrayView keyBytes) {
    QString folded(keyBytes.size(), Qt::Uninitialized);
    qsizetype count = 0;
    for (qsizetype pos = 0; pos < keyBytes.size();) {
        int length = 1;
        folded[count++] = QChar(FoldAscii(Big5CharAt(keyBytes, pos, length)));
        pos += length;
    }
    folded.truncate(count);
    return folded;
}

QString CleanIniName(const QString& name) {
    const QString flat = WithoutLineBreaks(name);
    const QStringView trimmed = TrimBlanks(flat);
    return trimmed.size() == flat.size() ? flat : trimmed.toString();
}

void AppendIniEntry(QByteArray& out, QByteArrayView key, const QString& value) {
    const QString text = WithoutLineBreaks(value);
    const qsizetype begin = out.size();
    out.resize(begin + key.size() + 3 + 2 * text.size());  // the most it can take
    char* const start = out.data();
    char* o = std::copy(key.begin(), key.end(), start + begin);
    *o++ = '=';
    const bool quoted = NeedsQuotes(text);
    if (quoted) *o++ = '"';
    o = WriteBig5(text, o);
    if (quoted) *o++ = '"';
    out.truncate(o - start);
}

void AppendIniHeader(QByteArray& out, const QString& name) {
    out += '[';
    AppendBig5(out, name);
    if (EndsWithLeadOf(name, ']')) out += ' ';  // the reader drops it again
    out += ']';
}

}  // namespace drevanto
