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

inline int DiscsOn(const Board& board) { return 64 - BoardRules::CountDiscs(board, BoardSpace::EMPTY); }

}  // namespace MultiplayerGames::Reversi
