#include "MainFormFixture.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

using Kind = PrinterOp::Kind;

class PrintWindowTest : public MainFormTest {
protected:
    int Rings() {
        int rings = 0;
        for (const PrinterOp& op : printDialog.printer->Ops())
            if (op.kind == Kind::Draw && op.draw.kind == CanvasOp::Kind::Ellipse && op.draw.brush == kWhite) ++rings;
        return rings;
    }
};

TEST_F(PrintWindowTest, CancelledDialogBeginsNoJob) {
    Hands("BBP");
    printDialog.accept = false;
    Child<QPushButton>(*form, "ButtonPrint")->click();
    EXPECT_EQ(printDialog.executions, 1);
    EXPECT_TRUE(printDialog.printer->Ops().empty());
    EXPECT_TRUE(prompter.errors.isEmpty());
}

// The job is titled with the window's caption, landscape, and prints the
// record's rings and derived discs on one page for 42 columns or fewer.
TEST_F(PrintWindowTest, PrintsTheRoadsAsOneLandscapeJob) {
    Hands("BBPPBTPB");
    Child<QPushButton>(*form, "ButtonPrint")->click();
    ASSERT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join(' ').toStdString();
    const std::vector<PrinterOp>& ops = printDialog.printer->Ops();
    ASSERT_GE(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, Kind::Title);
    EXPECT_EQ(ops[0].title, "Drevanto");
    EXPECT_EQ(ops[1].kind, Kind::Landscape);
    EXPECT_EQ(ops[2].kind, Kind::BeginDoc);
    EXPECT_EQ(ops.back().kind, Kind::EndDoc);
    EXPECT_EQ(printDialog.printer->Pages().size(), 1u);
    EXPECT_EQ(Rings(), 7);
}

// A printer that fails half way: the job is abandoned, the error shown with
// a full stop, and the game is as it was.
TEST_F(PrintWindowTest, FailedJobIsAbandonedAndReported) {
    std::string road;
    for (int i = 0; i < 50; ++i) road += i % 2 ? 'P' : 'B';  // 50 columns: a second page
    Hands(road.c_str());
    printDialog.FailWith(PrinterFailures{false, 1, false, false});
    Child<QPushButton>(*form, "ButtonPrint")->click();
    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_TRUE(prompter.errors[0].endsWith('.'));
    const std::vector<Kind> kinds = printDialog.printer->Kinds();
    EXPECT_EQ(kinds.back(), Kind::Abort);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::EndDoc), 0);
    EXPECT_EQ(form->Session().MainRoad(), road);
}

}  // namespace
}  // namespace drevanto
