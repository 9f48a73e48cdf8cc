/*
 * Pure functions on a board value that keep no state, so they can be called in any order; a line
 * outranks a full board only if the caller checks it first.
 */
#include "games/board/orbito/rules/OrbitoRules.h"

namespace MultiplayerGames::Orbito {

Board Orbit(const Board& board, const OrbitMap& map) {
    // Written apart from the board being read: with 0 going to 4 and 4 to 8, cell 4's ball still
    // reaches 8 after cell 0's has landed.
    Board next{};
    for (int i = 0; i < kCells; ++i) {
        const Ball b = board[static_cast<size_t>(i)];
        const int to = map[static_cast<size_t>(i)];
        if (b != Ball::None && to >= 0 && to < kCells) next[static_cast<size_t>(to)] = b;
    }
    return next;
}

std::optional<Line> CheckConditions(const Board& board) {
    for (int line = 0; line < kLines; ++line) {
        for (Ball colour : {Ball::Blue, Ball::Red}) {
            bool all = true;
            for (int cell : kAllConditions[static_cast<size_t>(line)]) all = all && board[static_cast<size_t>(cell)] == colour;
            if (all) return Line{line, colour};
        }
    }
    return std::nullopt;
}

bool IsFull(const Board& board) {
    for (Ball b : board)
        if (b == Ball::None) return false;
    return true;
}

bool IsPermutation(const OrbitMap& map) {
    std::array<bool, kCells> seen{};
    for (int to : map) {
        if (to < 0 || to >= kCells || seen[static_cast<size_t>(to)]) return false;
        seen[static_cast<size_t>(to)] = true;
    }
    return true;
}

}  // namespace MultiplayerGames::Orbito
