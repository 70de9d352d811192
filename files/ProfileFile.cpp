#include "ProfileFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "AtomicFile.h"
#include "Big5.h"
#include "ErrorText.h"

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

QString FoldName(QStringView name) {
    QString folded(name.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i) folded[i] = QChar(FoldAscii(name[i].unicode()));
    return folded;
}

// A name or value as it goes into the file: line breaks would start a new
// line, so they become spaces. Most texts have none and are not copied.
QString WithoutLineBreaks(const QString& text) {
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && p[i] != u'\r' && p[i] != u'\n') ++i;
    if (i == n) return text;
    QString s = text;
    for (QChar& c : s) {
        if (IsLineBreak(c)) c = u' ';
    }
    return s;
}

// A section name or key as it goes into the file: without line breaks and
// without blanks around it.
QString CleanName(const QString& name) {
    const QString flat = WithoutLineBreaks(name);
    const QStringView trimmed = TrimBlanks(flat);
    return trimmed.size() == flat.size() ? flat : trimmed.toString();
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

// The characters of a key with ASCII letters folded, from its Big5 bytes or
// from a text; both walks give the same characters for the same key.
class ByteKeyWalk {
public:
    explicit ByteKeyWalk(QByteArrayView bytes) : bytes_(bytes) {}
    bool Next(char16_t& c) {
        if (pos_ >= bytes_.size()) return false;
        int length = 1;
        c = FoldAscii(Big5CharAt(bytes_, pos_, length));
        pos_ += length;
        return true;
    }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

class TextKeyWalk {
public:
    explicit TextKeyWalk(QStringView text) : text_(text) {}
    bool Next(char16_t& c) {
        if (pos_ >= text_.size()) return false;
        c = FoldAscii(text_[pos_++].unicode());
        return true;
    }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

template <typename Walk>
std::uint32_t HashKey(Walk walk) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    char16_t c;
    while (walk.Next(c)) {
        h = (h ^ c) * 1099511628211ull;
    }
    return std::uint32_t(h ^ (h >> 32));
}

template <typename WalkA, typename WalkB>
bool SameKey(WalkA a, WalkB b) {
    char16_t x = 0;
    char16_t y = 0;
    for (;;) {
        const bool moreA = a.Next(x);
        const bool moreB = b.Next(y);
        if (moreA != moreB) return false;
        if (!moreA) return true;
        if (x != y) return false;
    }
}

// Files, and the bytes written into one, stay below 2 GiB, so that a line
// can be described in 32-bit counts.
constexpr qsizetype kMaxBytes = kMostFileBytes;

// One line of the file. Its bytes lie in the bytes read from the file or,
// for a line written since, in the bytes of written lines. Where an entry's
// key and value lie is found again from its bytes when needed, so that a
// file of many short lines is held in little more than its own size.
struct Line {
    std::uint32_t begin = 0;
    std::uint32_t length = 0;
    bool written = false;
    bool entry = false;

    bool IsEntry() const { return entry; }
};

// The key and the value of an entry line: "=", blanks, quotes and line ends
// are never part of a Big5 character, so the bytes can be split directly.
struct EntryParts {
    QByteArrayView key;
    QByteArrayView value;
};

EntryParts SplitEntry(QByteArrayView line) {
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
    return EntryParts{line.sliced(keyBegin, keyEnd - keyBegin),
                      line.sliced(valueBegin, valueEnd - valueBegin)};
}

// The number a key spells when it is a decimal number without leading
// zeros (as row and preset keys are), or -1.
template <typename Char>
std::int64_t KeyNumber(const Char* key, qsizetype length) {
    if (length == 0 || length > 9 || (length > 1 && key[0] == '0')) return -1;
    std::int64_t number = 0;
    for (qsizetype i = 0; i < length; ++i) {
        if (key[i] < '0' || key[i] > '9') return -1;
        number = number * 10 + (key[i] - '0');
    }
    return number;
}

// How the keys of a section are found. Sections whose entries are keyed
// "0" or "1" onwards in order, with nothing between them (every record
// column, every preset list), are found by number; others through a hash
// table of the keys' folded characters (open addressing; each slot holds
// the hash in its high half and the entry's position + 1 in its low half).
struct KeyIndex {
    enum Kind : std::uint8_t { NotYetKnown, Numbered, Hashed };
    Kind kind = NotYetKnown;
    std::int64_t firstNumber = -1;  // of a numbered section; -1 while it is empty
    std::vector<std::uint64_t> table;
    qsizetype used = 0;
};

struct Section {
    QString name;
    bool hasHeader = false;  // false only for the lines before the first header
    Line header;
    std::vector<Line> lines;  // entries and other lines, up to the last entry
    std::vector<Line> tail;   // other lines after the last entry
    KeyIndex index;
};

}  // namespace

struct ProfileFile::Data {
    QString path;
    QString displayName;
    ReadStatus status = ReadStatus::Missing;
    QString readError;
    bool changed = false;
    bool flushFailed = false;

    QByteArray fileBytes;     // the file as read
    QByteArray writtenBytes;  // the lines written since
    bool hasByteOrderMark = false;
    std::vector<Section> sections;      // [0] holds the lines before the first header
    QHash<QString, int> sectionByName;  // folded name -> position in sections

    // The sections looked up last, as they were asked for: callers read and
    // write many keys of a few sections (the nine columns of a record, row
    // by row), and a name compares faster than it folds and hashes.
    struct RecentSection {
        QString asked;
        int found = -1;
    };
    static constexpr std::size_t kRecentSections = 16;
    mutable std::array<RecentSection, kRecentSections> recentSections;
    mutable std::size_t recentCount = 0;
    mutable std::size_t recentNext = 0;

    // ---- Reading the file -------------------------------------------------

    void Read() {
        const QFileInfo info(path);
        if (!info.exists()) {
            // a link that leads round in a circle is there, and cannot be read
            if (info.isSymLink() && PathLeadsRoundInACircle(path)) {
                Unreadable(QStringLiteral("Too many levels of symbolic links"));
                return;
            }
            status = ReadStatus::Missing;
            return;
        }
        if (!info.isFile()) {
            Unreadable(QStringLiteral("Not a file"));
            return;
        }
        if (info.size() > kMaxBytes) {
            Unreadable(QStringLiteral("File too large"));
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (!QFile::exists(path)) {
                status = ReadStatus::Missing;
            } else {
                Unreadable(file.errorString());
            }
            return;
        }
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError || bytes.size() > kMaxBytes) {
            Unreadable(file.errorString());
            return;
        }
        status = ReadStatus::Read;
        Parse(std::move(bytes));
    }

    void Unreadable(const QString& why) {
        status = ReadStatus::Unreadable;
        readError = why;
    }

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
        const QString folded = FoldName(name);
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
    QByteArrayView KeyBytes(const Line& line) const { return SplitEntry(Bytes(line)).key; }
    QByteArrayView ValueBytes(const Line& line) const { return SplitEntry(Bytes(line)).value; }

    int FindSection(const QString& name) const {
        for (std::size_t i = 0; i < recentCount; ++i) {
            if (recentSections[i].asked == name) return recentSections[i].found;
        }
        const int found = sectionByName.value(FoldName(TrimBlanks(name)), -1);
        recentSections[recentNext] = RecentSection{name, found};
        recentNext = (recentNext + 1) % kRecentSections;
        recentCount = std::max(recentCount, recentNext == 0 ? kRecentSections : recentNext);
        return found;
    }

    void ForgetRecentSections() const {
        recentCount = 0;
        recentNext = 0;
    }

    void SectionsChanged() {
        ForgetRecentSections();
        sectionByName.clear();
        for (std::size_t i = 1; i < sections.size(); ++i)
            sectionByName.insert(FoldName(sections[i].name), int(i));
    }

    static void PlaceInIndex(KeyIndex& index, std::uint32_t hash, qsizetype position) {
        const std::size_t mask = index.table.size() - 1;
        std::size_t slot = hash & mask;
        while (index.table[slot] != 0) slot = (slot + 1) & mask;
        index.table[slot] = (std::uint64_t(hash) << 32) | std::uint64_t(position + 1);
        ++index.used;
    }

    static void GrowIndex(KeyIndex& index) {
        if (std::size_t(index.used + 1) * 2 <= index.table.size()) return;
        const std::vector<std::uint64_t> old = std::move(index.table);
        index.table.assign(old.empty() ? 16 : old.size() * 2, 0);
        index.used = 0;
        for (const std::uint64_t slot : old) {
            if (slot != 0) PlaceInIndex(index, std::uint32_t(slot >> 32), qsizetype(slot & 0xFFFFFFFF) - 1);
        }
    }

    template <typename Walk>
    qsizetype FindHashed(const Section& section, std::uint32_t hash, const Walk& key) const {
        const KeyIndex& index = section.index;
        if (index.table.empty()) return -1;
        const std::size_t mask = index.table.size() - 1;
        for (std::size_t slot = hash & mask; index.table[slot] != 0; slot = (slot + 1) & mask) {
            if (std::uint32_t(index.table[slot] >> 32) != hash) continue;
            const qsizetype position = qsizetype(index.table[slot] & 0xFFFFFFFF) - 1;
            if (SameKey(ByteKeyWalk(KeyBytes(section.lines[std::size_t(position)])), key)) return position;
        }
        return -1;
    }

    void BuildHashed(Section& section) const {
        KeyIndex& index = section.index;
        index.kind = KeyIndex::Hashed;
        index.table.clear();
        index.used = 0;
        for (std::size_t i = 0; i < section.lines.size(); ++i) {
            const Line& line = section.lines[i];
            if (!line.IsEntry()) continue;
            const ByteKeyWalk key(KeyBytes(line));
            const std::uint32_t hash = HashKey(key);
            if (FindHashed(section, hash, key) >= 0) continue;  // a repeated key: the first one counts
            GrowIndex(index);
            PlaceInIndex(index, hash, qsizetype(i));
        }
    }

    // Decides how the section's keys are found, at the first look-up.
    void ChooseIndex(Section& section) const {
        std::int64_t first = -1;
        for (std::size_t i = 0; i < section.lines.size(); ++i) {
            const Line& line = section.lines[i];
            if (!line.IsEntry()) return BuildHashed(section);
            const QByteArrayView key = KeyBytes(line);
            const std::int64_t number = KeyNumber(key.data(), key.size());
            if (i == 0 && (number == 0 || number == 1)) first = number;
            if (first < 0 || number != first + std::int64_t(i)) return BuildHashed(section);
        }
        section.index.kind = KeyIndex::Numbered;
        section.index.firstNumber = first;
    }

    qsizetype FindKey(Section& section, QStringView key) const {
        KeyIndex& index = section.index;
        if (index.kind == KeyIndex::NotYetKnown) ChooseIndex(section);
        if (index.kind == KeyIndex::Numbered) {
            // every key is a number without leading zeros: no other text can match
            const std::int64_t position = KeyNumber(key.utf16(), key.size()) - index.firstNumber;
            const bool found =
                index.firstNumber >= 0 && position >= 0 && position < std::int64_t(section.lines.size());
            return found ? qsizetype(position) : -1;
        }
        const TextKeyWalk walk(key);
        return FindHashed(section, HashKey(walk), walk);
    }

    // Adds a new entry after the section's last one; FindKey has found no
    // entry with its key.
    void AddEntry(Section& section, const Line& line, QStringView key) {
        KeyIndex& index = section.index;
        section.lines.push_back(line);
        const qsizetype position = qsizetype(section.lines.size() - 1);
        if (index.kind == KeyIndex::Numbered) {
            const std::int64_t number = KeyNumber(key.utf16(), key.size());
            if (position == 0 && (number == 0 || number == 1)) index.firstNumber = number;
            if (index.firstNumber >= 0 && number == index.firstNumber + position) return;
            BuildHashed(section);  // numbered no longer
            return;
        }
        GrowIndex(index);
        PlaceInIndex(index, HashKey(ByteKeyWalk(KeyBytes(line))), position);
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
        sectionByName.insert(FoldName(name), int(sections.size() - 1));
        ForgetRecentSections();
        return int(sections.size() - 1);
    }

    // Appends "key=value" to the written bytes and describes it; the key's
    // bytes are either given or encoded from its text.
    Line WriteLine(const QByteArray* keyBytes, QStringView keyText, const QString& value) {
        const qsizetype begin = writtenBytes.size();
        AppendIniEntry(writtenBytes,
                       keyBytes ? QByteArrayView(*keyBytes) : QByteArrayView(StringToBig5(keyText)), value);
        CheckWrittenSize();
        Line line;
        line.written = true;
        line.entry = true;
        line.begin = std::uint32_t(begin);
        line.length = std::uint32_t(writtenBytes.size() - begin);
        return line;
    }

    void CheckWrittenSize() const {
        if (writtenBytes.size() > kMaxBytes) throw TextError(QStringLiteral("Too much text for one file"));
    }

    // ---- Writing the file -----------------------------------------------------

    QByteArray Serialise() const {
        qsizetype size = hasByteOrderMark ? kByteOrderMarkLength : 0;
        const auto measure = [&](const Line& line) { size += qsizetype(line.length) + 2; };
        for (const Section& section : sections) {
            if (section.hasHeader) measure(section.header);
            for (const Line& line : section.lines) measure(line);
            for (const Line& line : section.tail) measure(line);
        }
        QByteArray out(size, Qt::Uninitialized);
        char* o = out.data();
        if (hasByteOrderMark) o = std::copy_n(kByteOrderMark, kByteOrderMarkLength, o);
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
        file.d_->Unreadable(QStringLiteral("File too large"));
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

QString ProfileFile::ReadErrorText() const { return d_->readError; }

QString ProfileFile::ReadValue(const QString& section, const QString& key,
                               const QString& defaultValue) const {
    const int s = d_->FindSection(section);
    if (s < 0) return defaultValue;
    Section& found = d_->sections[std::size_t(s)];
    const qsizetype position = d_->FindKey(found, TrimBlanks(key));
    if (position < 0) return defaultValue;
    return Big5ToString(d_->ValueBytes(found.lines[std::size_t(position)]));
}

void ProfileFile::WriteValue(const QString& section, const QString& key, const QString& value) {
    const QString name = CleanName(section);
    int s = d_->FindSection(name);
    if (s < 0) s = d_->AppendSection(name);
    Section& target = d_->sections[std::size_t(s)];
    const QString keyText = CleanName(key);
    const QString valueText = WithoutLineBreaks(value);
    const qsizetype position = d_->FindKey(target, keyText);
    if (position >= 0) {
        // the key keeps the spelling the file gives it; copied, since the
        // written bytes it may lie in are about to grow
        const QByteArray keyBytes = d_->KeyBytes(target.lines[std::size_t(position)]).toByteArray();
        target.lines[std::size_t(position)] = d_->WriteLine(&keyBytes, keyText, valueText);
    } else {
        d_->AddEntry(target, d_->WriteLine(nullptr, keyText, valueText), keyText);
    }
    d_->changed = true;
}

void ProfileFile::RemoveSection(const QString& section) {
    const int s = d_->FindSection(section);
    if (s < 0) return;
    d_->sections.erase(d_->sections.begin() + s);
    d_->SectionsChanged();
    d_->changed = true;
}

QStringList ProfileFile::ListKeys(const QString& section) const {
    QStringList keys;
    const int s = d_->FindSection(section);
    if (s < 0) return keys;
    for (const Line& line : d_->sections[std::size_t(s)].lines) {
        if (line.IsEntry()) keys.append(Big5ToString(d_->KeyBytes(line)));
    }
    return keys;
}

QStringList ProfileFile::ListSections() const {
    QStringList names;
    for (const Section& section : d_->sections) {
        if (section.hasHeader) names.append(section.name);
    }
    return names;
}

void ProfileFile::Flush() {
    if (!d_->changed) return;
    if (!d_->path.isEmpty()) {
        // a file that could not be read is not replaced: what it held would be lost
        if (d_->status == ReadStatus::Unreadable || !d_->WriteFile()) {
            d_->flushFailed = true;
            throw TextError(QStringLiteral("Unable to write to ") + d_->displayName);
        }
    }
    d_->changed = false;
}

bool ProfileFile::HasChanges() const { return d_->changed; }

QByteArray ProfileFile::ToBytes() const { return d_->Serialise(); }

bool PathLeadsRoundInACircle(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ELOOP;
#else
    Q_UNUSED(path);
    return false;
#endif
}

// ---- The rules of lines, for readers and writers that go line by line ---------

qsizetype ByteOrderMarkLength(QByteArrayView bytes) {
    return bytes.size() >= kByteOrderMarkLength &&
                   std::memcmp(bytes.data(), kByteOrderMark, kByteOrderMarkLength) == 0
               ? kByteOrderMarkLength
               : 0;
}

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
    const EntryParts parts = SplitEntry(line);
    return IniEntry{parts.key, parts.value};
}

QString FoldIniName(QStringView name) { return FoldName(TrimBlanks(name)); }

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
