#pragma once
// Tic-tac-stack's rules as plain functions: nine cells holding the visible piece's signed size
// (0 empty; +1..+3 the positive side, -1..-3 the negative side), each side's stock by signed
// size, placements that cover strictly smaller pieces, the line test, the draw test and the
// computer's one-ply choice. Testable without the scene.
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace MultiplayerGames::TicTacStack {

using Board = std::array<int, 9>;
// Pieces left by signed size: 1, 2, 3, -1, -2, -3.
using Stock = std::map<int, int>;

inline constexpr int kPiecesPerSize = 2;
inline constexpr std::array<std::array<int, 3>, 8> kLines = {{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8},  // rows
    {0, 3, 6}, {1, 4, 7}, {2, 5, 8},  // columns
    {0, 4, 8}, {2, 4, 6},             // diagonals
}};

// Two of every size for both sides.
Stock FullStock();
// +1 when all three are above 0, -1 when all three are below 0, else 0.
int CheckSign(int a, int b, int c);
// The sign of the first line (rows, columns, diagonals) whose visible pieces are all one
// side's, else 0; its cells go to `line` when given.
int CheckWinCondition(const Board& board, std::array<int, 3>* line = nullptr);
// Stock left, the piece of `side`, and the cell's visible piece strictly smaller.
bool ValidateOnTick(int size, int cell, const Board& board, int side, const Stock& stock);
// The same, for a piece of the other side.
bool ValidateOnTickAI(int size, int cell, const Board& board, int side, const Stock& stock);
// Whether `side` can place any of its sizes anywhere.
bool HasLegalPlacement(int side, const Board& board, const Stock& stock);

// A placement of the computer's (positive) side.
struct Candidate {
    int cell = -1;
    int size = 0;
    // 0 not playable, -1 lets the negative side complete a line at once, 1 safe
    int tag = 0;
    bool operator==(const Candidate&) const = default;
};
struct ComputerChoice {
    // The first immediate win in cell then size order, if any.
    std::optional<Candidate> win;
    // Every placement tried, in cell then size order.
    std::vector<Candidate> candidates;
    // The safe placements, else the unsafe ones; empty when the positive side cannot place.
    std::vector<Candidate> chosenFrom;
};
// The computer's candidates for the positive side on `board`, with `sideToMove` for the
// legality test.
ComputerChoice EvaluateComputerMoves(const Board& board, const Stock& stock, int sideToMove);

}  // namespace MultiplayerGames::TicTacStack
