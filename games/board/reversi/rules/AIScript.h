#pragma once
// Reversi's interchangeable computer players. They run on the caller's thread and never change the
// board they are given (they search on copies). The side to move at the root is the board's turn
// (a side that could not move passes, so the disc count does not tell it); below the root the
// sides alternate, a side without a legal move passes (a ply of its own), and a position where
// neither side can move is a leaf.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "games/board/reversi/rules/BoardRules.h"

namespace MultiplayerGames::Reversi {

class AIScript {
public:
    virtual ~AIScript() = default;
    // The chosen move for the side turnNumber names among its legal moves, or (-1, -1) when
    // there is none.
    virtual Move makeMove(const std::vector<Move>& availableMoves, const Board& board, int turnNumber) = 0;
    // The same with the side to move taken from the disc count (right while nobody has passed).
    Move makeMove(const std::vector<Move>& availableMoves, const Board& board);

    // 1 for black, 2 for white; set by the board that creates the player.
    int color = 0;
};

// Full-width negamax to maxDepth plies over a square-weight and mobility evaluation.
class NegamaxAI : public AIScript {
public:
    using AIScript::makeMove;
    // Ignores availableMoves and computes the same list from the board.
    Move makeMove(const std::vector<Move>& availableMoves, const Board& board, int turnNumber) override;

    // Without turnNumber the side to move is taken from the disc count.
    std::pair<float, Move> NegamaxFunction(const Board& board, int depth);
    std::pair<float, Move> NegamaxFunction(const Board& board, int depth, int turnNumber);
    // From the point of view of the side turnNumber names: weighted squares minus 10 per legal
    // reply of the other side.
    float staticEvaluationFunction(const Board& board, int turnNumber) const;
    // Puts the mover's disc on (row y, column x) of `board` and flips the captured discs.
    static void SimulateMove(Board& board, int x, int y, int turnNumber);
    static Board copyBoard(const Board& board) { return board; }

    int maxDepth = 4;
    static constexpr float spaceValues[8][8] = {
        {999, 0, 100, 100, 100, 100, 0, 999},
        {0, 0, 6, 6, 6, 6, 0, 0},
        {100, 6, 2, 2, 2, 2, 6, 100},
        {100, 6, 2, 1, 1, 2, 6, 100},
        {100, 6, 2, 1, 1, 2, 6, 100},
        {100, 6, 2, 2, 2, 2, 6, 100},
        {0, 0, 6, 6, 6, 6, 0, 0},
        {999, 0, 100, 100, 100, 100, 0, 999},
    };
};

// The same evaluation, negamax with alpha-beta pruning to MaxDepth plies.
class NegamaxABAI : public NegamaxAI {
public:
    using AIScript::makeMove;
    Move makeMove(const std::vector<Move>& availableMoves, const Board& board, int turnNumber) override;
    // Without turnNumber the side to move is taken from the disc count.
    std::pair<float, Move> NegamaxABFunction(const Board& board, int depth, float alpha, float beta);
    std::pair<float, Move> NegamaxABFunction(const Board& board, int depth, float alpha, float beta, int turnNumber);

    static constexpr int MaxDepth = 5;
};

// A uniformly random legal move from the engine's shared random source (main thread only).
class RandomAI : public AIScript {
public:
    using AIScript::makeMove;
    Move makeMove(const std::vector<Move>& availableMoves, const Board& board, int turnNumber) override;
};

// The board creates each computer side's player from the class name the scene gives:
// "NegamaxAI", "NegamaxABAI" or "RandomAI". Unknown names give nothing (logged as an error).
std::unique_ptr<AIScript> CreateAIScript(std::string_view className);

}  // namespace MultiplayerGames::Reversi
