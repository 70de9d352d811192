#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "Cards.h"
#include "ShoeOdds.h"

class QAction;
class QLabel;
class QLayout;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace drevanto {

class GameSession;
class HandEntry;
class OddsMemo;

// The shoe (牌靴) as a window of its own beside the main window: the cards of
// the hand being dealt, entered in dealing order by key (A or 1, 2 to 9, 0 or
// T, J, Q, K; Backspace takes the last card back) or on the 13-key pad; each
// side's total and, once the hand is whole, its outcome, pairs and natural;
// the marks armed for the next hand; the shoe's number and decks, the decks
// chosen for a new shoe (named apart where they differ from the shoe's), and
// the cards it has left by rank and in all; burned cards.
//
// Beside the cards left, the exact odds of the next hand from them: the
// chance of each outcome, of each pair and of a natural, what 100 staked on
// each bet wins on average (a bet that wins is marked 有利), and what the
// stakes typed in the main window's boxes win on average. The odds are
// counted again only when the cards left have changed.
//
// The window only shows the game and the entry and says what was asked: the
// main window does the asking through its handlers.
class ShoeWindow : public QWidget {
    Q_OBJECT
public:
    // Its counts are made through the memo, which keeps them for others;
    // decks: the decks chosen for a new shoe, kept by the caller.
    ShoeWindow(const GameSession& game, const HandEntry& entry, OddsMemo& memo, const int& decks,
               QWidget* parent = nullptr);

    // The mark toggles, one button each (the main window's commands, so that
    // their shortcuts work in both windows).
    void AddMarkToggles(const std::array<QAction*, 3>& toggles);

    // The game or the entry changed; a refused card's reason, if any.
    void Show(const QString& refusal = QString());

    // The stake boxes' texts changed: what they win on average.
    void ShowStakes(const QString& banker, const QString& player, const QString& tie);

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
    // Banker, Player, Tie, Banker pair, Player pair: the chance, and what
    // 100 staked wins on average.
    std::array<QLabel*, 5> Chance;
    std::array<QLabel*, 5> Worth;
    QLabel* NaturalChance;
    QLabel* StakesWorth;
    // Why the odds stand as they do: too few cards, hands without cards.
    QLabel* OddsNote;

signals:
    void CardKeyed(Rank card);
    void TakeBackKeyed();
    void BurnKeyed(Rank card);
    void ReturnBurnedKeyed();
    void OutcomeKeyed();
    void NewShoeAsked(int decks);
    void DecksChosen(int decks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Key(Rank card);
    void Back();
    QLayout* BuildOdds();
    void ShowOdds();
    void ShowStakesWorth();
    void ShowDecks();

    const GameSession& game_;
    const HandEntry& entry_;
    OddsMemo& memo_;
    const int& chosenDecks_;
    QWidget* marks_;
    // The cards the odds were counted from, and the odds.
    std::optional<RankCounts> countedFrom_;
    ShoeOdds odds_;
    std::array<QString, 3> stakeTexts_;
};

}  // namespace drevanto
