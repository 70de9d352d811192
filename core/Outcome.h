#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

namespace drevanto {

// The outcome of a hand, as the record keeps it: one character a hand, 'B'
// for Banker (莊), 'P' for Player (閒) and 'T' for Tie (和).
//
// A record edited by hand may hold any other character in its outcome
// sequence. Such a hand is a Player hand wherever a hand is counted,
// labelled, coloured or settled, as the main road has always drawn it. Only
// the derived roads, which compare the characters themselves, keep it apart
// as a result of its own kind.
enum class Outcome { Banker, Player, Tie };

inline constexpr char kBankerCode = 'B';
inline constexpr char kPlayerCode = 'P';
inline constexpr char kTieCode = 'T';

constexpr Outcome OutcomeOf(char code) {
    return code == kBankerCode ? Outcome::Banker : code == kTieCode ? Outcome::Tie : Outcome::Player;
}

constexpr char CodeOf(Outcome outcome) {
    return outcome == Outcome::Banker ? kBankerCode : outcome == Outcome::Tie ? kTieCode : kPlayerCode;
}

// Whether the character is one the program itself records.
constexpr bool IsOutcomeCode(char code) {
    return code == kBankerCode || code == kPlayerCode || code == kTieCode;
}

// "莊", "閒" or "和": the label the record's files and exports keep.
const QString& OutcomeLabel(Outcome outcome);
inline const QString& OutcomeLabel(char code) { return OutcomeLabel(OutcomeOf(code)); }
// The same label as the window shows it, in the user's language ("Banker").
QString OutcomeName(Outcome outcome);
inline QString OutcomeName(char code) { return OutcomeName(OutcomeOf(code)); }

// The marks a hand may carry besides its outcome, one bit each of a byte:
// - Banker pair (莊對): the Banker's first two cards are of the same rank,
//   two kings and not a king and a queen;
// - Player pair (閒對): the same of the Player's first two cards;
// - natural (天牌): a two-card total of 8 or 9 on either side.
// A hand without marks carries 0.
using HandMarks = std::uint8_t;
inline constexpr HandMarks kBankerPair = 1;
inline constexpr HandMarks kPlayerPair = 2;
inline constexpr HandMarks kNatural = 4;
inline constexpr HandMarks kAllMarks = kBankerPair | kPlayerPair | kNatural;

// "莊對", "閒對" or "天牌" for one mark, as files and exports keep it; and as
// the window shows it, in the user's language ("Banker pair").
const QString& MarkLabel(HandMarks mark);
QString MarkName(HandMarks mark);

// How many hands of each outcome a game holds, every hand one of the three,
// and how many carry each mark.
struct OutcomeCounts {
    int banker = 0;
    int player = 0;
    int tie = 0;
    int bankerPairs = 0;
    int playerPairs = 0;
    int naturals = 0;

    int Hands() const { return banker + player + tie; }
    int Of(Outcome outcome) const;
    // One hand more (+1) or fewer (-1).
    void Add(char code, int change = 1);
    void AddMarks(HandMarks marks, int change = 1);

    bool operator==(const OutcomeCounts&) const = default;
};

// "莊對 n 閒對 n 天牌 n" for a game with any marked hand; an empty text for a
// game without, whose counts read as they always have.
QString MarkCountsText(const OutcomeCounts& counts);

// The counts of a main road; marks[i] belongs to hand i, a hand past the
// end of marks has none.
OutcomeCounts CountOutcomes(std::string_view mainRoad, std::string_view marks = {});

}  // namespace drevanto
