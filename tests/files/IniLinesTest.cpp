#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "IniLines.h"

namespace drevanto {
namespace {

using testing_support::Bytes;

// ---- What a line is ------------------------------------------------------------------

struct LineCase {
    const char* name;
    std::string line;
    bool inSection;
    IniLineKind kind;
    const char* sectionName;  // of a header
    std::string key;          // of an entry
    std::string value;        // of an entry
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class IniLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(IniLineTest, ReadsTheLine) {
    const LineCase& c = GetParam();
    const QByteArray line = Bytes(c.line);
    QString name = QStringLiteral("<none>");
    EXPECT_EQ(ReadIniLine(line, c.inSection, &name), c.kind);
    if (c.kind == IniLineKind::Header) {
        EXPECT_EQ(name, QString::fromUtf8(c.sectionName));
    }
    if (c.kind != IniLineKind::Entry) return;
    const IniEntry entry = SplitIniEntry(line);
    EXPECT_EQ(entry.key.toByteArray(), Bytes(c.key));
    EXPECT_EQ(entry.value.toByteArray(), Bytes(c.value));
}

const LineCase kLineCases[] = {
    {"HeaderDropsBlanksAroundItsName", " \t[ General\t]", false, IniLineKind::Header, "General", "", ""},
    {"TextAfterTheHeaderIsIgnored", "[A]b=c", true, IniLineKind::Header, "A", "", ""},
    {"OpeningBracketWithoutCloseIsNoHeader", "[General", true, IniLineKind::Other, "", "", ""},
    // "]" as the second byte of a Big5 character (A45D) does not close the name
    {"BracketInsideABig5CharacterDoesNotClose", "[\xA4\x5D]", true, IniLineKind::Header, "\xE4\xB9\x9F", "",
     ""},
    {"EntryOutsideASectionIsNone", "k=v", false, IniLineKind::Other, "", "", ""},
    {"LineWithoutEqualsIsNoEntry", "just words", true, IniLineKind::Other, "", "", ""},
    {"KeyAndValueLoseTheirBlanks", " \tKey \t= \tvalue \t", true, IniLineKind::Entry, "", "Key", "value"},
    {"FirstEqualsSplitsKeyFromValue", "a=b=c", true, IniLineKind::Entry, "", "a", "b=c"},
    {"DoubleQuotesAroundTheValueGo", "k=\" v \"", true, IniLineKind::Entry, "", "k", " v "},
    {"SingleQuotesAroundTheValueGo", "k='v'", true, IniLineKind::Entry, "", "k", "v"},
    {"UnmatchedQuotesStay", "k=\"v'", true, IniLineKind::Entry, "", "k", "\"v'"},
    {"EmptyKeyAndValue", "=", true, IniLineKind::Entry, "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(IniLines, IniLineTest, testing::ValuesIn(kLineCases),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// ---- Where lines end ------------------------------------------------------------------

std::vector<QByteArray> LinesOf(QByteArrayView bytes) {
    std::vector<QByteArray> lines;
    SplitIniLines(bytes, true, [&](QByteArrayView line) { lines.push_back(line.toByteArray()); });
    return lines;
}

// The same lines, whatever pieces the bytes arrive in (as a long record file
// is read): a piece cut inside a line or between CR and LF waits for the next.
std::vector<QByteArray> LinesInPieces(const QByteArray& bytes, qsizetype piece) {
    std::vector<QByteArray> lines;
    QByteArray waiting;
    for (qsizetype pos = 0; pos < bytes.size(); pos += piece) {
        waiting += bytes.mid(pos, piece);
        const bool atEnd = pos + piece >= bytes.size();
        const qsizetype taken =
            SplitIniLines(waiting, atEnd, [&](QByteArrayView line) { lines.push_back(line.toByteArray()); });
        waiting.remove(0, taken);
    }
    return lines;
}

TEST(IniLines, CrLfLfAndALoneCrEndLinesAndALastLineWithoutEndCounts) {
    const QByteArray bytes("a\r\nb\nc\rd\r\r\ne");
    const std::vector<QByteArray> expected = {"a", "b", "c", "d", "", "e"};
    EXPECT_EQ(LinesOf(bytes), expected);
    for (qsizetype piece = 1; piece <= bytes.size(); ++piece)
        EXPECT_EQ(LinesInPieces(bytes, piece), expected) << "pieces of " << piece;
}

TEST(IniLines, ByteOrderMarkIsFoundOnlyWholeAtTheStart) {
    EXPECT_EQ(ByteOrderMarkLength("\xEF\xBB\xBF[A]"), 3);
    EXPECT_EQ(ByteOrderMarkLength("\xEF\xBB[A]"), 0);
    EXPECT_EQ(ByteOrderMarkLength("[A]\xEF\xBB\xBF"), 0);
    EXPECT_EQ(ByteOrderMark().toByteArray(), QByteArray("\xEF\xBB\xBF"));
}

// ---- Names and how they are written ---------------------------------------------------

TEST(IniLines, NamesCompareWithoutAsciiCaseOrBlanks) {
    EXPECT_EQ(FoldIniName(u" \tOpenProfit\t "), QStringLiteral("openprofit"));
    EXPECT_EQ(FoldIniKey("OpenProfit"), QStringLiteral("openprofit"));
    // a Big5 character whose second byte is an ASCII capital (A4 41) keeps it
    EXPECT_EQ(FoldIniKey("\xA4\x41Z"), FoldIniName(QString::fromUtf8("\xE4\xB9\x99z")));
    EXPECT_EQ(CleanIniName(QStringLiteral(" a\r\nb\t")), QStringLiteral("a  b"));
}

TEST(IniLines, ValuesThatWouldReadBackDifferentlyAreQuoted) {
    const auto entry = [](const QString& value) {
        QByteArray out;
        AppendIniEntry(out, "k", value);
        return out;
    };
    EXPECT_EQ(entry(QStringLiteral("plain")), QByteArray("k=plain"));
    EXPECT_EQ(entry(QStringLiteral(" padded")), QByteArray("k=\" padded\""));
    EXPECT_EQ(entry(QStringLiteral("'quoted'")), QByteArray("k=\"'quoted'\""));
    EXPECT_EQ(entry(QStringLiteral("two\r\nlines")), QByteArray("k=two  lines"));
    for (const QString& value :
         {QStringLiteral(" padded"), QStringLiteral("'quoted'"), QStringLiteral("\"x\"")})
        EXPECT_EQ(SplitIniEntry(entry(value)).value.toByteArray(), value.toLatin1()) << value.toStdString();
}

TEST(IniLines, HeaderWhoseLastByteWouldPairWithTheBracketGetsABlank) {
    QByteArray out;
    AppendIniHeader(out, QStringLiteral("General"));
    EXPECT_EQ(out, QByteArray("[General]"));
    // U+E0A4 is the kept lead byte A4, which "]" would complete to a character
    out.clear();
    AppendIniHeader(out, QString(QChar(0xE0A4)));
    EXPECT_EQ(out, QByteArray("[\xA4 ]"));
    QString name;
    EXPECT_EQ(ReadIniLine(out, false, &name), IniLineKind::Header);
    EXPECT_EQ(name, QString(QChar(0xE0A4)));
}

}  // namespace
}  // namespace drevanto
