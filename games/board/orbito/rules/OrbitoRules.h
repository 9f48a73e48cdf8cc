#pragma once
// Orbito's board as plain data: sixteen cells row by row from the top-left, the ten lines in
// the order they are checked, the orbit map and the orbit itself, testable without the scene.
#include <array>
#include <optional>

namespace MultiplayerGames::Orbito {

enum class Ball : int { None = 0, Blue = 1, Red = 2 };
using Board = std::array<Ball, 16>;
using OrbitMap = std::array<int, 16>;

inline constexpr int kCells = 16;
inline constexpr int kLines = 10;

// Rows, then columns, then the diagonal from the top-left and the one from the top-right.
inline constexpr std::array<std::array<int, 4>, kLines> kAllConditions = {{
    {0, 1, 2, 3},
    {4, 5, 6, 7},
    {8, 9, 10, 11},
    {12, 13, 14, 15},
    {0, 4, 8, 12},
    {1, 5, 9, 13},
    {2, 6, 10, 14},
    {3, 7, 11, 15},
    {0, 5, 10, 15},
    {3, 6, 9, 12},
}};

// A complete line: its number in kAllConditions and its colour.
struct Line {
    int line = -1;
    Ball ball = Ball::None;
    bool operator==(const Line&) const = default;
};

// Every ball moves to its cell's destination in `map` (the scene's orbit map); all leave
// before any arrives.
Board Orbit(const Board& board, const OrbitMap& map);
// The first complete line in table order, on each line blue before red.
std::optional<Line> CheckConditions(const Board& board);
bool IsFull(const Board& board);
// Whether the sixteen destinations are pairwise different, so no two balls land together.
bool IsPermutation(const OrbitMap& map);

}  // namespace MultiplayerGames::Orbito
