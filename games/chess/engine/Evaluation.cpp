/*
 * Scores a position by summing material, piece placement and an endgame bonus for each side, then
 * taking the difference. Material is counted first because the endgame weights derive from it, and
 * those weights in turn scale the bonus and the king's placement. The entry point stores a pointer
 * to the board that the counting, bonus and placement helpers read, so they need it set, and the
 * board alive, before they run.
 */
#include "games/chess/engine/Evaluation.h"

#include <algorithm>

#include "games/chess/engine/Board.h"
#include "games/chess/engine/PrecomputedMoveData.h"

namespace Chess {

int Evaluation::Evaluate(const Board& b) {
    board = &b;
    int whiteEval = 0;
    int blackEval = 0;

    const int whiteMaterial = CountMaterial(Board::WhiteIndex);
    const int blackMaterial = CountMaterial(Board::BlackIndex);

    const int whiteMaterialWithoutPawns = whiteMaterial - board->pawns[Board::WhiteIndex].Count() * pawnValue;
    const int blackMaterialWithoutPawns = blackMaterial - board->pawns[Board::BlackIndex].Count() * pawnValue;
    // Each side's weight describes how far its own pieces have gone, and it is used in the other
    // side's terms below: White's bonus and king placement depend on what Black has left.
    const float whiteEndgamePhaseWeight = EndgamePhaseWeight(whiteMaterialWithoutPawns);
    const float blackEndgamePhaseWeight = EndgamePhaseWeight(blackMaterialWithoutPawns);

    whiteEval += whiteMaterial;
    blackEval += blackMaterial;
    whiteEval += MopUpEval(Board::WhiteIndex, Board::BlackIndex, whiteMaterial, blackMaterial, blackEndgamePhaseWeight);
    blackEval += MopUpEval(Board::BlackIndex, Board::WhiteIndex, blackMaterial, whiteMaterial, whiteEndgamePhaseWeight);

    whiteEval += EvaluatePieceSquareTables(Board::WhiteIndex, blackEndgamePhaseWeight);
    blackEval += EvaluatePieceSquareTables(Board::BlackIndex, whiteEndgamePhaseWeight);

    const int eval = whiteEval - blackEval;
    // Flips the sign for Black, so a positive score favours whoever is to move.
    const int perspective = board->WhiteToMove ? 1 : -1;
    return eval * perspective;
}

float Evaluation::EndgamePhaseWeight(int materialCountWithoutPawns) const {
    // The threshold is 2 * 500 + 320 + 300 = 1620. At or above it the weight is 0, at 810 it is
    // 0.5, and with no pieces left it is 1.
    constexpr float multiplier = 1 / endgameMaterialStart;
    return 1 - std::min(1.0f, static_cast<float>(materialCountWithoutPawns) * multiplier);
}

int Evaluation::MopUpEval(int friendlyIndex, int opponentIndex, int myMaterial, int opponentMaterial,
                          float endgameWeight) const {
    int mopUpScore = 0;
    // The lead must exceed 200, so exactly two pawns ahead earns nothing.
    if (myMaterial > opponentMaterial + pawnValue * 2 && endgameWeight > 0) {
        const int friendlyKingSquare = board->KingSquare[friendlyIndex];
        const int opponentKingSquare = board->KingSquare[opponentIndex];
        mopUpScore += PrecomputedMoveData::centreManhattanDistance[opponentKingSquare] * 10;
        // closer kings let the stronger side push the weaker king to the edge
        mopUpScore += (14 - PrecomputedMoveData::NumRookMovesToReachSquare(friendlyKingSquare, opponentKingSquare)) * 4;
        // With a centre distance of 6 and a king distance of 4, the score is 60 + 40 = 100, which
        // a weight of 0.5 halves to 50.
        return static_cast<int>(static_cast<float>(mopUpScore) * endgameWeight);
    }
    return 0;
}

// Kings add nothing. A full starting side comes to 3940, of which 800 is pawns.
int Evaluation::CountMaterial(int colourIndex) const {
    int material = 0;
    material += board->pawns[colourIndex].Count() * pawnValue;
    material += board->knights[colourIndex].Count() * knightValue;
    material += board->bishops[colourIndex].Count() * bishopValue;
    material += board->rooks[colourIndex].Count() * rookValue;
    material += board->queens[colourIndex].Count() * queenValue;
    return material;
}

int Evaluation::EvaluatePieceSquareTables(int colourIndex, float endgamePhaseWeight) const {
    int value = 0;
    const bool isWhite = colourIndex == Board::WhiteIndex;
    value += EvaluatePieceSquareTable(PieceSquareTable::pawns, board->pawns[colourIndex], isWhite);
    value += EvaluatePieceSquareTable(PieceSquareTable::rooks, board->rooks[colourIndex], isWhite);
    value += EvaluatePieceSquareTable(PieceSquareTable::knights, board->knights[colourIndex], isWhite);
    value += EvaluatePieceSquareTable(PieceSquareTable::bishops, board->bishops[colourIndex], isWhite);
    value += EvaluatePieceSquareTable(PieceSquareTable::queens, board->queens[colourIndex], isWhite);
    const int kingEarlyPhase =
        PieceSquareTable::Read(PieceSquareTable::kingMiddle, board->KingSquare[colourIndex], isWhite);
    // The king's table value fades to nothing as the weight reaches 1: a value of 30 at weight 0.5
    // counts 15. The cast drops any fraction towards zero.
    value += static_cast<int>(static_cast<float>(kingEarlyPhase) * (1 - endgamePhaseWeight));
    return value;
}

int Evaluation::EvaluatePieceSquareTable(const PieceSquareTable::Table& table, const PieceList& pieceList,
                                         bool isWhite) {
    int value = 0;
    for (int i = 0; i < pieceList.Count(); i++) value += PieceSquareTable::Read(table, pieceList[i], isWhite);
    return value;
}

}  // namespace Chess
