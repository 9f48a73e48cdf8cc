#pragma once
// Hare and hounds on the classic eleven-point board, as plain functions over a board of eleven
// values (1 a hound, -1 the hare, 0 empty), testable without the scene.
//
// Points are numbered by columns: 0 | 1 2 3 | 4 5 6 | 7 8 9 | 10, each middle column from its
// top point down. The hounds start on 0, 1 and 3 and move towards the hare on 10.
#include <array>
#include <vector>

namespace MultiplayerGames::HareAndHounds {

using Board = std::array<int, 11>;
// One neighbour list per point, in the order the computer enumerates moves.
using MovableList = std::vector<std::vector<int>>;

inline constexpr int kHounds = 1;
inline constexpr int kHare = -1;
inline constexpr int kPoints = 11;
// Moves of both sides together after which a hare still free has escaped: the hounds had their
// chance to trap it.
inline constexpr int kMoveLimit = 50;

// A scored move of the search: x the from point, y the to point, z the score (hounds' view).
struct Int3 {
    int x = 0, y = 0, z = 0;
    bool operator==(const Int3&) const = default;
};

// Hounds on 0, 1 and 3, the hare on 10.
Board StartBoard();
// The classic lines: each end point joined to the three points of its neighbour column, the
// middle columns joined across and up and down, and the diagonals 1-5-9 and 3-5-7.
const MovableList& ClassicMovableList();

// (index + 2) / 3: the column of a point, 0 to 4.
int GetLayerFromIndex(int index);
// Legal for `side` from `from` to `to`: the side's piece, an empty joined point, and for the
// hounds never a lower layer.
bool ValidateMove(int from, int to, int side, const Board& board, const MovableList& movable);
// Moves the value on `from` to `to` and empties `from`.
void PerformMove(int from, int to, Board& board);
// 1 when hounds stand on 7, 8 and 9; -1 when the hare is level with or behind the hindmost
// hound; else 0.
int CheckWinCondition(const Board& board);
// Every legal move of `side`, point by point and neighbour by neighbour, each scored by the
// average of its replies down to `depth` (a finished game scores 20 x result - depth).
std::vector<Int3> PerformBestMove(int depth, int side, const Board& board, const MovableList& movable);
// The computer's pick among `scored` for `side`: the first move of the highest value (the score
// for the hounds, its negation for the hare) of 0 or more, else a random one. -1 when empty.
int ChooseMove(const std::vector<Int3>& scored, int side);
// Whether `side` has any legal move.
bool HasLegalMove(int side, const Board& board, const MovableList& movable);
// The result after a move, with `sideToMove` next and `moves` made so far: the win test, then
// a side to move that has no move loses, then the hare escapes once the move limit is reached.
int Outcome(const Board& board, int sideToMove, int moves, const MovableList& movable);

}  // namespace MultiplayerGames::HareAndHounds
