#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Cards.h"
#include "DealtHand.h"
#include "GameSession.h"
#include "HandCorrection.h"

namespace drevanto::journal_script {

// One change a user makes: a hand with the stakes typed (some dealt with
// their cards, some with marks alone), a step back, a clear, a trial hand and
// its end (which changes nothing a record file keeps), a card burned, a new
// shoe, a hand corrected (changed, inserted or deleted), or the last
// correction undone.
struct Step {
    enum Kind { Hand, Back, Clear, Trial, Burn, NewShoe, Correct, Undo } kind = Hand;
    char result = 'B';
    std::string banker, player, tie;
    HandAsDealt dealt;      // a hand's marks or cards
    Rank card = Rank::Ace;  // a burned card
    int decks = 8;          // a new shoe's
    // A correction, its hand counted back from the last (0 the last hand):
    // the same hands whatever record the run opened first.
    HandCorrection correction;
    int fromLast = 0;
};

// The correction of a step in a game: its hand counted from the first.
inline HandCorrection CorrectionIn(const GameSession& game, const Step& step) {
    HandCorrection correction = step.correction;
    correction.hand = game.HandCount() - 1 - step.fromLast;
    return correction;
}

// A card the shoe holds, drawn at random.
inline Rank DrawFrom(const Shoe& shoe, std::mt19937& random) {
    for (;;) {
        const Rank card = RankAt(int(random() % kRankCount));
        if (shoe.Left(card) > 0) return card;
    }
}

// A whole hand by the drawing rules, its cards drawn at random from what
// the shoe holds.
inline std::vector<Rank> DealFrom(Shoe shoe, std::mt19937& random) {
    DealtHand hand;
    while (!hand.IsComplete()) {
        const Rank card = DrawFrom(shoe, random);
        shoe.Take(card);
        hand.Deal(card);
    }
    return hand.Cards();
}

// The changes of one run, the same for every seed in the driver and in the
// test that checks what it left. The game they make is followed as they are
// drawn, so that every card dealt or burned is one the shoe holds.
inline std::vector<Step> Steps(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::vector<Step> steps;
    GameSession game;
    const char results[] = {'B', 'P', 'T'};
    for (int i = 0; i < count; ++i) {
        Step step;
        const unsigned roll = random() % 20;
        if (roll < 3 && game.CanStepBack()) {
            step.kind = Step::Back;
            game.StepBack();
        } else if (roll == 3) {
            step.kind = Step::Clear;
            game.ClearCarrying(game.HandCount() - 1);
        } else if (roll == 4) {
            step.kind = Step::Trial;
            step.result = random() % 2 ? 'B' : 'P';
            step.banker = std::to_string(random() % 300);
        } else if (roll == 5) {
            step.kind = Step::Burn;
            step.card = DrawFrom(game.CurrentShoe(), random);
            game.Burn(step.card);
        } else if (roll == 6 && random() % 2 == 0) {
            step.kind = Step::NewShoe;
            step.decks = random() % 2 ? 8 : 6;
            game.NewShoe(step.decks);
        } else if ((roll == 7 || roll == 8) && game.CanUndoCorrection()) {
            step.kind = Step::Undo;
            game.UndoCorrection();
        } else if (roll == 7 && game.HandCount() > 0) {
            step.kind = Step::Correct;
            step.fromLast = int(random() % unsigned(std::min(game.HandCount(), 10)));
            const int hand = game.HandCount() - 1 - step.fromLast;
            const auto kind = HandCorrection::Kind(random() % 3);
            CorrectedHand& with = step.correction.with;
            step.correction.kind = kind;
            with.result = results[random() % 3];
            with.stakes = {Money(random() % 4) * 250 * kMoneyScale, Money(random() % 3) * 100 * kMoneyScale, 0};
            if (kind != HandCorrection::Kind::Delete && random() % 2 == 0) {
                // cards the hand's shoe holds for it
                with.dealt.cards = DealFrom(ShoeForHand(game.Record(), kind, hand), random);
                DealtHand dealt;
                for (const Rank card : with.dealt.cards) dealt.Deal(card);
                with.result = dealt.Outcome();
            } else if (kind != HandCorrection::Kind::Delete) {
                with.dealt.marks = HandMarks(random() % (kAllMarks + 1));
            }
            game.Correct(CorrectionIn(game, step), u'.');
        } else {
            step.result = results[random() % 3];
            step.banker = std::to_string(random() % 4 * 250);
            step.player = random() % 2 ? std::to_string(random() % 4 * 100) : "";
            step.tie = random() % 5 == 0 ? std::to_string(random() % 50) : "";
            const unsigned dealt = random() % 8;
            if (dealt < 3) {
                step.dealt.cards = DealFrom(game.CurrentShoe(), random);
                DealtHand hand;
                for (const Rank card : step.dealt.cards) hand.Deal(card);
                step.result = hand.Outcome();
            } else if (dealt == 3) {
                step.dealt.marks = HandMarks(1 + random() % kAllMarks);
            }
            game.RecordHand(step.result, {}, u'.', step.dealt);
        }
        steps.push_back(step);
    }
    return steps;
}

}  // namespace drevanto::journal_script
