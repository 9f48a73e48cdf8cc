#pragma once
// The column-drop board model, shared by the scene (BoardController) and the tree search.
// Plain data and grid logic only: no scene objects. Engine calls: the shared random source in the
// constructor and in GetRandomMove() without a source (both main thread only), and a log line.
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace MultiplayerGames::ConnectFour {

class Field {
public:
    enum Piece { Empty = 0, Blue = 1, Red = 2 };

    // An empty grid; the side to drop first is drawn by a fair coin from the engine's source.
    Field(int numRows, int numColumns, int numPiecesToWin, bool allowDiagonally);

    // Same rules, grid, turn and piece count; last drop (0, 0), no winning pieces.
    // Draws nothing from any random source, so worker threads may call it.
    Field Clone() const;

    // Row the piece lands in, or -1 when the column is full (or not on the grid). The side named by
    // isPlayersTurn drops; the turn is not handed over: callers flip isPlayersTurn themselves.
    int DropInColumn(int column);
    // Columns that still have an empty cell, ascending.
    std::vector<int> GetPossibleDrops() const;
    // A uniformly chosen column of GetPossibleDrops(), or -1 when there is none. Without a source
    // it draws from the engine's shared source (main thread only).
    int GetRandomMove() const;
    int GetRandomMove(engine::Rng& random) const;

    // The search's test: a line of numPiecesToWin through the last drop only.
    bool CheckForVictory() const;
    // The scene's test, on the grid: mirrors the physics rays of the scene (layer 8 for Blue, 9 for
    // Red) cast from every cell of the side that just dropped (the side isPlayersTurn still names),
    // columns from 0, rows from 0 (top first), directions right, up, up-left, up-right (the two
    // diagonals only with allowDiagonally). The first line found fills winningPieces in order along
    // its direction and returns true. Logs "CheckWinner". Drawing the line and its sound stay with the
    // scene: after true, draw through winningPieces at (c, -r, 0).
    bool CheckForWinner();

    bool IsFull() const { return piecesNumber >= numRows * numColumns; }
    Piece At(int column, int row) const { return static_cast<Piece>(field[Index(column, row)]); }

    int NumRows() const { return numRows; }
    int NumColumns() const { return numColumns; }
    bool IsPlayersTurn() const { return isPlayersTurn; }
    int PiecesNumber() const { return piecesNumber; }

    // The rules given at construction, kept by value so copies are independent.
    int numRows;
    int numColumns;
    int numPiecesToWin;
    bool allowDiagonally;
    // Piece values indexed [column, row], stored column by column; row 0 is the top row.
    std::vector<int> field;
    bool isPlayersTurn;
    int piecesNumber = 0;
    int dropColumn = 0;
    int dropRow = 0;
    std::vector<std::pair<int, int>> winningPieces;

private:
    Field() = default;
    int Index(int column, int row) const { return column * numRows + row; }
    bool Inside(int column, int row) const {
        return column >= 0 && column < numColumns && row >= 0 && row < numRows;
    }
    // Cells holding v from (c, r) stepping (dc, dr), not counting (c, r), at most `limit`.
    int CountRun(int c, int r, int dc, int dr, int v, int limit) const;
};

// Start of the scene: numPiecesToWin is lowered to the larger grid side when it exceeds it.
int PiecesToWinOnGrid(int numRows, int numColumns, int numPiecesToWin);

}  // namespace MultiplayerGames::ConnectFour
