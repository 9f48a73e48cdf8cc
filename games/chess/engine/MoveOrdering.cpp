/*
 * Scores each move from cheap clues (captured piece, promotion, enemy pawn attacks, stored hash
 * move) and sorts the list by falling score. The scores sit in the shared moveScores array, which
 * must stay index for index in step with the list. The generator must have last run on this same
 * position, since its pawn attack map is read here.
 */
#include "games/chess/engine/MoveOrdering.h"

#include <algorithm>

#include "games/chess/engine/Board.h"
#include "games/chess/engine/Evaluation.h"
#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/PrecomputedMoveData.h"
#include "games/chess/engine/TranspositionTable.h"

namespace Chess {

MoveOrdering::MoveOrdering(MoveGenerator& generator, TranspositionTable& tt)
    : moveGenerator(&generator), transpositionTable(&tt) {}

void MoveOrdering::OrderMoves(const Board& board, MoveList& moves, bool useTT) {
    const Move hashMove = useTT ? transpositionTable->GetStoredMove() : invalidMove;
    // legal lists never exceed the score array; anything past it keeps its place at the end
    const int count = std::min(moves.Count(), maxMoveCount);

    for (int i = 0; i < count; i++) {
        int score = 0;
        const Move move = moves[i];
        const int movePieceType = Piece::PieceType(board.Square[move.StartSquare()]);
        const int capturePieceType = Piece::PieceType(board.Square[move.TargetSquare()]);
        const int flag = move.MoveFlag();

        if (capturePieceType != Piece::None) {
            // For the same victim a cheaper attacker scores higher. A king counts as 0, and en
            // passant gets no capture score because its target square is empty.
            score = capturedPieceValueMultiplier * GetPieceValue(capturePieceType) - GetPieceValue(movePieceType);
        }

        if (movePieceType == Piece::Pawn) {
            if (flag == Move::Flag::PromoteToQueen) score += Evaluation::queenValue;
            else if (flag == Move::Flag::PromoteToKnight) score += Evaluation::knightValue;
            else if (flag == Move::Flag::PromoteToRook) score += Evaluation::rookValue;
            else if (flag == Move::Flag::PromoteToBishop) score += Evaluation::bishopValue;
        } else if (BitBoardUtility::ContainsSquare(moveGenerator->opponentPawnAttackMap, move.TargetSquare())) {
            score -= squareControlledByOpponentPawnPenalty;
        }
        if (Move::SameMove(move, hashMove)) score += 10000;

        moveScores[i] = score;
    }
    Sort(moves, count);
}

int MoveOrdering::GetPieceValue(int pieceType) {
    switch (pieceType) {
        case Piece::Queen: return Evaluation::queenValue;
        case Piece::Rook: return Evaluation::rookValue;
        case Piece::Knight: return Evaluation::knightValue;
        case Piece::Bishop: return Evaluation::bishopValue;
        case Piece::Pawn: return Evaluation::pawnValue;
        default: return 0;
    }
}

// Carries each new entry toward the front past lower scores. The strict comparison keeps equal
// scores in generation order. Scores 1, 3, 2 become 3, 1, 2 and then 3, 2, 1; a count of 0 or 1
// does nothing.
void MoveOrdering::Sort(MoveList& moves, int count) {
    for (int i = 0; i < count - 1; i++) {
        for (int j = i; j >= 0; j--) {
            if (moveScores[j] < moveScores[j + 1]) {
                std::swap(moves[j], moves[j + 1]);
                std::swap(moveScores[j], moveScores[j + 1]);
            }
        }
    }
}

}  // namespace Chess
