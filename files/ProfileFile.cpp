#include "ProfileFile.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "AtomicFile.h"
#include "Big5.h"
#include "ErrorText.h"
#include "IniLines.h"

namespace drevanto {

namespace {

// Files, and the bytes written into one, stay below 2 GiB, so that a line
// can be described in 32-bit counts.
constexpr qsizetype kMaxBytes = kMostFileBytes;

// One line of the file. Its bytes lie in the bytes read from the file or,
// for a line written since, in the bytes of written lines. Where an entry's
// key and value lie is found again from its bytes when needed.
struct Line {
    std::uint32_t begin = 0;
    std::uint32_t length = 0;
    bool written = false;
    bool entry = false;
};

struct Section {
    QString name;
    bool hasHeader = false;  // false only for the lines before the first header
    Line header;
    std::vector<Line> lines;  // entries and other lines, up to the last entry
    std::vector<Line> tail;   // other lines after the last entry
    // folded key -> position of its first entry in lines, made at the first
    // look-up: a section of thousands of keys (as fuzzed files have) is then
    // not walked once per key
    mutable QHash<QString, qsizetype> keyIndex;
    mutable bool indexed = false;
};

}  // namespace

struct ProfileFile::Data {
    QString path;
    QString displayName;
    ReadStatus status = ReadStatus::Missing;
    bool changed = false;
    bool flushFailed = false;

    QByteArray fileBytes;     // the file as read
    QByteArray writtenBytes;  // the lines written since
    bool hasByteOrderMark = false;
    std::vector<Section> sections;      // [0] holds the lines before the first header
    QHash<QString, int> sectionByName;  // folded name -> position in sections

    // ---- Reading the file -------------------------------------------------

    void Read() {
        WholeFile file = ReadWholeFile(path);
        status = file.status;
        if (status == ReadStatus::Read) Parse(std::move(file.bytes));
    }

    void Unreadable() { status = ReadStatus::Unreadable; }

    void Parse(QByteArray bytes) {
        fileBytes = std::move(bytes);
        sections.clear();
        sections.emplace_back();
        const char* p = fileBytes.constData();
        const qsizetype n = fileBytes.size();
        const qsizetype pos = ByteOrderMarkLength(fileBytes);
        hasByteOrderMark = pos > 0;
        int current = 0;
        std::vector<Line> pending;  // other lines not yet known to lie before an entry
        SplitIniLines(QByteArrayView(p + pos, n - pos), true, [&](QByteArrayView line) {
            const qsizetype begin = line.data() - p;
            ParseLine(begin, begin + line.size(), current, pending);
        });
        sections[std::size_t(current)].tail = std::move(pending);
    }

    void ParseLine(qsizetype begin, qsizetype end, int& current, std::vector<Line>& pending) {
        const char* p = fileBytes.constData();
        Line line;
        line.begin = std::uint32_t(begin);
        line.length = std::uint32_t(end - begin);
        QString name;
        const IniLineKind kind = ReadIniLine(QByteArrayView(p + begin, end - begin), current != 0, &name);
        if (kind == IniLineKind::Header) {
            StartSection(name, line, current, pending);
            return;
        }
        if (kind == IniLineKind::Entry) {
            line.entry = true;
            Section& section = sections[std::size_t(current)];
            section.lines.insert(section.lines.end(), pending.begin(), pending.end());
            pending.clear();
            section.lines.push_back(line);
            return;
        }
        pending.push_back(line);
    }

    void StartSection(QStringView name, const Line& header, int& current, std::vector<Line>& pending) {
        sections[std::size_t(current)].tail = std::move(pending);
        pending.clear();
        const QString folded = FoldIniName(name);
        const auto found = sectionByName.constFind(folded);
        if (found != sectionByName.constEnd()) {
            // a repeated section goes on where the first one ended
            current = found.value();
            pending = std::move(sections[std::size_t(current)].tail);
            sections[std::size_t(current)].tail.clear();
            return;
        }
        Section section;
        section.name = name.toString();
        section.hasHeader = true;
        section.header = header;
        sections.push_back(std::move(section));
        current = int(sections.size() - 1);
        sectionByName.insert(folded, current);
    }

    // ---- Finding sections and keys ------------------------------------------

    QByteArrayView Bytes(const Line& line) const {
        const QByteArray& store = line.written ? writtenBytes : fileBytes;
        return QByteArrayView(store.constData() + line.begin, line.length);
    }
    QByteArrayView KeyBytes(const Line& line) const { return SplitIniEntry(Bytes(line)).key; }
    QByteArrayView ValueBytes(const Line& line) const { return SplitIniEntry(Bytes(line)).value; }

    int FindSection(const QString& name) const { return sectionByName.value(FoldIniName(name), -1); }

    QString FoldedKey(const Line& line) const { return FoldIniKey(KeyBytes(line)); }

    // The first entry of the section with the key, or -1.
    qsizetype FindKey(const Section& section, QStringView key) const {
        if (!section.indexed) {
            // last to first, so that of a repeated key the first one stays
            for (std::size_t i = section.lines.size(); i-- > 0;) {
                const Line& line = section.lines[i];
                if (line.entry) section.keyIndex.insert(FoldedKey(line), qsizetype(i));
            }
            section.indexed = true;
        }
        return section.keyIndex.value(FoldIniName(key), -1);
    }

    // Adds a new entry after the section's last one; FindKey found no entry
    // with its key.
    void AddEntry(Section& section, const Line& line) {
        section.lines.push_back(line);
        if (section.indexed) section.keyIndex.insert(FoldedKey(line), qsizetype(section.lines.size() - 1));
    }

    // ---- Changing -------------------------------------------------------------

    int AppendSection(const QString& name) {
        Section section;
        section.name = name;
        section.hasHeader = true;
        section.header.written = true;
        const qsizetype begin = writtenBytes.size();
        AppendIniHeader(writtenBytes, name);
        CheckWrittenSize();
        section.header.begin = std::uint32_t(begin);
        section.header.length = std::uint32_t(writtenBytes.size() - begin);
        sections.push_back(std::move(section));
        sectionByName.insert(FoldIniName(name), int(sections.size() - 1));
        return int(sections.size() - 1);
    }

    void RemoveSection(int s) {
        sections.erase(sections.begin() + s);
        sectionByName.clear();
        for (std::size_t i = 1; i < sections.size(); ++i)
            sectionByName.insert(FoldIniName(sections[i].name), int(i));
    }

    // Appends "key=value" to the written bytes and describes it.
    Line WriteLine(QByteArrayView keyBytes, const QString& value) {
        const qsizetype begin = writtenBytes.size();
        AppendIniEntry(writtenBytes, keyBytes, value);
        CheckWrittenSize();
        Line line;
        line.written = true;
        line.entry = true;
        line.begin = std::uint32_t(begin);
        line.length = std::uint32_t(writtenBytes.size() - begin);
        return line;
    }

    void CheckWrittenSize() const {
        if (writtenBytes.size() > kMaxBytes)
            throw TextError(QCoreApplication::translate("drevanto::Files", "Too much text for one file"));
    }

    // ---- Writing the file -----------------------------------------------------

    QByteArray Serialise() const {
        const QByteArrayView mark = ByteOrderMark();
        qsizetype size = hasByteOrderMark ? mark.size() : 0;
        const auto measure = [&](const Line& line) { size += qsizetype(line.length) + 2; };
        for (const Section& section : sections) {
            if (section.hasHeader) measure(section.header);
            for (const Line& line : section.lines) measure(line);
            for (const Line& line : section.tail) measure(line);
        }
        QByteArray out(size, Qt::Uninitialized);
        char* o = out.data();
        if (hasByteOrderMark) o = std::copy(mark.begin(), mark.end(), o);
        const auto put = [&](const Line& line) {
            const QByteArrayView bytes = Bytes(line);
            o = std::copy_n(bytes.data(), bytes.size(), o);
            *o++ = '\r';
            *o++ = '\n';
        };
        for (const Section& section : sections) {
            if (section.hasHeader) put(section.header);
            for (const Line& line : section.lines) put(line);
            for (const Line& line : section.tail) put(line);
        }
        return out;
    }

    bool WriteFile() const {
        return ReplaceFileWith(path, [&](QIODevice& file) {
            const QByteArray bytes = Serialise();
            return file.write(bytes) == bytes.size();
        });
    }
};

ProfileFile::ProfileFile() : d_(std::make_unique<Data>()) {}

ProfileFile::ProfileFile(const QString& path, const QString& displayName) : ProfileFile() {
    d_->path = path;
    d_->displayName = displayName.isEmpty() ? path : displayName;
    d_->Read();
    if (d_->sections.empty()) d_->sections.emplace_back();
}

ProfileFile ProfileFile::FromBytes(const QByteArray& bytes) {
    ProfileFile file;
    if (bytes.size() > kMaxBytes) {
        file.d_->Unreadable();
        file.d_->sections.emplace_back();
    } else {
        file.d_->status = ReadStatus::Read;
        file.d_->Parse(bytes);
    }
    return file;
}

ProfileFile::~ProfileFile() {
    if (!d_ || !d_->changed || d_->flushFailed) return;
    try {
        Flush();
    } catch (...) {
        // nobody is left to tell; callers that care flush first
    }
}

ProfileFile::ProfileFile(ProfileFile&&) noexcept = default;
ProfileFile& ProfileFile::operator=(ProfileFile&&) noexcept = default;

ProfileFile::ReadStatus ProfileFile::Status() const { return d_->status; }

QString ProfileFile::ReadValue(const QString& section, const QString& key,
                               const QString& defaultValue) const {
    const int s = d_->FindSection(section);
    if (s < 0) return defaultValue;
    const Section& found = d_->sections[std::size_t(s)];
    const qsizetype position = d_->FindKey(found, key);
    if (position < 0) return defaultValue;
    return Big5ToString(d_->ValueBytes(found.lines[std::size_t(position)]));
}

void ProfileFile::WriteValue(const QString& section, const QString& key, const QString& value) {
    const QString name = CleanIniName(section);
    int s = d_->FindSection(name);
    if (s < 0) s = d_->AppendSection(name);
    Section& target = d_->sections[std::size_t(s)];
    const QString keyText = CleanIniName(key);
    const qsizetype position = d_->FindKey(target, keyText);
    if (position >= 0) {
        // the key keeps the spelling the file gives it; copied, since the
        // written bytes it may lie in are about to grow
        const QByteArray keyBytes = d_->KeyBytes(target.lines[std::size_t(position)]).toByteArray();
        target.lines[std::size_t(position)] = d_->WriteLine(keyBytes, value);
    } else {
        d_->AddEntry(target, d_->WriteLine(StringToBig5(keyText), value));
    }
    d_->changed = true;
}

void ProfileFile::RemoveSection(const QString& section) {
    const int s = d_->FindSection(section);
    if (s < 0) return;
    d_->RemoveSection(s);
    d_->changed = true;
}

QStringList ProfileFile::ListKeys(const QString& section) const {
    QStringList keys;
    const int s = d_->FindSection(section);
    if (s < 0) return keys;
    for (const Line& line : d_->sections[std::size_t(s)].lines) {
        if (line.entry) keys.append(Big5ToString(d_->KeyBytes(line)));
    }
    return keys;
}

void ProfileFile::Flush() {
    if (!d_->changed) return;
    if (!d_->path.isEmpty()) {
        // a file that could not be read is not replaced: what it held would be lost
        if (d_->status == ReadStatus::Unreadable || !d_->WriteFile()) {
            d_->flushFailed = true;
            throw UnableToWriteTo(d_->displayName);
        }
    }
    d_->changed = false;
}

QByteArray ProfileFile::ToBytes() const { return d_->Serialise(); }

}  // namespace drevanto
