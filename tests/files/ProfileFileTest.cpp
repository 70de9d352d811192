#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Big5.h"
#include "ErrorText.h"
#include "FileTestSupport.h"
#include "IniLines.h"
#include "ProfileFile.h"

namespace drevanto {
namespace {

using testing_support::Bytes;
using testing_support::ReadBytes;
using testing_support::RunningAsRoot;
using testing_support::WriteBytes;

QString B5(const std::string& bytes) { return Big5ToString(Bytes(bytes)); }

// The names of the sections as the file would be written, in file order: a
// section that appears again is one section, under its first header.
QStringList SectionsWritten(const ProfileFile& file) {
    const QByteArray bytes = file.ToBytes();
    const qsizetype start = ByteOrderMarkLength(bytes);
    QStringList names;
    SplitIniLines(QByteArrayView(bytes).sliced(start), true, [&](QByteArrayView line) {
        QString name;
        if (ReadIniLine(line, !names.isEmpty(), &name) == IniLineKind::Header) names.append(name);
    });
    return names;
}

class ProfileFileFixture : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    QString FileWith(const std::string& bytes) const {
        const QString path = PathOf(QStringLiteral("file.ini"));
        WriteBytes(path, Bytes(bytes));
        return path;
    }

    QTemporaryDir dir_;
};

// ---- Reading ------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    std::string file;
    std::string section;               // Big5 bytes
    std::string key;                   // Big5 bytes
    std::optional<std::string> value;  // Big5 bytes; none: the default
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ProfileFileReadTest : public ProfileFileFixture, public testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileFileReadTest, ReadsTheValue) {
    const ReadCase& c = GetParam();
    const ProfileFile file(FileWith(c.file));
    const QString fallback = QStringLiteral("<default>");
    const QString expected = c.value ? B5(*c.value) : fallback;
    EXPECT_EQ(file.ReadValue(B5(c.section), B5(c.key), fallback), expected);
}

const ReadCase kReadCases[] = {
    {"SectionAndKeyInOtherCase", "[General]\r\nMainRoad=BB\r\n", "general", "mainroad", "BB"},
    {"FileInCapitals", "[GENERAL]\r\nMAINROAD=BB\r\n", "General", "MainRoad", "BB"},
    {"BlanksAroundKeyAndValue", "[S]\r\n \t k \t= \t v w \t\r\n", "S", "k", "v w"},
    {"BlanksAroundAskedNames", "[S]\r\nk=v\r\n", " S\t", "\tk ", "v"},
    {"DoubleQuotesDropped", "[S]\r\nk=\"  v  \"\r\n", "S", "k", "  v  "},
    {"SingleQuotesDropped", "[S]\r\nk= 'v' \r\n", "S", "k", "v"},
    {"MismatchedQuotesKept", "[S]\r\nk=\"v'\r\n", "S", "k", "\"v'"},
    {"OnlyOnePairDropped", "[S]\r\nk=\"\"v\"\"\r\n", "S", "k", "\"v\""},
    {"LoneQuoteKept", "[S]\r\nk=\"\r\n", "S", "k", "\""},
    {"EmptyValueIsNoDefault", "[S]\r\nk=\r\n", "S", "k", ""},
    {"MissingKey", "[S]\r\nk=v\r\n", "S", "j", std::nullopt},
    {"MissingSection", "[S]\r\nk=v\r\n", "T", "k", std::nullopt},
    {"EmptyFile", "", "S", "k", std::nullopt},
    {"FirstEqualsSplits", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
    {"LineWithoutEqualsIsNoEntry", "[S]\r\nk\r\n", "S", "k", std::nullopt},
    {"EntryBeforeFirstHeaderIgnored", "k=v\r\n[S]\r\nj=w\r\n", "S", "k", std::nullopt},
    {"LfLineEnds", "[S]\nk=v\nj=w\n", "S", "j", "w"},
    {"LoneCrLineEnds", "[S]\rk=v\rj=w", "S", "j", "w"},
    {"MixedLineEnds", "[S]\r\nk=v\nj=w\rl=x", "S", "l", "x"},
    {"NoLineEndAtTheEnd", "[S]\r\nk=v", "S", "k", "v"},
    {"EmptyLinesSkipped", "\r\n\r\n[S]\r\n\r\n\r\nk=v\r\n\r\n", "S", "k", "v"},
    {"ByteOrderMarkPassedOver", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "S", "k", "v"},
    {"BracketWithoutCloseIsNoHeader", "[S]\r\nk=1\r\n[T\r\nj=2\r\n", "S", "j", "2"},
    {"TextAfterHeaderIgnored", "[S] note\r\nk=v\r\n", "S", "k", "v"},
    {"BlanksInsideHeaderDropped", "  [ S ]\r\nk=v\r\n", "S", "k", "v"},
    {"RepeatedSectionsMerged", "[S]\r\na=1\r\n[T]\r\nb=2\r\n[s]\r\nc=3\r\n", "S", "c", "3"},
    {"RepeatedKeyFirstWins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
    {"RepeatedKeyInRepeatedSection", "[S]\r\nk=1\r\n[T]\r\n[S]\r\nk=2\r\n", "S", "k", "1"},
    {"Big5Names", "[\xA7\x51\xBC\xED]\r\n1=\xB2\xF8\r\n", "\xA7\x51\xBC\xED", "1", "\xB2\xF8"},
    {"CloseBracketAsTrailByte", "[\xA4\x5D]\r\nk=v\r\n", "\xA4\x5D", "k", "v"},
    {"TrailBytesNotFoldedLikeLetters", "[S]\r\n\xA4\x41=1\r\n", "S", "\xA4\x61", std::nullopt},
    {"BytesOfNoCharacterKept", "[S]\r\nk=\xFF\x80\xA4\r\n", "S", "k", "\xFF\x80\xA4"},
    {"NulInValue", std::string("[S]\r\nk=a\0b\r\n", 12), "S", "k", std::string("a\0b", 3)},
    {"ValueLongerThan2047Bytes", "[S]\r\nk=" + std::string(5000, 'B') + "\r\n", "S", "k",
     std::string(5000, 'B')},
};

INSTANTIATE_TEST_SUITE_P(ProfileFile, ProfileFileReadTest, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST_F(ProfileFileFixture, ListsKeysInFileOrderRepeatsIncluded) {
    const ProfileFile file(FileWith("[S]\r\nb=1\r\nnoequals\r\na=2\r\nB=3\r\n[T]\r\nt=0\r\n[s]\r\nc=4\r\n"));
    EXPECT_EQ(file.ListKeys(QStringLiteral("s")), (QStringList{QStringLiteral("b"), QStringLiteral("a"),
                                                               QStringLiteral("B"), QStringLiteral("c")}));
    EXPECT_EQ(file.ListKeys(QStringLiteral("missing")), QStringList());
    EXPECT_EQ(SectionsWritten(file), (QStringList{QStringLiteral("S"), QStringLiteral("T")}));
}

TEST_F(ProfileFileFixture, MissingFileIsEmptyAndNotCreated) {
    const QString path = PathOf(QStringLiteral("none.ini"));
    {
        ProfileFile file(path);
        EXPECT_EQ(file.Status(), ProfileFile::ReadStatus::Missing);
        EXPECT_EQ(file.ReadValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")),
                  QStringLiteral("d"));
        EXPECT_TRUE(file.ListKeys(QStringLiteral("S")).isEmpty());
        file.RemoveSection(QStringLiteral("S"));  // succeeds and changes nothing
        file.Flush();                             // so there is nothing to write
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ProfileFileFixture, FolderIsUnreadableAndNeverReplaced) {
    const QString path = PathOf(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.ini")));
    ProfileFile file(path, QStringLiteral("shown name"));
    EXPECT_TRUE(file.IsUnreadable());  // why, WholeFileTest shows
    file.WriteValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
    try {
        file.Flush();
        FAIL() << "no error";
    } catch (const TextError& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("Unable to write to shown name"));
    }
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(ProfileFileFixture, UnchangedFileIsNotWritten) {
    const QString path = FileWith("[S]\nk=v\n");  // a rewrite would change the line ends
    {
        ProfileFile file(path);
        EXPECT_EQ(file.ReadValue(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("v"));
        file.Flush();
    }
    EXPECT_EQ(ReadBytes(path), QByteArray("[S]\nk=v\n"));
}

TEST_F(ProfileFileFixture, ReleasingFlushesPendingChanges) {
    const QString path = PathOf(QStringLiteral("released.ini"));
    { ProfileFile(path).WriteValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")); }
    EXPECT_EQ(ReadBytes(path), QByteArray("[S]\r\nk=v\r\n"));
}

TEST_F(ProfileFileFixture, RewriteKeepsPermissions) {
    const QString path = FileWith("[S]\r\nk=1\r\n");
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    ProfileFile file(path);
    file.WriteValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"));
    file.Flush();
    EXPECT_EQ(ReadBytes(path), QByteArray("[S]\r\nk=2\r\n"));
    const auto kept = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(path) & kept, permissions);
}

// ---- Writing ------------------------------------------------------------------------

// One change: W writes section/key/value, R removes section.
struct Op {
    char kind;
    std::string section;
    std::string key;
    std::string value;
};

struct WriteCase {
    const char* name;
    std::optional<std::string> file;  // none: no file at first
    std::vector<Op> ops;
    std::string expected;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class ProfileFileWriteTest : public ProfileFileFixture, public testing::WithParamInterface<WriteCase> {};

TEST_P(ProfileFileWriteTest, WritesTheFile) {
    const WriteCase& c = GetParam();
    const QString path = c.file ? FileWith(*c.file) : PathOf(QStringLiteral("new.ini"));
    ProfileFile file(path);
    for (const Op& op : c.ops) {
        if (op.kind == 'W') {
            file.WriteValue(B5(op.section), B5(op.key), B5(op.value));
        } else {
            file.RemoveSection(B5(op.section));
        }
    }
    EXPECT_EQ(file.ToBytes(), Bytes(c.expected));
    file.Flush();
    EXPECT_EQ(ReadBytes(path), Bytes(c.expected));
}

const std::string kThreeSections = "[A]\r\na=1\r\n[B]\r\nb=1\r\n[C]\r\nc=1\r\n";

const WriteCase kWriteCases[] = {
    {"MissingFileCreated", std::nullopt, {{'W', "S", "k", "v"}}, "[S]\r\nk=v\r\n"},
    {"EntryReplacedInPlace",
     "[S]\r\na=1\r\nb=2\r\nc=3\r\n",
     {{'W', "S", "b", "X"}},
     "[S]\r\na=1\r\nb=X\r\nc=3\r\n"},
    {"ReplacedEntryKeepsTheFilesSpelling", "[S]\r\nKey=1\r\n", {{'W', "s", "KEY", "2"}}, "[S]\r\nKey=2\r\n"},
    {"NewKeyAfterLastEntryBeforeEmptyLines",
     "[S]\r\na=1\r\n\r\n[T]\r\nx=1\r\n",
     {{'W', "S", "b", "2"}},
     "[S]\r\na=1\r\nb=2\r\n\r\n[T]\r\nx=1\r\n"},
    {"NewSectionAppendedAtTheEnd", kThreeSections, {{'W', "D", "d", "1"}}, kThreeSections + "[D]\r\nd=1\r\n"},
    {"RemovedSectionLeavesOthersInPlace",
     kThreeSections,
     {{'R', "b", "", ""}},
     "[A]\r\na=1\r\n[C]\r\nc=1\r\n"},
    {"RemoveThenWriteMovesSectionToTheEnd",
     kThreeSections,
     {{'R', "A", "", ""}, {'W', "A", "a", "2"}},
     "[B]\r\nb=1\r\n[C]\r\nc=1\r\n[A]\r\na=2\r\n"},
    {"RemovingMissingSectionChangesNothing", kThreeSections, {{'R', "X", "", ""}}, kThreeSections},
    {"EmptyValue", std::nullopt, {{'W', "S", "k", ""}}, "[S]\r\nk=\r\n"},
    {"BlanksAroundValueQuoted", std::nullopt, {{'W', "S", "k", " a "}}, "[S]\r\nk=\" a \"\r\n"},
    {"QuotedValueQuotedAgain", std::nullopt, {{'W', "S", "k", "'q'"}}, "[S]\r\nk=\"'q'\"\r\n"},
    {"LineBreaksBecomeSpaces", std::nullopt, {{'W', "S\n", "k\r", "a\r\nb"}}, "[S]\r\nk=a  b\r\n"},
    {"OddLinesKeptInPlace",
     "; note\r\nx=0\r\n[S]\r\nnoequals\r\n[T\r\nk=1\r\n\r\n",
     {{'W', "S", "j", "2"}},
     "; note\r\nx=0\r\n[S]\r\nnoequals\r\n[T\r\nk=1\r\nj=2\r\n\r\n"},
    {"LfFileRewrittenWithCrLf", "[S]\nk=1\n", {{'W', "S", "k", "2"}}, "[S]\r\nk=2\r\n"},
    {"LoneCrFileRewrittenWithCrLf", "[S]\rk=1\rj=1", {{'W', "S", "k", "2"}}, "[S]\r\nk=2\r\nj=1\r\n"},
    {"ByteOrderMarkKept", "\xEF\xBB\xBF[S]\r\nk=1", {{'W', "S", "k", "2"}}, "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
    {"RepeatedSectionWrittenUnderTheFirst",
     "[S]\r\na=1\r\n[T]\r\nt=1\r\n[S]\r\nb=2\r\n",
     {{'W', "S", "c", "3"}},
     "[S]\r\na=1\r\nb=2\r\nc=3\r\n[T]\r\nt=1\r\n"},
    {"RepeatedKeyReplacesTheFirst", "[S]\r\nk=1\r\nk=2\r\n", {{'W', "S", "k", "3"}}, "[S]\r\nk=3\r\nk=2\r\n"},
    {"EntryAsTypedKeptVerbatim",
     "[S]\r\n  k = 'v'  \r\n",
     {{'W', "S", "j", "1"}},
     "[S]\r\n  k = 'v'  \r\nj=1\r\n"},
    {"BytesOfNoCharacterKeptExactly",
     "[S\xFF]\r\nk=\xFF\x80\xA4\r\n\xA2\xCC=\x81\x40\r\nj=1\r\n",
     {{'W', "S\xFF", "j", "2"}, {'W', "S\xFF", "\xA2\xCC", "\xF9\xF9"}},
     "[S\xFF]\r\nk=\xFF\x80\xA4\r\n\xA2\xCC=\xF9\xF9\r\nj=2\r\n"},
    {"KeptLeadByteKeptApartFromCloseBracket",
     std::nullopt,
     {{'W', "S\xA4", "k", "v"}},
     "[S\xA4 ]\r\nk=v\r\n"},
    {"Big5NamesAndValues",
     std::nullopt,
     {{'W', "\xB6\x7D\xA5\x58", "1", "\xB2\xF8"}},
     "[\xB6\x7D\xA5\x58]\r\n1=\xB2\xF8\r\n"},
};

INSTANTIATE_TEST_SUITE_P(ProfileFile, ProfileFileWriteTest, testing::ValuesIn(kWriteCases),
                         [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

// ---- Failing to write --------------------------------------------------------------

// Every refusal keeps the old bytes and names the file as the caller did.
void ExpectWriteRefused(const QString& path, const QByteArray& before) {
    ProfileFile file(path, QStringLiteral(".\\Drevanto.ini"));
    file.WriteValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("new"));
    try {
        file.Flush();
        ADD_FAILURE() << "no error";
    } catch (const TextError& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("Unable to write to .\\Drevanto.ini"));
    }
    if (!before.isNull()) {
        EXPECT_EQ(ReadBytes(path), before);
    }
}

TEST_F(ProfileFileFixture, ReadOnlyFileIsNotReplaced) {
    const QString path = FileWith("[S]\r\nk=old\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    ExpectWriteRefused(path, QByteArray("[S]\r\nk=old\r\n"));
}

TEST_F(ProfileFileFixture, FolderThatIsAFileRefusesWriting) {
    const QString notAFolder = FileWith("plain");
    ExpectWriteRefused(notAFolder + QStringLiteral("/Drevanto.ini"), QByteArray());
    EXPECT_EQ(ReadBytes(notAFolder), QByteArray("plain"));
}

TEST_F(ProfileFileFixture, ReadOnlyFolderRefusesWriting) {
    if (RunningAsRoot()) GTEST_SKIP() << "root may write into a read-only folder";
    const QString folder = PathOf(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("locked")));
    const QString path = folder + QStringLiteral("/Drevanto.ini");
    WriteBytes(path, QByteArray("[S]\r\nk=old\r\n"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ExpectWriteRefused(path, QByteArray("[S]\r\nk=old\r\n"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// ---- Generated files -------------------------------------------------------------------

// A generated file and what a reader must find in it.
struct GeneratedFile {
    QByteArray bytes;
    std::vector<std::pair<QString, std::vector<QString>>> keys;  // section -> keys in order
    std::map<std::pair<QString, QString>, QString> values;       // (folded section, folded key) -> value
};

QString Folded(const QString& s) {
    QString f = s;
    for (QChar& c : f) {
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    }
    return f;
}

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    GeneratedFile Make() {
        GeneratedFile out;
        if (Chance(10)) out.bytes += "\xEF\xBB\xBF";
        if (Chance(30)) Line(out.bytes, "x=ignored");
        const int sections = Pick(0, 6);
        std::vector<QByteArray> names;
        for (int s = 0; s < sections; ++s) {
            QByteArray name;
            if (!names.empty() && Chance(20)) {
                name = names[std::size_t(Pick(0, int(names.size()) - 1))].toLower();  // repeated section
            } else {
                name = NameBytes(false);
            }
            names.push_back(name);
            const QString section = Big5ToString(name);
            QByteArray header;
            do {  // a stray lead byte just before "]" would take it as its trail
                header = Blanks() + "[" + Blanks() + name + Blanks() + "]";
            } while (!Big5ToString(header).endsWith(u']'));
            Line(out.bytes, header + (Chance(10) ? " note" : ""));
            auto found = std::find_if(out.keys.begin(), out.keys.end(),
                                      [&](const auto& e) { return Folded(e.first) == Folded(section); });
            if (found == out.keys.end()) {
                out.keys.emplace_back(section, std::vector<QString>());
                found = out.keys.end() - 1;
            }
            const int entries = Pick(0, 8);
            for (int e = 0; e < entries; ++e) {
                if (Chance(15)) Line(out.bytes, Chance(50) ? QByteArray() : QByteArray("[odd"));
                const QByteArray key = NameBytes(true);
                const QByteArray value = ValueBytes();
                const bool quote = NeedsQuotes(value) || Chance(20);
                const QByteArray q = Chance(50) ? "\"" : "'";
                Line(out.bytes,
                     Blanks() + key + Blanks() + "=" + Blanks() + (quote ? q + value + q : value) + Blanks());
                const QString keyText = Big5ToString(key);
                found->second.push_back(keyText);
                out.values.emplace(std::make_pair(Folded(found->first), Folded(keyText)),
                                   Big5ToString(value));
            }
        }
        return out;
    }

private:
    bool Chance(int percent) { return Pick(0, 99) < percent; }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void Line(QByteArray& out, const QByteArray& line) {
        static const char* const kEnds[] = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
        out += line;
        out += kEnds[Pick(0, 4)];
    }

    QByteArray Blanks() {
        static const char* const kBlanks[] = {"", "", "", " ", "\t", " \t "};
        return kBlanks[Pick(0, 5)];
    }

    // One character or stray byte of names and values.
    QByteArray Unit(bool forValue) {
        static const char* const kUnits[] = {
            "a",        "B",        "z",        "Q",        "1",        "0",        "_",    "-",    ".",
            "\xB2\xF8", "\xB6\xA2", "\xA7\x51", "\xA4\x5D", "\xA4\x41", "\xA4\x61", "\xFF", "\x80", "\xA4",
            "\x81",     "\xA2\xCC", " ",        "\t",       "=",        "'",        "\"",   "[",    "]"};
        const int last = forValue ? 26 : 19;  // names: no blanks, "=", quotes or brackets
        return kUnits[Pick(0, last)];
    }

    // A stray lead byte before a character can pair with its first byte and
    // leave its second, "]" perhaps, on its own: such names are made again.
    QByteArray NameBytes(bool allowEmpty) {
        for (;;) {
            QByteArray name;
            const int length = Pick(allowEmpty ? 0 : 1, 5);
            for (int i = 0; i < length; ++i) name += Unit(false);
            if (!Big5ToString(name).contains(u']')) return name;
        }
    }

    QByteArray ValueBytes() {
        QByteArray value;
        const int length = Pick(0, 8);
        for (int i = 0; i < length; ++i) value += Unit(true);
        return value;
    }

    static bool NeedsQuotes(const QByteArray& v) {
        if (v.isEmpty()) return false;
        const auto blank = [](char c) { return c == ' ' || c == '\t'; };
        if (blank(v.front()) || blank(v.back())) return true;
        return v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
    }

    std::mt19937 random_;
};

void ExpectHolds(const ProfileFile& file, const GeneratedFile& expected) {
    QStringList sections;
    for (const auto& [section, keys] : expected.keys) {
        sections.append(section);
        QStringList keyList(keys.begin(), keys.end());
        EXPECT_EQ(file.ListKeys(section), keyList) << "section " << section.toStdString();
    }
    EXPECT_EQ(SectionsWritten(file), sections);
    for (const auto& [place, value] : expected.values) {
        EXPECT_EQ(file.ReadValue(place.first, place.second, QStringLiteral("<none>")), value);
    }
}

// Generated files hold what was put in them; rewritten whole or partly, and
// copied value by value into a new file, they still do.
TEST(ProfileFileGenerated, ReadRewriteAndCopyKeepEveryValue) {
    Generator generator(20240601);
    for (int round = 0; round < 300; ++round) {
        const GeneratedFile generated = generator.Make();
        SCOPED_TRACE(testing::Message() << "round " << round);
        const ProfileFile read = ProfileFile::FromBytes(generated.bytes);
        ExpectHolds(read, generated);

        const QByteArray rewritten = read.ToBytes();
        ExpectHolds(ProfileFile::FromBytes(rewritten), generated);
        EXPECT_EQ(ProfileFile::FromBytes(rewritten).ToBytes(), rewritten);

        ProfileFile copy = ProfileFile::FromBytes(QByteArray());
        for (const auto& [section, keys] : generated.keys) {
            for (const QString& key : keys) copy.WriteValue(section, key, read.ReadValue(section, key));
        }
        const ProfileFile copied = ProfileFile::FromBytes(copy.ToBytes());
        for (const auto& [place, value] : generated.values) {
            EXPECT_EQ(copied.ReadValue(place.first, place.second), value);
        }

        // one more entry in every section leaves the others as they were
        ProfileFile changed = ProfileFile::FromBytes(generated.bytes);
        GeneratedFile withMore = generated;
        for (auto& [section, keys] : withMore.keys) {
            const QString key = QStringLiteral("added\u838A");
            if (withMore.values.count({Folded(section), Folded(key)})) continue;
            changed.WriteValue(section, key, QStringLiteral(" \u548C "));
            keys.push_back(key);
            withMore.values[{Folded(section), Folded(key)}] = QStringLiteral(" \u548C ");
        }
        ExpectHolds(ProfileFile::FromBytes(changed.ToBytes()), withMore);
        if (testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace drevanto
