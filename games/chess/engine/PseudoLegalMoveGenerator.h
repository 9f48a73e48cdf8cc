#pragma once
// A simpler generator: every move the pieces can make, without testing whether the mover's king
// is left attacked; `Illegal` tells after the move is made. Order: king, rooks, bishops, queens,
// knights, pawns.
#include "games/chess/engine/Board.h"
#include "games/chess/engine/Move.h"

namespace Chess {

class PseudoLegalMoveGenerator {
public:
    void GenerateMoves(Board& board, MoveList& moves, bool includeQuietMoves = true, bool includeUnderPromotions = true);
    MoveList GenerateMoves(Board& board, bool includeQuietMoves = true, bool includeUnderPromotions = true);

    // After MakeMove: the side that just moved left its king attacked.
    bool Illegal() const;
    bool SquareAttacked(int attackSquare, int attackerColour) const;
    bool InCheck() const { return false; }
    bool HasKingsideCastleRight() const;
    bool HasQueensideCastleRight() const;

    bool isWhiteToMove = true;
    int friendlyColour = Piece::White;
    int opponentColour = Piece::Black;
    int friendlyKingSquare = 0;
    int friendlyColourIndex = 0;
    int opponentColourIndex = 1;
    bool genQuiets = true;
    bool genUnderpromotions = true;

private:
    void GenerateKingMoves();
    void GenerateSlidingMoves();
    void GenerateSlidingPieceMoves(int startSquare, int startDirIndex, int endDirIndex);
    void GenerateKnightMoves();
    void GeneratePawnMoves();
    void MakePromotionMoves(int fromSquare, int toSquare);

    Board* board = nullptr;
    MoveList* moves = nullptr;
};

}  // namespace Chess
