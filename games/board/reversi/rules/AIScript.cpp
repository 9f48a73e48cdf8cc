/*
 * Chooses moves for the computer side, either at random or by searching ahead. The searching
 * players turn the board into two 64-bit masks, one for the side to move and one for the other,
 * with square = row * 8 + column. The recursive searches swap the masks at each ply and negate the
 * score that comes back, so a score is in the view of the side to move at that node. Leaves are
 * scored from square weights and the opponent's mobility.
 */
#include "games/board/reversi/rules/AIScript.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/board/reversi/rules/Bitboard.h"

namespace MultiplayerGames::Reversi {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

int DiscCount(const Board& board) {
    return 64 - BoardRules::CountDiscs(board, BoardSpace::EMPTY);
}

// The squares of each weight of NegamaxAI::spaceValues, so a side's weighted sum is a few counts.
struct WeightClass {
    int weight;
    uint64_t squares;
};
struct WeightClasses {
    // Room for eight distinct weights; the table has five that are not zero: 999, 100, 6, 2 and 1.
    // A table with more than eight would overrun the array.
    std::array<WeightClass, 8> classes{};
    int count = 0;
};
WeightClasses MakeWeightClasses() {
    WeightClasses w;
    for (int square = 0; square < 64; ++square) {
        const int weight = static_cast<int>(NegamaxAI::spaceValues[square / 8][square % 8]);
        // Squares of weight 0 add nothing to the sum, so they get no class.
        if (weight == 0) continue;
        int i = 0;
        while (i < w.count && w.classes[static_cast<size_t>(i)].weight != weight) ++i;
        if (i == w.count) w.classes[static_cast<size_t>(w.count++)] = {weight, 0};
        // Collects squares of equal weight in one mask; the four corners, for example, share the
        // 999 class.
        w.classes[static_cast<size_t>(i)].squares |= uint64_t{1} << square;
    }
    return w;
}
const WeightClasses& Weights() {
    // Built once, on first use, and shared by all later evaluations.
    static const WeightClasses w = MakeWeightClasses();
    return w;
}

// The weights are whole numbers, so summing them as integers gives the evaluation's float exactly.
float Evaluate(const Bitboard::Sides& s) {
    int sum = 0;
    const WeightClasses& w = Weights();
    for (int i = 0; i < w.count; ++i) {
        const WeightClass& c = w.classes[static_cast<size_t>(i)];
        // If the mover holds a corner and two squares of weight 6 and the other side one of weight
        // 100, the sum is 999 + 12 - 100 = 911.
        sum += c.weight * (std::popcount(s.mover & c.squares) - std::popcount(s.other & c.squares));
    }
    // The masks are swapped to count the opponent's replies. Four replies would lower a sum of 911
    // to 871.
    const int replies = std::popcount(Bitboard::LegalMoves({s.other, s.mover}));
    return static_cast<float>(sum) - 10.0f * static_cast<float>(replies);
}

// Undoes the square numbering: 37 becomes row 4, column 5.
Move MoveOf(int square) { return {square / 8, square % 8}; }

// Both searches on bitboards: the same moves in the same order, the same evaluation and depth as
// the board-and-list form of the rules, without allocating.
// A side without a move passes (a ply of its own) while the other can go on; with neither able to
// move the game is over and the position is a leaf.
std::pair<float, Move> Negamax(const Bitboard::Sides& s, int depth, int maxDepth) {
    // The test is for equality, so a search must start at a depth no greater than maxDepth.
    // Starting exactly there gives a score but no move.
    if (depth == maxDepth) return {Evaluate(s), kNoMove};
    uint64_t moves = Bitboard::LegalMoves(s);
    if (moves == 0) {
        const Bitboard::Sides passed{s.other, s.mover};
        if (Bitboard::LegalMoves(passed) == 0) return {Evaluate(s), kNoMove};
        // The pass swaps sides without changing a disc and uses up one ply. At the root it yields
        // kNoMove, which the board takes as the end of the game, so passes have to be settled
        // before a player is asked.
        return {-Negamax(passed, depth + 1, maxDepth).first, kNoMove};
    }
    float best = -kInfinity;
    // A placeholder: evaluations are finite, so the first move tried beats minus infinity and
    // replaces it.
    Move bestMove{0, 0};
    // Clears the lowest set bit each time round, which visits the moves row by row from square 0.
    for (; moves; moves &= moves - 1) {
        const int square = std::countr_zero(moves);
        const float score = -Negamax(Bitboard::Play(s, square), depth + 1, maxDepth).first;
        // The strict comparison keeps the earliest of equally good moves, which makes the choice
        // repeatable.
        if (score > best) {
            best = score;
            bestMove = MoveOf(square);
        }
    }
    return {best, bestMove};
}

std::pair<float, Move> NegamaxAB(const Bitboard::Sides& s, int depth, float alpha, float beta) {
    // a leaf at full depth needs no moves of its own
    if (depth == NegamaxABAI::MaxDepth) return {Evaluate(s), kNoMove};
    uint64_t moves = Bitboard::LegalMoves(s);
    if (moves == 0) {
        const Bitboard::Sides passed{s.other, s.mover};
        if (Bitboard::LegalMoves(passed) == 0) return {Evaluate(s), kNoMove};
        // The window is negated and swapped along with the sides, as for an ordinary move.
        return {-NegamaxAB(passed, depth + 1, -beta, -alpha).first, kNoMove};
    }
    float best = -kInfinity;
    Move bestMove{0, 0};
    for (; moves; moves &= moves - 1) {
        const int square = std::countr_zero(moves);
        // The child sees the window from the opponent's side: alpha 20 and beta 50 become -50 and
        // -20.
        const float score = -NegamaxAB(Bitboard::Play(s, square), depth + 1, -beta, -alpha).first;
        if (score > alpha) alpha = score;
        if (score > best) {
            best = score;
            bestMove = MoveOf(square);
        }
        // With beta 50, a score of 60 ends the loop, since the opponent already has a better
        // alternative higher up. The returned score is then a lower bound, not the exact value.
        if (beta <= alpha) break;
    }
    return {best, bestMove};
}

}  // namespace

Move AIScript::makeMove(const std::vector<Move>& availableMoves, const Board& board) {
    return makeMove(availableMoves, board, DiscCount(board));
}

Move NegamaxAI::makeMove(const std::vector<Move>&, const Board& board, int turnNumber) {
    return NegamaxFunction(board, 0, turnNumber).second;
}

std::pair<float, Move> NegamaxAI::NegamaxFunction(const Board& board, int depth) {
    return NegamaxFunction(board, depth, DiscCount(board));
}

std::pair<float, Move> NegamaxAI::NegamaxFunction(const Board& board, int depth, int turnNumber) {
    return Negamax(Bitboard::FromBoard(board, turnNumber), depth, maxDepth);
}

float NegamaxAI::staticEvaluationFunction(const Board& board, int turnNumber) const {
    // The sum below is black minus white; the sign turns it to the view of the side to move.
    const float side = turnNumber % 2 == 0 ? 1.0f : -1.0f;
    float sum = 0.0f;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            if (board[row][column] == BoardSpace::BLACK) sum += spaceValues[row][column];
            if (board[row][column] == BoardSpace::WHITE) sum -= spaceValues[row][column];
        }
    }
    // The next turn number has the other parity and so names the opponent.
    const auto replies = BoardRules::GetValidMoves(board, turnNumber + 1).size();
    return side * sum - 10.0f * static_cast<float>(replies);
}

void NegamaxAI::SimulateMove(Board& board, int x, int y, int turnNumber) {
    const BoardSpace mover = MoverOf(turnNumber);
    board[y][x] = mover;
    // The captured list is worked out once, before the loop, so the discs turned here cannot alter
    // it.
    for (const Move& m : BoardRules::GetPointsChangedFromMove(board, turnNumber, x, y)) board[m.row][m.column] = mover;
}

Move NegamaxABAI::makeMove(const std::vector<Move>&, const Board& board, int turnNumber) {
    // The infinite window prevents a cut-off at the root, so all root moves are tried.
    return NegamaxABFunction(board, 0, -kInfinity, kInfinity, turnNumber).second;
}

std::pair<float, Move> NegamaxABAI::NegamaxABFunction(const Board& board, int depth, float alpha, float beta) {
    return NegamaxABFunction(board, depth, alpha, beta, DiscCount(board));
}

std::pair<float, Move> NegamaxABAI::NegamaxABFunction(const Board& board, int depth, float alpha, float beta,
                                                      int turnNumber) {
    // The depth limit here is the constant MaxDepth; changing the inherited maxDepth does not
    // affect this search.
    return NegamaxAB(Bitboard::FromBoard(board, turnNumber), depth, alpha, beta);
}

Move RandomAI::makeMove(const std::vector<Move>& availableMoves, const Board&, int) {
    // Must precede the draw, as an empty list has no valid index.
    if (availableMoves.empty()) return kNoMove;
    return availableMoves[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(availableMoves.size())))];
}

std::unique_ptr<AIScript> CreateAIScript(std::string_view className) {
    struct Entry {
        std::string_view name;
        std::unique_ptr<AIScript> (*make)();
    };
    // Lambdas without captures convert to plain function pointers, which lets the table be
    // constexpr. A new player class needs an entry here to be found by name.
    static constexpr Entry kPlayers[] = {
        {"NegamaxAI", [] { return std::unique_ptr<AIScript>(std::make_unique<NegamaxAI>()); }},
        {"NegamaxABAI", [] { return std::unique_ptr<AIScript>(std::make_unique<NegamaxABAI>()); }},
        {"RandomAI", [] { return std::unique_ptr<AIScript>(std::make_unique<RandomAI>()); }},
    };
    for (const Entry& e : kPlayers)
        if (e.name == className) return e.make();
    engine::Log::Error("Reversi: no computer player class named " + std::string(className));
    // Callers must test for null before using the player.
    return nullptr;
}

}  // namespace MultiplayerGames::Reversi
