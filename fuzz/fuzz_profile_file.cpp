// Arbitrary bytes as an INI file: whatever is read survives a rewrite of the
// whole file, a copy made value by value, and changes made elsewhere.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "ProfileFile.h"

using drevanto::ProfileFile;

namespace {

QString Folded(const QString& text) {
    QString folded = text;
    for (QChar& c : folded) {
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return folded;
}

struct Snapshot {
    QStringList sections;
    std::vector<QStringList> keys;                          // per section, in file order
    std::map<std::pair<QString, QString>, QString> values;  // folded section and key -> value

    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const ProfileFile& file) {
    Snapshot snapshot;
    snapshot.sections = file.ListSections();
    for (const QString& section : snapshot.sections) {
        snapshot.keys.push_back(file.ListKeys(section));
        for (const QString& key : snapshot.keys.back())
            snapshot.values[{Folded(section), Folded(key)}] = file.ReadValue(section, key);
    }
    return snapshot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ProfileFile read = ProfileFile::FromBytes(bytes);
    const Snapshot first = Take(read);

    // rewritten whole, the file reads the same, and rewriting again changes nothing
    const QByteArray rewritten = read.ToBytes();
    const ProfileFile again = ProfileFile::FromBytes(rewritten);
    FUZZ_CHECK(Take(again) == first);
    FUZZ_CHECK(again.ToBytes() == rewritten);

    // copied value by value into an empty file, every value reads the same
    ProfileFile copy = ProfileFile::FromBytes(QByteArray());
    for (std::size_t s = 0; s < first.keys.size(); ++s) {
        for (const QString& key : first.keys[s])
            copy.WriteValue(first.sections[qsizetype(s)], key,
                            read.ReadValue(first.sections[qsizetype(s)], key));
    }
    FUZZ_CHECK(Take(ProfileFile::FromBytes(copy.ToBytes())).values == first.values);

    // removing the first section and adding an entry to the others leaves the rest
    if (first.sections.isEmpty()) return 0;
    ProfileFile changed = ProfileFile::FromBytes(bytes);
    Snapshot expected = first;
    const QString removed = Folded(first.sections.front());
    changed.RemoveSection(first.sections.front());
    for (auto it = expected.values.begin(); it != expected.values.end();) {
        it = it->first.first == removed ? expected.values.erase(it) : std::next(it);
    }
    const QString key = QStringLiteral("fuzz\u838A");
    const QString value = QStringLiteral(" \"x\" ");
    for (qsizetype s = 1; s < first.sections.size(); ++s) {
        const auto place = std::make_pair(Folded(first.sections[s]), Folded(key));
        if (expected.values.count(place)) continue;
        changed.WriteValue(first.sections[s], key, value);
        expected.values[place] = value;
    }
    FUZZ_CHECK(Take(ProfileFile::FromBytes(changed.ToBytes())).values == expected.values);
    return 0;
}
