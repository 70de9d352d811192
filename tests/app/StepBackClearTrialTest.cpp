#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

#include "MainFormFixture.h"
#include "RoadImage.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

using LedgerRow = std::array<QString, kLedgerColumnCount>;
using Boxes5 = std::array<QString, 5>;
const QString kAgain = QStringLiteral("確定再回一步?");
const QString kClear = QStringLiteral("確定清除所有資料?");

class StepBackTest : public MainFormTest {};
class ClearTest : public MainFormTest {};
class TrialTest : public MainFormTest {
protected:
    std::vector<QWidget*> ControlsOffInTrialMode() {
        return {Child<QGroupBox>(*form, "GroupBoxBet"), Child<QGroupBox>(*form, "GroupBoxGameResult"),
                Child<QGroupBox>(*form, "GroupBoxSystem"), Child<QPushButton>(*form, "ButtonTryBanker"),
                Child<QPushButton>(*form, "ButtonTryPlayer")};
    }
};

TEST_F(StepBackTest, FirstStepIsAtOnceFurtherOnesAsk) {
    Hand('B', "1000");
    Hand('P', "", "500");
    Hand('B', "2000");
    const LedgerRow row2 = RowTexts(2);
    prompter.questions.clear();

    Child<QAction>(*form, "ActionBack")->trigger();
    EXPECT_TRUE(prompter.questions.isEmpty());
    EXPECT_EQ(form->Session().MainRoad(), "BP");
    EXPECT_EQ(form->Session().WinLose(), "WW");
    EXPECT_EQ(form->Ledger().GridRowCount(), 3);
    EXPECT_EQ(BoxTexts(), (Boxes5{row2[ColProfit], row2[ColTax], row2[ColTotProfit], row2[ColTotTax],
                                  row2[ColTotNetProfit]}));
    EXPECT_EQ(form->Session().BackCount(), 1);

    prompter.answers = {false};
    Child<QPushButton>(*form, "ButtonBack")->click();
    EXPECT_EQ(prompter.questions, QStringList{kAgain});
    EXPECT_EQ(form->Session().MainRoad(), "BP");
    EXPECT_EQ(form->Session().BackCount(), 1);

    Child<QPushButton>(*form, "ButtonBack")->click();  // answered Yes
    EXPECT_EQ(prompter.questions, (QStringList{kAgain, kAgain}));
    EXPECT_EQ(form->Session().MainRoad(), "B");
    EXPECT_EQ(form->Session().BackCount(), 2);
}

TEST_F(StepBackTest, AHandInBetweenResetsTheCount) {
    Hands("BPB");
    Child<QPushButton>(*form, "ButtonBack")->click();
    Hand('P');
    const int asked = prompter.questions.size();
    Child<QPushButton>(*form, "ButtonBack")->click();
    EXPECT_EQ(prompter.questions.size(), asked);
    EXPECT_EQ(form->Session().MainRoad(), "BP");
}

TEST_F(StepBackTest, ToAnEmptyRecordShowsTheOpeningTotalsAndKeepsTheStakes) {
    Carried(2000 * kMoneyScale, 50 * kMoneyScale);
    Hand('B', "1000");
    Stakes("300", "200", "100");
    Child<QPushButton>(*form, "ButtonBack")->click();
    EXPECT_EQ(form->Session().MainRoad(), "");
    EXPECT_EQ(form->Ledger().GridRowCount(), 2);
    EXPECT_EQ(RowTexts(1), LedgerRow{});
    EXPECT_EQ(BoxTexts(), (Boxes5{"", "", "2000", "50", "1950"}));
    EXPECT_EQ(StakeTexts(), (std::array<QString, 3>{"300", "200", "100"}));

    const int asked = prompter.questions.size();
    Child<QPushButton>(*form, "ButtonBack")->click();  // nothing to step back: nothing asked, nothing changes
    EXPECT_EQ(prompter.questions.size(), asked);
    EXPECT_EQ(form->Session().BackCount(), 1);
}

TEST_F(StepBackTest, RecomputesAndRedrawsTheDerivedRoads) {
    Hands("BBPPB");
    EXPECT_EQ(form->Session().Derived().bigEye, "BB");
    Child<QPushButton>(*form, "ButtonBack")->click();
    EXPECT_EQ(form->Session().Derived().bigEye, "B");
    EXPECT_EQ(Child<RoadImage>(*form, "ImageBigEyeRoad")->NewestBead().present, true);
    EXPECT_EQ(Child<RoadImage>(*form, "ImageBigEyeRoad")->NewestBead().y, 0);
}

// Three hands ending with cumulative profit 2000 and commission 50.
class ClearWithTotalsTest : public ClearTest {
protected:
    void SetUp() override {
        ClearTest::SetUp();
        Hand('B', "1000");     // 1000 / 50
        Hand('P', "", "500");  // 1500 / 50
        Hand('P', "", "500");  // 2000 / 50
        ASSERT_EQ(BoxTexts()[2], "2000");
        ASSERT_EQ(BoxTexts()[3], "50");
    }
};

TEST_F(ClearWithTotalsTest, CarriesTheLastRowsTotalsForward) {
    Stakes("100", "", "");
    Child<QPushButton>(*form, "ButtonClear")->click();
    EXPECT_EQ(prompter.questions.back(), kClear);
    EXPECT_EQ(prompter.informativeTexts.back(), "將帶入第 3 局的累計：累積利潤 2000、累積抽水 50");
    EXPECT_EQ(form->Session().MainRoad(), "");
    EXPECT_EQ(form->Session().WinLose(), "");
    EXPECT_EQ(form->Session().BackCount(), 0);
    EXPECT_EQ(form->Ledger().GridRowCount(), 2);
    EXPECT_EQ(RowTexts(1), LedgerRow{});
    EXPECT_EQ(BoxTexts(), (Boxes5{"", "", "2000", "50", "1950"}));
    EXPECT_EQ(form->Session().Derived().bigEye, "");
    EXPECT_EQ(StakeTexts()[0], "100");

    Hand('B', "1000");
    EXPECT_EQ(RowTexts(1)[ColTotProfit], "3000");
    EXPECT_EQ(RowTexts(1)[ColTotTax], "100");
}

TEST_F(ClearWithTotalsTest, CarriesTheClickedRowsTotalsInstead) {
    form->SelectGridRow(1);
    Child<QPushButton>(*form, "ButtonClear")->click();
    EXPECT_EQ(prompter.informativeTexts.back(), "將帶入第 1 局的累計：累積利潤 1000、累積抽水 50");
    EXPECT_EQ(BoxTexts(), (Boxes5{"", "", "1000", "50", "950"}));
}

QPoint CellCentre(QTableView* view, int gridRow, int column) {
    return view->visualRect(view->model()->index(gridRow - 1, column)).center();
}

// Only a left click chooses the row a clear carries: a right click (which
// opens the ledger's menu), a drag of the right button, a middle click and a
// right double click leave the current row and the selection as they were.
TEST_F(ClearWithTotalsTest, OnlyALeftClickChoosesTheCarriedRow) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* grid = form->findChild<QTableView*>(QStringLiteral("StringGridGame"));
    ASSERT_NE(grid, nullptr);
    QWidget* cells = grid->viewport();
    const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
    QTest::mouseClick(cells, Qt::RightButton, {}, CellCentre(grid, 1, 0));
    QTest::mouseClick(cells, Qt::MiddleButton, {}, CellCentre(grid, 2, 1));
    QTest::mousePress(cells, Qt::RightButton, {}, CellCentre(grid, 1, 2));
    QMouseEvent drag(QEvent::MouseMove, QPointF(CellCentre(grid, 2, 0)), cells->mapToGlobal(QPointF(CellCentre(grid, 2, 0))),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(cells, &drag);
    QTest::mouseRelease(cells, Qt::RightButton, {}, CellCentre(grid, 2, 0));
    QTest::mouseDClick(cells, Qt::RightButton, {}, CellCentre(grid, 1, 0));
    EXPECT_EQ(form->CurrentGridRow(), 3);
    EXPECT_EQ(grid->selectionModel()->selectedIndexes(), selected);

    prompter.answers = {false};
    Child<QPushButton>(*form, "ButtonClear")->click();
    EXPECT_EQ(prompter.informativeTexts.back(), "將帶入第 3 局的累計：累積利潤 2000、累積抽水 50");
    QTest::mouseClick(cells, Qt::LeftButton, {}, CellCentre(grid, 1, 0));
    EXPECT_EQ(form->CurrentGridRow(), 1);
    Child<QPushButton>(*form, "ButtonClear")->click();
    EXPECT_EQ(prompter.questions.back(), kClear);
    EXPECT_EQ(prompter.informativeTexts.back(), "將帶入第 1 局的累計：累積利潤 1000、累積抽水 50");
    EXPECT_EQ(BoxTexts(), (Boxes5{"", "", "1000", "50", "950"}));
}

// The figures are written as the ledger writes them, with its separator.
TEST_F(ClearTest, TheQuestionNamesTheCarriedFiguresAsTheLedgerWritesThem) {
    Hand('B', "1");  // commission 0.05
    Child<QPushButton>(*form, "ButtonClear")->click();
    EXPECT_EQ(prompter.informativeTexts.back(),
              "將帶入第 1 局的累計：累積利潤 1、累積抽水 " + MoneyToText(500, SystemDecimalSeparator()));
    Child<QPushButton>(*form, "ButtonClear")->click();  // an empty record keeps its totals and adds nothing
    EXPECT_EQ(prompter.questions.back(), kClear);
    EXPECT_EQ(prompter.informativeTexts.back(), QString());
}

// A record none of whose rows has its totals (a file cut short) is cleared
// carrying the totals it began with, after the question says so.
TEST_F(ClearTest, NoRowWithTotalsCarriesTheOpeningTotals) {
    Carried(1500 * kMoneyScale, 25 * kMoneyScale);
    Hand('B', "1000");
    Hand('P', "", "500");
    Damage(1, ColTotProfit, "");
    Damage(2, ColTotTax, "x");
    Child<QPushButton>(*form, "ButtonClear")->click();
    EXPECT_EQ(prompter.informativeTexts.back(),
              "各局的累計都不是數字，將帶入開局的累計：累積利潤 1500、累積抽水 25");
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_EQ(form->Session().MainRoad(), "");
    EXPECT_EQ(BoxTexts(), (Boxes5{"", "", "1500", "25", "1475"}));
    Hand('B', "100");
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_EQ(RowTexts(1)[ColTotProfit], "1600");
}

TEST_F(ClearWithTotalsTest, NotConfirmedChangesNothing) {
    prompter.defaultAnswer = false;
    Child<QPushButton>(*form, "ButtonClear")->click();
    EXPECT_EQ(form->Session().MainRoad(), "BPP");
    EXPECT_EQ(form->Session().OpenProfit(), 0);
}

TEST_F(ClearTest, AnEmptyRecordKeepsItsOpeningTotals) {
    Carried(2000 * kMoneyScale, 50 * kMoneyScale);
    StepBacksInARow(4);
    Child<QPushButton>(*form, "ButtonClear")->click();
    EXPECT_EQ(form->Session().OpenProfit(), 2000 * kMoneyScale);
    EXPECT_EQ(form->Session().OpenTax(), 50 * kMoneyScale);
    EXPECT_EQ(form->Session().BackCount(), 0);
    EXPECT_EQ(BoxTexts(), (Boxes5{"", "", "2000", "50", "1950"}));
}

// A damaged total (hand-edited record file) stops the clearing before
// anything is changed, even when only the second total is unreadable.
TEST_F(ClearWithTotalsTest, UnreadableTotalChangesNothing) {
    StepBacksInARow(2);
    Damage(3, ColTotTax, "");
    Child<QPushButton>(*form, "ButtonClear")->click();
    EXPECT_EQ(prompter.informativeTexts.back(), "第 3 局的累計不是數字，無法帶入；請選一局完好的列。");
    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_TRUE(prompter.errors[0].endsWith("."));
    EXPECT_EQ(form->Session().OpenProfit(), 0);
    EXPECT_EQ(form->Session().OpenTax(), 0);
    EXPECT_EQ(form->Session().MainRoad(), "BPP");
    EXPECT_EQ(form->Session().BackCount(), 2);
    EXPECT_EQ(form->Ledger().GridRowCount(), 4);
}

TEST_F(TrialTest, RoundTripLeavesTheRecordAsItWas) {
    Hands("BPPB");
    const std::string bigEye = form->Session().Derived().bigEye;
    const LedgerRow lastRow = RowTexts(4);
    const Boxes5 boxes = BoxTexts();
    const QImage mainPicture = Corner(Child<RoadImage>(*form, "ImageMainRoad"));
    const int asked = prompter.questions.size();

    Stakes("1000");
    Child<QPushButton>(*form, "ButtonTryBanker")->click();
    EXPECT_EQ(prompter.questions.size(), asked);  // a trial hand asks nothing
    EXPECT_EQ(form->Session().MainRoad(), "BPPBB");
    EXPECT_EQ(RowTexts(5)[ColProfit], "1000");
    EXPECT_EQ(RowTexts(5)[ColTax], "50");
    EXPECT_NE(form->Session().Derived().bigEye, bigEye);
    EXPECT_TRUE(form->Session().InTrial());
    for (QWidget* off : ControlsOffInTrialMode())
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_TRUE(Child<QPushButton>(*form, "ButtonTryFinish")->isEnabled());
    EXPECT_TRUE(Child<QSlider>(*form, "TrackBarMainRoad")->isEnabled());

    Child<QPushButton>(*form, "ButtonTryFinish")->click();
    EXPECT_FALSE(form->Session().InTrial());
    EXPECT_EQ(form->Session().MainRoad(), "BPPB");
    EXPECT_EQ(form->Session().Derived().bigEye, bigEye);
    EXPECT_EQ(form->Ledger().GridRowCount(), 5);
    EXPECT_EQ(RowTexts(4), lastRow);
    EXPECT_EQ(BoxTexts(), boxes);
    EXPECT_EQ(Corner(Child<RoadImage>(*form, "ImageMainRoad")), mainPicture);
    EXPECT_EQ(StakeTexts(), (std::array<QString, 3>{"", "", ""}));
    EXPECT_EQ(form->Session().BackCount(), 0);
    for (QWidget* on : ControlsOffInTrialMode())
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    EXPECT_FALSE(Child<QPushButton>(*form, "ButtonTryFinish")->isEnabled());
}

// An 18 x 18 picture: a 16 x 16 square of the side's colour in a clear border.
TEST_F(TrialTest, ButtonsCarryTheirSidesSquare) {
    const std::pair<QPushButton*, QColor> buttons[] = {
        {Child<QPushButton>(*form, "ButtonTryBanker"), QColor(Qt::red)},
        {Child<QPushButton>(*form, "ButtonTryPlayer"), QColor(Qt::blue)}};
    for (const auto& [button, colour] : buttons) {
        const QImage picture = button->icon().pixmap(18, 18).toImage();
        ASSERT_EQ(picture.size(), QSize(18, 18));
        EXPECT_EQ(picture.pixelColor(1, 1), colour);
        EXPECT_EQ(picture.pixelColor(16, 16), colour);
        EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(picture.pixelColor(17, 9).alpha(), 0);
    }
}

TEST_F(TrialTest, RefusedByANegativeTieStakeStaysNormal) {
    Stakes("", "", "-1");
    Child<QPushButton>(*form, "ButtonTryPlayer")->click();
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("下注買和的金額不能少於零")});
    EXPECT_EQ(form->Session().MainRoad(), "");
    EXPECT_FALSE(form->Session().InTrial());
    EXPECT_FALSE(Child<QPushButton>(*form, "ButtonTryFinish")->isEnabled());
    EXPECT_TRUE(Child<QGroupBox>(*form, "GroupBoxBet")->isEnabled());
}

TEST_F(TrialTest, AltBackspaceStepsBackOnlyOutsideTrialMode) {
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Hands("BP");
    Child<QPushButton>(*form, "ButtonTryBanker")->click();
    ASSERT_TRUE(form->Session().InTrial());
    QTest::keyClick(form.get(), Qt::Key_Backspace, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(form->Session().MainRoad(), "BPB");

    Child<QPushButton>(*form, "ButtonTryFinish")->click();
    // also while a stake box has the focus
    Child<QComboBox>(*form, "ComboBoxBetBanker")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(form->Session().MainRoad(), "B");
}

}  // namespace
}  // namespace drevanto
