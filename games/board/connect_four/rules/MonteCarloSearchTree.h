#pragma once
// The column-drop computer player: Monte Carlo tree search with UCB1 selection and uniformly random
// playouts. The computer plays Red. Nothing here touches the scene or the engine's shared random
// source, except the default seed of a job, which is drawn where the job is made (main thread).
//
// The scene's BoardController.SpawnPiece, Red to drop against the computer on a grid that is not
// empty, calls SearchColumn(field, parallelProcesses, MCTS_Iterations, log_column) and drops into
// the column it returns; on the empty grid it takes field.GetRandomMove() instead.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "games/board/connect_four/rules/DoneEvent.h"
#include "games/board/connect_four/rules/Field.h"

namespace MultiplayerGames::ConnectFour {

class Node {
public:
    struct Child {
        std::unique_ptr<Node> node;
        int column;
    };

    Node(bool isPlayersTurn, Node* parent) : isPlayersTurn(isPlayersTurn), parent(parent) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Walks down by UCB1 while the node is fully expanded and the position open, dropping into the
    // working copy on the way; returns the node reached.
    Node* SelectNodeToExpand(int rootPlays, Field& copy);
    // Highest UCB1 score with the root's play count at every depth; the earliest of equals wins.
    Node* selectBestChild(int rootPlays);
    // Adds one untried column (uniform pick) and drops into it; the node itself when finished.
    Node* Expand(Field& copy, engine::Rng& random);
    // Random playout: 1 when Blue wins or the grid fills up, 0 when Red wins.
    int Simulate(Field& copy, engine::Rng& random);
    // Counts the playout from this node up to the root: a node wins when the side whose drop leads
    // into it won (isPlayersTurn true with 1, false with 0).
    void BackPropagate(int result);
    // Column of the child with the highest wins / plays (the first of equals), -1 without children.
    int MostSelectedMove() const;
    Node* addChild(std::unique_ptr<Node> child, int column);

    int wins = 0;
    int plays = 0;
    // The side whose drop leads into this node (true = Blue); for a root, the side to drop.
    bool isPlayersTurn;
    Node* parent;
    // In the order added.
    std::vector<Child> children;
};

// One search job: its own tree, working copy and random source.
class MonteCarloSearchTree {
public:
    // `field` must stay alive and unchanged until the job is done. Without a seed, the seed is the
    // hash of a fresh identifier from the engine's source (call on the main thread), so jobs made
    // together draw different sequences; tests pass a seed.
    MonteCarloSearchTree(const Field& field, DoneEvent& doneEvent, int iterationCount);
    MonteCarloSearchTree(const Field& field, DoneEvent& doneEvent, int iterationCount, uint32_t seed);

    const Field& currentStateField;
    Field simulatedStateField;
    int nbIteration;
    DoneEvent& doneEvent;
    std::unique_ptr<Node> rootNode;
    uint32_t seed;
};

// The worker of one job (the scene's BoardController.ExpandTree): runs every iteration, then
// signals the job's done event. Safe on any thread.
void ExpandTree(MonteCarloSearchTree& job);

// Sums wins and plays per first column over the roots: each root's children by ascending column;
// a column already merged adds up, a new one is appended.
std::unique_ptr<Node> MergeRoots(const std::vector<const Node*>& roots);

// The whole search of SpawnPiece: `parallelProcesses` jobs of `iterations` each on the engine's
// worker pool (engine::Tasks), the caller blocked until all are done; the roots merged, logged
// (columns named with logColumn), and the column of the best merged win ratio returned (-1 when
// nothing was searched). A job's failure is rethrown here after every job has ended.
int SearchColumn(const Field& field, int parallelProcesses, int iterations, bool logColumn);

}  // namespace MultiplayerGames::ConnectFour
