#include <QAction>
#include <QFile>
#include <QTableView>

#include "Big5.h"
#include "MainFormFixture.h"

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
             {form->Controls().ImageMainRoad, form->Controls().ImageBigEyeRoad, form->Controls().ImageSmallRoad, form->Controls().ImageCockroachRoad})
            pictures.push_back(Corner(image));
        return pictures;
    }
    void Open(const QString& path) {
        fileDialogs.openPath = path;
        form->Controls().ButtonLoad->click();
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

    form->OpenNamedRecord(PathIn(QStringLiteral("not a record")));  // as named on the command line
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
    form->Controls().ButtonSave->click();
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
    form->Controls().ButtonSave->click();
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
    form->Controls().ButtonSave->click();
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

TEST_F(OpenedFileWindowTest, LedgerCsvLeadsEachRowWithItsHand) {
    TwoHands();
    fileDialogs.csvPath = PathIn(QStringLiteral("ledger.csv"));
    const QList<QAction*> menu = form->Controls().StringGridGame->actions();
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
