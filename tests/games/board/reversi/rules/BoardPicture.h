#pragma once
// A board drawn as text: eight rows, row 0 first, 'X' black, 'O' white, '.' empty.
#include <string>
#include <vector>

#include "games/board/reversi/rules/BoardRules.h"

namespace MultiplayerGames::Reversi {

inline Board BoardFromPicture(const std::vector<std::string>& rows) {
    Board board{};
    for (size_t r = 0; r < 8; ++r)
        for (size_t c = 0; c < 8; ++c)
            board[r][c] = rows[r][c] == 'X' ? BoardSpace::BLACK : rows[r][c] == 'O' ? BoardSpace::WHITE : BoardSpace::EMPTY;
    return board;
}

// A game in which black is stuck after white's eighth move while white can go on: black passes,
// and white, not black, wins at the real end, when neither side can move.
inline const std::vector<Move> kGameWithAPass = {{2, 4}, {2, 5}, {2, 6}, {1, 6}, {4, 2}, {2, 7}, {0, 7}, {0, 5},
                                                 {5, 2}, {3, 5}, {3, 2}, {1, 5}, {4, 5}, {5, 1}, {6, 0}, {6, 1}, {7, 0}};
inline constexpr size_t kMovesBeforeThePass = 8;

inline int DiscsOn(const Board& board) { return 64 - BoardRules::CountDiscs(board, BoardSpace::EMPTY); }

}  // namespace MultiplayerGames::Reversi
