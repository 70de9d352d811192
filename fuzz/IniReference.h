#pragma once

// A second reader of INI bytes, written straight from the reading rules in
// IniLines.h and ProfileFile.h and kept plain rather than fast, for the targets to hold the
// real readers against. It shares nothing with them but the Big5 tables:
// lines, headers, entries, blanks, quotes, repeated sections and keys, and
// the way a file is rewritten are all done here again.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

#include "Big5.h"

namespace fuzzref {

inline bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

inline QString Trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.mid(begin, end - begin).toString();
}

// Names and keys compare without blanks around them and without regard to
// the case of ASCII letters (and of no other letters).
inline QString Folded(QStringView name) {
    QString folded = Trimmed(name);
    for (QChar& c : folded) {
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    }
    return folded;
}

// The lines of a file without their line ends: CR LF, LF or a lone CR end a
// line, and a last line without a line end counts.
inline std::vector<QByteArray> Lines(QByteArrayView bytes) {
    std::vector<QByteArray> lines;
    QByteArray line;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i++];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
            lines.push_back(line);
            line.clear();
        } else {
            line.append(c);
        }
    }
    if (!line.isEmpty()) lines.push_back(line);
    return lines;
}

inline bool HasByteOrderMark(QByteArrayView bytes) { return bytes.startsWith("\xEF\xBB\xBF"); }

// Whether the first character after blanks is "[".
inline bool OpensBracket(const QString& text) {
    const QString trimmed = Trimmed(text);
    return !trimmed.isEmpty() && trimmed.front() == u'[';
}

// The section name a line (as characters: "]" may be the second byte of a
// Big5 character) opens, if it is a header: blanks, "[", the name, the
// first "]".
inline std::optional<QString> HeaderName(const QString& text) {
    if (!OpensBracket(text)) return std::nullopt;
    const qsizetype open = text.indexOf(u'[');
    const qsizetype close = text.indexOf(u']', open + 1);
    if (close < 0) return std::nullopt;
    return Trimmed(QStringView(text).mid(open + 1, close - open - 1));
}

// Whether a line inside a section is an entry: one that holds "=", unless
// it is a "[" line (without "]", or it would be a header).
inline bool IsEntry(const QString& text) { return text.contains(u'=') && !OpensBracket(text); }

struct Entry {
    QString key;    // as the file spells it, blanks around it dropped
    QString value;  // blanks around it and one pair of enclosing quotes dropped
};

struct Section {
    explicit Section(QString sectionName) : name(std::move(sectionName)) {}

    QString name;  // as its first header spells it
    std::vector<Entry> entries;  // those of every header of this name, in file order

    // The first entry of a key, if any.
    const Entry* Find(QStringView key) const {
        const auto found = Index().constFind(Folded(key));
        return found == first_.constEnd() ? nullptr : &entries[found.value()];
    }
    Entry* Find(QStringView key) { return const_cast<Entry*>(std::as_const(*this).Find(key)); }
    std::optional<QString> Value(QStringView key) const {
        const Entry* entry = Find(key);
        return entry ? std::optional<QString>(entry->value) : std::nullopt;
    }
    QStringList Keys() const {
        QStringList keys;
        for (const Entry& entry : entries) keys.append(entry.key);
        return keys;
    }

private:
    // folded key -> its first entry, for the entries up to indexed_; made
    // when first asked for (a record's ledger sections never are)
    const QHash<QString, std::size_t>& Index() const {
        for (; indexed_ < entries.size(); ++indexed_) {
            const QString folded = Folded(entries[indexed_].key);
            if (!first_.contains(folded)) first_.insert(folded, indexed_);
        }
        return first_;
    }
    mutable QHash<QString, std::size_t> first_;
    mutable std::size_t indexed_ = 0;
};

inline Entry EntryOf(const QString& text) {
    const qsizetype equals = text.indexOf(u'=');
    QString value = Trimmed(QStringView(text).mid(equals + 1));
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return Entry{Trimmed(QStringView(text).left(equals)), value};
}

struct File {
    std::vector<Section> sections;
    QHash<QString, qsizetype> byName;  // folded name -> section

    const Section* Find(QStringView name) const {
        const auto found = byName.constFind(Folded(name));
        return found == byName.constEnd() ? nullptr : &sections[std::size_t(found.value())];
    }
    std::optional<QString> Value(QStringView section, QStringView key) const {
        const Section* s = Find(section);
        return s ? s->Value(key) : std::nullopt;
    }
    QStringList Names() const {
        QStringList names;
        for (const Section& section : sections) names.append(section.name);
        return names;
    }
};

// What a reader of the file finds in it.
inline File Read(QByteArrayView bytes) {
    File file;
    if (HasByteOrderMark(bytes)) bytes = bytes.sliced(3);
    Section* current = nullptr;  // none before the first header
    for (const QByteArray& line : Lines(bytes)) {
        const QString text = drevanto::Big5ToString(line);
        if (const std::optional<QString> name = HeaderName(text)) {
            const QString folded = Folded(*name);
            if (!file.byName.contains(folded)) {
                file.byName.insert(folded, qsizetype(file.sections.size()));
                file.sections.push_back(Section(*name));
            }
            current = &file.sections[std::size_t(file.byName.value(folded))];
        } else if (current && IsEntry(text)) {
            current->entries.push_back(EntryOf(text));
        }
    }
    return file;
}

// The bytes a rewrite of the unchanged file gives: the byte-order mark if
// there was one, then each line with CR LF, the lines of a repeated
// section moved up under its first header and the repeated header dropped.
inline QByteArray Rewritten(QByteArrayView bytes) {
    const bool mark = HasByteOrderMark(bytes);
    if (mark) bytes = bytes.sliced(3);
    std::vector<QByteArray> groups(1);  // [0]: the lines before the first header
    QHash<QString, std::size_t> groupOf;
    std::size_t current = 0;
    for (const QByteArray& line : Lines(bytes)) {
        if (const std::optional<QString> name = HeaderName(drevanto::Big5ToString(line))) {
            const QString folded = Folded(*name);
            if (groupOf.contains(folded)) {
                current = groupOf.value(folded);
                continue;
            }
            groupOf.insert(folded, groups.size());
            current = groups.size();
            groups.emplace_back();
        }
        groups[current] += line + "\r\n";
    }
    QByteArray out = mark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QByteArray& group : groups) out += group;
    return out;
}

}  // namespace fuzzref
