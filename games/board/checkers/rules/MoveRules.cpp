/*
 * Decides which moves are legal, which pawns can move or capture, and when a man is crowned.
 * PawnMoveValidator judges one pawn and one target tile; MoveChecker feeds it the tiles along both
 * diagonals and gathers or short-circuits the answers. Positions are taken from the hierarchy at
 * each query, so a pawn must already hang under its new tile before anything is asked about it.
 * The validator's fields are shared by all queries and describe the latest one.
 */
#include "games/board/checkers/rules/MoveRules.h"

#include <cstdlib>

#include "engine/core/Transform.h"

namespace MultiplayerGames::Checkers {

namespace {

// Two directions suffice because a scan covers the whole diagonal, on both sides of the pawn. Both
// have a rising row.
constexpr TileIndex kDirections[2] = {{1, 1}, {-1, 1}};

int RowDirection(PawnColor c) { return c == PawnColor::White ? 1 : -1; }

TileProperties* TileComponent(const engine::GameObject* tile) { return TileOf(tile); }

}  // namespace

bool IsInPlay(const engine::Ref<engine::GameObject>& pawn) { return pawn && pawn->activeInHierarchy(); }

// ---- PawnMoveValidator ----

void PawnMoveValidator::Awake() { tileGetter_ = GetComponent<TileGetter>(); }

// Every query overwrites these fields. A missing tile or pawn gives (-1, -1), so the difference
// means something only once both are known to exist. pawnToCapture is not touched here.
void PawnMoveValidator::SetValues(engine::GameObject* pawnObject, engine::GameObject* tile) {
    pawn = pawnObject;
    targetTile = tile;
    TileProperties* t = TileComponent(tile);
    targetTileIndex = t ? t->GetTileIndex() : TileIndex{-1, -1};
    IPawnProperties* p = PawnOf(pawnObject);
    currentTileIndex = p ? p->GetTileIndex() : TileIndex{-1, -1};
    positionDifferenceInIndex = targetTileIndex - currentTileIndex;
}

// A place off the board counts as not empty, which ends a walk that leaves it.
bool PawnMoveValidator::IsEmpty(TileIndex index) const {
    if (!tileGetter_) return false;
    TileProperties* t = tileGetter_->GetTileProperties(index);
    return t && !t->IsOccupied();
}

// A zero difference yields 1, so a step is never zero and a loop that adds it always advances.
TileIndex PawnMoveValidator::UnitStep() const {
    return {positionDifferenceInIndex.Column >= 0 ? 1 : -1, positionDifferenceInIndex.Row >= 0 ? 1 : -1};
}

// The pawn's own tile is refused as occupied by the pawn itself. Kings may go one step in any of
// the four diagonal directions, men one step forward.
bool PawnMoveValidator::IsValidMove(engine::GameObject* pawnObject, engine::GameObject* tile) {
    SetValues(pawnObject, tile);
    IPawnProperties* p = PawnOf(pawnObject);
    TileProperties* target = TileComponent(tile);
    if (!p || !target) return false;
    const int dc = positionDifferenceInIndex.Column, dr = positionDifferenceInIndex.Row;
    if (std::abs(dc) != std::abs(dr)) return false;
    if (target->IsOccupied()) return false;
    if (p->GetIsKing()) {
        const TileIndex step = UnitStep();
        for (TileIndex i = currentTileIndex + step; !(i == targetTileIndex); i = i + step)
            if (!IsEmpty(i)) return false;
        return std::abs(dr) == 1 && std::abs(dc) == 1;
    }
    // The column distance was already found equal to the row distance, so this one test also
    // limits a man to one column. White at (2, 2) may reach (3, 3) or (1, 3).
    return dr == RowDirection(p->GetPawnColor());
}

// On success pawnToCapture names the jumped pawn; on failure it keeps its earlier value, so read
// it only after a true answer for the move in question.
bool PawnMoveValidator::IsCapturingMove(engine::GameObject* pawnObject, engine::GameObject* tile) {
    SetValues(pawnObject, tile);
    IPawnProperties* p = PawnOf(pawnObject);
    TileProperties* target = TileComponent(tile);
    if (!p || !target || !tileGetter_) return false;
    const int dc = positionDifferenceInIndex.Column, dr = positionDifferenceInIndex.Row;
    if (std::abs(dc) != std::abs(dr)) return false;
    if (target->IsOccupied()) return false;
    // A man captures only forward: the product is 2 for white going up two rows and for black
    // going down two. Kings capture both ways, also over exactly two rows.
    if (p->GetIsKing() ? std::abs(dr) != 2 : RowDirection(p->GetPawnColor()) * dr != 2) return false;
    // One step back from the target is the jumped tile. From (4, 5) to (2, 3) the unit step is
    // (-1, -1), so the middle is (3, 4).
    TileProperties* middle = tileGetter_->GetTileProperties(targetTileIndex - UnitStep());
    if (!middle || !middle->IsOccupied()) return false;
    engine::GameObject* jumped = middle->GetPawn();
    IPawnProperties* other = PawnOf(jumped);
    if (!other || other->GetPawnColor() == p->GetPawnColor()) return false;
    pawnToCapture = jumped;
    return true;
}

// ---- MoveChecker ----

void MoveChecker::Awake() {
    validator_ = GetComponent<PawnMoveValidator>();
    tileGetter_ = GetComponent<TileGetter>();
}

// The size is read in Start because the generator sets its own in Awake. Pawns gathered earlier by
// an explicit call are kept.
void MoveChecker::Start() {
    if (auto* tiles = GetComponent<ITilesGenerator>()) boardSize = tiles->BoardSize();
    if (!gathered_) GatherPawns();
}

// Call it again whenever pawns are created or change colour. Captured pawns may stay in the lists,
// since the side-wide queries skip those that are not in play.
void MoveChecker::GatherPawns() {
    gathered_ = true;
    whitePawns.clear();
    blackPawns.clear();
    for (IPawnProperties* p : GetComponentsInChildren<IPawnProperties>(true)) {
        auto& list = p->GetPawnColor() == PawnColor::White ? whitePawns : blackPawns;
        list.emplace_back(p->pawnObject());
    }
}

bool MoveChecker::OnBoard(TileIndex i) const {
    return i.Column >= 0 && i.Column < boardSize && i.Row >= 0 && i.Row < boardSize;
}

// Steps backwards to the edge: on 8 x 8, from (2, 5) along (1, 1) it ends at (0, 3). A pawn on no
// tile starts at (-1, -1), and the scan then visits nothing.
TileIndex MoveChecker::GetFirstTileIndexToCheck(TileIndex from, TileIndex direction) const {
    TileIndex i = from;
    while (OnBoard(i - direction)) i = i - direction;
    return i;
}

template <typename F>
bool MoveChecker::ScanDiagonal(TileIndex from, TileIndex direction, F&& visit) {
    // Stops as soon as the visitor returns true; collectors return false to see the whole
    // diagonal.
    for (TileIndex i = GetFirstTileIndexToCheck(from, direction); OnBoard(i); i = i + direction)
        if (visit(i)) return true;
    return false;
}

// Results come by diagonal, each in rising row order: a free king at (3, 3) gives (2, 2), (4, 4),
// (4, 2), (2, 4).
std::vector<TileIndex> MoveChecker::GetPawnNoncapturingMoves(engine::GameObject* pawn) {
    std::vector<TileIndex> out;
    IPawnProperties* p = PawnOf(pawn);
    if (!p || !validator_ || !tileGetter_) return out;
    pawnToCheck = pawn;
    const TileIndex at = p->GetTileIndex();
    for (TileIndex d : kDirections)
        ScanDiagonal(at, d, [&](TileIndex i) {
            if (validator_->IsValidMove(pawn, tileGetter_->GetTile(i))) out.push_back(i);
            return false;
        });
    return out;
}

// Afterwards the validator's pawnToCapture belongs to the last capture found, not to one the
// caller picks from the list; ask IsCapturingMove again for the chosen tile.
std::vector<TileIndex> MoveChecker::GetPawnCapturingMoves(engine::GameObject* pawn) {
    std::vector<TileIndex> out;
    IPawnProperties* p = PawnOf(pawn);
    if (!p || !validator_ || !tileGetter_) return out;
    pawnToCheck = pawn;
    const TileIndex at = p->GetTileIndex();
    for (TileIndex d : kDirections)
        ScanDiagonal(at, d, [&](TileIndex i) {
            if (validator_->IsCapturingMove(pawn, tileGetter_->GetTile(i))) out.push_back(i);
            return false;
        });
    return out;
}

bool MoveChecker::PawnHasCapturingMove(engine::GameObject* pawn) {
    IPawnProperties* p = PawnOf(pawn);
    if (!p || !validator_ || !tileGetter_) return false;
    pawnToCheck = pawn;
    const TileIndex at = p->GetTileIndex();
    for (TileIndex d : kDirections)
        if (ScanDiagonal(at, d, [&](TileIndex i) { return validator_->IsCapturingMove(pawn, tileGetter_->GetTile(i)); }))
            return true;
    return false;
}

bool MoveChecker::PawnHasAnyMove(engine::GameObject* pawn) {
    IPawnProperties* p = PawnOf(pawn);
    if (!p || !validator_ || !tileGetter_) return false;
    pawnToCheck = pawn;
    const TileIndex at = p->GetTileIndex();
    // Trying the four neighbours is enough because IsValidMove accepts single steps only. If plain
    // moves ever reach further, this shortcut must change too.
    for (TileIndex d : kDirections)
        for (TileIndex n : {at - d, at + d})
            if (OnBoard(n) && validator_->IsValidMove(pawn, tileGetter_->GetTile(n))) return true;
    return PawnHasCapturingMove(pawn);
}

// Stops at the first pawn that can capture, leaving the validator's fields set for that pawn.
bool MoveChecker::PawnsHaveCapturingMove(PawnColor color) {
    for (const auto& pawn : color == PawnColor::White ? whitePawns : blackPawns)
        if (IsInPlay(pawn) && PawnHasCapturingMove(pawn.get())) return true;
    return false;
}

bool MoveChecker::PawnsHaveAnyMove(PawnColor color) {
    for (const auto& pawn : color == PawnColor::White ? whitePawns : blackPawns)
        if (IsInPlay(pawn) && PawnHasAnyMove(pawn.get())) return true;
    return false;
}

// ---- PromotionChecker ----

void PromotionChecker::Start() {
    if (auto* tiles = GetComponent<ITilesGenerator>()) boardSize = tiles->BoardSize();
}

// Call it after the pawn has been put under its new tile, as the row comes from there. On 8 x 8
// white is crowned on row 7 and black on row 0; a king is left alone, so PromoteToKing is not
// repeated.
void PromotionChecker::CheckPromotion(engine::GameObject* pawn) {
    IPawnProperties* p = PawnOf(pawn);
    if (!p || p->GetIsKing()) return;
    const int promotionRow = p->GetPawnColor() == PawnColor::Black ? 0 : boardSize - 1;
    if (p->GetTileIndex().Row == promotionRow) p->PromoteToKing();
}

}  // namespace MultiplayerGames::Checkers
