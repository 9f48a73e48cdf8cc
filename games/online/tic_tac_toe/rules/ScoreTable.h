#pragma once
// The tic-tac-toe score table and the bot that reads it. Every position of a game that X starts
// gets the sum, over every way the game can go on, of the finished position's lines (X lines
// count +1, O lines -1); the bot plays O where the position after its move scores lowest.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace MultiplayerGames::TicTacToe {

enum class Trit : int32_t { E = 0, X = 1, O = 2 };
using BoardValues = std::array<std::array<Trit, 3>, 3>;  // [row][column]

struct Point {
    int32_t x = 0, y = 0;  // row, column
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

class MathOperator {
public:
    static int32_t Pow(int32_t a, int32_t b);
};

}  // namespace MultiplayerGames::TicTacToe

namespace MultiplayerGames {

// The online board's cell (TTTOnlineManager::Trit): X the local player, O the opponent.
enum class TTTOnlineTrit : int32_t { E = 0, X = 1, O = 2 };
using OnlineBoardValues = std::array<std::array<TTTOnlineTrit, 3>, 3>;  // [row][column]

}  // namespace MultiplayerGames

namespace MultiplayerGames::TicTacToe {

class Rep {
public:
    static int32_t Represent(const BoardValues& board);
    static int32_t RepresentOnline(const OnlineBoardValues& board);
    static int32_t GetScore(const BoardValues& board);
    static bool Verify(const BoardValues& board, Point p, Trit value);
};

class NegaMax {
public:
    int32_t n = 3;
    std::vector<int32_t> Scores;
    std::vector<bool> visited;
    // Positions the walk reached (for tests and measurement).
    int visitedCount = 0;

    void StartExploring(const BoardValues* board);
    void InitGraph(int32_t size);
    void BackTrack(BoardValues& board, bool isXTurn);
};

class TTTAIPlayer {
public:
    // The bot's cell for O, or (-1, -1) on a full board; the board is left as it was.
    static Point Move(BoardValues& board);
    // The table, built on first use.
    static const NegaMax& Table();
};

}  // namespace MultiplayerGames::TicTacToe

namespace MultiplayerGames {

// The online scene's bot: the same choice over a table of its own. It always rates a cell as if
// O were placed there, also when it moves for the local X.
class TTTAIPlayer {
public:
    static TicTacToe::Point Move(OnlineBoardValues& board);
    static const TicTacToe::NegaMax& Table();
};

}  // namespace MultiplayerGames
