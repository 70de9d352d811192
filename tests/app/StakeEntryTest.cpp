#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "MainFormFixture.h"
#include "WindowProbe.h"

namespace drevanto {
namespace {

class StakeEntryTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QComboBox* Box(int side) {
        return side == 0   ? Child<QComboBox>(*form, "ComboBoxBetBanker")
               : side == 1 ? Child<QComboBox>(*form, "ComboBoxBetPlayer")
                           : Child<QComboBox>(*form, "ComboBoxBetTie");
    }
    // Types into the box's editor as a person would, key by key.
    void Type(QComboBox* box, const QString& text) {
        box->lineEdit()->setFocus();
        QTest::keyClicks(box->lineEdit(), text);
    }
    // Types into the box's editor as an input method does: a committed text.
    void Commit(QComboBox* box, const QString& text) {
        box->lineEdit()->setFocus();
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box->lineEdit(), &event);
    }
};

// The presets begin with the typed digits ("1000" starts with "1", "100" and
// "15" does not), yet what is recorded is what was typed.
TEST_F(StakeEntryTest, TypedStakeIsTheStakeRecorded) {
    const char* const typed[] = {"1", "100", "15"};
    for (int side = 0; side < 3; ++side) {
        for (const char* text : typed) {
            SCOPED_TRACE(std::to_string(side) + " " + text);
            Type(Box(side), QString::fromLatin1(text));
            EXPECT_EQ(Box(side)->currentText(), QString::fromLatin1(text));
            EXPECT_TRUE(Box(side)->lineEdit()->selectedText().isEmpty());
            Child<QPushButton>(*form, "ButtonBanker")->click();
            const int row = form->Ledger().GridRowCount() - 1;
            EXPECT_EQ(form->Ledger().Cell(row, ColBetBanker + side), QString::fromLatin1(text));
        }
    }
}

// A stake typed through an input method in full-width digits is the stake
// it shows, in the confirmation and in the ledger; the shoe window weighs it.
TEST_F(StakeEntryTest, FullWidthDigitsAreTheStakeTheyShow) {
    Commit(Box(0), QStringLiteral("\uFF11\uFF10\uFF10\uFF10\u3000"));
    Commit(Box(1), QStringLiteral("\u3000\uFF15\uFF10"));
    EXPECT_EQ(Box(0)->currentText(), QStringLiteral("\uFF11\uFF10\uFF10\uFF10\u3000"));
    Child<QPushButton>(*form, "ButtonBanker")->click();
    ASSERT_EQ(prompter.questions.size(), 1);
    EXPECT_EQ(prompter.questions[0], QStringLiteral("下注金額:\r\n莊:1000\r\n閒:50\n和:0\r"));
    EXPECT_EQ(RowTexts(1)[ColBetBanker], "1000");
    EXPECT_EQ(RowTexts(1)[ColBetPlayer], "50");
    EXPECT_EQ(RowTexts(1)[ColProfit], "950");
}

TEST_F(StakeEntryTest, StakeChosenFromTheListIsRecorded) {
    QComboBox* box = Child<QComboBox>(*form, "ComboBoxBetTie");
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    const QModelIndex second = list->model()->index(1, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
    EXPECT_EQ(box->currentText(), "2000");
    Child<QPushButton>(*form, "ButtonTie")->click();
    EXPECT_EQ(form->Ledger().Cell(1, ColBetTie), "2000");
    EXPECT_EQ(form->Ledger().Cell(1, ColProfit), "16000");
}

TEST_F(StakeEntryTest, LedgerHeaderIsAsHighAsItsRows) {
    QHeaderView* header = Child<QTableView>(*form, "StringGridGame")->horizontalHeader();
    EXPECT_EQ(header->height(), 15);
    EXPECT_EQ(header->sizeHint().height(), 15);  // the view asks for no more room than that
    EXPECT_EQ(Child<QTableView>(*form, "StringGridGame")->rowHeight(0), 15);
    EXPECT_TRUE(header->sectionsClickable());  // a caption's click still selects its column
}

// A NUL in a damaged cell no longer cuts the message short, and a long text is
// quoted only in part.
TEST_F(StakeEntryTest, ErrorMessagesQuoteDamagedTextsReadably) {
    struct Case {
        const char* name;
        QString cell;
        QString message;
    };
    const Case cases[] = {
        {"NUL shown as a symbol", QStringLiteral("1") + QChar(u'\0') + QStringLiteral("5"),
         QStringLiteral("'1\u24005' is not a valid number.")},
        {"long text elided", QString(100, u'9') + QStringLiteral("x"),
         QStringLiteral("'") + QString(40, u'9') + QStringLiteral("\u2026' is not a valid number.")},
        {"line break shown", QStringLiteral("5\r\n0"), QStringLiteral("'5\u240D\u240A0' is not a valid number.")},
    };
    Hand('B', "1000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.errors.clear();
        Damage(1, ColTotProfit, c.cell);
        Hand('P', "100");
        ASSERT_EQ(prompter.errors.size(), 1);
        EXPECT_EQ(prompter.errors[0], c.message);
        EXPECT_EQ(form->Session().MainRoad(), "B");
    }
}

}  // namespace
}  // namespace drevanto
