#pragma once
// Static score of a position from the side to move's point of view: material, piece-square
// tables, a king table faded out as the opponent's pieces go, and a mop-up term for the endgame.
#include "games/chess/engine/PieceList.h"
#include "games/chess/engine/PieceSquareTable.h"

namespace Chess {

class Board;

class Evaluation {
public:
    static constexpr int pawnValue = 100;
    static constexpr int knightValue = 300;
    static constexpr int bishopValue = 320;
    static constexpr int rookValue = 500;
    static constexpr int queenValue = 900;
    static constexpr float endgameMaterialStart = rookValue * 2 + bishopValue + knightValue;

    int Evaluate(const Board& board);

    float EndgamePhaseWeight(int materialCountWithoutPawns) const;
    int MopUpEval(int friendlyIndex, int opponentIndex, int myMaterial, int opponentMaterial, float endgameWeight) const;
    int CountMaterial(int colourIndex) const;
    int EvaluatePieceSquareTables(int colourIndex, float endgamePhaseWeight) const;
    static int EvaluatePieceSquareTable(const PieceSquareTable::Table& table, const PieceList& pieceList, bool isWhite);

    const Board* board = nullptr;
};

}  // namespace Chess
