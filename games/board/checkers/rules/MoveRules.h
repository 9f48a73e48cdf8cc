#pragma once
// The move rules on one board root: a man steps one square diagonally forward and captures
// forward only, a king steps and captures one square in every diagonal direction, capture is
// compulsory for the side, and a man reaching the far row is crowned at once (also in the middle
// of a capture sequence). White moves toward higher rows, black toward lower rows.
//
// Each component keeps its current check in fields, so checks on one board must not interleave;
// pawnToCapture is the pawn found by the last successful capture check.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "games/board/checkers/rules/Board.h"

namespace MultiplayerGames::Checkers {

class PawnMoveValidator : public engine::Component {
public:
    engine::Ref<engine::GameObject> pawn;
    engine::Ref<engine::GameObject> targetTile;
    TileIndex targetTileIndex;
    TileIndex currentTileIndex;
    TileIndex positionDifferenceInIndex;
    engine::Ref<engine::GameObject> pawnToCapture;

    // A plain (non-capturing) move of the pawn to the tile.
    bool IsValidMove(engine::GameObject* pawnObject, engine::GameObject* tile);
    // A jump over an adjacent pawn of the other colour onto the tile; sets pawnToCapture.
    bool IsCapturingMove(engine::GameObject* pawnObject, engine::GameObject* tile);

    void Awake() override;

private:
    void SetValues(engine::GameObject* pawnObject, engine::GameObject* tile);
    bool IsEmpty(TileIndex index) const;
    TileIndex UnitStep() const;
    class TileGetter* tileGetter_ = nullptr;
};

class MoveChecker : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> whitePawns;
    std::vector<engine::Ref<engine::GameObject>> blackPawns;
    int boardSize = 8;
    engine::Ref<engine::GameObject> pawnToCheck;

    // Targets in scan order: the (1, 1) diagonal by ascending row, then the (-1, 1) diagonal.
    std::vector<TileIndex> GetPawnNoncapturingMoves(engine::GameObject* pawn);
    std::vector<TileIndex> GetPawnCapturingMoves(engine::GameObject* pawn);
    bool PawnHasCapturingMove(engine::GameObject* pawn);
    bool PawnHasAnyMove(engine::GameObject* pawn);
    // Some live, active pawn of that colour can capture.
    bool PawnsHaveCapturingMove(PawnColor color);
    // Some live, active pawn of that colour has a move.
    bool PawnsHaveAnyMove(PawnColor color);

    void Awake() override;
    // Gathers the pawns under this root, in hierarchy order; never rebuilt.
    void Start() override;
    void GatherPawns();

private:
    bool OnBoard(TileIndex i) const;
    TileIndex GetFirstTileIndexToCheck(TileIndex from, TileIndex direction) const;
    template <typename F>
    bool ScanDiagonal(TileIndex from, TileIndex direction, F&& visit);
    PawnMoveValidator* validator_ = nullptr;
    TileGetter* tileGetter_ = nullptr;
    bool gathered_ = false;
};

class PromotionChecker : public engine::Component {
public:
    int boardSize = 8;
    // Crowns a man that stands on its far row (n - 1 for white, 0 for black).
    void CheckPromotion(engine::GameObject* pawn);
    void Start() override;
};

// Live and active (a destroyed visible pawn reads absent; a captured shadow pawn is inactive).
bool IsInPlay(const engine::Ref<engine::GameObject>& pawn);

}  // namespace MultiplayerGames::Checkers
