#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "Cards.h"

class QAction;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace drevanto {

class GameSession;
class HandEntry;

// The shoe (牌靴) as a window of its own beside the main window: the cards of
// the hand being dealt, entered in dealing order by key (A or 1, 2 to 9, 0 or
// T, J, Q, K; Backspace takes the last card back) or on the 13-key pad; each
// side's total and, once the hand is whole, its outcome, pairs and natural;
// the marks armed for the next hand; the number of decks, the shoe's number
// and the cards it has left by rank and in all; burned cards.
//
// The window only shows the game and the entry and says what was asked: the
// main window does the asking through its handlers.
class ShoeWindow : public QWidget {
    Q_OBJECT
public:
    ShoeWindow(const GameSession& game, const HandEntry& entry, int decks, QWidget* parent = nullptr);

    // The mark toggles, one button each (the main window's commands, so that
    // their shortcuts work in both windows).
    void AddMarkToggles(const std::array<QAction*, 3>& toggles);

    // The game or the entry changed; a refused card's reason, if any.
    void Show(const QString& refusal = QString());

    // Whether cards keyed go to the burned cards rather than the hand.
    bool Burning() const;

    QSpinBox* Decks;
    QPushButton* NewShoeButton;
    QLabel* ShoeNumber;
    QLabel* Left;
    QLabel* PlayerCards;
    QLabel* BankerCards;
    QLabel* Result;
    QLabel* Armed;
    QLabel* Refusal;
    QPushButton* BurnButton;
    QLabel* BurnedCards;
    std::array<QPushButton*, kRankCount> Pad;

signals:
    void CardKeyed(Rank card);
    void TakeBackKeyed();
    void BurnKeyed(Rank card);
    void ReturnBurnedKeyed();
    void OutcomeKeyed();
    void NewShoeAsked(int decks);
    void DecksChosen(int decks);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Key(Rank card);
    void Back();

    const GameSession& game_;
    const HandEntry& entry_;
    QWidget* marks_;
};

}  // namespace drevanto
