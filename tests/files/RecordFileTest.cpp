/*
 * Checks that a GameRecord survives being saved to a file and loaded again, and that bad input or
 * a failed save ends in a defined way. Records are built by playing hands through a GameSession or
 * filled in by hand. They then go through SaveRecordFile and LoadRecordFile in a temporary folder,
 * or through RecordFileBytes and RecordFromBytes in memory. The results are compared as records
 * and, where the form matters, as exact bytes. Tables of named cases drive the parameterized
 * tests. The last test kills child processes in the middle of a save and looks at what is left on
 * disk.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "ErrorText.h"
#include "FileTestSupport.h"
#include "GameSession.h"
#include "ProfileFile.h"
#include "RecordBytes.h"
#include "RecordFile.h"

namespace drevanto {
namespace {

using testing_support::Bytes;
using testing_support::ReadBytes;
using testing_support::RunningAsRoot;
using testing_support::WriteBytes;

// One whole unit of money. Money is an integer that counts ten-thousandths, so 75.5 is held as
// 755000 and the smallest step, 1, is 0.0001.
constexpr Money kUnit = kMoneyScale;

// Both hands come out 'B'. The first stake of 1000 wins and is taxed 50, so the running net profit
// is 950. The second hand has 2000 on the other side and loses, with no tax, which takes the net
// to -1050 and the profit without tax to -1000. The expected file below holds these numbers, so a
// change here must be made there too.
GameRecord TwoHandExample() {
    GameSession game;
    game.RecordHand('B', Stakes{1000 * kUnit, 0, 0}, u'.');
    game.RecordHand('B', Stakes{0, 2000 * kUnit, 0}, u'.');
    return game.Snapshot();
}

// The example record as its file holds it, in Big5 with CR LF.
const std::string kTwoHandExampleFile =
    "[General]\r\nOpenProfit=0\r\nOpenTax=0\r\nMainRoad=BB\r\nWinLose=WL\r\n"
    "[\xA7\x51\xBC\xED]\r\n1=1000\r\n2=-2000\r\n"
    "[\xB2\xD6\xBF\x6E\xAF\xC2\xA7\x51]\r\n1=950\r\n2=-1050\r\n"
    "[\xB6\x52\xB2\xF8]\r\n1=1000\r\n2=0\r\n"
    "[\xB6\x52\xB6\xA2]\r\n1=0\r\n2=2000\r\n"
    "[\xB6\x52\xA9\x4D]\r\n1=0\r\n2=0\r\n"
    "[\xB6\x7D\xA5\x58]\r\n1=\xB2\xF8\r\n2=\xB2\xF8\r\n"
    "[\xA9\xE2\xA4\xF4]\r\n1=50\r\n2=0\r\n"
    "[\xB2\xD6\xBF\x6E\xA9\xE2\xA4\xF4]\r\n1=50\r\n2=50\r\n"
    "[\xB2\xD6\xBF\x6E\xA7\x51\xBC\xED]\r\n1=1000\r\n2=-1000\r\n";

// A repeatable record of random hands and stakes, continuing carried totals.
GameRecord RandomRecord(int hands, unsigned seed, QChar separator) {
    // The standard fixes the number sequence of mt19937 for a given seed, so calls with the same
    // arguments in one build give equal records. Tests rely on this when they compare a loaded
    // record with one they built.
    std::mt19937 random(seed);
    GameRecord start;
    // The carried totals are 12345.5 and 617.25, so the file holds fractions and the decimal
    // separator is really exercised.
    start.OpenProfit = 12345 * kUnit + 5000;
    start.OpenTax = 617 * kUnit + 2500;
    GameSession game;
    // The carried totals must be adopted before the first hand is recorded, because the hands
    // continue from them.
    game.Adopt(GameSession::Prepare(start));
    const char results[] = {'B', 'P', 'T'};
    for (int i = 0; i < hands; ++i) {
        // Each stake is 0, 500, 1000 or 1500, plus 0 or 30, so it runs from 0 to 1530 and a side
        // may have no stake at all.
        const auto stake = [&] {
            return Money(random() % 4) * 500 * kUnit + Money(random() % 2) * 30 * kUnit;
        };
        // Braces evaluate the three draws from left to right. With a plain function call in their
        // place, their order would be up to the compiler.
        game.RecordHand(results[random() % 3], Stakes{stake(), stake(), stake()}, separator);
    }
    return game.Snapshot();
}

// GoogleTest builds a new fixture object for each test, so each has its own folder, and file names
// may repeat between tests. The folder and its contents are removed when the fixture is destroyed.
class RecordFileTest : public testing::Test {
protected:
    // Only joins the names; no file is created, so tests can also ask for paths that do not exist.
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

// The byte comparison fixes the form on disk, while the load proves the reader agrees with it. A
// round trip alone would miss a change made alike in reader and writer.
TEST_F(RecordFileTest, TwoHandExampleIsWrittenByteForByteAndReadBack) {
    const QString path = PathOf(QStringLiteral("example.BAC"));
    SaveRecordFile(path, TwoHandExample(), u'.');
    EXPECT_EQ(ReadBytes(path), Bytes(kTwoHandExampleFile));
    EXPECT_EQ(LoadRecordFile(path, u'.'), TwoHandExample());
}

TEST_F(RecordFileTest, RecordWithoutHandsHasNoColumnSections) {
    GameRecord record;
    record.OpenProfit = 1500 * kUnit;
    record.OpenTax = 25 * kUnit;
    const QString path = PathOf(QStringLiteral("empty.BAC"));
    SaveRecordFile(path, record, u'.');
    // The four General keys are written even when the two roads are empty, but a column without
    // values gets no section header.
    EXPECT_EQ(ReadBytes(path),
              QByteArray("[General]\r\nOpenProfit=1500\r\nOpenTax=25\r\nMainRoad=\r\nWinLose=\r\n"));
    EXPECT_EQ(LoadRecordFile(path, u'.'), record);
}

// One record to save and load. The name becomes part of the test's name, so it must be unique and
// use only letters, digits and underscores.
struct RoundTripCase {
    const char* name;
    // A function and not a finished record, so that even the 5000-hand record is built only when
    // its own test runs, not while static objects are initialised.
    std::function<GameRecord()> record;
    char separator;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name; otherwise it would
// dump the raw bytes of the struct.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RecordRoundTripTest : public RecordFileTest, public testing::WithParamInterface<RoundTripCase> {};

// Saving and loading must use the same separator, because the file does not say which one its
// amounts were written with.
TEST_P(RecordRoundTripTest, LoadGivesWhatWasSaved) {
    const RoundTripCase& c = GetParam();
    const GameRecord record = c.record();
    const QString path = PathOf(QStringLiteral("round.BAC"));
    SaveRecordFile(path, record, QChar(c.separator));
    EXPECT_EQ(LoadRecordFile(path, QChar(c.separator)), record);
}

const RoundTripCase kRoundTripCases[] = {
    {"TwoHandExample", TwoHandExample, '.'},
    {"RandomHandsWithFractions", [] { return RandomRecord(300, 7, u'.'); }, '.'},
    {"CommaSeparator", [] { return RandomRecord(300, 8, u','); }, ','},
    {"FiveThousandHandsLoadWhole", [] { return RandomRecord(5000, 9, u'.'); }, '.'},
    {"NegativeCarriedTotals",
     [] {
         GameRecord r;
         // The totals are -75.5 and 0.05, which covers a minus sign and a fraction whose leading
         // zero must not be lost.
         r.OpenProfit = -755000;
         r.OpenTax = 500;
         GameSession game;
         game.Adopt(GameSession::Prepare(r));
         game.RecordHand('P', Stakes{0, 100 * kUnit, 0}, u'.');
         return game.Snapshot();
     },
     '.'},
};

INSTANTIATE_TEST_SUITE_P(RecordFile, RecordRoundTripTest, testing::ValuesIn(kRoundTripCases),
                         [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

// The five-hand file has keys 3 to 5 in its column sections. Equal bytes prove that the sections
// are replaced as a whole and not just updated key by key.
TEST_F(RecordFileTest, ShorterRecordOverLongerLeavesNothingBehind) {
    const QString path = PathOf(QStringLiteral("over.BAC"));
    SaveRecordFile(path, RandomRecord(5, 1, u'.'), u'.');
    SaveRecordFile(path, TwoHandExample(), u'.');
    EXPECT_EQ(ReadBytes(path), Bytes(kTwoHandExampleFile));
}

// The old General and column sections are taken out, with stale entries such as OpenProfit=9 and
// 3=7, and the record is written after whatever remains. The foreign sections keep their own
// order.
TEST_F(RecordFileTest, OtherSectionsKeptAheadOfTheRecord) {
    const QString path = PathOf(QStringLiteral("others.BAC"));
    WriteBytes(path, QByteArray("[Mine]\r\nm=1\r\n[General]\r\nOpenProfit=9\r\n[Other]\r\no=2\r\n"
                                "[\xA7\x51\xBC\xED]\r\n1=5\r\n3=7\r\n"));
    SaveRecordFile(path, TwoHandExample(), u'.');
    EXPECT_EQ(ReadBytes(path),
              QByteArray("[Mine]\r\nm=1\r\n[Other]\r\no=2\r\n") + Bytes(kTwoHandExampleFile));
}

// MainRoad has one letter, so there is one hand, yet Rows is empty. The writer must still give the
// hand a key in every column without reaching for a row that is not there.
TEST_F(RecordFileTest, HandWithoutLedgerRowWritesEmptyCells) {
    GameRecord record;
    record.MainRoad = "P";
    record.WinLose = "T";
    const QString path = PathOf(QStringLiteral("norow.BAC"));
    SaveRecordFile(path, record, u'.');
    const ProfileFile file(path);
    for (const QString& column : LedgerHeaderTexts()) {
        EXPECT_EQ(file.ListKeys(column), QStringList{QStringLiteral("1")});
        EXPECT_EQ(file.ReadValue(column, QStringLiteral("1"), QStringLiteral("<none>")), QString());
    }
}

// ---- Reading what people may have edited ------------------------------------------

TEST(RecordFileRead, MainRoadAloneDecidesTheNumberOfHands) {
    // Three letters in the main road make three rows. Key 4 lies beyond them and is dropped, key 3
    // is missing and gives an empty cell, and the order of the keys does not matter. Section and
    // key names match in any case, and the shorter WinLose is kept as it is, not padded.
    const GameRecord record = RecordFromBytes(
        "[general]\r\nmainroad=BBP\r\nwinlose=W\r\n"
        "[\xA7\x51\xBC\xED]\r\n2=two\r\n1=one\r\n4=four\r\n",
        u'.');
    EXPECT_EQ(record.MainRoad, "BBP");
    EXPECT_EQ(record.WinLose, "W");
    ASSERT_EQ(record.Rows.Count(), 3);
    EXPECT_EQ(record.Rows.Text(0, ColProfit), QStringLiteral("one"));
    EXPECT_EQ(record.Rows.Text(1, ColProfit), QStringLiteral("two"));
    EXPECT_EQ(record.Rows.Text(2, ColProfit), QString());
    // This column has no section in the file at all, and it reads as empty cells too.
    EXPECT_EQ(record.Rows.Text(0, ColTotTax), QString());
}

struct AmountReadCase {
    const char* name;
    std::string line;  // the OpenProfit entry, or none at all
    char separator;
    Money expected;
};

void PrintTo(const AmountReadCase& c, std::ostream* os) { *os << c.name; }

class AmountReadTest : public testing::TestWithParam<AmountReadCase> {};

// The OpenTax line that follows shows that an unusable profit reads as 0 without disturbing the
// entries after it.
TEST_P(AmountReadTest, ReadsTheCarriedProfit) {
    const AmountReadCase& c = GetParam();
    const GameRecord record =
        RecordFromBytes(Bytes("[General]\r\n" + c.line + "\r\nOpenTax=25\r\n"), QChar(c.separator));
    EXPECT_EQ(record.OpenProfit, c.expected);
    EXPECT_EQ(record.OpenTax, 25 * kUnit);
}

// Text that is not a whole valid number gives 0, not the part that could be read: 1,500 under a
// point separator is 0, not 1. The two half cases belong together: 0.00005 is half a step and goes
// to 0, while 0.00015 is one and a half steps and goes to 2. Rounding halves up would fail the
// first, and cutting off would fail the second.
const AmountReadCase kAmountReadCases[] = {
    {"NotANumber", "OpenProfit=abc", '.', 0},
    {"ThousandsSeparator", "OpenProfit=1,500", '.', 0},
    {"BlanksAround", "OpenProfit= 1500 ", '.', 1500 * kUnit},
    {"QuotedBlanksAround", "OpenProfit=\" 1500 \"", '.', 1500 * kUnit},
    {"TabsAround", "OpenProfit=\t1500\t", '.', 1500 * kUnit},
    {"Empty", "OpenProfit=", '.', 0},
    {"Missing", "", '.', 0},
    {"Exponent", "OpenProfit=1.5E3", '.', 1500 * kUnit},
    {"NegativeFraction", "OpenProfit=-75.5", '.', -755000},
    {"CommaSeparator", "OpenProfit=47,5", ',', 475000},
    {"PointWhenCommaIsTheSeparator", "OpenProfit=47.5", ',', 0},
    {"HalfGoesToEvenZero", "OpenProfit=0.00005", '.', 0},
    {"HalfGoesToEvenTwo", "OpenProfit=0.00015", '.', 2},
    {"KeyInOtherCase", "openprofit=3", '.', 3 * kUnit},
};

INSTANTIATE_TEST_SUITE_P(RecordFile, AmountReadTest, testing::ValuesIn(kAmountReadCases),
                         [](const testing::TestParamInfo<AmountReadCase>& info) { return info.param.name; });

// Unlike unreadable text, which counts as 0, a number too large for Money is an error. The last
// file is one step past the largest amount, 922337203685477.5807, so it checks the exact edge. The
// second has a good profit and shows that the tax is checked as well.
TEST(RecordFileRead, AmountOutsideMoneyIsAnError) {
    for (const char* file :
         {"[General]\r\nOpenProfit=1E20\r\n", "[General]\r\nOpenProfit=1\r\nOpenTax=-1E20\r\n",
          "[General]\r\nOpenProfit=922337203685477.5808\r\n"}) {
        SCOPED_TRACE(file);
        try {
            RecordFromBytes(file, u'.');
            // ADD_FAILURE does not leave the test, so the remaining files are still tried.
            ADD_FAILURE() << "no error";
        } catch (const TextError& e) {
            EXPECT_EQ(e.Text(), QStringLiteral("Invalid floating point operation"));
        }
    }
}

// ---- Amount text ------------------------------------------------------------------------

struct AmountTextCase {
    const char* name;
    // In ten-thousandths: -755000 stands for the text -75.5.
    Money value;
    char separator;
    const char* text;
};

void PrintTo(const AmountTextCase& c, std::ostream* os) { *os << c.name; }

class AmountTextTest : public testing::TestWithParam<AmountTextCase> {};

// The carried totals are written whole, every digit, and read back the same.
TEST_P(AmountTextTest, WritesEveryDigit) {
    const AmountTextCase& c = GetParam();
    GameRecord record;
    record.OpenProfit = c.value;
    const QByteArray bytes = RecordFileBytes(record, QByteArray(), QChar(c.separator));
    // The text is fetched with ProfileFile, so the written digits are checked apart from the
    // record reader, which is checked on the next line.
    EXPECT_EQ(
        ProfileFile::FromBytes(bytes).ReadValue(QStringLiteral("General"), QStringLiteral("OpenProfit")),
        QString::fromLatin1(c.text));
    EXPECT_EQ(RecordFromBytes(bytes, QChar(c.separator)).OpenProfit, c.value);
}

constexpr Money kMax = std::numeric_limits<Money>::max();
// The smallest value is one step further from zero than the largest, so its sign cannot simply be
// flipped: negating it would overflow. SmallestAmount covers this.
constexpr Money kMin = std::numeric_limits<Money>::min();

const AmountTextCase kAmountTextCases[] = {
    {"Zero", 0, '.', "0"},
    {"Thousand", 1000 * kUnit, '.', "1000"},
    {"MinusSeventyFiveAndAHalf", -755000, '.', "-75.5"},
    {"FiveHundredths", 500, '.', "0.05"},
    {"OneTenThousandth", 1, '.', "0.0001"},
    {"MinusOneTenThousandth", -1, '.', "-0.0001"},
    {"CommaSeparator", 475000, ',', "47,5"},
    {"FifteenDigitsKept", 999999999999999, '.', "99999999999.9999"},
    {"SixteenDigitsKeptWhole", 1234567890123456, '.', "123456789012.3456"},
    {"NegativeSixteenDigitsKeptWhole", -1234567890123456, '.', "-123456789012.3456"},
    {"SixteenNinesKeptWhole", 9999999999999999, '.', "999999999999.9999"},
    {"LargeWholeAmount", 900000000000000 * kUnit / 1000, '.', "900000000000"},
    {"LargestAmount", kMax, '.', "922337203685477.5807"},
    {"SmallestAmount", kMin, '.', "-922337203685477.5808"},
    {"LargestAmountWithComma", kMax, ',', "922337203685477,5807"},
};

INSTANTIATE_TEST_SUITE_P(RecordFile, AmountTextTest, testing::ValuesIn(kAmountTextCases),
                         [](const testing::TestParamInfo<AmountTextCase>& info) { return info.param.name; });

// ---- Files that cannot be read or written ----------------------------------------------

TEST_F(RecordFileTest, MissingFileLoadsAsEmptyRecord) {
    EXPECT_EQ(LoadRecordFile(PathOf(QStringLiteral("none.BAC")), u'.'), GameRecord());
    // Loading must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("none.BAC"))));
}

TEST_F(RecordFileTest, FolderInPlaceOfTheFileCannotBeLoaded) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.BAC")));
    const QString path = PathOf(QStringLiteral("folder.BAC"));
    try {
        LoadRecordFile(path, u'.');
        FAIL() << "no error";
    } catch (const TextError& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("Unable to read ") + path);
    }
}

// A link that leads round in a circle is there but cannot be read; a link to
// nothing names a missing file.
TEST_F(RecordFileTest, LinkLoopCannotBeLoadedButALinkToNothingIsMissing) {
    const QString loop = PathOf(QStringLiteral("loop.BAC"));
    // QFile::link takes the target first and the new link second, and the target need not exist
    // yet. So loop.BAC first points to nothing, and the next line closes the circle.
    ASSERT_TRUE(QFile::link(PathOf(QStringLiteral("other.BAC")), loop));
    ASSERT_TRUE(QFile::link(loop, PathOf(QStringLiteral("other.BAC"))));
    try {
        LoadRecordFile(loop, u'.');
        ADD_FAILURE() << "a link loop loaded";
    } catch (const TextError& error) {
        EXPECT_EQ(ErrorMessageOf(error), QStringLiteral("Unable to read ") + loop);
    }
    const QString dangling = PathOf(QStringLiteral("dangling.BAC"));
    ASSERT_TRUE(QFile::link(PathOf(QStringLiteral("nowhere.BAC")), dangling));
    EXPECT_EQ(LoadRecordFile(dangling, u'.'), GameRecord());
}

// Every cell keeps its text exactly: shown, exported and saved as it was
// read, whether it is an amount the program writes or any other text.
TEST(RecordFileCells, EveryTextComesBackByteForByte) {
    // An amount is kept as a number only if writing that number gives back the very same text.
    // 2.50 is a valid number but would be written as 2.5, so it has to stay text; the same holds
    // for 01 and -0.
    const struct {
        const char* name;
        QString text;
        char separator;
        bool kept;  // kept as an amount, not as its text
    } cases[] = {
        {"amount", QStringLiteral("-1234.5"), '.', true},
        {"amount with comma", QStringLiteral("-1234,5"), ',', true},
        {"point under comma", QStringLiteral("12.5"), ',', false},
        {"largest amount", QStringLiteral("922337203685477.5807"), '.', true},
        {"letters", QStringLiteral("abc"), '.', false},
        {"thousands separator", QStringLiteral("1,500"), '.', false},
        {"blanks around", QStringLiteral(" 1500 "), '.', false},
        {"twenty digits", QStringLiteral("12345678901234567890"), '.', false},
        {"trailing zero", QStringLiteral("2.50"), '.', false},
        {"leading zero", QStringLiteral("01"), '.', false},
        {"minus zero", QStringLiteral("-0"), '.', false},
        {"lone minus", QStringLiteral("-"), '.', false},
        {"empty", QString(), '.', false},
        {"private-use byte", QString(QChar(0xE0A5)) + QStringLiteral("12"), '.', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QChar separator(c.separator);
        GameRecord record;
        record.MainRoad = "B";
        record.WinLose = "W";
        record.Rows.Resize(1);
        // The result column is left empty here, while all the others get the case's text.
        for (int column = 0; column < kLedgerColumnCount; ++column)
            if (column != ColResult) record.Rows.SetText(0, column, c.text, separator);
        EXPECT_EQ(record.Rows.Text(0, ColProfit), c.text);
        EXPECT_EQ(record.Rows.Amount(0, ColProfit).has_value(), c.kept);
        const QByteArray bytes = RecordFileBytes(record, QByteArray(), separator);
        const GameRecord read = RecordFromBytes(bytes, separator);
        EXPECT_EQ(read.Rows.Texts(0), record.Rows.Texts(0));
        // Writing the read record over its own bytes must change nothing, which also shows that
        // the old sections are replaced and not added to.
        EXPECT_EQ(RecordFileBytes(read, bytes, separator), bytes);
    }
}

TEST_F(RecordFileTest, UnreadableFileCannotBeLoaded) {
    // File permissions do not stop root from reading, so the expected error would not come.
    if (RunningAsRoot()) GTEST_SKIP() << "root reads files without read permission";
    const QString path = PathOf(QStringLiteral("secret.BAC"));
    WriteBytes(path, Bytes(kTwoHandExampleFile));
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    EXPECT_THROW(LoadRecordFile(path, u'.'), TextError);
}

// Each way of failing: the error names the path, and the old bytes stay.
struct SaveFailureCase {
    const char* name;
    // Sets up the obstacle inside the given folder and returns the path, which the test then
    // expects to find in the error text.
    std::function<QString(const QString& dir)> prepare;  // gives the path to save to
    // Set where only permissions that root bypasses stand in the way. ReadOnlyFile leaves it
    // false, so there the save is expected to refuse even for root.
    bool needsNonRoot;
};

void PrintTo(const SaveFailureCase& c, std::ostream* os) { *os << c.name; }

class RecordSaveFailureTest : public RecordFileTest, public testing::WithParamInterface<SaveFailureCase> {};

TEST_P(RecordSaveFailureTest, ReportsAndKeepsTheOldFile) {
    const SaveFailureCase& c = GetParam();
    if (c.needsNonRoot && RunningAsRoot()) GTEST_SKIP() << "root may write there";
    const QString path = c.prepare(dir_.path());
    const QByteArray before = ReadBytes(path);
    try {
        SaveRecordFile(path, RandomRecord(20, 3, u'.'), u'.');
        // This must not be FAIL, which would return at once and skip the lines below that unlock
        // the folder.
        ADD_FAILURE() << "no error";
    } catch (const TextError& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("Unable to write to ") + path);
    }
    EXPECT_EQ(ReadBytes(path), before);
    // The temporary folder can only be cleaned up once the locked folder is writable again. In the
    // other cases no such folder exists, and the call fails without effect.
    QFile::setPermissions(dir_.path() + QStringLiteral("/locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString OldExampleAt(const QString& path) {
    WriteBytes(path, Bytes(kTwoHandExampleFile));
    return path;
}

const SaveFailureCase kSaveFailureCases[] = {
    {"ReadOnlyFile",
     [](const QString& dir) {
         const QString path = OldExampleAt(dir + QStringLiteral("/old.BAC"));
         QFile::setPermissions(path,
                               QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
         return path;
     },
     false},
    {"FolderThatIsAFile",
     [](const QString& dir) {
         // A plain file stands where the path needs a folder, so nothing can be created beneath
         // it.
         OldExampleAt(dir + QStringLiteral("/plain"));
         return dir + QStringLiteral("/plain/new.BAC");
     },
     false},
    {"FolderInPlaceOfTheFile",
     [](const QString& dir) {
         QDir(dir).mkdir(QStringLiteral("taken.BAC"));
         return dir + QStringLiteral("/taken.BAC");
     },
     false},
    {"ReadOnlyFolder",
     [](const QString& dir) {
         QDir(dir).mkdir(QStringLiteral("locked"));
         // The old file has to be written before the folder is locked. Afterwards it can still be
         // read, but no entry can be added to the folder or replaced in it.
         const QString path = OldExampleAt(dir + QStringLiteral("/locked/old.BAC"));
         QFile::setPermissions(dir + QStringLiteral("/locked"),
                               QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         return path;
     },
     true},
    {"FileWithoutReadPermission",
     [](const QString& dir) {
         // Saving keeps foreign sections from the old file, so it must be able to read that file.
         // If it cannot, it has to give up and not write over contents it never saw.
         const QString path = OldExampleAt(dir + QStringLiteral("/writeonly.BAC"));
         QFile::setPermissions(path, QFileDevice::WriteOwner);
         return path;
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(RecordFile, RecordSaveFailureTest, testing::ValuesIn(kSaveFailureCases),
                         [](const testing::TestParamInfo<SaveFailureCase>& info) { return info.param.name; });

// ---- Crash safety ---------------------------------------------------------------------

// A save killed at any moment leaves the file as it was or as the save
// meant it, never a mix. Each round forks a child that saves a large record
// over a smaller one and kills it after a random delay that spans the save.
TEST_F(RecordFileTest, SaveKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    constexpr int kRounds = 200;
    const QString path = PathOf(QStringLiteral("crash.BAC"));
    const QString newPath = PathOf(QStringLiteral("new.BAC"));
    // This file holds only the record's own sections, so a save over it gives the same bytes as
    // the save to a new path below. That is what makes newBytes a valid yardstick for the rounds.
    SaveRecordFile(path, RandomRecord(500, 11, u'.'), u'.');
    const QByteArray oldBytes = ReadBytes(path);
    const GameRecord newRecord = RandomRecord(2000, 12, u'.');
    QElapsedTimer timer;
    timer.start();
    SaveRecordFile(newPath, newRecord, u'.');
    // Nanoseconds become microseconds here, with a floor of 1000 so that a very quick save still
    // leaves a useful range of delays.
    const qint64 saveMicroseconds = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);
    RecordProperty("SaveMicroseconds", int(saveMicroseconds));
    const QByteArray newBytes = ReadBytes(newPath);
    // If the two files were equal, the rounds could not tell an old file from a new one.
    ASSERT_NE(oldBytes, newBytes);

    std::mt19937 random(5);
    // Delays run up to 1.3 times the measured save, for example 2600 for a save of 2000
    // microseconds, so some kills should come after the file is in place.
    qint64 longestDelay = saveMicroseconds * 13 / 10;
    int sawOld = 0;
    int sawNew = 0;
    for (int round = 0; round < kRounds; ++round) {
        // a child slower or faster than the save timed here widens or narrows the delays
        if (round > 0 && round % 20 == 0 && sawNew == 0) longestDelay *= 2;
        // Checked every twentieth round, and only while one outcome has never been seen: 2600
        // becomes 5200 if no new file has turned up, or 1300 if no old one has.
        if (round > 0 && round % 20 == 0 && sawOld == 0) longestDelay = std::max<qint64>(longestDelay / 2, 1);
        std::fflush(nullptr);  // nothing buffered may be written twice
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                // The child must leave through _exit on every path. Returning would run the
                // fixture's destructor, which deletes the folder the parent still uses, and then
                // go on with the other tests. An exception must not escape for the same reason.
                SaveRecordFile(path, newRecord, u'.');
            } catch (...) {
                _exit(2);
            }
            _exit(0);
        }
        usleep(useconds_t(std::uniform_int_distribution<qint64>(0, longestDelay)(random)));
        // The child may have finished already. Until waitpid collects it, its process number stays
        // taken, so the signal cannot hit another process.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Being killed and ending with 0 are both fine. Only another exit code, such as the 2 for
        // a caught exception, means that the save itself went wrong.
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the save failed in round " << round;

        const QByteArray bytes = ReadBytes(path);
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "a mixed file in round " << round;
        if (bytes == oldBytes) {
            ++sawOld;
        } else {
            ++sawNew;
            // The next round must start from the old file again; otherwise a new file seen later
            // might come from an earlier round.
            WriteBytes(path, oldBytes);
        }
        // a save killed between naming and renaming its temporary file leaves it behind
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files)) {
            // Leftovers are removed each round so that they neither pile up nor affect the next
            // save.
            if (name != QStringLiteral("crash.BAC") && name != QStringLiteral("new.BAC"))
                QFile::remove(dir_.filePath(name));
        }
    }
    // kills landed both before and after the new file was put in place
    EXPECT_GT(sawOld, 0);
    // If the kills had all fallen on one side of the save, the checks above would pass without
    // having tested the moment of replacement.
    EXPECT_GT(sawNew, 0);
}

}  // namespace
}  // namespace drevanto
