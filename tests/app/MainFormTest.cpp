#include <QApplication>
#include <QHeaderView>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "AnchoredPanel.h"
#include "Color.h"
#include "MainFormFixture.h"
#include "RoadPanel.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

using LedgerRow = std::array<QString, kLedgerColumnCount>;
using Boxes5 = std::array<QString, 5>;

TEST_F(MainFormTest, StartsEmptyWithDefaultsAndStartUpSliders) {
    EXPECT_EQ(form->windowTitle(), "Drevanto");
    EXPECT_EQ(form->size(), QSize(758, 526));
    EXPECT_EQ(form->Palette(), RoadPalette{});
    for (QComboBox* box :
         {Child<QComboBox>(*form, "ComboBoxBetBanker"), Child<QComboBox>(*form, "ComboBoxBetPlayer"),
          Child<QComboBox>(*form, "ComboBoxBetTie")}) {
        ASSERT_EQ(box->count(), 3);
        EXPECT_EQ(box->itemText(0), "1000");
        EXPECT_EQ(box->itemText(1), "2000");
        EXPECT_EQ(box->itemText(2), "3000");
        EXPECT_EQ(box->currentText(), "");
    }
    EXPECT_FALSE(Child<QPushButton>(*form, "ButtonTryFinish")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>(*form, "SpeedButtonUseGrid")->isChecked());
    EXPECT_EQ(Child<QSlider>(*form, "TrackBarMainRoad")->value(), 25);
    EXPECT_EQ(Child<QSlider>(*form, "TrackBarBigEyeRoad")->value(), 12);
    EXPECT_EQ(Child<QSlider>(*form, "TrackBarSmallRoad")->value(), 12);
    EXPECT_EQ(Child<QSlider>(*form, "TrackBarCockroachRoad")->value(), 12);
    EXPECT_EQ(Child<RoadPanel>(*form, "PanelMainRoad")->View().CellSize, 25);
    EXPECT_EQ(Child<RoadPanel>(*form, "PanelCockroachRoad")->View().CellSize, 12);
    EXPECT_EQ(Child<RoadPanel>(*form, "PanelMainRoad")->View().CellGap, 2);
    EXPECT_EQ(form->Ledger().GridRowCount(), 2);
    EXPECT_EQ(RowTexts(1), LedgerRow{});
    EXPECT_EQ(form->Ledger().HeaderText(ColTotProfit), "累積利潤");
    EXPECT_EQ(BoxTexts(), (Boxes5{"", "", "0", "0", "0"}));
}

TEST_F(MainFormTest, BankerHandIsConfirmedSettledAndShown) {
    Hand('B', "1000");
    ASSERT_EQ(prompter.questions.size(), 1);
    EXPECT_EQ(prompter.questions[0], QStringLiteral("下注金額:\r\n莊:1000\r\n閒:0\n和:0\r"));
    EXPECT_EQ(form->Session().MainRoad(), "B");
    EXPECT_EQ(form->Session().WinLose(), "W");
    EXPECT_EQ(form->Ledger().GridRowCount(), 2);
    EXPECT_EQ(RowTexts(1), (LedgerRow{"1000", "950", "1000", "0", "0", "莊", "50", "50", "1000"}));
    EXPECT_EQ(BoxTexts(), (Boxes5{"1000", "50", "1000", "50", "950"}));
    EXPECT_EQ(StakeTexts(), (std::array<QString, 3>{"", "", ""}));
    EXPECT_EQ(form->CurrentGridRow(), 1);
}

// Each row's running totals continue those of the row before it.
TEST_F(MainFormTest, RunningTotalsContinueFromRowToRow) {
    struct Step {
        char result;
        QString banker, player, tie;
        LedgerRow row;
        char mark;
    };
    const Step steps[] = {
        {'B', "", "", "", {"0", "0", "0", "0", "0", "莊", "0", "0", "0"}, 'T'},
        {'B', "1000", "", "", {"1000", "950", "1000", "0", "0", "莊", "50", "50", "1000"}, 'W'},
        {'B', "1", "", "", {"1", "950.95", "1", "0", "0", "莊", "0.05", "50.05", "1001"}, 'W'},
        {'B', "500", "1000", "", {"-500", "425.95", "500", "1000", "0", "莊", "25", "75.05", "501"}, 'L'},
        {'T',
         "1000",
         "500",
         "100",
         {"800", "1225.95", "1000", "500", "100", "和", "0", "75.05", "1301"},
         'T'},
        // " 100" reads as 100, "100 " as 0
        {'P', " 100", "100 ", "", {"-100", "1125.95", "100", "0", "0", "閒", "0", "75.05", "1201"}, 'L'},
    };
    int gridRow = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(gridRow + 1);
        Hand(step.result, step.banker, step.player, step.tie);
        ++gridRow;
        EXPECT_EQ(RowTexts(gridRow), step.row);
        EXPECT_EQ(form->Session().WinLose().back(), step.mark);
        EXPECT_EQ(BoxTexts(), (Boxes5{step.row[ColProfit], step.row[ColTax], step.row[ColTotProfit],
                                      step.row[ColTotTax], step.row[ColTotNetProfit]}));
    }
    EXPECT_EQ(form->Session().MainRoad(), "BBBBTP");
    EXPECT_EQ(form->Ledger().GridRowCount(), 7);
}

TEST_F(MainFormTest, FirstHandStartsFromTheOpeningTotals) {
    Carried(1500 * kMoneyScale, 25 * kMoneyScale);
    EXPECT_EQ(BoxTexts(), (Boxes5{"", "", "1500", "25", "1475"}));
    EXPECT_EQ(RowTexts(1), LedgerRow{});
    Hand('B', "1000");
    EXPECT_EQ(RowTexts(1), (LedgerRow{"1000", "2425", "1000", "0", "0", "莊", "50", "75", "2500"}));
}

TEST_F(MainFormTest, AnsweringNoChangesNothing) {
    Hand('B', "1000");
    prompter.defaultAnswer = false;
    Hand('P', "2000", "3000", "x10");
    EXPECT_EQ(prompter.questions.back(), QStringLiteral("下注金額:\r\n莊:2000\r\n閒:3000\n和:16\r"));
    EXPECT_EQ(form->Session().MainRoad(), "B");
    EXPECT_EQ(form->Session().WinLose(), "W");
    EXPECT_EQ(form->Ledger().GridRowCount(), 2);
    EXPECT_EQ(BoxTexts(), (Boxes5{"1000", "50", "1000", "50", "950"}));
    EXPECT_EQ(StakeTexts(), (std::array<QString, 3>{"2000", "3000", "x10"}));
}

// Only the first negative stake is reported, and nothing is asked or recorded.
TEST_F(MainFormTest, NegativeStakeIsRefusedWithItsSidesMessage) {
    struct Case {
        QString banker, player, tie, message;
    };
    const Case cases[] = {
        {"-5", "-5", "", "下注買莊的金額不能少於零"},
        {"", "$FFFFFFFF", "-1", "下注買閒的金額不能少於零"},
        {"1000", "", "-1", "下注買和的金額不能少於零"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        prompter.messages.clear();
        Hand('B', c.banker, c.player, c.tie);
        EXPECT_EQ(prompter.messages, QStringList{c.message});
        EXPECT_TRUE(prompter.questions.isEmpty());
        EXPECT_EQ(form->Session().MainRoad(), "");
        EXPECT_EQ(StakeTexts(), (std::array<QString, 3>{c.banker, c.player, c.tie}));
    }
}

// A damaged running total (as a hand-edited record file can leave) refuses the
// hand as a whole: the error is shown and the record stays as it was.
TEST_F(MainFormTest, UnreadablePreviousTotalRecordsNothing) {
    Hand('B', "1000");
    StepBacksInARow(3);
    Damage(1, ColTotTax, "fifty");
    Hand('P', "100");
    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_TRUE(prompter.errors[0].endsWith("fifty' is not a valid number."));
    EXPECT_EQ(form->Session().MainRoad(), "B");
    EXPECT_EQ(form->Session().WinLose(), "W");
    EXPECT_EQ(form->Session().BackCount(), 3);
    EXPECT_EQ(form->Ledger().GridRowCount(), 2);
    EXPECT_EQ(StakeTexts(), (std::array<QString, 3>{"100", "", ""}));
    EXPECT_EQ(form->Session().Derived().bigEye, "");
}

TEST_F(MainFormTest, AcceleratorsRecordHands) {
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(form.get(), Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(form.get(), Qt::Key_T, Qt::AltModifier);
    // a mnemonic clicks its button after the button's short press animation
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Session().MainRoad().size() == 3; }));
    EXPECT_EQ(form->Session().MainRoad(), "BPT");
}

// The Banker stake box has the focus from the start; Tab then visits the
// groups in order, the read-only profit boxes included, and skips the ledger.
TEST_F(MainFormTest, TabVisitsTheGroupsInOrderAndSkipsTheLedger) {
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first == Child<QComboBox>(*form, "ComboBoxBetBanker") ||
                first->parentWidget() == Child<QComboBox>(*form, "ComboBoxBetBanker"));
    const QWidget* expected[] = {
        Child<QComboBox>(*form, "ComboBoxBetPlayer"), Child<QComboBox>(*form, "ComboBoxBetTie"),
        Child<QPushButton>(*form, "ButtonBanker"),    Child<QPushButton>(*form, "ButtonPlayer"),
        Child<QPushButton>(*form, "ButtonTie"),       Child<QPushButton>(*form, "ButtonBack"),
        Child<QPushButton>(*form, "ButtonClear"),     Child<QLineEdit>(*form, "LabeledEditProfit"),
        Child<QLineEdit>(*form, "LabeledEditTax"),    Child<QLineEdit>(*form, "LabeledEditTotProfit"),
        Child<QLineEdit>(*form, "LabeledEditTotTax"), Child<QLineEdit>(*form, "LabeledEditTotNetProfit"),
        Child<QPushButton>(*form, "ButtonTryBanker"), Child<QPushButton>(*form, "ButtonTryPlayer"),
        Child<QPushButton>(*form, "ButtonSave"),      Child<QPushButton>(*form, "ButtonLoad"),
        Child<QPushButton>(*form, "ButtonPrint"),     Child<QToolButton>(*form, "SpeedButtonUseGrid"),
        Child<QPushButton>(*form, "ButtonSetup")};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // An editable drop-down list takes the focus in its line edit.
        if (focus != nullptr && focus->parentWidget() == next) focus = focus->parentWidget();
        EXPECT_EQ(focus, next) << (focus ? focus->objectName().toStdString() : "none");
    }
    EXPECT_EQ(Child<QTableView>(*form, "StringGridGame")->focusPolicy(), Qt::ClickFocus);
}

TEST_F(MainFormTest, ExtraHeightGoesToTheMainRoadAndPanelsKeepTheirMinimum) {
    form->show();
    form->resize(900, 700);
    QApplication::processEvents();
    EXPECT_EQ(Child<QWidget>(*form, "PanelOthersRoad")->height(), 160);
    EXPECT_EQ(Child<AnchoredPanel>(*form, "PanelButton")->height(), 151);
    EXPECT_EQ(Child<AnchoredPanel>(*form, "PanelMainRoad")->height(), 700 - 151 - 160 - 3);
    EXPECT_EQ(Child<QTableView>(*form, "StringGridGame")->width(), 201 + 900 - 758);

    // Dragging a derived road's border never squeezes a panel below 200 pixels.
    Child<QSplitter>(*form, "SplitterOthersRoad")->setSizes({20, 20, 900});
    QApplication::processEvents();
    for (QWidget* panel : {Child<QWidget>(*form, "PanelBigEyeRoad"), Child<QWidget>(*form, "PanelSmallRoad"),
                           Child<QWidget>(*form, "PanelCockroachRoad")})
        EXPECT_GE(panel->width(), 200) << panel->objectName().toStdString();
    EXPECT_FALSE(Child<QSplitter>(*form, "SplitterOthersRoad")->childrenCollapsible());
    // The bars are 3 pixels between the panels (their grab area overlaps a little).
    EXPECT_EQ(Child<QWidget>(*form, "PanelOthersRoad")->y() -
                  Child<AnchoredPanel>(*form, "PanelMainRoad")->geometry().bottom() - 1,
              3);
    EXPECT_EQ(Child<QWidget>(*form, "PanelSmallRoad")->x() -
                  Child<QWidget>(*form, "PanelBigEyeRoad")->geometry().right() - 1,
              3);
}

QPoint CellCentre(QTableView* view, int gridRow, int column) {
    return view->visualRect(view->model()->index(gridRow - 1, column)).center();
}

// Shift+click extends the selection; the current row stays the clicked one.
TEST_F(MainFormTest, ShiftClickExtendsTheSelectionAndKeepsTheCurrentRow) {
    form->show();
    Hands("BPBP");
    QWidget* cells = Child<QTableView>(*form, "StringGridGame")->viewport();
    QTest::mouseClick(cells, Qt::LeftButton, {},
                      CellCentre(Child<QTableView>(*form, "StringGridGame"), 1, 0));
    EXPECT_EQ(form->CurrentGridRow(), 1);
    QTest::mouseClick(cells, Qt::LeftButton, Qt::ShiftModifier,
                      CellCentre(Child<QTableView>(*form, "StringGridGame"), 3, 1));
    EXPECT_EQ(form->CurrentGridRow(), 1);
    EXPECT_EQ(Child<QTableView>(*form, "StringGridGame")->selectionModel()->selectedIndexes().size(), 6);
}

TEST_F(MainFormTest, ClickedRowBecomesCurrentUntilTheNextRefresh) {
    Hands("BPB");
    ASSERT_EQ(form->Session().MainRoad(), "BPB") << prompter.errors.join("|").toStdString();
    form->SelectGridRow(1);
    EXPECT_EQ(form->CurrentGridRow(), 1);
    form->GetDataFromGrid();
    EXPECT_EQ(form->CurrentGridRow(), 3);
    EXPECT_EQ(Child<QTableView>(*form, "StringGridGame")->currentIndex().column(), 0);
}

}  // namespace
}  // namespace drevanto
