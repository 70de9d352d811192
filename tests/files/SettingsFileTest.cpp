#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "ErrorText.h"
#include "FileTestSupport.h"
#include "ProfileFile.h"
#include "SettingsFile.h"

namespace drevanto {
namespace {

using testing_support::Bytes;
using testing_support::ReadBytes;
using testing_support::RunningAsRoot;
using testing_support::WriteBytes;

const QString kShownName = QStringLiteral(".\\Drevanto.ini");

const char kDefaultSettingsFile[] =
    "[Color]\r\nBanker=255\r\nBankerWin=191\r\nBankerLose=4210943\r\n"
    "Player=16711680\r\nPlayerWin=12517376\r\nPlayerLose=16728128\r\n"
    "[BetBanker]\r\n0=1000\r\n1=2000\r\n2=3000\r\n"
    "[BetPlayer]\r\n0=1000\r\n1=2000\r\n2=3000\r\n"
    "[BetTie]\r\n0=1000\r\n1=2000\r\n2=3000\r\n";

class SettingsFileTest : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    void WriteDefaults(const QString& path) const {
        WriteSettings(path, kShownName, RoadPalette(), DefaultPresets(), DefaultPresets(), DefaultPresets());
    }

    QTemporaryDir dir_;
};

TEST_F(SettingsFileTest, DefaultsIntoMissingFileGiveTheExampleFile) {
    const QString path = PathOf(QStringLiteral("Drevanto.ini"));
    WriteDefaults(path);
    EXPECT_EQ(ReadBytes(path), QByteArray(kDefaultSettingsFile));
    const Settings expected{RoadPalette(), DefaultPresets(), DefaultPresets(), DefaultPresets()};
    EXPECT_EQ(ReadSettings(path), expected);
}

TEST_F(SettingsFileTest, MissingOrUnreadableFileGivesDefaults) {
    const Settings defaults{RoadPalette(), DefaultPresets(), DefaultPresets(), DefaultPresets()};
    EXPECT_EQ(ReadSettings(PathOf(QStringLiteral("none.ini"))), defaults);
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.ini")));
    EXPECT_EQ(ReadSettings(PathOf(QStringLiteral("folder.ini"))), defaults);
}

TEST_F(SettingsFileTest, ColoursKeepTheirPlacesAndPresetsMoveToTheEnd) {
    const QString path = PathOf(QStringLiteral("Drevanto.ini"));
    WriteBytes(
        path,
        QByteArray("[BetTie]\r\n0=5\r\n[Color]\r\nPlayer=1\r\nExtra=x\r\nbanker=2\r\n[Mine]\r\nm=1\r\n"));
    WriteSettings(path, kShownName, RoadPalette(), {QStringLiteral("10")}, {},
                  {QString(), QStringLiteral("7")});
    EXPECT_EQ(ReadBytes(path), QByteArray("[Color]\r\nPlayer=16711680\r\nExtra=x\r\nbanker=255\r\n"
                                          "BankerWin=191\r\nBankerLose=4210943\r\nPlayerWin=12517376\r\n"
                                          "PlayerLose=16728128\r\n[Mine]\r\nm=1\r\n"
                                          "[BetBanker]\r\n0=10\r\n[BetTie]\r\n0=\r\n1=7\r\n"));
    const Settings read = ReadSettings(path);
    EXPECT_EQ(read.betBanker, QStringList{QStringLiteral("10")});
    EXPECT_EQ(read.betPlayer, DefaultPresets());  // an emptied list is gone from the file
    EXPECT_EQ(read.betTie, (QStringList{QString(), QStringLiteral("7")}));
}

TEST_F(SettingsFileTest, SystemColourStoredNegativeAndReadBack) {
    const QString path = PathOf(QStringLiteral("Drevanto.ini"));
    RoadPalette palette;
    palette.Banker = 0x80000005;  // the window colour of the system
    palette.PlayerLose = 0xFFFFFFFF;
    WriteSettings(path, kShownName, palette, DefaultPresets(), DefaultPresets(), DefaultPresets());
    const ProfileFile file(path);
    EXPECT_EQ(file.ReadValue(QStringLiteral("Color"), QStringLiteral("Banker")),
              QStringLiteral("-2147483643"));
    EXPECT_EQ(file.ReadValue(QStringLiteral("Color"), QStringLiteral("PlayerLose")), QStringLiteral("-1"));
    EXPECT_EQ(ReadSettings(path).palette, palette);
}

TEST(SettingsRead, PresetCountComesFromTheNumberOfKeys) {
    const ProfileFile file = ProfileFile::FromBytes("[BetPlayer]\r\n1=v1\r\n2=v2\r\n5=v5\r\n[BetTie]\r\n");
    const Settings settings = ReadSettings(file);
    EXPECT_EQ(settings.betPlayer, (QStringList{QString(), QStringLiteral("v1"), QStringLiteral("v2")}));
    EXPECT_EQ(settings.betTie, DefaultPresets());
    EXPECT_EQ(settings.betBanker, DefaultPresets());
}

struct DecksCase {
    const char* name;
    const char* file;
    int decks;
};

void PrintTo(const DecksCase& c, std::ostream* os) { *os << c.name; }

class ShoeDecksTest : public testing::TestWithParam<DecksCase> {};

TEST_P(ShoeDecksTest, ReadsTheDecksOrEight) {
    EXPECT_EQ(ReadShoeDecks(ProfileFile::FromBytes(GetParam().file)), GetParam().decks);
}

INSTANTIATE_TEST_SUITE_P(Settings, ShoeDecksTest,
                         testing::Values(DecksCase{"Missing", "[Color]\r\nBanker=1\r\n", 8},
                                         DecksCase{"Six", "[Shoe]\r\nDecks=6\r\n", 6},
                                         DecksCase{"One", "[Shoe]\r\nDecks=1\r\n", 1},
                                         DecksCase{"Nine", "[Shoe]\r\nDecks=9\r\n", 8},
                                         DecksCase{"None", "[Shoe]\r\nDecks=0\r\n", 8},
                                         DecksCase{"NotANumber", "[Shoe]\r\nDecks=six\r\n", 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, DecksGoIntoTheirOwnSectionAndLeaveTheRest) {
    const QString path = PathOf(QStringLiteral("Drevanto.ini"));
    WriteDefaults(path);
    WriteShoeDecks(path, kShownName, 6);
    EXPECT_EQ(ReadBytes(path), QByteArray(kDefaultSettingsFile) + "[Shoe]\r\nDecks=6\r\n");
    WriteShoeDecks(path, kShownName, 4);
    EXPECT_EQ(ReadShoeDecks(path), 4);
    EXPECT_EQ(ReadSettings(path).betTie, DefaultPresets());
}

// ---- The views' places ---------------------------------------------------------------

struct ViewPlacesCase {
    const char* name;
    const char* file;
    ViewPlaces places;
};

void PrintTo(const ViewPlacesCase& c, std::ostream* os) { *os << c.name; }

class ViewPlacesReadTest : public testing::TestWithParam<ViewPlacesCase> {};

TEST_P(ViewPlacesReadTest, ReadsWhatIsWholeAndNothingElse) {
    EXPECT_EQ(ReadViewPlaces(ProfileFile::FromBytes(GetParam().file)), GetParam().places);
}

const ViewPlace kClosedNowhere{};

INSTANTIATE_TEST_SUITE_P(
    Settings, ViewPlacesReadTest,
    testing::Values(
        ViewPlacesCase{"NoSection", "[Shoe]\r\nDecks=6\r\n", {}},
        ViewPlacesCase{
            "AllThree",
            "[Views]\r\nBeadPlate=454,304,568,202\r\nBeadPlateOpen=1\r\n"
            "ProfitCurve=-1280, 0 ,700,300\r\nProfitCurveOpen=0\r\nShoe=10,20,399,414\r\nShoeOpen=1\r\n",
            {ViewPlace{true, QRect(454, 304, 568, 202)}, ViewPlace{false, QRect(-1280, 0, 700, 300)},
             ViewPlace{true, QRect(10, 20, 399, 414)}}},
        ViewPlacesCase{"OpenWithoutPlace",
                       "[Views]\r\nShoeOpen=1\r\n",
                       {kClosedNowhere, kClosedNowhere, ViewPlace{true, std::nullopt}}},
        ViewPlacesCase{
            "OpenOnlyFromOne", "[Views]\r\nBeadPlateOpen=yes\r\nProfitCurveOpen=2\r\nShoeOpen=\r\n", {}},
        ViewPlacesCase{"ThreeNumbers", "[Views]\r\nBeadPlate=1,2,3\r\n", {}},
        ViewPlacesCase{"FiveNumbers", "[Views]\r\nBeadPlate=1,2,3,4,5\r\n", {}},
        ViewPlacesCase{"NotANumber", "[Views]\r\nBeadPlate=1,2,x,4\r\n", {}},
        ViewPlacesCase{"NoWidth", "[Views]\r\nBeadPlate=1,2,0,4\r\n", {}},
        ViewPlacesCase{"NegativeHeight", "[Views]\r\nBeadPlate=1,2,3,-4\r\n", {}},
        ViewPlacesCase{"TooWide", "[Views]\r\nBeadPlate=1,2,100001,4\r\n", {}},
        ViewPlacesCase{"TooFar", "[Views]\r\nBeadPlate=1000001,2,3,4\r\n", {}},
        ViewPlacesCase{
            "Largest",
            "[Views]\r\nBeadPlate=-1000000,1000000,100000,100000\r\n",
            {ViewPlace{false, QRect(-1000000, 1000000, 100000, 100000)}, kClosedNowhere, kClosedNowhere}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, ViewPlacesGoIntoTheirOwnSectionAndLeaveTheRest) {
    const QString path = PathOf(QStringLiteral("Drevanto.ini"));
    WriteDefaults(path);
    WriteShoeDecks(path, kShownName, 6);
    const ViewPlaces places = {ViewPlace{true, QRect(454, 304, 568, 202)}, ViewPlace{},
                               ViewPlace{false, QRect(-10, 20, 399, 414)}};
    WriteViewPlaces(path, kShownName, places);
    EXPECT_EQ(ReadBytes(path),
              QByteArray(kDefaultSettingsFile) +
                  "[Shoe]\r\nDecks=6\r\n[Views]\r\nBeadPlate=454,304,568,202\r\nBeadPlateOpen=1\r\n"
                  "ProfitCurveOpen=0\r\nShoe=-10,20,399,414\r\nShoeOpen=0\r\n");
    EXPECT_EQ(ReadViewPlaces(path), places);
    // the curve opened somewhere: its place joins the section; the rest keep theirs
    const ViewPlaces later = {places[0], ViewPlace{true, QRect(0, 0, 700, 300)}, places[2]};
    WriteViewPlaces(path, kShownName, later);
    EXPECT_EQ(ReadViewPlaces(path), later);
    EXPECT_EQ(ReadShoeDecks(path), 6);
    EXPECT_EQ(ReadSettings(path).betTie, DefaultPresets());
}

TEST_F(SettingsFileTest, ViewPlacesOfAMissingOrUnreadableFile) {
    EXPECT_EQ(ReadViewPlaces(PathOf(QStringLiteral("none.ini"))), ViewPlaces{});
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.ini")));
    EXPECT_EQ(ReadViewPlaces(PathOf(QStringLiteral("folder.ini"))), ViewPlaces{});
    try {
        WriteViewPlaces(PathOf(QStringLiteral("folder.ini")), kShownName, ViewPlaces{});
        FAIL() << "no error";
    } catch (const TextError& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("Unable to write to .\\Drevanto.ini"));
    }
}

TEST_F(SettingsFileTest, ViewPlacesIntoAReadOnlyFileReportedAndKeptWhole) {
    const QString path = PathOf(QStringLiteral("Drevanto.ini"));
    WriteBytes(path, QByteArray("[Views]\r\nShoeOpen=1\r\n"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_THROW(WriteViewPlaces(path, kShownName, ViewPlaces{}), TextError);
    EXPECT_EQ(ReadBytes(path), QByteArray("[Views]\r\nShoeOpen=1\r\n"));
}

// ---- The colour rule ----------------------------------------------------------------

struct ColorCase {
    const char* name;
    const char* text;
    Color expected;
};

void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }

class ColorRuleTest : public testing::TestWithParam<ColorCase> {};

constexpr Color kPlayerDefault = 0xFF0000;

TEST_P(ColorRuleTest, ReadsTheColourOrTheDefault) {
    const ColorCase& c = GetParam();
    const ProfileFile file = ProfileFile::FromBytes(QByteArray("[Color]\r\nPlayer=") + c.text + "\r\n");
    EXPECT_EQ(ReadSettings(file).palette.Player, c.expected);
}

const ColorCase kColorCases[] = {
    {"HexWithZeroX", "0xFF", 255},
    {"HexWithX", "x0ff", 255},
    {"HexWithDollar", "$FF", 255},
    {"HexWithCapitalX", "0XfF", 255},
    {"PlusSign", "+255", 255},
    {"BlanksAroundDropped", " 255\t", 255},
    {"MinusOne", "-1", 0xFFFFFFFF},
    {"SmallestInteger", "-2147483648", 0x80000000},
    {"SystemColour", "-2147483643", 0x80000005},
    {"AllBitsInHex", "$FFFFFFFF", 0xFFFFFFFF},
    {"Word", "red", kPlayerDefault},
    {"TrailingLetters", "255abc", kPlayerDefault},
    {"TwoToThe32", "4294967296", kPlayerDefault},
    {"JustAboveInt32", "2147483648", kPlayerDefault},
    {"BelowInt32", "-2147483649", kPlayerDefault},
    {"HexAbove32Bits", "$100000000", kPlayerDefault},
    {"BlankAfterSign", "- 5", kPlayerDefault},
    {"PrefixWithoutDigits", "0x", kPlayerDefault},
    {"SignedHex", "-$FF", kPlayerDefault},
    {"Empty", "", kPlayerDefault},
    {"Zero", "0", 0},
};

INSTANTIATE_TEST_SUITE_P(Settings, ColorRuleTest, testing::ValuesIn(kColorCases),
                         [](const testing::TestParamInfo<ColorCase>& info) { return info.param.name; });

// ---- Lines of a memo -----------------------------------------------------------------

struct MemoCase {
    const char* name;
    const char* text;
    QStringList lines;
};

void PrintTo(const MemoCase& c, std::ostream* os) { *os << c.name; }

class MemoLinesTest : public testing::TestWithParam<MemoCase> {};

TEST_P(MemoLinesTest, SplitsIntoPresets) {
    EXPECT_EQ(MemoLines(QString::fromLatin1(GetParam().text)), GetParam().lines);
}

const MemoCase kMemoCases[] = {
    {"EmptyTextHasNoLines", "", {}},
    {"OneLine", "1000", {"1000"}},
    {"FinalLineBreakStartsNoLine", "1000\n2000\n", {"1000", "2000"}},
    {"InnerEmptyLineKept", "1000\n\n2000", {"1000", "", "2000"}},
    {"EmptyLineBeforeFinalBreakKept", "1000\n\n", {"1000", ""}},
    {"LoneLineBreakIsOneEmptyLine", "\n", {""}},
    {"CrLf", "1000\r\n2000\r\n", {"1000", "2000"}},
    {"LoneCr", "1000\r2000", {"1000", "2000"}},
};

INSTANTIATE_TEST_SUITE_P(Settings, MemoLinesTest, testing::ValuesIn(kMemoCases),
                         [](const testing::TestParamInfo<MemoCase>& info) { return info.param.name; });

// ---- Failing to write ----------------------------------------------------------------

TEST_F(SettingsFileTest, ReadOnlyFileReportedAndKeptWhole) {
    const QString path = PathOf(QStringLiteral("Drevanto.ini"));
    WriteBytes(path, QByteArray("[Color]\r\nBanker=1\r\n"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    try {
        WriteDefaults(path);
        FAIL() << "no error";
    } catch (const TextError& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("Unable to write to .\\Drevanto.ini"));
    }
    EXPECT_EQ(ReadBytes(path), QByteArray("[Color]\r\nBanker=1\r\n"));
}

TEST_F(SettingsFileTest, UnwritableFolderReported) {
    const QString notAFolder = PathOf(QStringLiteral("plain"));
    WriteBytes(notAFolder, QByteArray("x"));
    EXPECT_THROW(WriteDefaults(notAFolder + QStringLiteral("/Drevanto.ini")), TextError);
    if (RunningAsRoot()) return;  // root may write into a read-only folder
    const QString folder = PathOf(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("locked")));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_THROW(WriteDefaults(folder + QStringLiteral("/Drevanto.ini")), TextError);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Drevanto.ini")));
}

TEST_F(SettingsFileTest, FolderInPlaceOfTheFileReported) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Drevanto.ini")));
    EXPECT_THROW(WriteDefaults(PathOf(QStringLiteral("Drevanto.ini"))), TextError);
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("Drevanto.ini"))).isDir());
}

}  // namespace
}  // namespace drevanto
