#include <QFile>
#include <QSlider>
#include <optional>

#include "../files/RecordBytes.h"
#include "MainFormFixture.h"
#include "PendingRecord.h"
#include "RecordFile.h"
#include "RoadImage.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

constexpr Money kUnit = kMoneyScale;

class RecordWindowTest : public MainFormTest {
protected:
    // The two hands of the record file's example: 1000 on Banker, Banker;
    // 2000 on Player, Banker.
    void TwoHands() {
        Hand('B', "1000");
        Hand('B', "", "2000");
    }
    // What the four pictures show of their top left corners, and how large they are.
    std::vector<std::pair<QImage, QSize>> Pictures() {
        std::vector<std::pair<QImage, QSize>> pictures;
        for (RoadImage* image :
             {Child<RoadImage>(*form, "ImageMainRoad"), Child<RoadImage>(*form, "ImageBigEyeRoad"),
              Child<RoadImage>(*form, "ImageSmallRoad"), Child<RoadImage>(*form, "ImageCockroachRoad")})
            pictures.emplace_back(Corner(image), image->PictureSize());
        return pictures;
    }
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(RecordWindowTest, AdoptedRecordIsShownAsAnOpenedOne) {
    GameRecord start;
    start.OpenProfit = 100 * kUnit;
    GameSession game;
    game.Adopt(GameSession::Prepare(start));
    game.RecordHand('B', {1000 * kUnit, 0, 0}, QChar(u'.'));
    game.RecordHand('P', {1000 * kUnit, 0, 0}, QChar(u'.'));
    game.RecordHand('P', {0, 0, 0}, QChar(u'.'));
    const GameRecord record = game.Snapshot();
    StepBacksInARow(2);
    Stakes("7", "8", "9");

    form->Adopt(record);
    EXPECT_EQ(form->Session().MainRoad(), "BPP");
    EXPECT_EQ(form->Ledger().GridRowCount(), 4);
    EXPECT_EQ(form->CurrentGridRow(), 3);
    EXPECT_EQ(BoxTexts(), (std::array<QString, 5>{"0", "0", "100", "50", "50"}));
    EXPECT_EQ(form->Session().Derived().bigEye, "P");
    EXPECT_EQ(form->Session().BackCount(), 2);  // an opened record leaves these alone
    EXPECT_EQ(StakeTexts(), (std::array<QString, 3>{"7", "8", "9"}));
    EXPECT_EQ(form->Snapshot(), record);

    form->Adopt(GameRecord{});  // no hands: one empty row, the carried totals
    EXPECT_EQ(form->Ledger().GridRowCount(), 2);
    EXPECT_EQ(BoxTexts(), (std::array<QString, 5>{"", "", "0", "0", "0"}));
}

// Saved and opened again in a new window: the same ledger, boxes and roads.
TEST_F(RecordWindowTest, SavedRecordOpensAsItWas) {
    TwoHands();
    Hand('T');
    Hand('P', "", "100");
    fileDialogs.savePath = PathIn("game.BAC");
    Child<QPushButton>(*form, "ButtonSave")->click();
    ASSERT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(' ').toStdString();
    const GameRecord saved = form->Snapshot();
    const std::array<QString, 5> boxes = BoxTexts();
    const auto pictures = Pictures();

    CreateForm();
    fileDialogs.openPath = PathIn("game.BAC");
    Child<QPushButton>(*form, "ButtonLoad")->click();
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_EQ(form->Snapshot(), saved);
    EXPECT_EQ(BoxTexts(), boxes);
    EXPECT_EQ(Pictures(), pictures);

    // The next hand continues the opened record's totals.
    Hand('B', "10");
    EXPECT_EQ(form->Ledger().Cell(5, ColTotProfit), "-890");
}

TEST_F(RecordWindowTest, CancellingEitherDialogChangesNothing) {
    TwoHands();
    const GameRecord before = form->Snapshot();
    const auto pictures = Pictures();
    Child<QPushButton>(*form, "ButtonSave")->click();
    Child<QPushButton>(*form, "ButtonLoad")->click();
    EXPECT_EQ(fileDialogs.saves, 1);
    EXPECT_EQ(fileDialogs.opens, 1);
    EXPECT_EQ(form->Snapshot(), before);
    EXPECT_EQ(Pictures(), pictures);
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(RecordWindowTest, OpeningANameThatDoesNotExistGivesAnEmptyRecord) {
    TwoHands();
    fileDialogs.openPath = PathIn("nothing.BAC");
    Child<QPushButton>(*form, "ButtonLoad")->click();
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_EQ(form->Session().MainRoad(), "");
    EXPECT_EQ(BoxTexts(), (std::array<QString, 5>{"", "", "0", "0", "0"}));
}

// An amount outside Money stops the open before anything changes.
TEST_F(RecordWindowTest, AmountOutOfRangeLeavesTheRecordOnScreen) {
    TwoHands();
    const GameRecord before = form->Snapshot();
    const auto pictures = Pictures();
    Write(PathIn("huge.BAC"), "[General]\r\nOpenProfit=1E20\r\nMainRoad=PPP\r\n");
    fileDialogs.openPath = PathIn("huge.BAC");
    Child<QPushButton>(*form, "ButtonLoad")->click();
    EXPECT_EQ(prompter.errors, QStringList{"Invalid floating point operation."});
    EXPECT_EQ(form->Snapshot(), before);
    EXPECT_EQ(Pictures(), pictures);
}

// A save that cannot be written reports the chosen path; the old file stays.
TEST_F(RecordWindowTest, SaveThatFailsKeepsTheOldFileAndTheGame) {
    TwoHands();
    const QString path = PathIn("missing-folder/game.BAC");
    fileDialogs.savePath = path;
    Child<QPushButton>(*form, "ButtonSave")->click();
    EXPECT_EQ(prompter.errors, QStringList{"Unable to write to " + path + "."});
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(form->Session().MainRoad(), "BB");
}

// A record named on the command line opens through the same code, with the
// same error as the open dialog would give.
TEST_F(RecordWindowTest, RecordNamedOnTheCommandLineOpens) {
    TwoHands();
    fileDialogs.savePath = PathIn("named.BAC");
    Child<QPushButton>(*form, "ButtonSave")->click();
    const GameRecord saved = form->Snapshot();
    CreateForm();
    PendingRecord pending(PathIn("named"));  // the extension is added as in the dialog
    form->OpenNamedRecord(pending);
    EXPECT_EQ(form->Snapshot(), saved);

    // read from argv before the toolkit starts, then held against its arguments
    const QByteArray name = QFile::encodeName(PathIn("named"));
    char program[] = "drevanto";
    char* argv[] = {program, const_cast<char*>(name.constData()), nullptr};
    std::optional<PendingRecord> same =
        NamedRecord(StartNamedRecord(2, argv), {"drevanto", PathIn("named.BAC")});
    ASSERT_TRUE(same);
    EXPECT_EQ(same->Take().session.record, saved);
    std::optional<PendingRecord> other =
        NamedRecord(StartNamedRecord(2, argv), {"drevanto", PathIn("other")});
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Path(), PathIn("other.BAC"));
    EXPECT_FALSE(NamedRecord(StartNamedRecord(2, argv), {"drevanto"}));
    EXPECT_FALSE(StartNamedRecord(1, argv));

    Write(PathIn("bad.BAC"), "[General]\r\nOpenTax=-1e19\r\n");
    PendingRecord bad(PathIn("bad.BAC"));
    form->OpenNamedRecord(bad);
    EXPECT_EQ(prompter.errors, QStringList{"Invalid floating point operation."});
    EXPECT_EQ(form->Snapshot(), saved);
}

struct OpenCase {
    const char* name;
    bool commandLine;  // else chosen in the open dialog
};

void PrintTo(const OpenCase& row, std::ostream* out) { *out << row.name; }

class OpenedRecordNoticeTest : public RecordWindowTest, public testing::WithParamInterface<OpenCase> {
protected:
    // Opens the record at path the way the row says: the command line as
    // the program's start takes it, the window shown first.
    void Open(const QString& path) {
        form->show();
        if (!GetParam().commandLine) {
            fileDialogs.openPath = path;
            Child<QPushButton>(*form, "ButtonLoad")->click();
            return;
        }
        const QByteArray name = QFile::encodeName(path);
        char program[] = "drevanto";
        char* argv[] = {program, const_cast<char*>(name.constData()), nullptr};
        std::optional<PendingRecord> named = NamedRecord(StartNamedRecord(2, argv), {"drevanto", path});
        ASSERT_TRUE(named);
        form->OpenNamedRecord(*named);
    }
};

// A record whose dealing section disagrees with its hands opens with its
// outcomes and ledger and what agrees of the section, and the player is told
// once how many items were set aside, however it was opened.
TEST_P(OpenedRecordNoticeTest, WhatWasSetAsideIsToldOnce) {
    GameSession game;
    game.RecordHand('B', {1000 * kUnit, 0, 0}, QChar(u'.'));
    game.RecordHand('P', {0, 1000 * kUnit, 0}, QChar(u'.'));
    const QString path = PathIn("dealt.BAC");
    // two hands, four hands' marks: the last two are set aside
    Write(path, RecordFileBytes(game.Snapshot(), {}, QChar(u'.')) + "[Dealing]\r\nMarks=0214\r\n");
    Open(path);
    EXPECT_EQ(prompter.messages,
              QStringList{QStringLiteral("牌靴資料有 2 項與牌局不符，已略去；牌局與帳目照檔案開啟")});
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_EQ(form->Session().MainRoad(), "BP");
    EXPECT_EQ(form->Session().Rows(), game.Rows());
    EXPECT_EQ(form->Snapshot().Marks, std::string("\0\2", 2));
}

INSTANTIATE_TEST_SUITE_P(Opened, OpenedRecordNoticeTest,
                         testing::Values(OpenCase{"ChosenInTheOpenDialog", false},
                                         OpenCase{"NamedOnTheCommandLine", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drevanto
