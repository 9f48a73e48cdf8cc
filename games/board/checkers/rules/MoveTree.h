#pragma once
// The computer's search on the shadow board: a minimax with alpha-beta cut-offs over an explicit
// tree of moves, to a fixed number of plies, scored by white's pawns minus black's; a side left
// without a move within the horizon has lost (scored beyond any count). White maximises. Moves are made and taken back on the shadow board's hierarchy (a captured pawn is
// made inactive, not destroyed), and candidates are tried in random order.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/containers/TreeNode.h"
#include "games/board/checkers/rules/Board.h"
#include "games/board/checkers/rules/MoveRules.h"

namespace MultiplayerGames::Checkers {

struct Move {
    TileIndex From;
    TileIndex To;
    // Filled when the move is made.
    engine::Ref<engine::GameObject> CapturedPawn;
    bool IsMulticapturing = false;
    bool WasPawnPromoted = false;
    int Score = 0;
};

using MoveNode = std::shared_ptr<TreeNode<Move>>;

// Makes and takes back one move on the shadow board.
class AIPawnMover : public engine::Component {
public:
    void DoMove(Move& move);
    void UndoMove(Move& move);
    void Awake() override;

private:
    PawnMoveValidator* validator_ = nullptr;
    MoveChecker* moveChecker_ = nullptr;
    PromotionChecker* promotionChecker_ = nullptr;
    TileGetter* tileGetter_ = nullptr;
    engine::GameObject* lastSelectedPawn_ = nullptr;
    engine::GameObject* lastSelectedTile_ = nullptr;
};

class MoveTreeBuilder : public engine::Component {
public:
    // A lost position scores beyond any difference of counts: minus this (plus the plies left)
    // when white has no move, plus it when black has none.
    static constexpr int kLostScore = 1000;

    // Plies searched below the root: the stored "Difficulty" (clamped), else 3.
    int moveTreeDepth = 3;
    MoveNode moveTree;
    std::vector<engine::Ref<engine::GameObject>> whitePawns;
    std::vector<engine::Ref<engine::GameObject>> blackPawns;
    int whitePawnsCount = 0;
    int blackPawnsCount = 0;

    void Awake() override;
    void Start() override;
    void GatherPawns();

    // A new tree rooted at `move` (expanded with the move made, then taken back).
    void CreateMoveTree(const Move& move);
    // The move on the shadow board, with the piece counts.
    void DoMove(Move& move);
    void UndoMove(Move& move);
    bool HasNextMove() const;
    // Black's best reply from the current tree (the first child of the smallest score), made on
    // the shadow board; a multi-capturing choice first gets its own tree of continuations.
    Move ChooseNextCPUMove();
    // After `move` has been made: white moves next.
    bool IsMoveByMaximizingPlayer(const Move& move) const;

    // Nodes expanded by the last CreateMoveTree (for measurements).
    long long nodesExpanded = 0;

private:
    void AddMovesToTreeNode(const MoveNode& node, int depth, int alpha, int beta);
    void AddNewMove(const MoveNode& node, int depth, int alpha, int beta);
    void ContinueMulticapturingMove(const MoveNode& node, int depth, int alpha, int beta);
    // Expands one child; false when the cut-off ends the node.
    bool AddChild(const MoveNode& node, TileIndex from, TileIndex to, int depth, int& alpha, int& beta,
                  bool maximizing);
    engine::GameObject* PawnOn(TileIndex index) const;

    MoveChecker* moveChecker_ = nullptr;
    AIPawnMover* aiPawnMover_ = nullptr;
    TileGetter* tileGetter_ = nullptr;
    bool gathered_ = false;
};

// Shuffles by sorting on a uniform key per element, drawn from the shared random source.
template <typename T>
void ShuffleByKeys(std::vector<T>& items);

}  // namespace MultiplayerGames::Checkers
