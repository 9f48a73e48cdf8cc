#pragma once
// Orders a generated list so that cut-offs come early: good captures, promotions and the table's
// move first, moves onto squares guarded by enemy pawns late. Ties keep the generation order.
#include <array>

#include "games/chess/engine/Move.h"

namespace Chess {

class Board;
class MoveGenerator;
class TranspositionTable;

class MoveOrdering {
public:
    static constexpr int maxMoveCount = 218;
    static constexpr int squareControlledByOpponentPawnPenalty = 350;
    static constexpr int capturedPieceValueMultiplier = 10;

    MoveOrdering(MoveGenerator& moveGenerator, TranspositionTable& tt);

    // Reads the generator's last generation, which must be the one that produced `moves`.
    void OrderMoves(const Board& board, MoveList& moves, bool useTT);
    static int GetPieceValue(int pieceType);

    std::array<int, maxMoveCount> moveScores{};

private:
    void Sort(MoveList& moves, int count);

    MoveGenerator* moveGenerator;
    TranspositionTable* transpositionTable;
    Move invalidMove;
};

}  // namespace Chess
