#pragma once

#include <QLabel>

#include "Cards.h"

namespace drevanto {

// A box that takes a hand's cards from the keyboard while it has the focus,
// as the shoe window does: A or 1, 2 to 9, 0 or T, J, Q, K (lower case as
// well) name a card, Backspace takes the last one back. It only says what
// was keyed; whoever owns the hand decides and shows what it holds. Every
// other key goes on to the dialog (Enter to its default button).
class CardsBox : public QLabel {
    Q_OBJECT
public:
    explicit CardsBox(QWidget* parent = nullptr);

signals:
    void CardKeyed(Rank card);
    void TakeBackKeyed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace drevanto
