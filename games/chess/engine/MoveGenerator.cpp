/*
 * Builds the legal moves of the side to move by working out beforehand what the opponent attacks,
 * checks and pins. Each call resets the shared state, fills the attack maps and ray masks, then
 * runs the piece generators, which filter candidates against those masks and append the survivors
 * to the caller's list. The order is fixed: Init sets the colours and king square that
 * CalculateAttackData reads, and the generators read what that leaves behind. En passant is the
 * one case the masks cannot settle, so it is tried out on the board's squares and undone.
 */
#include "games/chess/engine/MoveGenerator.h"

#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/PrecomputedMoveData.h"

namespace Chess {

namespace {
using D = PrecomputedMoveData;
using BR = BoardRepresentation;
constexpr bool Contains(uint64_t bitboard, int square) { return ((bitboard >> square) & 1) != 0; }
}  // namespace

MoveList MoveGenerator::GenerateMoves(Board& b, bool includeQuietMoves) {
    MoveList list;
    GenerateMoves(b, list, includeQuietMoves);
    return list;
}

// The board pointer stays set after the return and the castling-right queries read through it, so
// they need an earlier call and a board that still exists. The board is not const because the
// en-passant test changes its squares for a moment.
void MoveGenerator::GenerateMoves(Board& b, MoveList& list, bool includeQuietMoves) {
    board = &b;
    moves = &list;
    list.Clear();
    genQuiets = includeQuietMoves;
    Init();
    CalculateAttackData();
    GenerateKingMoves();
    // only the king can answer a double check
    if (inDoubleCheck) return;
    GenerateSlidingMoves();
    GenerateKnightMoves();
    GeneratePawnMoves();
}

// Masks are built with |= and the check flags feed on their earlier values, so anything left from
// the previous position would add false checks, pins or attacks.
void MoveGenerator::Init() {
    inCheck = false;
    inDoubleCheck = false;
    pinsExistInPosition = false;
    checkRayBitmask = 0;
    pinRayBitmask = 0;
    opponentKnightAttacks = 0;
    opponentAttackMapNoPawns = 0;
    opponentAttackMap = 0;
    opponentPawnAttackMap = 0;
    opponentSlidingAttackMap = 0;

    isWhiteToMove = board->ColourToMove == Piece::White;
    friendlyColour = board->ColourToMove;
    opponentColour = board->OpponentColour;
    friendlyKingSquare = board->KingSquare[board->ColourToMoveIndex];
    friendlyColourIndex = board->WhiteToMove ? Board::WhiteIndex : Board::BlackIndex;
    opponentColourIndex = 1 - friendlyColourIndex;
}

// The low four bits of the game state hold the rights: 1 and 2 for White's kingside and queenside,
// 4 and 8 for Black's.
bool MoveGenerator::HasKingsideCastleRight() const {
    const uint32_t mask = board->WhiteToMove ? 1 : 4;
    return (board->currentGameState & mask) != 0;
}

bool MoveGenerator::HasQueensideCastleRight() const {
    const uint32_t mask = board->WhiteToMove ? 2 : 8;
    return (board->currentGameState & mask) != 0;
}

// True for both ways along the line, so a pinned piece may move toward the king or toward the
// pinner, and callers may pass the two squares in either order.
bool MoveGenerator::IsMovingAlongRay(int rayDir, int startSquare, int targetSquare) {
    const int moveDir = D::directionLookup[targetSquare - startSquare + 63];
    return rayDir == moveDir || -rayDir == moveDir;
}

void MoveGenerator::GenerateKingMoves() {
    const auto& targets = D::kingMoves[friendlyKingSquare];
    const int count = D::kingMoveCount[friendlyKingSquare];
    for (int i = 0; i < count; i++) {
        const int targetSquare = targets[i];
        const int pieceOnTargetSquare = board->Square[targetSquare];
        if (Piece::IsColour(pieceOnTargetSquare, friendlyColour)) continue;
        const bool isCapture = Piece::IsColour(pieceOnTargetSquare, opponentColour);
        if (!isCapture) {
            // a step along the checking line stays in check
            if (!genQuiets || SquareIsInCheckRay(targetSquare)) continue;
        }
        if (Contains(opponentAttackMap, targetSquare)) continue;
        moves->Add(Move(friendlyKingSquare, targetSquare));

        // Reaching this point proves the f or d square empty and unattacked, so castling only has
        // to test the squares beyond it. Quiet steps were skipped earlier when quiet moves are
        // off, and castling is skipped with them. Nothing here looks for the rook or the king's
        // home square, so the right must imply both.
        if (!inCheck && !isCapture) {
            if ((targetSquare == BR::f1 || targetSquare == BR::f8) && HasKingsideCastleRight()) {
                const int castleKingsideSquare = targetSquare + 1;
                if (board->Square[castleKingsideSquare] == Piece::None &&
                    !Contains(opponentAttackMap, castleKingsideSquare)) {
                    moves->Add(Move(friendlyKingSquare, castleKingsideSquare, Move::Flag::Castling));
                }
            } else if ((targetSquare == BR::d1 || targetSquare == BR::d8) && HasQueensideCastleRight()) {
                // The king lands on c, so c must be empty and unattacked; the rook also crosses b,
                // which must be empty but may be attacked.
                const int castleQueensideSquare = targetSquare - 1;
                if (board->Square[castleQueensideSquare] == Piece::None &&
                    board->Square[castleQueensideSquare - 1] == Piece::None &&
                    !Contains(opponentAttackMap, castleQueensideSquare)) {
                    moves->Add(Move(friendlyKingSquare, castleQueensideSquare, Move::Flag::Castling));
                }
            }
        }
    }
}

void MoveGenerator::GenerateSlidingMoves() {
    const PieceList& rooks = board->rooks[friendlyColourIndex];
    for (int i = 0; i < rooks.Count(); i++) GenerateSlidingPieceMoves(rooks[i], 0, 4);
    const PieceList& bishops = board->bishops[friendlyColourIndex];
    for (int i = 0; i < bishops.Count(); i++) GenerateSlidingPieceMoves(bishops[i], 4, 8);
    const PieceList& queens = board->queens[friendlyColourIndex];
    for (int i = 0; i < queens.Count(); i++) GenerateSlidingPieceMoves(queens[i], 0, 8);
}

void MoveGenerator::GenerateSlidingPieceMoves(int startSquare, int startDirIndex, int endDirIndex) {
    const bool isPinned = IsPinned(startSquare);
    // a pinned piece cannot both keep its pin and end a check
    if (inCheck && isPinned) return;

    for (int directionIndex = startDirIndex; directionIndex < endDirIndex; directionIndex++) {
        const int currentDirOffset = D::directionOffsets[directionIndex];
        // The pin line is the direction from king to piece: a rook pinned on the king's file keeps
        // its file moves and loses its rank moves.
        if (isPinned && !IsMovingAlongRay(currentDirOffset, friendlyKingSquare, startSquare)) continue;

        const int steps = D::numSquaresToEdge[startSquare][directionIndex];
        for (int n = 0; n < steps; n++) {
            const int targetSquare = startSquare + currentDirOffset * (n + 1);
            const int targetSquarePiece = board->Square[targetSquare];
            if (Piece::IsColour(targetSquarePiece, friendlyColour)) break;
            const bool isCapture = targetSquarePiece != Piece::None;
            const bool movePreventsCheck = SquareIsInCheckRay(targetSquare);
            if (movePreventsCheck || !inCheck) {
                if (genQuiets || isCapture) moves->Add(Move(startSquare, targetSquare));
            }
            // one square of a ray at most can block a check
            if (isCapture || movePreventsCheck) break;
        }
    }
}

void MoveGenerator::GenerateKnightMoves() {
    const PieceList& myKnights = board->knights[friendlyColourIndex];
    for (int i = 0; i < myKnights.Count(); i++) {
        const int startSquare = myKnights[i];
        // a pinned knight cannot move along its pin
        if (IsPinned(startSquare)) continue;
        const auto& targets = D::knightMoves[startSquare];
        const int count = D::knightMoveCount[startSquare];
        for (int k = 0; k < count; k++) {
            const int targetSquare = targets[k];
            const int targetSquarePiece = board->Square[targetSquare];
            const bool isCapture = Piece::IsColour(targetSquarePiece, opponentColour);
            if (genQuiets || isCapture) {
                if (Piece::IsColour(targetSquarePiece, friendlyColour) || (inCheck && !SquareIsInCheckRay(targetSquare))) {
                    continue;
                }
                moves->Add(Move(startSquare, targetSquare));
            }
        }
    }
}

void MoveGenerator::GeneratePawnMoves() {
    const PieceList& myPawns = board->pawns[friendlyColourIndex];
    const int pawnOffset = friendlyColour == Piece::White ? 8 : -8;
    const int startRank = board->WhiteToMove ? 1 : 6;
    const int finalRankBeforePromotion = board->WhiteToMove ? 6 : 1;

    // Bits 4 to 7 hold the en-passant file plus one, so 0 becomes -1, no file. With White to move
    // a stored 5 gives file 4 and square 8 * 5 + 4 = 44, e6. Without a file the square stays -1,
    // which no target equals.
    const int enPassantFile = static_cast<int>((board->currentGameState >> 4) & 15) - 1;
    int enPassantSquare = -1;
    if (enPassantFile != -1) enPassantSquare = 8 * (board->WhiteToMove ? 5 : 2) + enPassantFile;

    for (int i = 0; i < myPawns.Count(); i++) {
        const int startSquare = myPawns[i];
        const int rank = BR::RankIndex(startSquare);
        const bool oneStepFromPromotion = rank == finalRankBeforePromotion;

        if (genQuiets) {
            // Has no bounds test: a pawn on its last rank would index outside the board, so the
            // position must hold none.
            const int squareOneForward = startSquare + pawnOffset;
            if (board->Square[squareOneForward] == Piece::None) {
                if (!IsPinned(startSquare) || IsMovingAlongRay(pawnOffset, startSquare, friendlyKingSquare)) {
                    if (!inCheck || SquareIsInCheckRay(squareOneForward)) {
                        if (oneStepFromPromotion) MakePromotionMoves(startSquare, squareOneForward);
                        else moves->Add(Move(startSquare, squareOneForward));
                    }
                    // Kept outside the check test above, since the double step can block a check
                    // that the single step does not. The single-step square is still known to be
                    // empty.
                    if (rank == startRank) {
                        const int squareTwoForward = squareOneForward + pawnOffset;
                        if (board->Square[squareTwoForward] == Piece::None) {
                            if (!inCheck || SquareIsInCheckRay(squareTwoForward)) {
                                moves->Add(Move(startSquare, squareTwoForward, Move::Flag::PawnTwoForward));
                            }
                        }
                    }
                }
            }
        }

        for (int j = 0; j < 2; j++) {
            const int dirIndex = D::pawnAttackDirections[friendlyColourIndex][j];
            // On the a or h file one capture direction has no square, and the offset would wrap to
            // the other side of the board.
            if (D::numSquaresToEdge[startSquare][dirIndex] == 0) continue;
            const int pawnCaptureDir = D::directionOffsets[dirIndex];
            const int targetSquare = startSquare + pawnCaptureDir;
            const int targetPiece = board->Square[targetSquare];

            if (IsPinned(startSquare) && !IsMovingAlongRay(pawnCaptureDir, friendlyKingSquare, startSquare)) continue;

            if (Piece::IsColour(targetPiece, opponentColour)) {
                if (inCheck && !SquareIsInCheckRay(targetSquare)) continue;
                if (oneStepFromPromotion) MakePromotionMoves(startSquare, targetSquare);
                else moves->Add(Move(startSquare, targetSquare));
            }

            // Tested on its own: taking en passant the pawn that just gave check is legal although
            // the passed square is not on the check ray.
            if (targetSquare == enPassantSquare) {
                const int epCapturedPawnSquare = targetSquare + (board->WhiteToMove ? -8 : 8);
                if (!InCheckAfterEnPassant(startSquare, targetSquare, epCapturedPawnSquare)) {
                    moves->Add(Move(startSquare, targetSquare, Move::Flag::EnPassantCapture));
                }
            }
        }
    }
}

void MoveGenerator::MakePromotionMoves(int fromSquare, int toSquare) {
    moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToQueen));
    if (promotionsToGenerate == PromotionMode::All) {
        moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToKnight));
        moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToRook));
        moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToBishop));
    } else if (promotionsToGenerate == PromotionMode::QueenAndKnight) {
        moves->Add(Move(fromSquare, toSquare, Move::Flag::PromoteToKnight));
    }
}

// Plays the capture on the square array only, looks for attacks on the king, then puts the three
// squares back. The piece lists and attack maps still describe the position before the capture, so
// code added here must not take them as current, and no path may return before the squares are
// restored.
bool MoveGenerator::InCheckAfterEnPassant(int startSquare, int targetSquare, int epCapturedPawnSquare) {
    auto& sq = board->Square;
    sq[targetSquare] = sq[startSquare];
    sq[startSquare] = Piece::None;
    sq[epCapturedPawnSquare] = Piece::None;

    bool inCheckAfterEpCapture = false;
    // Pawn attacks are left out because the pawn about to vanish may be the one giving check. A
    // check from a slider or knight that stood before the capture rejects the move outright.
    if (Contains(opponentAttackMapNoPawns, friendlyKingSquare)) {
        inCheckAfterEpCapture = true;
    }

    // both pawns leave the king's rank: a rook or queen along it may now see the king
    if (!inCheckAfterEpCapture) {
        const int dirIndex = epCapturedPawnSquare < friendlyKingSquare ? 2 : 3;
        for (int i = 0; i < D::numSquaresToEdge[friendlyKingSquare][dirIndex]; i++) {
            const int squareIndex = friendlyKingSquare + D::directionOffsets[dirIndex] * (i + 1);
            const int piece = sq[squareIndex];
            if (piece != Piece::None) {
                if (Piece::IsColour(piece, opponentColour) && Piece::IsRookOrQueen(piece)) inCheckAfterEpCapture = true;
                break;
            }
        }
    }

    // pawn checks read from the board, where the captured pawn is gone
    if (!inCheckAfterEpCapture) {
        // Pawn attacks are symmetric: the squares a friendly pawn on the king's square would
        // attack are those from which an enemy pawn attacks the king.
        const uint64_t pawnSquares = D::pawnAttackBitboards[friendlyKingSquare][friendlyColourIndex];
        const int opponentPawn = Piece::Pawn | opponentColour;
        for (int j = 0; j < 2 && !inCheckAfterEpCapture; j++) {
            const int dirIndex = D::pawnAttackDirections[friendlyColourIndex][j];
            if (D::numSquaresToEdge[friendlyKingSquare][dirIndex] == 0) continue;
            const int s = friendlyKingSquare + D::directionOffsets[dirIndex];
            if (Contains(pawnSquares, s) && sq[s] == opponentPawn) inCheckAfterEpCapture = true;
        }
    }

    sq[targetSquare] = Piece::None;
    sq[startSquare] = Piece::Pawn | friendlyColour;
    sq[epCapturedPawnSquare] = Piece::Pawn | opponentColour;
    return inCheckAfterEpCapture;
}

void MoveGenerator::GenSlidingAttackMap() {
    opponentSlidingAttackMap = 0;
    const PieceList& enemyRooks = board->rooks[opponentColourIndex];
    for (int i = 0; i < enemyRooks.Count(); i++) UpdateSlidingAttackPiece(enemyRooks[i], 0, 4);
    const PieceList& enemyQueens = board->queens[opponentColourIndex];
    for (int i = 0; i < enemyQueens.Count(); i++) UpdateSlidingAttackPiece(enemyQueens[i], 0, 8);
    const PieceList& enemyBishops = board->bishops[opponentColourIndex];
    for (int i = 0; i < enemyBishops.Count(); i++) UpdateSlidingAttackPiece(enemyBishops[i], 4, 8);
}

void MoveGenerator::UpdateSlidingAttackPiece(int startSquare, int startDirIndex, int endDirIndex) {
    for (int directionIndex = startDirIndex; directionIndex < endDirIndex; directionIndex++) {
        const int currentDirOffset = D::directionOffsets[directionIndex];
        const int steps = D::numSquaresToEdge[startSquare][directionIndex];
        for (int n = 0; n < steps; n++) {
            const int targetSquare = startSquare + currentDirOffset * (n + 1);
            // Marked before the blocker test, so an enemy piece guarded by this slider counts as
            // attacked and the king cannot take it.
            opponentSlidingAttackMap |= 1ull << targetSquare;
            // the king does not block: the square behind it is attacked too
            if (targetSquare != friendlyKingSquare && board->Square[targetSquare] != Piece::None) break;
        }
    }
}

void MoveGenerator::CalculateAttackData() {
    GenSlidingAttackMap();

    // checks and pins along the king's rays, only in directions the opponent's sliders can use
    int startDirIndex = 0;
    int endDirIndex = 8;
    // With no queen the range shrinks to what is left: rooks only gives 0 to 4, bishops only 4 to
    // 8, both 0 to 8, and neither 4 to 4, which runs no round at all.
    if (board->queens[opponentColourIndex].Count() == 0) {
        startDirIndex = board->rooks[opponentColourIndex].Count() > 0 ? 0 : 4;
        endDirIndex = board->bishops[opponentColourIndex].Count() > 0 ? 8 : 4;
    }

    // Walks outward from the king, so the first pieces met decide: an enemy slider that fits the
    // line gives check, a single friendly piece in front of it is pinned, and an enemy piece of
    // another kind closes the line.
    for (int dir = startDirIndex; dir < endDirIndex; dir++) {
        const bool isDiagonal = dir > 3;
        const int n = D::numSquaresToEdge[friendlyKingSquare][dir];
        const int directionOffset = D::directionOffsets[dir];
        bool isFriendlyPieceAlongRay = false;
        uint64_t rayMask = 0;

        for (int i = 0; i < n; i++) {
            const int squareIndex = friendlyKingSquare + directionOffset * (i + 1);
            // The mask runs from the square beside the king up to and including the piece found.
            // King on e1 (4) and enemy rook on e4 (28) give 12, 20 and 28, so a defender may land
            // on 12 or 20 to block or on 28 to capture.
            rayMask |= 1ull << squareIndex;
            const int piece = board->Square[squareIndex];
            if (piece == Piece::None) continue;
            if (Piece::IsColour(piece, friendlyColour)) {
                if (!isFriendlyPieceAlongRay) isFriendlyPieceAlongRay = true;
                else break;  // two friendly pieces: no pin
            } else {
                const int pieceType = Piece::PieceType(piece);
                if ((isDiagonal && Piece::IsBishopOrQueen(pieceType)) || (!isDiagonal && Piece::IsRookOrQueen(pieceType))) {
                    if (isFriendlyPieceAlongRay) {
                        pinsExistInPosition = true;
                        pinRayBitmask |= rayMask;
                    } else {
                        checkRayBitmask |= rayMask;
                        // Must come before inCheck is set: the old value tells whether another
                        // checker was already found.
                        inDoubleCheck = inCheck;
                        inCheck = true;
                    }
                }
                break;
            }
        }
        // Once two lines give check only the king moves, so the remaining directions are skipped
        // and pins along them are not recorded.
        if (inDoubleCheck) break;
    }

    const PieceList& opponentKnights = board->knights[opponentColourIndex];
    bool isKnightCheck = false;
    for (int knightIndex = 0; knightIndex < opponentKnights.Count(); knightIndex++) {
        const int startSquare = opponentKnights[knightIndex];
        opponentKnightAttacks |= D::knightAttackBitboards[startSquare];
        // opponentKnightAttacks grows with each knight, so the king's bit first appears at the
        // knight that gives check, and isKnightCheck stops later knights from counting the same
        // check again.
        if (!isKnightCheck && Contains(opponentKnightAttacks, friendlyKingSquare)) {
            isKnightCheck = true;
            inDoubleCheck = inCheck;
            inCheck = true;
            checkRayBitmask |= 1ull << startSquare;
        }
    }

    const PieceList& opponentPawns = board->pawns[opponentColourIndex];
    bool isPawnCheck = false;
    for (int pawnIndex = 0; pawnIndex < opponentPawns.Count(); pawnIndex++) {
        const int pawnSquare = opponentPawns[pawnIndex];
        const uint64_t pawnAttacks = D::pawnAttackBitboards[pawnSquare][opponentColourIndex];
        opponentPawnAttackMap |= pawnAttacks;
        if (!isPawnCheck && Contains(pawnAttacks, friendlyKingSquare)) {
            isPawnCheck = true;
            inDoubleCheck = inCheck;
            inCheck = true;
            // Nothing can stand between a pawn and the king it checks, so only the checker's own
            // square joins the mask: it can be captured but not blocked.
            checkRayBitmask |= 1ull << pawnSquare;
        }
    }

    const int enemyKingSquare = board->KingSquare[opponentColourIndex];
    // The enemy king's neighbouring squares are included to keep the two kings apart.
    opponentAttackMapNoPawns = opponentSlidingAttackMap | opponentKnightAttacks | D::kingAttackBitboards[enemyKingSquare];
    opponentAttackMap = opponentAttackMapNoPawns | opponentPawnAttackMap;
}

}  // namespace Chess
