// A correction leaves the record the corrected sequence of hands gives when
// it is played hand by hand: the same file bytes, the same roads and counts.
#include <gtest/gtest.h>

#include <QByteArray>
#include <array>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "DealtHand.h"
#include "GameSession.h"
#include "HandCorrection.h"
#include "RecordBytes.h"
#include "RecordFile.h"

namespace drevanto {
namespace {

// One whole unit of money. Stakes are written in whole units and scaled by this; fractions
// multiply first and divide after, so 12345 * kUnit / 10 stands for 1234.5.
constexpr Money kUnit = kMoneyScale;
const QChar kPoint(u'.');
using Kind = HandCorrection::Kind;

// One step of play at the table: a hand, a new shoe, or a burned card.
struct Step {
    // Says which of the other fields counts: hand for Hand, decks for NewShoe, card for Burn. The
    // rest keep their defaults and are not read.
    enum class What { Hand, NewShoe, Burn } what = What::Hand;
    CorrectedHand hand;
    int decks = 8;
    Rank card = Rank::Ace;
};

// Every character must be the key of a rank, since what RankFromKey gives is dereferenced as it
// comes.
std::vector<Rank> Keys(const char* keys) {
    std::vector<Rank> cards;
    for (const char* key = keys; *key; ++key) cards.push_back(*RankFromKey(*key));
    return cards;
}

// A hand entered with its cards (keys in dealing order); its outcome is the
// cards' own.
CorrectedHand WithCards(const char* keys, Money banker, Money player = 0, Money tie = 0) {
    DealtHand dealt;
    for (const Rank card : Keys(keys)) dealt.Deal(card);
    // Keys that do not make a whole hand get '?' for a result, because an outcome is asked for
    // only once the hand is complete.
    return {dealt.IsComplete() ? dealt.Outcome() : '?',
            {banker * kUnit, player * kUnit, tie * kUnit},
            {0, Keys(keys)}};
}

// A hand entered without cards, so its result and marks are taken as given and nothing ties them
// to each other.
CorrectedHand Plain(char result, Money banker, Money player = 0, Money tie = 0, HandMarks marks = 0) {
    return {result, {banker * kUnit, player * kUnit, tie * kUnit}, {marks, {}}};
}

// These three fill Step by position (what, hand, decks, card). Burn therefore has to spell out an
// empty hand and a deck count to reach the card; reordering the fields of Step would break them.
Step HandStep(const CorrectedHand& hand) { return {Step::What::Hand, hand}; }
Step NewShoe(int decks) { return {Step::What::NewShoe, {}, decks}; }
Step Burn(char key) { return {Step::What::Burn, {}, 8, *RankFromKey(key)}; }

// A sequence to play and the hand to correct it with. The opening amounts are already scaled by
// kUnit, unlike the arguments of WithCards and Plain. The place in middle counts hands from 0 and
// passes over burns and new shoes.
struct Scenario {
    const char* name;
    Money openProfit = 0, openTax = 0;
    std::vector<Step> steps;
    int middle = 1;
    CorrectedHand newHand;
};

// Plays the steps into a fresh session, with the opening totals adopted before the first of them.
// An exception from a step that cannot be played goes through to the caller, which the random test
// relies on.
GameSession Played(const Scenario& scenario, const std::vector<Step>& steps) {
    GameSession game;
    GameRecord opening;
    opening.OpenProfit = scenario.openProfit;
    opening.OpenTax = scenario.openTax;
    game.Adopt(GameSession::Prepare(opening));
    for (const Step& step : steps) {
        switch (step.what) {
            case Step::What::Hand:
                game.RecordHand(step.hand.result, step.hand.stakes, kPoint, step.hand.dealt);
                break;
            case Step::What::NewShoe:
                game.NewShoe(step.decks);
                break;
            case Step::What::Burn:
                game.Burn(step.card);
                break;
        }
    }
    return game;
}

// The steps of the corrected sequence: the hand replaced, put before the
// hand it is inserted before (after the new shoe that hand began), or left
// out.
std::vector<Step> CorrectedSteps(const std::vector<Step>& steps, const HandCorrection& correction) {
    std::vector<Step> corrected;
    // Counts hands only, to match HandCorrection's place. In NewShoeBetween hand 2 is the fifth
    // step, "8888", so a hand inserted there lands after the new shoe and the burned ace.
    int hand = 0;
    for (const Step& step : steps) {
        if (step.what == Step::What::Hand) {
            if (hand == correction.hand) {
                // Change puts in the new hand alone, Insert the new hand and then the old one,
                // Delete neither.
                if (correction.kind != Kind::Delete) corrected.push_back(HandStep(correction.with));
                if (correction.kind == Kind::Insert) corrected.push_back(step);
            } else {
                corrected.push_back(step);
            }
            // Moves on for hands of the original sequence, not for the inserted one, so the place
            // matches once at most.
            ++hand;
        } else {
            corrected.push_back(step);
        }
    }
    // A place equal to the number of hands is never met in the loop; it means after the last hand,
    // behind any burn or new shoe that ends the sequence.
    if (correction.kind == Kind::Insert && correction.hand == hand)
        corrected.push_back(HandStep(correction.with));
    return corrected;
}

int HandsIn(const std::vector<Step>& steps) {
    int hands = 0;
    for (const Step& step : steps) hands += step.what == Step::What::Hand;
    return hands;
}

const std::vector<Scenario>& Scenarios() {
    // Built once and kept until the program ends, because each Case holds a pointer into this
    // vector.
    static const std::vector<Scenario> scenarios = {
        {"Ties",
         0,
         0,
         {HandStep(Plain('B', 100)), HandStep(Plain('T', 100, 50, 10)), HandStep(Plain('P', 0, 300)),
          HandStep(Plain('T', 0, 0, 20)), HandStep(Plain('B', 1, 0)), HandStep(Plain('B', 0, 0, 5))},
         2,
         Plain('T', 200, 100, 30)},
        {"CarriedOpeningTotals",
         12345 * kUnit / 10,
         6125 * kUnit / 100,
         {HandStep(Plain('P', 1000)), HandStep(Plain('B', 999)), HandStep(Plain('B', 0, 250)),
          HandStep(Plain('P', 0, 750, 25))},
         1,
         Plain('B', 333, 0, 0, kBankerPair)},
        {"CardsAndBurnedCards",
         0,
         0,
         {Burn('K'), HandStep(WithCards("9K0Q", 100)), HandStep(Plain('B', 50, 0, 0, kNatural | kPlayerPair)),
          HandStep(WithCards("8888", 0, 0, 10)), Burn('5'), HandStep(WithCards("2K3Q4J", 0, 40)),
          HandStep(WithCards("3434", 70))},
         2,
         Plain('P', 0, 500, 0, kPlayerPair)},
        {"NewShoeBetween",
         -500 * kUnit,
         25 * kUnit,
         {HandStep(WithCards("K90Q", 100)), HandStep(WithCards("3434", 0, 100)), NewShoe(6), Burn('A'),
          HandStep(WithCards("8888", 100, 0, 10)), HandStep(Plain('P', 20, 20)),
          HandStep(WithCards("KK9Q", 0, 60)), NewShoe(1), HandStep(WithCards("9K0Q", 10)),
          HandStep(WithCards("3434", 0, 10))},
         2,
         WithCards("2K3Q4J", 300)},
        // deleting the first shoe's only hand leaves the new shoe the first
        {"FirstShoeOfOneHand",
         0,
         0,
         {NewShoe(8), HandStep(WithCards("8888", 0, 0, 10)), NewShoe(4), HandStep(WithCards("9K0Q", 0, 50)),
          HandStep(Plain('B', 50)), HandStep(WithCards("K90Q", 80))},
         1,
         WithCards("3434", 0, 0, 100)},
    };
    return scenarios;
}

struct Case {
    std::string name;
    const Scenario* scenario;
    HandCorrection correction;
};

// Each scenario gives ten cases: three kinds at three places, and an insertion behind the last
// hand. Names join kind, place and scenario, as in "ChangeFirstHandTies".
std::vector<Case> Cases() {
    std::vector<Case> cases;
    const struct {
        Kind kind;
        const char* name;
    } kinds[] = {{Kind::Change, "Change"}, {Kind::Insert, "Insert"}, {Kind::Delete, "Delete"}};
    for (const Scenario& scenario : Scenarios()) {
        // Needs a scenario with at least one hand. Ties has six, so last is 5 and the insertion
        // behind it goes to place 6.
        const int last = HandsIn(scenario.steps) - 1;
        const struct {
            int hand;
            const char* name;
        } places[] = {{0, "First"}, {scenario.middle, "Middle"}, {last, "Last"}};
        for (const auto& kind : kinds)
            for (const auto& place : places)
                cases.push_back({std::string(kind.name) + place.name + "Hand" + scenario.name,
                                 &scenario,
                                 {kind.kind, place.hand, scenario.newHand}});
        cases.push_back({std::string("InsertAfterLastHand") + scenario.name,
                         &scenario,
                         {Kind::Insert, last + 1, scenario.newHand}});
    }
    return cases;
}

// Found by googletest through the argument's namespace, so a failing case is shown by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class HandCorrectionTable : public testing::TestWithParam<Case> {};

TEST_P(HandCorrectionTable, GivesTheRecordOfTheCorrectedSequencePlayed) {
    const Case& c = GetParam();
    GameSession game = Played(*c.scenario, c.scenario->steps);
    // The expected record never passes through Correct: the corrected steps are played from the
    // start in a session of their own.
    const GameSession played = Played(*c.scenario, CorrectedSteps(c.scenario->steps, c.correction));
    game.Correct(c.correction, kPoint);
    EXPECT_EQ(RecordFileBytes(game.Record(), {}, kPoint).toStdString(),
              RecordFileBytes(played.Record(), {}, kPoint).toStdString());
    EXPECT_EQ(game.Record(), played.Record());
    EXPECT_EQ(game.Derived().bigEye, played.Derived().bigEye);
    EXPECT_EQ(game.Derived().small, played.Derived().small);
    EXPECT_EQ(game.Derived().cockroach, played.Derived().cockroach);
    EXPECT_EQ(game.Counts(), played.Counts());
}

TEST_P(HandCorrectionTable, IsUndoneToTheRecordBefore) {
    const Case& c = GetParam();
    GameSession game = Played(*c.scenario, c.scenario->steps);
    // Bytes and counts are kept as values before the correction, since the session itself changes
    // underneath.
    const QByteArray before = RecordFileBytes(game.Record(), {}, kPoint);
    const OutcomeCounts counts = game.Counts();
    game.Correct(c.correction, kPoint);
    // An assertion that ends the test here, so that UndoCorrection is not called with nothing to
    // undo. One undo must use up the one correction.
    ASSERT_TRUE(game.CanUndoCorrection());
    game.UndoCorrection();
    EXPECT_EQ(RecordFileBytes(game.Record(), {}, kPoint), before);
    EXPECT_EQ(game.Counts(), counts);
    EXPECT_FALSE(game.CanUndoCorrection());
}

// Googletest wants these names unique and made of letters, digits and underscores, so scenario
// names can hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(HandCorrection, HandCorrectionTable, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// A random whole hand drawn from the shoe's cards.
std::vector<Rank> DrawHand(const Shoe& from, std::mt19937& random) {
    // Draws from a copy, leaving the caller's shoe as it was. If the cards run out first, the hand
    // returned is short of complete.
    Shoe shoe = from;
    DealtHand dealt;
    while (!dealt.IsComplete() && shoe.TotalLeft() > 0) {
        int pick = int(random() % unsigned(shoe.TotalLeft()));
        // Walks the ranks until pick falls within one, which weights each rank by its cards left.
        // With four left of each, pick 5 becomes 1 after the first rank and stops at index 1.
        int rank = 0;
        while (pick >= shoe.LeftByRank()[std::size_t(rank)]) pick -= shoe.LeftByRank()[std::size_t(rank++)];
        shoe.Take(RankAt(rank));
        dealt.Deal(RankAt(rank));
    }
    return dealt.Cards();
}

CorrectedHand RandomHand(const Shoe& shoe, std::mt19937& random) {
    // Gives 0, 250, 500 or 750 units.
    const auto stake = [&] { return Money(random() % 4) * 250 * kUnit; };
    CorrectedHand hand{"BPT" [random() % 3], { stake(), stake(), stake() }, {HandMarks(random() % 8), {}}};
    // About half the hands get drawn cards; their outcome then replaces the random result, and the
    // random marks go back to 0.
    if (random() % 2) {
        hand.dealt = {0, DrawHand(shoe, random)};
        DealtHand dealt;
        for (const Rank card : hand.dealt.cards) dealt.Deal(card);
        hand.result = dealt.Outcome();
    }
    return hand;
}

// Random records of up to a dozen steps from small shoes, each corrected at
// random: whenever the corrected sequence can be played, the correction gives
// its record.
TEST(HandCorrection, RandomCorrectionsGiveTheRecordOfTheCorrectedSequencePlayed) {
    // Seeds that are skipped do not count, so the floor at the end keeps the test from passing
    // with hardly anything compared.
    int compared = 0;
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        SCOPED_TRACE(seed);
        // The standard fixes this generator's numbers for a seed, and they are used through
        // remainders, so the seed in the trace is enough to repeat a failing run.
        std::mt19937 random(seed);
        Scenario scenario{
            "random", Money(random() % 3) * 1000 * kUnit, Money(random() % 2) * 50 * kUnit, {}, 0, {}};
        // Serves to draw steps against the cards still left. The records compared come from
        // Played, which starts sessions of its own.
        GameSession game;
        game.ChangeDecks(1 + int(random() % 2));
        const int steps = 1 + int(random() % 12);
        for (int i = 0; i < steps; ++i) {
            const unsigned what = random() % 10;
            Step step;
            if (what == 0) {
                step = NewShoe(1 + int(random() % 2));
                game.NewShoe(step.decks);
            } else if (what == 1 && game.CurrentShoe().TotalLeft() > 0) {
                step = Burn(RankKey(DrawHand(game.CurrentShoe(), random).front()));
                game.Burn(step.card);
            } else {
                step = HandStep(RandomHand(game.CurrentShoe(), random));
                // A draw that emptied the shoe may have stopped below four cards; such a hand is
                // recorded without cards, keeping its result.
                if (step.hand.dealt.cards.size() < 4) step.hand.dealt.cards.clear();
                game.RecordHand(step.hand.result, step.hand.stakes, kPoint, step.hand.dealt);
            }
            scenario.steps.push_back(step);
        }
        const int hands = HandsIn(scenario.steps);
        if (hands == 0) continue;
        const Kind kind = std::array{Kind::Change, Kind::Insert, Kind::Delete}[random() % 3];
        // Insertion has one place more than the others: with three hands it may take 0 to 3, while
        // change and delete take 0 to 2.
        const int at = int(random() % unsigned(kind == Kind::Insert ? hands + 1 : hands));
        // The new hand is drawn from a full deck, whatever has been dealt already, so the
        // corrected sequence may ask for cards its shoe no longer has.
        const HandCorrection correction{kind, at, RandomHand(Shoe(1), random)};
        std::optional<GameSession> played;
        try {
            played = Played(scenario, CorrectedSteps(scenario.steps, correction));
        } catch (const std::exception&) {
            continue;  // the cards of the corrected sequence cannot all be dealt
        }
        GameSession corrected = Played(scenario, scenario.steps);
        // Once the corrected sequence has been played through, Correct has to accept the same
        // correction. Nothing is checked about sequences that could not be played.
        ASSERT_NO_THROW(corrected.Correct(correction, kPoint));
        EXPECT_EQ(RecordFileBytes(corrected.Record(), {}, kPoint),
                  RecordFileBytes(played->Record(), {}, kPoint));
        EXPECT_EQ(corrected.Record(), played->Record());
        EXPECT_EQ(corrected.Counts(), played->Counts());
        EXPECT_EQ(corrected.Derived().bigEye + corrected.Derived().small + corrected.Derived().cockroach,
                  played->Derived().bigEye + played->Derived().small + played->Derived().cockroach);
        ++compared;
    }
    // most corrections can be played (389 of these 400)
    EXPECT_GT(compared, 300);
}

}  // namespace
}  // namespace drevanto
