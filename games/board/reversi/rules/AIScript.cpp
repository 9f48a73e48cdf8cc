#include "games/board/reversi/rules/AIScript.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace MultiplayerGames::Reversi {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

int DiscCount(const Board& board) {
    return 64 - BoardRules::CountDiscs(board, BoardSpace::EMPTY);
}

}  // namespace

Move NegamaxAI::makeMove(const std::vector<Move>&, const Board& board) { return NegamaxFunction(board, 0).second; }

std::pair<float, Move> NegamaxAI::NegamaxFunction(const Board& board, int depth) {
    const int turnNumber = DiscCount(board);
    const std::vector<Move> moves = BoardRules::GetValidMoves(board, turnNumber);
    if (moves.empty() || depth == maxDepth) return {staticEvaluationFunction(board, turnNumber), kNoMove};
    float best = -kInfinity;
    Move bestMove{0, 0};
    for (const Move& move : moves) {
        Board copy = copyBoard(board);
        SimulateMove(copy, move.column, move.row, turnNumber);
        const float score = -NegamaxFunction(copy, depth + 1).first;
        if (score > best) {
            best = score;
            bestMove = move;
        }
    }
    return {best, bestMove};
}

float NegamaxAI::staticEvaluationFunction(const Board& board, int turnNumber) const {
    const float side = turnNumber % 2 == 0 ? 1.0f : -1.0f;
    float sum = 0.0f;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            if (board[row][column] == BoardSpace::BLACK) sum += spaceValues[row][column];
            if (board[row][column] == BoardSpace::WHITE) sum -= spaceValues[row][column];
        }
    }
    const auto replies = BoardRules::GetValidMoves(board, turnNumber + 1).size();
    return side * sum - 10.0f * static_cast<float>(replies);
}

void NegamaxAI::SimulateMove(Board& board, int x, int y, int turnNumber) {
    const BoardSpace mover = MoverOf(turnNumber);
    board[y][x] = mover;
    for (const Move& m : BoardRules::GetPointsChangedFromMove(board, turnNumber, x, y)) board[m.row][m.column] = mover;
}

Move NegamaxABAI::makeMove(const std::vector<Move>&, const Board& board) {
    return NegamaxABFunction(board, 0, -kInfinity, kInfinity).second;
}

std::pair<float, Move> NegamaxABAI::NegamaxABFunction(const Board& board, int depth, float alpha, float beta) {
    const int turnNumber = DiscCount(board);
    const std::vector<Move> moves = BoardRules::GetValidMoves(board, turnNumber);
    if (depth == MaxDepth || moves.empty()) return {staticEvaluationFunction(board, turnNumber), kNoMove};
    float best = -kInfinity;
    Move bestMove{0, 0};
    for (const Move& move : moves) {
        Board copy = copyBoard(board);
        SimulateMove(copy, move.column, move.row, turnNumber);
        const float score = -NegamaxABFunction(copy, depth + 1, -beta, -alpha).first;
        if (score > alpha) alpha = score;
        if (score > best) {
            best = score;
            bestMove = move;
        }
        if (beta <= alpha) break;
    }
    return {best, bestMove};
}

Move RandomAI::makeMove(const std::vector<Move>& availableMoves, const Board&) {
    if (availableMoves.empty()) return kNoMove;
    return availableMoves[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(availableMoves.size())))];
}

std::unique_ptr<AIScript> CreateAIScript(std::string_view className) {
    struct Entry {
        std::string_view name;
        std::unique_ptr<AIScript> (*make)();
    };
    static constexpr Entry kPlayers[] = {
        {"NegamaxAI", [] { return std::unique_ptr<AIScript>(std::make_unique<NegamaxAI>()); }},
        {"NegamaxABAI", [] { return std::unique_ptr<AIScript>(std::make_unique<NegamaxABAI>()); }},
        {"RandomAI", [] { return std::unique_ptr<AIScript>(std::make_unique<RandomAI>()); }},
    };
    for (const Entry& e : kPlayers)
        if (e.name == className) return e.make();
    engine::Log::Error("Reversi: no computer player class named " + std::string(className));
    return nullptr;
}

}  // namespace MultiplayerGames::Reversi
