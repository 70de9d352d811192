#pragma once

// The drawing rules as dealers learn them, written out apart from the
// program's own rules so that tests can check those against it.
namespace drevanto::test {

// A row per Banker total 0 to 7, a column per value of the Player's third
// card 0 to 9, then (after a space) the column for a Player who stood.
// D draws, S stands.
inline const char* const kBankerTableau[8] = {
    "DDDDDDDDDD D",  // 0
    "DDDDDDDDDD D",  // 1
    "DDDDDDDDDD D",  // 2
    "DDDDDDDDSD D",  // 3
    "SSDDDDDDSS D",  // 4
    "SSSSDDDDSS D",  // 5
    "SSSSSSDDSS S",  // 6
    "SSSSSSSSSS S",  // 7
};

// playerThird is the value of the Player's third card, or -1 if the Player
// stood.
inline bool TableSaysBankerDraws(int bankerTotal, int playerThird) {
    return kBankerTableau[bankerTotal][playerThird < 0 ? 11 : playerThird] == 'D';
}

}  // namespace drevanto::test
