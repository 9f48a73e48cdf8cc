#pragma once
// Strictly legal moves without making any: one pass builds the opponent's attack map and the
// check-ray and pin-ray masks, then each piece's moves are filtered against them.
// Generation order (SAN and move-ordering ties depend on it): king (castling right after the step
// to f or d), rooks, bishops, queens, knights, pawns; each kind in its piece list's order.
#include <cstdint>

#include "games/chess/engine/Board.h"
#include "games/chess/engine/Move.h"

namespace Chess {

class MoveGenerator {
public:
    enum class PromotionMode { All = 0, QueenOnly = 1, QueenAndKnight = 2 };

    PromotionMode promotionsToGenerate = PromotionMode::All;

    // Fills `moves` (the caller's list) with the legal moves; only captures and capturing
    // promotions when quiet moves are off. The attack data below then describes this position
    // until the next call.
    void GenerateMoves(Board& board, MoveList& moves, bool includeQuietMoves = true);
    MoveList GenerateMoves(Board& board, bool includeQuietMoves = true);

    bool InCheck() const { return inCheck; }
    bool IsPinned(int square) const {
        return pinsExistInPosition && ((pinRayBitmask >> square) & 1) != 0;
    }
    bool SquareIsInCheckRay(int square) const { return inCheck && ((checkRayBitmask >> square) & 1) != 0; }
    bool SquareIsAttacked(int square) const { return ((opponentAttackMap >> square) & 1) != 0; }
    bool HasKingsideCastleRight() const;
    bool HasQueensideCastleRight() const;
    static bool IsMovingAlongRay(int rayDir, int startSquare, int targetSquare);

    bool isWhiteToMove = true;
    int friendlyColour = Piece::White;
    int opponentColour = Piece::Black;
    int friendlyKingSquare = 0;
    int friendlyColourIndex = 0;
    int opponentColourIndex = 1;

    bool inCheck = false;
    bool inDoubleCheck = false;
    bool pinsExistInPosition = false;
    uint64_t checkRayBitmask = 0;
    uint64_t pinRayBitmask = 0;
    uint64_t opponentKnightAttacks = 0;
    uint64_t opponentAttackMapNoPawns = 0;
    uint64_t opponentAttackMap = 0;
    uint64_t opponentPawnAttackMap = 0;
    uint64_t opponentSlidingAttackMap = 0;
    bool genQuiets = true;

private:
    void Init();
    void CalculateAttackData();
    void GenSlidingAttackMap();
    void UpdateSlidingAttackPiece(int startSquare, int startDirIndex, int endDirIndex);
    void GenerateKingMoves();
    void GenerateSlidingMoves();
    void GenerateSlidingPieceMoves(int startSquare, int startDirIndex, int endDirIndex);
    void GenerateKnightMoves();
    void GeneratePawnMoves();
    void MakePromotionMoves(int fromSquare, int toSquare);
    bool InCheckAfterEnPassant(int startSquare, int targetSquare, int epCapturedPawnSquare);

    Board* board = nullptr;
    MoveList* moves = nullptr;
};

}  // namespace Chess
