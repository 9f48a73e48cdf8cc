#pragma once
// Reversi's board as two 64-bit sets, square (row, column) at bit row * 8 + column, so the
// computer's search makes and scores moves without allocating. Ascending bit order is the row
// order of BoardRules::GetValidMoves, which keeps the search's move order.
#include <cstdint>

#include "games/board/reversi/rules/BoardRules.h"

namespace MultiplayerGames::Reversi::Bitboard {

struct Sides {
    uint64_t mover = 0;
    uint64_t other = 0;
};

// The board seen from the side that turnNumber names.
Sides FromBoard(const Board& board, int turnNumber);
// The squares where `s.mover` may put a disc.
uint64_t LegalMoves(const Sides& s);
// The discs of `s.other` a disc of the mover on `square` captures.
uint64_t Flips(const Sides& s, int square);
// The position after the mover puts a disc on `square`, seen from the next side.
inline Sides Play(const Sides& s, int square) {
    const uint64_t f = Flips(s, square);
    return {s.other & ~f, s.mover | f | (uint64_t{1} << square)};
}

}  // namespace MultiplayerGames::Reversi::Bitboard
