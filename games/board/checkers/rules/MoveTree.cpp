/*
 * Searches for black's reply by playing candidate moves on the shadow board itself: a node makes
 * its move, expands and scores its children, then takes the move back. A pawn is a child of the
 * tile it stands on, so each make must be matched by its undo before a sibling is tried.
 * AIPawnMover changes the hierarchy and records in the Move what the undo needs; MoveTreeBuilder
 * adds the pawn counts, the side to move and the alpha-beta window. ChooseNextCPUMove reads the
 * finished tree and makes its choice for good.
 */
#include "games/board/checkers/rules/MoveTree.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "games/board/checkers/rules/CheckersSettings.h"

namespace MultiplayerGames::Checkers {

// Each item gets its key once, before the sort; drawing random numbers inside the comparison would
// give no consistent order. Only the keys are compared, so T has to be movable but not ordered.
template <typename T>
void ShuffleByKeys(std::vector<T>& items) {
    std::vector<std::pair<float, T>> keyed;
    keyed.reserve(items.size());
    for (auto& item : items) keyed.emplace_back(engine::Random::value(), std::move(item));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed[i].second);
}

namespace {

void PutOnTile(engine::GameObject* pawn, engine::GameObject* tile) {
    pawn->transform()->SetParent(tile->transform(), false);
    pawn->transform()->SetLocalPosition(engine::Vector3::zero());
}

}  // namespace

// ---- AIPawnMover ----

void AIPawnMover::Awake() {
    validator_ = GetComponent<PawnMoveValidator>();
    moveChecker_ = GetComponent<MoveChecker>();
    promotionChecker_ = GetComponent<PromotionChecker>();
    tileGetter_ = GetComponent<TileGetter>();
}

void AIPawnMover::DoMove(Move& move) {
    if (!tileGetter_ || !validator_ || !moveChecker_ || !promotionChecker_) return;
    TileProperties* from = tileGetter_->GetTileProperties(move.From);
    lastSelectedPawn_ = from ? from->GetPawn() : nullptr;
    lastSelectedTile_ = tileGetter_->GetTile(move.To);
    IPawnProperties* pawn = PawnOf(lastSelectedPawn_);
    if (!pawn || !lastSelectedTile_) {
        lastSelectedPawn_ = lastSelectedTile_ = nullptr;
        return;
    }
    // The check has to come before the pawn is moved, since it judges the jump from the pawn's
    // present tile to a still empty target.
    const bool capturing = validator_->IsCapturingMove(lastSelectedPawn_, lastSelectedTile_);
    PutOnTile(lastSelectedPawn_, lastSelectedTile_);
    if (capturing) {
        // Kept in the move at once: the check for further jumps below may overwrite pawnToCapture.
        move.CapturedPawn = validator_->pawnToCapture;
        if (move.CapturedPawn) move.CapturedPawn->SetActive(false);
    }
    // Only a man is tested, so WasPawnPromoted marks a crown won by this very move and the undo
    // leaves older kings alone. Crowning precedes the test for further jumps because a new king
    // may also capture backward.
    if (!pawn->GetIsKing()) {
        promotionChecker_->CheckPromotion(lastSelectedPawn_);
        if (pawn->GetIsKing()) move.WasPawnPromoted = true;
    }
    if (capturing) move.IsMulticapturing = moveChecker_->PawnHasCapturingMove(lastSelectedPawn_);
    lastSelectedPawn_ = lastSelectedTile_ = nullptr;
}

void AIPawnMover::UndoMove(Move& move) {
    if (!tileGetter_) return;
    TileProperties* to = tileGetter_->GetTileProperties(move.To);
    engine::GameObject* pawnObject = to ? to->GetPawn() : nullptr;
    engine::GameObject* from = tileGetter_->GetTile(move.From);
    if (!pawnObject || !from) return;
    PutOnTile(pawnObject, from);
    if (move.CapturedPawn) move.CapturedPawn->SetActive(true);
    if (move.WasPawnPromoted)
        if (IPawnProperties* pawn = PawnOf(pawnObject)) pawn->SetIsKing(false);
}

// ---- MoveTreeBuilder ----

void MoveTreeBuilder::Awake() {
    moveTreeDepth = CheckersSettings::Difficulty();
    moveChecker_ = GetComponent<MoveChecker>();
    aiPawnMover_ = GetComponent<AIPawnMover>();
    tileGetter_ = GetComponent<TileGetter>();
}

void MoveTreeBuilder::Start() {
    if (!gathered_) GatherPawns();
}

void MoveTreeBuilder::GatherPawns() {
    gathered_ = true;
    whitePawns.clear();
    blackPawns.clear();
    for (IPawnProperties* p : GetComponentsInChildren<IPawnProperties>(true))
        (p->GetPawnColor() == PawnColor::White ? whitePawns : blackPawns).emplace_back(p->pawnObject());
    whitePawnsCount = static_cast<int>(whitePawns.size());
    blackPawnsCount = static_cast<int>(blackPawns.size());
}

engine::GameObject* MoveTreeBuilder::PawnOn(TileIndex index) const {
    TileProperties* tile = tileGetter_ ? tileGetter_->GetTileProperties(index) : nullptr;
    return tile ? tile->GetPawn() : nullptr;
}

void MoveTreeBuilder::DoMove(Move& move) {
    if (!aiPawnMover_) return;
    aiPawnMover_->DoMove(move);
    if (IPawnProperties* captured = PawnOf(move.CapturedPawn.get()))
        --(captured->GetPawnColor() == PawnColor::White ? whitePawnsCount : blackPawnsCount);
}

void MoveTreeBuilder::UndoMove(Move& move) {
    if (!aiPawnMover_) return;
    aiPawnMover_->UndoMove(move);
    if (IPawnProperties* captured = PawnOf(move.CapturedPawn.get()))
        ++(captured->GetPawnColor() == PawnColor::White ? whitePawnsCount : blackPawnsCount);
}

// Reads the colour of the pawn on move.To, so the move must still be made on the board. A black
// pawn that has finished gives true; one with another jump gives false. For a white pawn both
// answers are reversed.
bool MoveTreeBuilder::IsMoveByMaximizingPlayer(const Move& move) const {
    IPawnProperties* pawn = PawnOf(PawnOn(move.To));
    const bool black = pawn && pawn->GetPawnColor() == PawnColor::Black;
    return black != move.IsMulticapturing;
}

void MoveTreeBuilder::CreateMoveTree(const Move& move) {
    nodesExpanded = 0;
    moveTree = std::make_shared<TreeNode<Move>>(move);
    AddMovesToTreeNode(moveTree, moveTreeDepth, INT_MIN, INT_MAX);
}

void MoveTreeBuilder::AddMovesToTreeNode(const MoveNode& node, int depth, int alpha, int beta) {
    ++nodesExpanded;
    Move& move = node->Value();
    DoMove(move);
    if (depth != 0) {
        if (move.IsMulticapturing)
            ContinueMulticapturingMove(node, depth, alpha, beta);
        else
            AddNewMove(node, depth, alpha, beta);
    }
    if (!node->Children().empty()) {
        const bool maximizing = IsMoveByMaximizingPlayer(move);
        int best = maximizing ? INT_MIN : INT_MAX;
        for (const auto& child : node->Children())
            best = maximizing ? std::max(best, child->Value().Score) : std::min(best, child->Value().Score);
        move.Score = best;
    } else if (depth != 0) {
        // the side to move has no move: it has lost, whatever the pieces; a nearer loss weighs more
        const int loss = kLostScore + depth;
        // With 2 plies left and white stuck the score is -1002, with 1 ply left -1001, so black,
        // which minimises, goes for the quicker win.
        move.Score = IsMoveByMaximizingPlayer(move) ? -loss : loss;
    } else {
        move.Score = whitePawnsCount - blackPawnsCount;
    }
    // Last, because the scoring above looks up the pawn on move.To and uses the counts of the made
    // move.
    UndoMove(move);
}

// alpha and beta refer to the caller's variables: each child's score narrows the window for its
// later siblings, while the child itself works on copies. With alpha 1, a minimising node that
// finds a child of score 0 has beta 0 and stops.
bool MoveTreeBuilder::AddChild(const MoveNode& node, TileIndex from, TileIndex to, int depth, int& alpha, int& beta,
                               bool maximizing) {
    MoveNode child = node->AddChild(Move{from, to});
    AddMovesToTreeNode(child, depth - 1, alpha, beta);
    if (maximizing)
        alpha = std::max(alpha, child->Value().Score);
    else
        beta = std::min(beta, child->Value().Score);
    return alpha < beta;
}

void MoveTreeBuilder::AddNewMove(const MoveNode& node, int depth, int alpha, int beta) {
    if (!moveChecker_) return;
    IPawnProperties* mover = PawnOf(PawnOn(node->Value().To));
    if (!mover) return;
    const PawnColor side = Opposite(mover->GetPawnColor());
    const bool maximizing = IsMoveByMaximizingPlayer(node->Value());
    std::vector<engine::GameObject*> pawns;
    for (const auto& p : side == PawnColor::White ? whitePawns : blackPawns)
        if (IsInPlay(p)) pawns.push_back(p.get());
    ShuffleByKeys(pawns);
    // the board is the same again after every child, so the side's duty to capture holds for all
    const bool mustCapture = moveChecker_->PawnsHaveCapturingMove(side);
    for (engine::GameObject* pawn : pawns) {
        const TileIndex from = PawnOf(pawn)->GetTileIndex();
        std::vector<TileIndex> targets =
            mustCapture ? moveChecker_->GetPawnCapturingMoves(pawn) : moveChecker_->GetPawnNoncapturingMoves(pawn);
        ShuffleByKeys(targets);
        for (TileIndex to : targets)
            if (!AddChild(node, from, to, depth, alpha, beta, maximizing)) return;
    }
}

// Only the pawn that has just jumped may go on, and each further jump uses up a ply like a whole
// move.
void MoveTreeBuilder::ContinueMulticapturingMove(const MoveNode& node, int depth, int alpha, int beta) {
    if (!moveChecker_) return;
    const TileIndex from = node->Value().To;
    engine::GameObject* pawn = PawnOn(from);
    if (!pawn) return;
    const bool maximizing = IsMoveByMaximizingPlayer(node->Value());
    std::vector<TileIndex> targets = moveChecker_->GetPawnCapturingMoves(pawn);
    ShuffleByKeys(targets);
    for (TileIndex to : targets)
        if (!AddChild(node, from, to, depth, alpha, beta, maximizing)) return;
}

bool MoveTreeBuilder::HasNextMove() const { return moveTree && !moveTree->Children().empty(); }

// Needs a tree with at least one child, which HasNextMove tells; with none, chosen would stay a
// default Move.
Move MoveTreeBuilder::ChooseNextCPUMove() {
    int best = INT_MAX;
    for (const auto& child : moveTree->Children()) best = std::min(best, child->Value().Score);
    Move chosen;
    // The first child of the best score is taken, not just any: a later one with the same score
    // may have been cut off, its score being only a bound on a worse result.
    for (const auto& child : moveTree->Children())
        if (child->Value().Score == best) {
            chosen = child->Value();
            break;
        }
    // The new tree has to be built before the move is made, as expanding the root makes and takes
    // back that move itself.
    if (chosen.IsMulticapturing) CreateMoveTree(Move{chosen.From, chosen.To});
    Move made{chosen.From, chosen.To};
    DoMove(made);
    made.Score = chosen.Score;
    return made;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here.
template void ShuffleByKeys<TileIndex>(std::vector<TileIndex>&);
template void ShuffleByKeys<engine::GameObject*>(std::vector<engine::GameObject*>&);

}  // namespace MultiplayerGames::Checkers
