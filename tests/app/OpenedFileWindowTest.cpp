#include <QAction>
#include <QFile>
#include <QTableView>

#include "Big5.h"
#include "DamagedTotals.h"
#include "MainFormFixture.h"
#include "PendingRecord.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

// What a file holds decides whether it opens: a record (even an empty one)
// opens, anything else is refused and the game on show stays; a record cut
// short opens as it is, with a word on what is damaged.
class OpenedFileWindowTest : public MainFormTest {
protected:
    // The two hands of the record file's example.
    void TwoHands() {
        Hand('B', "1000");
        Hand('B', "", "2000");
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    std::vector<QImage> Pictures() {
        std::vector<QImage> pictures;
        for (RoadImage* image :
             {Child<RoadImage>(*form, "ImageMainRoad"), Child<RoadImage>(*form, "ImageBigEyeRoad"),
              Child<RoadImage>(*form, "ImageSmallRoad"), Child<RoadImage>(*form, "ImageCockroachRoad")})
            pictures.push_back(Corner(image));
        return pictures;
    }
    void Open(const QString& path) {
        fileDialogs.openPath = path;
        Child<QPushButton>(*form, "ButtonLoad")->click();
    }
};

struct FileCase {
    const char* name;
    QByteArray bytes;
};

class NoRecordTest : public OpenedFileWindowTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(NoRecordTest, IsRefusedAndTheGameStays) {
    TwoHands();
    const GameRecord before = form->Snapshot();
    const auto pictures = Pictures();
    const QString path = PathIn(QStringLiteral("not a record.BAC"));
    Write(path, GetParam().bytes);
    Open(path);
    // the sentence ends in its own full stop, and no second one is added
    EXPECT_EQ(prompter.errors, QStringList{"「" + path + "」不是牌局紀錄檔。"});
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(form->Snapshot(), before);
    EXPECT_EQ(Pictures(), pictures);

    PendingRecord pending(PathIn(QStringLiteral("not a record")));  // as named on the command line
    form->OpenNamedRecord(pending);
    EXPECT_EQ(prompter.errors.size(), 2);
    EXPECT_EQ(prompter.errors.value(1), "「" + path + "」不是牌局紀錄檔。");
    EXPECT_EQ(form->Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NoRecordTest,
    ::testing::Values(FileCase{"EmptyFile", QByteArray()},
                      FileCase{"RandomBytes", QByteArray::fromHex("8f3a00ff12e9c4015b7a9d0d0a3d41ee00")},
                      FileCase{"PlainText", "Dear diary,\r\nBanker won = again.\r\n"},
                      FileCase{"OnlySectionsOfOtherNames",
                               "[Window]\r\nLeft=10\r\n[Note]\r\nMainRoad=BBB\r\n"},
                      FileCase{"RecordKeysOutsideAnySection", "OpenProfit=100\r\nMainRoad=BP\r\n"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.name; });

class RecordSectionsTest : public OpenedFileWindowTest, public ::testing::WithParamInterface<FileCase> {};

// A file with "General" or a column section is a record: missing keys give
// the defaults, as they always have.
TEST_P(RecordSectionsTest, OpenWithTheirDefaults) {
    TwoHands();
    const QString path = PathIn(QStringLiteral("record.BAC"));
    Write(path, GetParam().bytes);
    Open(path);
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(form->Session().MainRoad(), "");
    EXPECT_EQ(BoxTexts(), (std::array<QString, 5>{"", "", "0", "0", "0"}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordSectionsTest,
    ::testing::Values(FileCase{"GeneralWithNoKeys", "[General]\r\n"},
                      FileCase{"GeneralInOtherLetterCase", "[general]\r\nmainroad=\r\n"},
                      FileCase{"ColumnSectionAlone", "[" + StringToBig5(u"利潤") + "]\r\n1=5\r\n"},
                      FileCase{"GeneralAfterOtherSections", "[Note]\r\nx=1\r\n[General]\r\nOpenTax=0\r\n"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.name; });

TEST_F(OpenedFileWindowTest, ProgramsOwnEmptyRecordOpens) {
    Carried(150 * kMoneyScale, 20 * kMoneyScale);
    fileDialogs.savePath = PathIn(QStringLiteral("empty.BAC"));
    Child<QPushButton>(*form, "ButtonSave")->click();
    CreateForm();
    Open(PathIn(QStringLiteral("empty.BAC")));
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_EQ(BoxTexts(), (std::array<QString, 5>{"", "", "150", "20", "130"}));
}

// The two-hand record cut in the section "累積抽水" after hand 1: hand 2's
// commission total and both hands' profit totals are gone.
TEST_F(OpenedFileWindowTest, RecordCutShortSaysWhatIsDamagedOnce) {
    TwoHands();
    fileDialogs.savePath = PathIn(QStringLiteral("whole.BAC"));
    Child<QPushButton>(*form, "ButtonSave")->click();
    const QByteArray whole = Bytes(PathIn(QStringLiteral("whole.BAC")));
    const QByteArray cut = "[" + StringToBig5(u"累積抽水") + "]\r\n1=50\r\n";
    ASSERT_GT(whole.indexOf(cut), 0);
    Write(PathIn(QStringLiteral("cut.BAC")), whole.left(whole.indexOf(cut) + cut.size()));
    CreateForm();
    prompter = FakePrompter();  // the two hands' confirmations forgotten

    // its stakes and outcomes are whole: the notice offers to settle again;
    // answered No, what opens is the record as the file holds it
    prompter.answers = {false};
    Open(PathIn(QStringLiteral("cut.BAC")));
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(prompter.questions,
              QStringList{"這份牌局紀錄已損壞：「累積抽水」第 2 局、「累積利潤」第 1–2 局的累計不是數字，"
                          "無法接著記錄下一手。\n"
                          "各局的下注與開出都完好：要照它們從開局的累計重新結算各局的利潤、抽水與累計嗎？"});
    EXPECT_EQ(prompter.informativeTexts,
              QStringList{"重新結算只改變畫面上的牌局，存檔時才寫入檔案。選「否」則照檔案開啟，"
                          "可按「清除資料」帶入開局的累計（累積利潤 0、累積抽水 0）再繼續。"});
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_EQ(form->Session().MainRoad(), "BB");
    EXPECT_EQ(RowTexts(2)[ColTotProfit], "");

    Hand('B', "10");
    EXPECT_EQ(prompter.questions.size(), 2);  // told once, at the open; then the hand's confirmation
    EXPECT_EQ(prompter.errors, QStringList{"'' is not a valid number."});

    Open(PathIn(QStringLiteral("whole.BAC")));
    EXPECT_EQ(prompter.questions.size(), 2);  // a whole record says nothing
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// The same record cut before its totals, settled again: the rows are those
// its hands were recorded with, the next hand continues them, and the file
// stays as it was.
TEST_F(OpenedFileWindowTest, RecordCutShortIsSettledAgainWhenAskedTo) {
    TwoHands();
    const std::array<LedgerRow, 2> rows = {RowTexts(1), RowTexts(2)};
    fileDialogs.savePath = PathIn(QStringLiteral("whole.BAC"));
    Child<QPushButton>(*form, "ButtonSave")->click();
    const QByteArray whole = Bytes(PathIn(QStringLiteral("whole.BAC")));
    const QByteArray cut = whole.left(whole.indexOf("[" + StringToBig5(u"累積抽水") + "]"));
    Write(PathIn(QStringLiteral("cut.BAC")), cut);
    CreateForm();
    prompter = FakePrompter();

    Open(PathIn(QStringLiteral("cut.BAC")));
    ASSERT_EQ(prompter.questions.size(), 1);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_EQ(RowTexts(1), rows[0]);
    EXPECT_EQ(RowTexts(2), rows[1]);
    EXPECT_EQ(BoxTexts(), (std::array<QString, 5>{"-2000", "0", "-1000", "50", "-1050"}));
    EXPECT_EQ(form->Session().WinLose(), "WL");
    EXPECT_EQ(Bytes(PathIn(QStringLiteral("cut.BAC"))), cut);

    Hand('B', "100");
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_EQ(RowTexts(3)[ColTotProfit], "-900");
    EXPECT_EQ(RowTexts(3)[ColTotTax], "55");
    EXPECT_EQ(Bytes(PathIn(QStringLiteral("cut.BAC"))), cut);
}

// Runs of damaged hands are listed up to five per column, then "等".
TEST_F(OpenedFileWindowTest, LongDamageIsListedInRuns) {
    QByteArray file =
        "[General]\r\nMainRoad=" + QByteArray(14, 'B') + "\r\n[" + StringToBig5(u"累積抽水") + "]\r\n";
    for (int hand = 1; hand <= 14; ++hand)
        if (hand % 2 == 0 || hand < 4) file += QByteArray::number(hand) + "=0\r\n";
    file += "[" + StringToBig5(u"累積利潤") + "]\r\n";
    for (int hand = 1; hand <= 14; ++hand)
        file += QByteArray::number(hand) + (hand == 7 ? "=x\r\n" : "=0\r\n");
    Write(PathIn(QStringLiteral("runs.BAC")), file);
    Open(PathIn(QStringLiteral("runs.BAC")));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(
        "這份牌局紀錄已損壞：「累積抽水」第 5、7、9、11、13 局、「累積利潤」第 7 局的累計不是數字"))
        << prompter.messages[0].toStdString();
}

// A record of four hands carried in from 1500 and 25, as saved, cut short
// at many places and opened: whatever is left, the notice says how to go on,
// and that way works; the file is never written.
class CutRecordTest : public OpenedFileWindowTest {
protected:
    void SetUp() override {
        OpenedFileWindowTest::SetUp();
        Carried(1500 * kMoneyScale, 25 * kMoneyScale);
        Hand('B', "1000");              // 2500 / 75
        Hand('P', "", "500");           // 3000 / 75
        Hand('T', "200", "", "100");    // 3600 / 75
        Hand('B', "", "300");           // 3300 / 75
        for (int row = 1; row <= 4; ++row) whole.push_back(RowTexts(row));
        fileDialogs.savePath = PathIn(QStringLiteral("whole.BAC"));
        Child<QPushButton>(*form, "ButtonSave")->click();
        file = Bytes(PathIn(QStringLiteral("whole.BAC")));
        ASSERT_FALSE(file.isEmpty());
        prompter = FakePrompter();
    }
    // Where the line of the key in the section ends, or -1.
    qsizetype LineEnd(const char16_t* section, const QByteArray& key) const {
        const qsizetype header = file.indexOf("[" + StringToBig5(QString::fromUtf16(section)) + "]");
        if (header < 0) return -1;
        const qsizetype line = file.indexOf("\r\n" + key + "=", header);
        return line < 0 ? -1 : file.indexOf("\r\n", line + 2) + 2;
    }
    void OpenBytes(const QByteArray& bytes) {
        Write(PathIn(QStringLiteral("cut.BAC")), bytes);
        Open(PathIn(QStringLiteral("cut.BAC")));
    }
    // The first row whose totals read, or 0.
    int RowWithTotals() {
        const LedgerRows& rows = form->Session().Rows();
        for (int r = 0; r < rows.Count(); ++r)
            if (RowHasTotals(rows, r)) return r + 1;
        return 0;
    }
    // The rows the program's own settlement gives the hands on show, from
    // the totals carried in.
    std::vector<LedgerRow> SettledAfresh() {
        GameSession game;
        GameRecord record;
        record.OpenProfit = form->Session().OpenProfit();
        record.OpenTax = form->Session().OpenTax();
        game.Adopt(GameSession::Prepare(record));
        const LedgerRows& rows = form->Session().Rows();
        for (int r = 0; r < rows.Count(); ++r)
            game.RecordHand(form->Session().MainRoad()[std::size_t(r)], *WholeStakes(rows, r), u'.');
        std::vector<LedgerRow> settled;
        for (int r = 0; r < game.HandCount(); ++r) settled.push_back(game.Rows().Texts(r));
        return settled;
    }
    std::vector<LedgerRow> Shown() {
        std::vector<LedgerRow> shown;
        for (int row = 1; row <= form->Session().HandCount(); ++row) shown.push_back(RowTexts(row));
        return shown;
    }
    // A hand after the way the notice gave: recorded, without an error.
    void NextHandIsRecorded() {
        const int hands = form->Session().HandCount();
        Hand('B', "100");
        EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(u'\n').toStdString();
        EXPECT_EQ(form->Session().HandCount(), hands + 1);
    }

    std::vector<LedgerRow> whole;
    QByteArray file;
};

enum class Notice { None, OffersToSettleAgain, ToldToChooseARow, ToldTheOpeningIsCarried };

struct CutCase {
    const char* name;
    const char16_t* section;  // the record cut after the line of the key in this section
    const char* key;
    const char* tieStakeOfHand3;  // the text hand 3's Tie stake is given first, or null
    Notice notice;
    int rowsSettled;  // hands whose rows the uncut record's are
};

class CutAtTest : public CutRecordTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutAtTest, SaysHowToGoOnAndThatWayWorks) {
    const CutCase& c = GetParam();
    if (c.tieStakeOfHand3) {
        const qsizetype end = LineEnd(u"買和", "3");
        const qsizetype start = file.lastIndexOf('=', end) + 1;
        file.replace(start, end - 2 - start, c.tieStakeOfHand3);
    }
    const qsizetype end = LineEnd(c.section, c.key);
    ASSERT_GT(end, 0);
    const QByteArray cut = file.left(end);
    OpenBytes(cut);
    EXPECT_TRUE(prompter.errors.isEmpty());
    switch (c.notice) {
        case Notice::None:
            EXPECT_TRUE(prompter.questions.isEmpty());
            EXPECT_TRUE(prompter.messages.isEmpty());
            break;
        case Notice::OffersToSettleAgain:
            ASSERT_EQ(prompter.questions.size(), 1);
            EXPECT_TRUE(prompter.questions[0].startsWith("這份牌局紀錄已損壞："));
            EXPECT_TRUE(prompter.questions[0].endsWith("要照它們從開局的累計重新結算各局的利潤、抽水與累計嗎？"));
            EXPECT_TRUE(prompter.messages.isEmpty());
            EXPECT_EQ(Shown(), SettledAfresh());
            break;
        case Notice::ToldToChooseARow:
            ASSERT_EQ(prompter.messages.size(), 1);
            EXPECT_TRUE(prompter.messages[0].endsWith(
                "選一局完好的列，按「清除資料」帶入那一局的累計，或開啟完整的檔案，即可繼續。"));
            ASSERT_GT(RowWithTotals(), 0);
            form->SelectGridRow(RowWithTotals());
            Child<QPushButton>(*form, "ButtonClear")->click();
            break;
        case Notice::ToldTheOpeningIsCarried:
            ASSERT_EQ(prompter.messages.size(), 1);
            EXPECT_TRUE(prompter.messages[0].endsWith(
                "沒有一局的累計完好：按「清除資料」帶入開局的累計（累積利潤 1500、累積抽水 25），"
                "或開啟完整的檔案，即可繼續。"));
            Child<QPushButton>(*form, "ButtonClear")->click();
            EXPECT_EQ(prompter.informativeTexts.back(),
                      "各局的累計都不是數字，將帶入開局的累計：累積利潤 1500、累積抽水 25");
            EXPECT_EQ(BoxTexts(), (std::array<QString, 5>{"", "", "1500", "25", "1475"}));
            break;
    }
    for (int row = 1; row <= c.rowsSettled; ++row) EXPECT_EQ(RowTexts(row), whole[std::size_t(row - 1)]) << row;
    NextHandIsRecorded();
    EXPECT_EQ(Bytes(PathIn(QStringLiteral("cut.BAC"))), cut);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, CutAtTest,
    ::testing::Values(
        CutCase{"Whole", u"累積利潤", "4", nullptr, Notice::None, 4},
        CutCase{"InTheMainRoadsSection", u"General", "MainRoad", nullptr, Notice::ToldTheOpeningIsCarried, 0},
        CutCase{"AfterTheGeneralSection", u"General", "WinLose", nullptr, Notice::ToldTheOpeningIsCarried, 0},
        CutCase{"InTheBankerStakes", u"買莊", "2", nullptr, Notice::ToldTheOpeningIsCarried, 0},
        CutCase{"InTheTieStakes", u"買和", "3", nullptr, Notice::ToldTheOpeningIsCarried, 0},
        CutCase{"AfterTheStakes", u"買和", "4", nullptr, Notice::OffersToSettleAgain, 4},
        CutCase{"InTheOutcomes", u"開出", "1", nullptr, Notice::OffersToSettleAgain, 4},
        CutCase{"InTheCommissions", u"抽水", "2", nullptr, Notice::OffersToSettleAgain, 4},
        CutCase{"InTheCommissionTotals", u"累積抽水", "3", nullptr, Notice::OffersToSettleAgain, 4},
        CutCase{"InTheProfitTotals", u"累積利潤", "2", nullptr, Notice::OffersToSettleAgain, 4},
        CutCase{"InTheProfitTotalsWithADamagedStake", u"累積利潤", "2", "1.5", Notice::ToldToChooseARow, 0},
        CutCase{"InTheCommissionsWithADamagedStake", u"抽水", "2", "x", Notice::ToldTheOpeningIsCarried, 0},
        CutCase{"InTheProfitTotalsWithANegativeStake", u"累積利潤", "1", "-100", Notice::ToldToChooseARow, 0}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.name; });

// The record cut after every one of its bytes: a notice that offers to
// settle again leaves the rows the program's settlement gives the hands, one
// that tells of a row or the opening totals is followed, and then the next
// hand is recorded; nothing but the open dialog's own refusal is an error.
TEST_F(CutRecordTest, CutAnywhereItSaysHowToGoOnAndThatWayWorks) {
    int offers = 0, told = 0, silent = 0;
    for (qsizetype size = 0; size <= file.size(); ++size) {
        SCOPED_TRACE(size);
        prompter = FakePrompter();
        const QByteArray cut = file.left(size);
        OpenBytes(cut);
        if (!prompter.errors.isEmpty()) {
            EXPECT_TRUE(prompter.errors[0].endsWith("」不是牌局紀錄檔。"));
            continue;
        }
        if (!prompter.questions.isEmpty()) {
            ++offers;
            EXPECT_EQ(Shown(), SettledAfresh());
        } else if (!prompter.messages.isEmpty()) {
            ++told;
            if (prompter.messages[0].contains("選一局完好的列")) form->SelectGridRow(RowWithTotals());
            Child<QPushButton>(*form, "ButtonClear")->click();
        } else {
            ++silent;
        }
        NextHandIsRecorded();
        EXPECT_EQ(Bytes(PathIn(QStringLiteral("cut.BAC"))), cut);
    }
    EXPECT_GT(offers, 0);
    EXPECT_GT(told, 0);
    EXPECT_GT(silent, 0);
}

TEST_F(OpenedFileWindowTest, LedgerCsvLeadsEachRowWithItsHand) {
    TwoHands();
    fileDialogs.csvPath = PathIn(QStringLiteral("ledger.csv"));
    const QList<QAction*> menu = Child<QTableView>(*form, "StringGridGame")->actions();
    ASSERT_FALSE(menu.isEmpty());
    ASSERT_EQ(menu[0]->text(), QStringLiteral("匯出 CSV…"));
    menu[0]->trigger();
    EXPECT_EQ(Bytes(PathIn(QStringLiteral("ledger.csv"))),
              QByteArray("\xEF\xBB\xBF"
                         "局,利潤,累積純利,買莊,買閒,買和,開出,抽水,累積抽水,累積利潤\r\n"
                         "1,1000,950,1000,0,0,莊,50,50,1000\r\n"
                         "2,-2000,-1050,0,2000,0,莊,0,50,-1000\r\n"));
    EXPECT_EQ(form->Ledger().columnCount(), kLedgerColumnCount);  // the grid stays as it is
}

}  // namespace
}  // namespace drevanto
