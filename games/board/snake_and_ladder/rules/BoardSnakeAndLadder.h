#pragma once
// The snakes-and-ladders board as rules: 100 squares (index 0 to 99), one token per colour, a
// move of one roll with an exact roll to finish, and one jump per move (never chained).
#include <array>
#include <map>
#include <vector>

namespace SnakeAndLadder {

enum class PlayerSnakeAndLadder { RED = 0, BLUE = 1, GREEN = 2, YELLOW = 3 };
inline constexpr int kColourCount = 4;
inline constexpr int kSquares = 100;
inline constexpr int kLastIndex = kSquares - 1;

// "RED", "BLUE", ...: what the turn text shows.
const char* ColourName(PlayerSnakeAndLadder c);

// The board's ladders (upwards) and snakes (downwards), index to index.
const std::map<int, int>& DefaultJoints();

class BoardSnakeAndLadder {
public:
    explicit BoardSnakeAndLadder(const std::map<int, int>& joints);

    std::map<PlayerSnakeAndLadder, int> playerPos;
    // Entry i: where a token that lands on i goes, or -1.
    std::array<int, kSquares> ladders{};

    // Moves the colour by `roll` and returns the indices walked (with the jump's target last when
    // the walk ends on a jump); an empty path when the roll would pass the last square.
    std::vector<int> UpdateBoard(PlayerSnakeAndLadder colour, int roll);
};

}  // namespace SnakeAndLadder
