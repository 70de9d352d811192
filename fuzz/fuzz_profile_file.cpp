// Arbitrary bytes as an INI file, in memory.
// - Every look-up (sections, keys, values, names in other cases and with
//   blanks, missing ones) finds what a plain reading of the file by the
//   rules finds (IniReference.h).
// - Rewritten unchanged, the file is its lines with CR LF, repeated sections
//   moved up under their first header, and rewriting that changes nothing.
// - After values are replaced (with blanks, quotes and line breaks in them),
//   keys and sections added and a section removed, look-ups and the
//   rewritten file hold exactly those changes, and rewriting again changes
//   nothing.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "IniReference.h"
#include "ProfileFile.h"

using drevanto::ProfileFile;

namespace {

// ASCII letters in the other case, and blanks around: the same name to a look-up.
QString Disguised(const QString& name) {
    QString other = name;
    for (QChar& c : other) {
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
        else if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    }
    return QStringLiteral(" \t") + other + QStringLiteral("\t ");
}

void CheckLookups(const ProfileFile& file, const fuzzref::File& expected) {
    // the sections as the file would write them (each once, in file order)
    FUZZ_CHECK(fuzzref::Read(file.ToBytes()).Names() == expected.Names());
    for (const fuzzref::Section& section : expected.sections) {
        FUZZ_CHECK(file.ListKeys(section.name) == section.Keys());
        for (std::size_t i = 0; i < section.entries.size(); ++i) {
            const fuzzref::Entry& entry = section.entries[i];
            const QString value = *section.Value(entry.key);
            FUZZ_CHECK(file.ReadValue(section.name, entry.key) == value);
            if (i % 16 != 0 && i + 1 != section.entries.size()) continue;  // the rest for some keys only
            FUZZ_CHECK(file.ReadValue(Disguised(section.name), Disguised(entry.key)) == value);
            // no key holds "=", no section name "]"
            FUZZ_CHECK(file.ReadValue(section.name, entry.key + u'=', QStringLiteral("none")) == QStringLiteral("none"));
        }
        // numbers as keys, around the count of entries (preset lists are
        // keyed "0" onwards)
        const qsizetype count = qsizetype(section.entries.size());
        for (const qsizetype n : {qsizetype(0), qsizetype(1), count - 1, count, count + 1}) {
            const QString key = QString::number(n);
            FUZZ_CHECK(file.ReadValue(section.name, key, QStringLiteral("none")) ==
                       section.Value(key).value_or(QStringLiteral("none")));
        }
    }
    FUZZ_CHECK(file.ReadValue(QStringLiteral("]"), QString(), QStringLiteral("none")) == QStringLiteral("none"));
}

// The same sections, keys and values, in the same order.
bool SameContents(const fuzzref::File& a, const fuzzref::File& b) {
    if (a.Names() != b.Names()) return false;
    for (std::size_t s = 0; s < a.sections.size(); ++s) {
        const auto& x = a.sections[s].entries;
        const auto& y = b.sections[s].entries;
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (x[i].key != y[i].key || x[i].value != y[i].value) return false;
        }
    }
    return true;
}

QString WithoutLineBreaks(QString text) {
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n') c = u' ';
    }
    return text;
}

// A change made to the file, made to the expected contents too.
void Write(ProfileFile& file, fuzzref::File& expected, const QString& section, const QString& key,
           const QString& value) {
    file.WriteValue(section, key, value);
    const QString name = fuzzref::Trimmed(WithoutLineBreaks(section));
    if (!expected.byName.contains(fuzzref::Folded(name))) {
        expected.byName.insert(fuzzref::Folded(name), qsizetype(expected.sections.size()));
        expected.sections.push_back(fuzzref::Section(name));
    }
    fuzzref::Section& target = expected.sections[std::size_t(expected.byName.value(fuzzref::Folded(name)))];
    const QString keyText = fuzzref::Trimmed(WithoutLineBreaks(key));
    if (fuzzref::Entry* found = target.Find(keyText))
        found->value = WithoutLineBreaks(value);  // the key as the file spells it
    else
        target.entries.push_back(fuzzref::Entry{keyText, WithoutLineBreaks(value)});
}

void Remove(ProfileFile& file, fuzzref::File& expected, const QString& section) {
    file.RemoveSection(section);
    const auto found = expected.byName.constFind(fuzzref::Folded(section));
    if (found == expected.byName.constEnd()) return;
    expected.sections.erase(expected.sections.begin() + found.value());
    expected.byName.clear();
    for (std::size_t s = 0; s < expected.sections.size(); ++s)
        expected.byName.insert(fuzzref::Folded(expected.sections[s].name), qsizetype(s));
}

// A value that needs quotes, or has a line break, or a quote at one end only.
QString Awkward(const QString& value, std::size_t kind) {
    switch (kind % 5) {
        case 0: return QStringLiteral(" ") + value + QStringLiteral("\t");
        case 1: return QStringLiteral("\"") + value + QStringLiteral("\"");
        case 2: return value + QStringLiteral("\r\n") + value + QStringLiteral("\r");
        case 3: return QStringLiteral("'") + value;
        default: return value + QStringLiteral("'");
    }
}

bool UsableAsKey(const QString& name) { return !name.contains(u'=') && !name.startsWith(u'['); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const fuzzref::File expected = fuzzref::Read(bytes);
    const ProfileFile read = ProfileFile::FromBytes(bytes);
    CheckLookups(read, expected);

    // rewritten unchanged
    const QByteArray rewritten = read.ToBytes();
    FUZZ_CHECK(rewritten == fuzzref::Rewritten(bytes));
    FUZZ_CHECK(ProfileFile::FromBytes(rewritten).ToBytes() == rewritten);

    // changed
    ProfileFile changed = ProfileFile::FromBytes(bytes);
    fuzzref::File model = expected;
    const std::size_t count = expected.sections.size();
    for (std::size_t s = 0; s < count && s < 8; ++s) {
        const fuzzref::Section& section = expected.sections[s];
        if (!section.entries.empty()) {
            const fuzzref::Entry& entry = section.entries.back();
            Write(changed, model, section.name, section.entries.front().key, Awkward(entry.value, s));
            Write(changed, model, section.name, QStringLiteral("\r\n added \t"), Awkward(entry.key, s + 1));
        }
        const QString& next = expected.sections[(s + 1) % count].name;
        if (UsableAsKey(next)) Write(changed, model, section.name, next, section.name);
    }
    // numbered keys: the next number, one past it, one already there
    for (std::size_t s = count > 8 ? 8 : 0; s < count && s < 16; ++s) {
        const fuzzref::Section& section = expected.sections[s];
        const std::size_t n = section.entries.size();
        Write(changed, model, section.name, QString::number(n + s % 2), QStringLiteral("next"));
        if (s % 3 == 0) Write(changed, model, section.name, QString::number(n + 3), QStringLiteral("gap"));
        if (s % 3 == 1) Write(changed, model, section.name, QString::number(n / 2), QStringLiteral("middle"));
    }
    if (count > 0 && !expected.sections[0].entries.empty()) {
        const QString& key = expected.sections[0].entries[0].key;
        if (!key.contains(u']')) {
            Write(changed, model, QStringLiteral("\t") + key + u' ', QStringLiteral("k"), key);
            for (const char* number : {"1", "2", "3", "0", "4", "3"}) Write(changed, model, key, QString::fromLatin1(number), key);
        }
    }
    if (count > 1) {
        const QString removed = expected.sections[1].name;
        Remove(changed, model, Disguised(removed));
        Write(changed, model, removed, QStringLiteral("back"), QStringLiteral("\"'"));
    }
    CheckLookups(changed, model);
    const QByteArray written = changed.ToBytes();
    FUZZ_CHECK(SameContents(fuzzref::Read(written), model));
    FUZZ_CHECK(ProfileFile::FromBytes(written).ToBytes() == written);
    return 0;
}
