/*
 * Drives one hand dialog with simulated keys and clicks and checks what it shows, refuses and
 * hands back. Each test opens it through the fixture, which fills it, shows it and waits until it
 * is active, because later keys go to whichever widget has focus. Enter then either closes the
 * dialog as accepted, and the corrected hand is read from it, or leaves it open with a refusal
 * text. GoogleTest builds a new fixture for each test, but the loops inside a test fill the same
 * dialog again, so those also rely on a refill replacing the earlier state.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "CardsBox.h"
#include "HandDialog.h"

namespace drevanto {
namespace {

// One whole stake unit in stored money. The stored amount 1005000 is shown as 100.5 below, so a
// unit is 10000.
constexpr Money kUnit = kMoneyScale;
using Kind = HandCorrection::Kind;

// Every character must be a card key, since the lookup's result is dereferenced unchecked.
std::vector<Rank> Keys(const char* keys) {
    std::vector<Rank> cards;
    for (const char* key = keys; *key; ++key) cards.push_back(*RankFromKey(*key));
    return cards;
}

// The dialog shown and active, filled for a change or an insert.
class HandDialogTest : public testing::Test {
protected:
    // The hand index is fixed at 2 and counts from zero, so the titles speak of hand 3. The
    // default shoe is a new one, for tests that do not depend on what was dealt before.
    void Open(Kind kind, const CorrectedHand& hand = {}, const Shoe& shoe = Shoe()) {
        dialog.Fill(kind, 2, hand, shoe);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // A missing widget is reported with EXPECT because ASSERT can only return from a void
    // function; the name is logged before the caller uses the pointer.
    template <typename T>
    T* Find(const char* name) {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Types into a box as a player would: its text selected, then the keys.
    void TypeInto(const char* name, const QString& text) {
        QLineEdit* box = Find<QLineEdit>(name);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // Typing an empty string sends no key at all, so the selected text has to be deleted
        // explicitly.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
    }
    void TypeCards(const char* keys) { QTest::keyClicks(Find<CardsBox>("Cards"), QString::fromLatin1(keys)); }
    // A button's mnemonic, as Alt and its letter: it clicks the button after
    // the button's short press animation.
    void Mnemonic(Qt::Key key, const char* name) {
        QAbstractButton* button = Find<QAbstractButton>(name);
        const bool checked = button->isChecked();
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        // Waits for the checked state to flip, so the button must be one the click really changes:
        // a radio button already checked would stay so and time out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return button->isChecked() != checked; })) << name;
    }
    void PressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    QString Refusal() { return Find<QLabel>("Refusal")->text(); }

    HandDialog dialog;
};

TEST_F(HandDialogTest, ChangeShowsTheHandAsItStands) {
    Open(Kind::Change, {'P', {100 * kUnit, 0, 5 * kUnit}, {kPlayerPair | kNatural, {}}});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("修改第 3 局"));
    EXPECT_TRUE(Find<QRadioButton>("OutcomePlayer")->isChecked());
    EXPECT_EQ(Find<QLineEdit>("StakeBanker")->text(), QStringLiteral("100"));
    EXPECT_EQ(Find<QLineEdit>("StakePlayer")->text(), QStringLiteral("0"));
    EXPECT_EQ(Find<QLineEdit>("StakeTie")->text(), QStringLiteral("5"));
    EXPECT_FALSE(Find<QCheckBox>("MarkBankerPair")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("MarkPlayerPair")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("MarkNatural")->isChecked());
    // Nothing was edited, so accepting must give back exactly the hand that was filled in.
    PressEnter();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Hand(), (CorrectedHand{'P', {100 * kUnit, 0, 5 * kUnit}, {kPlayerPair | kNatural, {}}}));
}

TEST_F(HandDialogTest, InsertStartsEmptyAndAsksForAnOutcome) {
    Open(Kind::Insert);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("在第 3 局之前插入"));
    for (const char* name : {"OutcomeBanker", "OutcomePlayer", "OutcomeTie"})
        EXPECT_FALSE(Find<QRadioButton>(name)->isChecked()) << name;
    PressEnter();
    // A refusal keeps the same dialog open, and the steps below complete it and press Enter again.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Refusal(), QStringLiteral("請選擇這一局開出莊、閒或和"));
    Mnemonic(Qt::Key_T, "OutcomeTie");
    TypeInto("StakeTie", QStringLiteral("25"));
    Mnemonic(Qt::Key_X, "MarkPlayerPair");
    PressEnter();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Hand(), (CorrectedHand{'T', {0, 0, 25 * kUnit}, {kPlayerPair, {}}}));
}

// The stake boxes' own rule: leading spaces, "$" for hexadecimal, and 0 for
// anything that is no whole 32-bit number.
TEST_F(HandDialogTest, TypedStakesAreReadAsTheStakeBoxesReadThem) {
    const struct {
        const char* typed;
        Money stake;
    } cases[] = {{" 100", 100 * kUnit}, {"$10", 16 * kUnit}, {"1000.5", 0}, {"abc", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Starts from a stake of 7 so that a result of 0 can only come from the typed text, not
        // from a filled stake left alone.
        Open(Kind::Change, {'B', {7 * kUnit, 0, 0}, {}});
        TypeInto("StakeBanker", QString::fromLatin1(c.typed));
        PressEnter();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Hand().stakes.banker, c.stake);
    }
}

TEST_F(HandDialogTest, StakeBelowZeroIsRefusedWithItsBoxMessage) {
    Open(Kind::Change, {'B', {}, {}});
    TypeInto("StakePlayer", QStringLiteral("-5"));
    PressEnter();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Refusal(), QStringLiteral("下注買閒的金額不能少於零"));
    // The focus moves to the box at fault, ready for retyping.
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("StakePlayer"));
}

// A stake the boxes cannot hold (a hand-edited record's) stays unless typed over.
TEST_F(HandDialogTest, StakeLeftAsFilledKeepsItsAmount) {
    Open(Kind::Change, {'B', {1005000, 0, 0}, {}});
    EXPECT_EQ(Find<QLineEdit>("StakeBanker")->text(), QStringLiteral("100.5"));
    PressEnter();
    EXPECT_EQ(dialog.Hand().stakes.banker, 1005000);
}

TEST_F(HandDialogTest, WholeCardsChooseTheirOutcomeAndStandForTheMarks) {
    Open(Kind::Insert);
    Find<CardsBox>("Cards")->setFocus();
    // Cards go player, banker, player, banker: the player has 3 3 for 6, the banker 4 4 for 8.
    // That is two pairs and a natural, won by the banker.
    TypeCards("3434");
    EXPECT_TRUE(Find<QRadioButton>("OutcomeBanker")->isChecked());
    for (const char* name : {"MarkBankerPair", "MarkPlayerPair", "MarkNatural"}) {
        EXPECT_TRUE(Find<QCheckBox>(name)->isChecked()) << name;
        EXPECT_FALSE(Find<QCheckBox>(name)->isEnabled()) << name;
    }
    EXPECT_EQ(Find<QLabel>("CardsResult")->text(), QStringLiteral("莊贏"));
    PressEnter();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Hand().result, 'B');
    EXPECT_EQ(dialog.Hand().dealt.cards, Keys("3434"));
    // The marks follow from the cards, so they are shown ticked but not stored a second time.
    EXPECT_EQ(dialog.Hand().dealt.marks, 0);
}

TEST_F(HandDialogTest, CardsAreKeyedAsInTheShoeWindow) {
    Open(Kind::Insert);
    Find<CardsBox>("Cards")->setFocus();
    TypeCards("1t2k");  // an ace, a ten, a two, a king, in lower case
    EXPECT_EQ(Find<CardsBox>("Cards")->text(), QStringLiteral("閒：A 2（3點）　莊：T K（0點）"));
    QTest::keyClick(Find<CardsBox>("Cards"), Qt::Key_Backspace);
    EXPECT_EQ(Find<CardsBox>("Cards")->text(), QStringLiteral("閒：A 2（3點）　莊：T（0點）"));
    TypeCards("K9Q");  // the player draws a 9 (2 in all), the banker on 0 a queen
    PressEnter();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The key 1 gives the same ace as A, and lower case the same rank as upper case; the king
    // taken back was keyed again.
    EXPECT_EQ(dialog.Hand().dealt.cards, Keys("AT2K9Q"));
}

TEST_F(HandDialogTest, CardTheRulesDoNotDealIsRefusedAsInTheShoeWindow) {
    Open(Kind::Insert);
    Find<CardsBox>("Cards")->setFocus();
    // The player's 9 and ten make a natural 9, so the hand ends at four cards and the 5 is turned
    // away without disturbing them.
    TypeCards("9K0Q5");
    EXPECT_EQ(Refusal(), QStringLiteral("已有天牌，不再補牌"));
    EXPECT_EQ(Find<CardsBox>("Cards")->text(), QStringLiteral("閒：9 T（9點）　莊：K Q（0點）"));
}

TEST_F(HandDialogTest, CardTheHandsShoeNoLongerHoldsIsRefused) {
    Shoe shoe(1);
    // One deck has four eights, so a single one is left: the first 8 keyed is taken and the second
    // refused.
    for (int i = 0; i < 3; ++i) shoe.Take(Rank::Eight);
    Open(Kind::Insert, {}, shoe);
    Find<CardsBox>("Cards")->setFocus();
    TypeCards("88");
    EXPECT_EQ(Refusal(), QStringLiteral("牌靴裡已沒有 8 可發"));
    EXPECT_EQ(Find<CardsBox>("Cards")->text(), QStringLiteral("閒：8（8點）　莊：（0點）"));
}

TEST_F(HandDialogTest, OutcomeThatDisagreesWithWholeCardsIsRefused) {
    Open(Kind::Insert);
    Find<CardsBox>("Cards")->setFocus();
    TypeCards("9K0Q");
    // The whole cards have already chosen the player, 9 to 0, so this press overrides them. The
    // disagreement is reported only on Enter.
    Mnemonic(Qt::Key_B, "OutcomeBanker");
    PressEnter();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Refusal(), QStringLiteral("這手牌的結果是閒，不能記為莊"));
}

TEST_F(HandDialogTest, CardsThatAreNoWholeHandAreRefused) {
    // An outcome is filled in beforehand, so the unfinished cards are the only ground for refusal.
    Open(Kind::Change, {'P', {}, {}});
    Find<CardsBox>("Cards")->setFocus();
    TypeCards("9K");
    PressEnter();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Refusal(), QStringLiteral("這手牌還沒有按補牌規則發完"));
}

TEST_F(HandDialogTest, TakingBackEveryCardGivesTheMarksBack) {
    Open(Kind::Change, {'B', {}, {kBankerPair, {}}});
    Find<CardsBox>("Cards")->setFocus();
    TypeCards("9K");
    EXPECT_FALSE(Find<QCheckBox>("MarkBankerPair")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("MarkBankerPair")->isEnabled());
    // Two cards are taken back with three presses; the extra one falls on an empty box and must
    // change nothing.
    for (int i = 0; i < 3; ++i) QTest::keyClick(Find<CardsBox>("Cards"), Qt::Key_Backspace);
    EXPECT_TRUE(Find<QCheckBox>("MarkBankerPair")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("MarkBankerPair")->isEnabled());
    PressEnter();
    EXPECT_EQ(dialog.Hand(), (CorrectedHand{'B', {}, {kBankerPair, {}}}));
}

TEST_F(HandDialogTest, ChangeOfAHandWithCardsShowsThemAndTakesThemAgain) {
    // the hand's own cards are back in the shoe it is checked against
    Shoe shoe(1);
    // These are all four eights of the single deck, so the hand fits only if every one was
    // returned. Both sides have 16, counted as 6, and stand, which makes four cards a whole tied
    // hand.
    for (const Rank card : Keys("8888")) shoe.Take(card);
    for (const Rank card : Keys("8888")) shoe.Return(card);
    Open(Kind::Change, {'T', {0, 0, 10 * kUnit}, {0, Keys("8888")}}, shoe);
    EXPECT_EQ(Find<CardsBox>("Cards")->text(), QStringLiteral("閒：8 8（6點）　莊：8 8（6點）"));
    EXPECT_EQ(Find<QLabel>("CardsResult")->text(), QStringLiteral("和局"));
    PressEnter();
    EXPECT_EQ(dialog.Hand(), (CorrectedHand{'T', {0, 0, 10 * kUnit}, {0, Keys("8888")}}));
}

TEST_F(HandDialogTest, CancelAndEscapeTakeNothing) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        Open(Kind::Change, {'B', {100 * kUnit, 0, 0}, {}});
        // Leaves an edit pending, so that there is something to throw away.
        TypeInto("StakeBanker", QStringLiteral("900"));
        if (escape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::mouseClick(Find<QPushButton>("CancelBtn"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        // After a rejection the hand is a default one, neither the filled stake of 100 nor the
        // typed 900.
        EXPECT_EQ(dialog.Hand(), CorrectedHand{});
    }
}

}  // namespace
}  // namespace drevanto
