#pragma once

#include <QDialog>
#include <array>

#include "HandCorrection.h"
#include "HandEntry.h"
#include "Shoe.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace drevanto {

class CardsBox;

// The hand of a correction (修改這一局, 在這一局之前插入): its outcome, its
// three stakes, its marks and, for a hand with cards, its cards.
//
// - The stakes are read as the stake boxes read them (StakeFromText); a
//   stake left as it was filled keeps its amount, even one the boxes could
//   not read (a hand-edited record's); a stake below zero is refused with
//   the stake box's message.
// - Cards are typed into the cards box as in the shoe window and checked
//   card by card against the drawing rules and the cards the hand's shoe
//   holds for it (ShoeForHand); once they are a whole hand their outcome is
//   chosen and their marks stand in place of the marks. Cards that are no
//   whole hand, or give another outcome than the one chosen, are refused on
//   OK with recording's own message.
// - OK takes the hand only when nothing is refused (the reason is shown and
//   the dialog stays); Cancel, Escape and the close box take nothing.
class HandDialog : public QDialog {
    Q_OBJECT
public:
    explicit HandDialog(QWidget* parent = nullptr);

    // Fills the dialog afresh for a correction of that kind at that hand (0
    // for the first): with the hand as it stands for a change, with no
    // outcome chosen and empty boxes for an insert.
    void Fill(HandCorrection::Kind kind, int hand, const CorrectedHand& current, const Shoe& shoe);

    // The hand OK took.
    const CorrectedHand& Hand() const { return hand_; }

    void accept() override;

private:
    void Build();
    void KeyCard(Rank card);
    void TakeBack();
    void ShowCards(const QString& refusal = QString());
    char ChosenOutcome() const;
    HandMarks MarksChecked() const;
    void KeepGivenMarks();

    std::array<QRadioButton*, 3> outcomes_{};
    std::array<QLineEdit*, 3> stakes_{};
    std::array<QCheckBox*, 3> marks_{};
    CardsBox* cards_ = nullptr;
    QLabel* cardsText_ = nullptr;
    QLabel* refusal_ = nullptr;
    QPushButton* ok_ = nullptr;

    HandEntry entry_;
    Shoe shoe_;
    // what the boxes were filled with, and the marks given before any card
    std::array<QString, 3> filledTexts_;
    std::array<Money, 3> filledStakes_{};
    HandMarks givenMarks_ = 0;
    CorrectedHand hand_;
};

}  // namespace drevanto
