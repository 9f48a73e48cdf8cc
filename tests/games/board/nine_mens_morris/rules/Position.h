#pragma once
// Hand-built positions for the rules and search tests: the board as 24 characters, ring by ring
// (spaces ignored): '.' empty, '1' and '2' the players' stones.
#include <string>

#include "games/board/nine_mens_morris/rules/Game.h"

namespace MultiplayerGames::NineMensMorris::testing {

inline Game Position(const std::string& picture, int inHandOne, int inHandTwo, int toMove) {
    Game g;
    g.Board.fill(0);
    g.StonesOnBoard = {0, 0};
    size_t point = 0;
    for (char c : picture) {
        if (c == ' ') continue;
        if (point >= g.Board.size()) break;
        const int v = c == '1' ? 1 : c == '2' ? 2 : 0;
        g.Board[point++] = v;
        if (v) ++g.StonesOnBoard[static_cast<size_t>(v - 1)];
    }
    g.AvailableStones = {inHandOne, inHandTwo};
    g.CurrentPlayer = toMove;
    g.LastMove.reset();
    g.AvailableMoves = g.CalculateAvailableMoves();
    return g;
}

}  // namespace MultiplayerGames::NineMensMorris::testing
