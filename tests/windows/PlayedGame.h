#pragma once

#include <QChar>

#include "GameSession.h"

namespace drevanto {

// A game played from a short script, without stakes: 'B', 'P' or 'T' records
// a hand, and the small letters after it are its marks ('b' Banker pair, 'p'
// Player pair, 'n' natural); '|' starts a new shoe, '/' clears the game
// carrying its last row. Spaces only make the script easier to read.
inline GameSession PlayedGame(const char* script) {
    GameSession game;
    for (const char* c = script; *c != '\0'; ++c) {
        switch (*c) {
            case 'B':
            case 'P':
            case 'T': {
                const char outcome = *c;
                HandMarks marks = 0;
                for (; c[1] == 'b' || c[1] == 'p' || c[1] == 'n'; ++c)
                    marks |= c[1] == 'b' ? kBankerPair : c[1] == 'p' ? kPlayerPair : kNatural;
                game.RecordHand(outcome, {}, QChar(u'.'), {marks, {}});
                break;
            }
            case '|':
                game.NewShoe(8);
                break;
            case '/':
                game.ClearCarrying(game.HandCount() - 1);
                break;
            default:
                break;
        }
    }
    return game;
}

}  // namespace drevanto
