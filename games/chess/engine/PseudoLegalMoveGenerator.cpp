/*
 * Builds the move list for the side to move by running precomputed target and direction tables
 * over the board's piece lists. GenerateMoves first copies the side, colours and king square into
 * members, and the generators for each kind of piece read those and append to the caller's list.
 * Once a listed move has been made on the same board, Illegal asks SquareAttacked whether the
 * mover's king can be captured. Both of these use the board pointer that GenerateMoves sets, so a
 * generation has to come first.
 */
#include "games/chess/engine/PseudoLegalMoveGenerator.h"

#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/PrecomputedMoveData.h"

namespace Chess {

namespace {
using D = PrecomputedMoveData;
using BR = BoardRepresentation;
}  // namespace

MoveList PseudoLegalMoveGenerator::GenerateMoves(Board& b, bool includeQuietMoves, bool includeUnderPromotions) {
    MoveList list;
    GenerateMoves(b, list, includeQuietMoves, includeUnderPromotions);
    return list;
}

void PseudoLegalMoveGenerator::GenerateMoves(Board& b, MoveList& list, bool includeQuietMoves,
                                             bool includeUnderPromotions) {
    // These members are a snapshot of the position at the time of the call. They must all be set
    // before the generators run, and they go stale as soon as a move is made on the board.
    board = &b;
    moves = &list;
    // Moves already in the caller's list are dropped, so a list can be reused between calls.
    list.Clear();
    genQuiets = includeQuietMoves;
    genUnderpromotions = includeUnderPromotions;
    isWhiteToMove = board->ColourToMove == Piece::White;
    friendlyColour = board->ColourToMove;
    opponentColour = board->OpponentColour;
    friendlyColourIndex = board->WhiteToMove ? Board::WhiteIndex : Board::BlackIndex;
    opponentColourIndex = 1 - friendlyColourIndex;
    friendlyKingSquare = board->KingSquare[friendlyColourIndex];

    GenerateKingMoves();
    GenerateSlidingMoves();
    GenerateKnightMoves();
    GeneratePawnMoves();
}

// MakeMove has already passed the turn, so ColourToMove is now the possible attacker and 1 -
// ColourToMoveIndex picks the king of the side that just moved. Asked before the move is made, it
// would test the wrong king.
bool PseudoLegalMoveGenerator::Illegal() const {
    return SquareAttacked(board->KingSquare[1 - board->ColourToMoveIndex], board->ColourToMove);
}

// Looks outward from the square instead of generating the attacker's moves: king distance first,
// then slider rays, knight jumps and pawn captures, returning at the first hit. It reads the live
// board, so it gives the right answer both during generation and after a move is made.
bool PseudoLegalMoveGenerator::SquareAttacked(int attackSquare, int attackerColour) const {
    const int attackerColourIndex = attackerColour == Piece::White ? Board::WhiteIndex : Board::BlackIndex;
    const int friendlyIndex = 1 - attackerColourIndex;
    const int friendly = attackerColour == Piece::White ? Piece::Black : Piece::White;

    if (D::kingDistance[attackSquare][board->KingSquare[attackerColourIndex]] == 1) return true;

    // only the directions the attacker's sliders can use
    int startDirIndex = 0;
    int endDirIndex = 8;
    // Directions 0 to 3 are straight and 4 to 7 diagonal. With no queen, rooks alone give the
    // range 0 to 4 and bishops alone 4 to 8, while neither gives 4 to 4, so the ray loop is
    // skipped.
    if (board->queens[attackerColourIndex].Count() == 0) {
        startDirIndex = board->rooks[attackerColourIndex].Count() > 0 ? 0 : 4;
        endDirIndex = board->bishops[attackerColourIndex].Count() > 0 ? 8 : 4;
    }
    for (int dir = startDirIndex; dir < endDirIndex; dir++) {
        const bool isDiagonal = dir > 3;
        const int n = D::numSquaresToEdge[attackSquare][dir];
        const int directionOffset = D::directionOffsets[dir];
        // The distance to the edge bounds the ray, because adding the offset once more would wrap
        // onto another rank or leave the board.
        for (int i = 0; i < n; i++) {
            const int squareIndex = attackSquare + directionOffset * (i + 1);
            const int piece = board->Square[squareIndex];
            if (piece == Piece::None) continue;
            if (Piece::IsColour(piece, friendly)) break;
            const int pieceType = Piece::PieceType(piece);
            if ((isDiagonal && Piece::IsBishopOrQueen(pieceType)) || (!isDiagonal && Piece::IsRookOrQueen(pieceType))) {
                return true;
            }
            // An attacking piece that cannot slide this way still blocks whatever stands behind
            // it, so the ray ends here as it does at a defender.
            break;
        }
    }

    // Knight jumps are symmetric, so the squares a knight could reach from here are also the
    // squares from which one attacks.
    const auto& knightSquares = D::knightMoves[attackSquare];
    for (int i = 0; i < D::knightMoveCount[attackSquare]; i++) {
        if (board->Square[knightSquares[i]] == (Piece::Knight | attackerColour)) return true;
    }

    // an attacking pawn stands where a defending pawn on this square would capture
    for (int i = 0; i < 2; i++) {
        // The defender's capture directions are used because pawn attacks mirror each other. For a
        // white attacker and e5, a black pawn on e5 would capture on d4 and f4, which is where
        // white pawns attacking e5 stand.
        const int dirIndex = D::pawnAttackDirections[friendlyIndex][i];
        if (D::numSquaresToEdge[attackSquare][dirIndex] > 0) {
            const int s = attackSquare + D::directionOffsets[dirIndex];
            if (board->Square[s] == (Piece::Pawn | attackerColour)) return true;
        }
    }
    return false;
}

// The low four bits of currentGameState hold the rights: 1 and 2 for White's king and queen side,
// 4 and 8 for Black's. The answer is for the side to move, so it changes sides after a move is
// made.
bool PseudoLegalMoveGenerator::HasKingsideCastleRight() const {
    const uint32_t mask = board->WhiteToMove ? 1 : 4;
    return (board->currentGameState & mask) != 0;
}

bool PseudoLegalMoveGenerator::HasQueensideCastleRight() const {
    const uint32_t mask = board->WhiteToMove ? 2 : 8;
    return (board->currentGameState & mask) != 0;
}

// Castling is found as an extension of the king's one-square step to the f or d file. That step
// must be quiet, so no castling move is added when quiet moves are switched off.
void PseudoLegalMoveGenerator::GenerateKingMoves() {
    const auto& targets = D::kingMoves[friendlyKingSquare];
    for (int i = 0; i < D::kingMoveCount[friendlyKingSquare]; i++) {
        const int targetSquare = targets[i];
        const int pieceOnTargetSquare = board->Square[targetSquare];
        if (Piece::IsColour(pieceOnTargetSquare, friendlyColour)) continue;
        const bool isCapture = Piece::IsColour(pieceOnTargetSquare, opponentColour);
        if (!isCapture && !genQuiets) continue;
        moves->Add(Move(friendlyKingSquare, targetSquare));

        // A king may not castle out of check. The step itself has been added already, since its
        // own legality is left to Illegal.
        if (!isCapture && !SquareAttacked(friendlyKingSquare, opponentColour)) {
            if ((targetSquare == BR::f1 || targetSquare == BR::f8) && HasKingsideCastleRight()) {
                // The king may not pass over an attacked square. Its destination is not tested
                // here, because Illegal covers that once the move is made.
                if (!SquareAttacked(targetSquare, opponentColour)) {
                    // From e1 the step lands on f1, square 5, so the king castles to 6, g1. f1 is
                    // known to be empty, because a friendly piece or a capture would have been
                    // ruled out above.
                    const int castleKingsideSquare = targetSquare + 1;
                    if (board->Square[castleKingsideSquare] == Piece::None) {
                        moves->Add(Move(friendlyKingSquare, castleKingsideSquare, Move::Flag::Castling));
                    }
                }
            } else if ((targetSquare == BR::d1 || targetSquare == BR::d8) && HasQueensideCastleRight()) {
                if (!SquareAttacked(targetSquare, opponentColour)) {
                    const int castleQueensideSquare = targetSquare - 1;
                    // The queenside needs one more empty square, since the rook passes over the b
                    // file. An attack on that square does not matter, as the king never crosses
                    // it.
                    if (board->Square[castleQueensideSquare] == Piece::None &&
                        board->Square[castleQueensideSquare - 1] == Piece::None) {
                        moves->Add(Move(friendlyKingSquare, castleQueensideSquare, Move::Flag::Castling));
                    }
                }
            }
        }
    }
}

void PseudoLegalMoveGenerator::GenerateSlidingMoves() {
    const PieceList& rooks = board->rooks[friendlyColourIndex];
    for (int i = 0; i < rooks.Count(); i++) GenerateSlidingPieceMoves(rooks[i], 0, 4);
    const PieceList& bishops = board->bishops[friendlyColourIndex];
    for (int i = 0; i < bishops.Count(); i++) GenerateSlidingPieceMoves(bishops[i], 4, 8);
    const PieceList& queens = board->queens[friendlyColourIndex];
    for (int i = 0; i < queens.Count(); i++) GenerateSlidingPieceMoves(queens[i], 0, 8);
}

// Follows each direction until the edge, a friendly piece or a first capture. The end index is
// exclusive, so 0 to 4 gives rook moves, 4 to 8 bishop moves and 0 to 8 queen moves.
void PseudoLegalMoveGenerator::GenerateSlidingPieceMoves(int startSquare, int startDirIndex, int endDirIndex) {
    for (int directionIndex = startDirIndex; directionIndex < endDirIndex; directionIndex++) {
        const int currentDirOffset = D::directionOffsets[directionIndex];
        for (int n = 0; n < D::numSquaresToEdge[startSquare][directionIndex]; n++) {
            const int targetSquare = startSquare + currentDirOffset * (n + 1);
            const int targetSquarePiece = board->Square[targetSquare];
            if (Piece::IsColour(targetSquarePiece, friendlyColour)) break;
            const bool isCapture = targetSquarePiece != Piece::None;
            // With quiet moves off, the ray still walks over empty squares so that it can reach a
            // capture behind them.
            if (genQuiets || isCapture) moves->Add(Move(startSquare, targetSquare));
            if (isCapture) break;
        }
    }
}

void PseudoLegalMoveGenerator::GenerateKnightMoves() {
    const PieceList& myKnights = board->knights[friendlyColourIndex];
    for (int i = 0; i < myKnights.Count(); i++) {
        const int startSquare = myKnights[i];
        const auto& targets = D::knightMoves[startSquare];
        for (int k = 0; k < D::knightMoveCount[startSquare]; k++) {
            const int targetSquare = targets[k];
            const int targetSquarePiece = board->Square[targetSquare];
            const bool isCapture = Piece::IsColour(targetSquarePiece, opponentColour);
            if (genQuiets || isCapture) {
                // This test matters when quiet moves are on, because a square held by a friendly
                // piece then passes the outer condition too.
                if (Piece::IsColour(targetSquarePiece, friendlyColour)) continue;
                moves->Add(Move(startSquare, targetSquare));
            }
        }
    }
}

void PseudoLegalMoveGenerator::GeneratePawnMoves() {
    const PieceList& myPawns = board->pawns[friendlyColourIndex];
    const int pawnOffset = friendlyColour == Piece::White ? 8 : -8;
    const int startRank = board->WhiteToMove ? 1 : 6;
    const int finalRankBeforePromotion = board->WhiteToMove ? 6 : 1;

    // Four bits above the castling rights hold the en passant file plus one, with 0 for none. A
    // stored 5 gives file 4, and with White to move the square is 8 * 5 + 4 = 44, which is e6.
    const int enPassantFile = static_cast<int>((board->currentGameState >> 4) & 15) - 1;
    int enPassantSquare = -1;
    if (enPassantFile != -1) enPassantSquare = 8 * (board->WhiteToMove ? 5 : 2) + enPassantFile;

    for (int i = 0; i < myPawns.Count(); i++) {
        const int startSquare = myPawns[i];
        const int rank = BR::RankIndex(startSquare);
        const bool oneStepFromPromotion = rank == finalRankBeforePromotion;

        // Pushes count as quiet even when they promote, so a captures-only list holds promotions
        // by capture but none by a plain push.
        if (genQuiets) {
            // There is no edge test on this square, so the code relies on no pawn standing on its
            // last rank.
            const int squareOneForward = startSquare + pawnOffset;
            if (board->Square[squareOneForward] == Piece::None) {
                if (oneStepFromPromotion) MakePromotionMoves(startSquare, squareOneForward);
                else moves->Add(Move(startSquare, squareOneForward));
                // Nested inside the test of the first square, so a pawn cannot jump over a piece
                // on its double step.
                if (rank == startRank) {
                    const int squareTwoForward = squareOneForward + pawnOffset;
                    if (board->Square[squareTwoForward] == Piece::None) {
                        moves->Add(Move(startSquare, squareTwoForward, Move::Flag::PawnTwoForward));
                    }
                }
            }
        }

        for (int j = 0; j < 2; j++) {
            const int dirIndex = D::pawnAttackDirections[friendlyColourIndex][j];
            // Without this test a capture off the edge would wrap: from a4, square 24, one rank up
            // and one file left is 24 + 7 = 31, which is h4.
            if (D::numSquaresToEdge[startSquare][dirIndex] == 0) continue;
            const int targetSquare = startSquare + D::directionOffsets[dirIndex];
            const int targetPiece = board->Square[targetSquare];
            if (Piece::IsColour(targetPiece, opponentColour)) {
                if (oneStepFromPromotion) MakePromotionMoves(startSquare, targetSquare);
                else moves->Add(Move(startSquare, targetSquare));
            }
            // The en passant target square is empty, so the capture test above cannot find it. The
            // flag marks that the captured pawn is not on the target square.
            if (targetSquare == enPassantSquare) {
                moves->Add(Move(startSquare, targetSquare, Move::Flag::EnPassantCapture));
            }
        }
    }
}

// The queen comes first and is added even when underpromotions are switched off, so a promoting
// pawn always yields at least one move.
void PseudoLegalMoveGenerator::MakePromotionMoves(int fromSquare, int toSquare) {
    moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToQueen));
    if (genUnderpromotions) {
        moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToKnight));
        moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToRook));
        moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToBishop));
    }
}

}  // namespace Chess
