/*
 * Packs a piece's type and colour into one int, with masks and bit tests to take them apart again:
 * a black queen is 16 | 7 = 23.
 */
#pragma once
// Piece codes: type | colour. Bit 2 of the type marks the sliding pieces.
namespace Chess {

struct Piece {
    static constexpr int None = 0;
    static constexpr int King = 1;
    static constexpr int Pawn = 2;
    static constexpr int Knight = 3;
    static constexpr int Bishop = 5;
    static constexpr int Rook = 6;
    static constexpr int Queen = 7;

    static constexpr int White = 8;
    static constexpr int Black = 16;

    static constexpr int typeMask = 0b00111;
    static constexpr int whiteMask = 0b01000;
    static constexpr int blackMask = 0b10000;
    static constexpr int colourMask = whiteMask | blackMask;

    // An empty square has no colour bits, so it matches neither White nor Black.
    static constexpr bool IsColour(int piece, int colour) { return (piece & colourMask) == colour; }
    static constexpr int Colour(int piece) { return piece & colourMask; }
    static constexpr int PieceType(int piece) { return piece & typeMask; }
    // Rook (110) and queen (111) share the two upper bits; bishop (101) and queen share the outer
    // two.
    static constexpr bool IsRookOrQueen(int piece) { return (piece & 0b110) == 0b110; }
    static constexpr bool IsBishopOrQueen(int piece) { return (piece & 0b101) == 0b101; }
    static constexpr bool IsSlidingPiece(int piece) { return ((piece >> 2) & 1) != 0; }
};

}  // namespace Chess
