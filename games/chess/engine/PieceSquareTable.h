#pragma once
// Piece-square bonuses from the moving side's point of view: row 0 is the rank farthest from that
// side's home. Files are not mirrored between the colours.
#include <array>

namespace Chess {

struct PieceSquareTable {
    using Table = std::array<int, 64>;

    static int Read(const Table& table, int square, bool isWhite) {
        if (isWhite) {
            const int file = square & 7;
            const int rank = 7 - (square >> 3);
            square = rank * 8 + file;
        }
        return table[square];
    }

    static const Table pawns;
    static const Table knights;
    static const Table bishops;
    static const Table rooks;
    static const Table queens;
    static const Table kingMiddle;
    // kept for an endgame king term; the evaluation does not read it
    static const Table kingEnd;
};

}  // namespace Chess
