/*
 * Holds the grid and answers where a drop lands, which columns are open and whether a side has
 * won. DropInColumn records the last drop, from which CheckForVictory starts, while CheckForWinner
 * scans the whole grid for the side isPlayersTurn names. Both tests count with CountRun. A caller
 * of CheckForWinner must therefore flip the turn after the test, not before it.
 */
#include "games/board/connect_four/rules/Field.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace MultiplayerGames::ConnectFour {

// Negative sizes are clamped to zero, giving an empty grid. The upper bound of Range is exclusive,
// so the draw is 0 or 1.
Field::Field(int rows, int columns, int piecesToWin, bool diagonally)
    : numRows(rows),
      numColumns(columns),
      numPiecesToWin(piecesToWin),
      allowDiagonally(diagonally),
      field(static_cast<size_t>(std::max(rows, 0) * std::max(columns, 0)), Empty),
      isPlayersTurn(engine::Random::Range(0, 2) == 1) {}

// Starts from the private default constructor, which skips the coin toss. Until the copy gets a
// drop of its own, CheckForVictory looks at cell (0, 0).
Field Field::Clone() const {
    Field copy;
    copy.numRows = numRows;
    copy.numColumns = numColumns;
    copy.numPiecesToWin = numPiecesToWin;
    copy.allowDiagonally = allowDiagonally;
    copy.field = field;
    copy.isPlayersTurn = isPlayersTurn;
    copy.piecesNumber = piecesNumber;
    return copy;
}

int Field::DropInColumn(int column) {
    if (column < 0 || column >= numColumns) return -1;
    // Row 0 is the top, so the search climbs from the bottom: with rows 5 and 4 of six taken, the
    // piece lands in row 3.
    for (int row = numRows - 1; row >= 0; --row) {
        int& cell = field[Index(column, row)];
        if (cell != Empty) continue;
        cell = isPlayersTurn ? Blue : Red;
        ++piecesNumber;
        dropColumn = column;
        dropRow = row;
        return row;
    }
    return -1;
}

std::vector<int> Field::GetPossibleDrops() const {
    std::vector<int> drops;
    drops.reserve(static_cast<size_t>(numColumns));
    // A column has room exactly when its top cell is empty.
    for (int c = 0; c < numColumns; ++c)
        if (numRows > 0 && field[Index(c, 0)] == Empty) drops.push_back(c);
    return drops;
}

int Field::GetRandomMove() const { return GetRandomMove(engine::Random::Shared()); }

int Field::GetRandomMove(engine::Rng& random) const {
    std::vector<int> drops = GetPossibleDrops();
    if (drops.empty()) return -1;
    return drops[static_cast<size_t>(random.Range(0, static_cast<int>(drops.size())))];
}

int Field::CountRun(int c, int r, int dc, int dr, int v, int limit) const {
    int n = 0;
    for (int k = 1; k <= limit; ++k) {
        int cc = c + k * dc;
        int rr = r + k * dr;
        if (!Inside(cc, rr) || field[Index(cc, rr)] != v) break;
        ++n;
    }
    return n;
}

bool Field::CheckForVictory() const {
    const int c = dropColumn;
    const int r = dropRow;
    if (!Inside(c, r)) return false;
    const int v = field[Index(c, r)];
    if (v == Empty) return false;
    const int n = numPiecesToWin;
    // A drop is always the top of its column, so the vertical count looks down only.
    if (1 + CountRun(c, r, 0, 1, v, n) >= n) return true;
    // The 1 is the dropped piece, which CountRun leaves out. With pieces in columns 2, 3 and 5, a
    // drop into 4 counts 1 + 1 + 2 = 4.
    if (1 + CountRun(c, r, 1, 0, v, n) + CountRun(c, r, -1, 0, v, n) >= n) return true;
    if (allowDiagonally) {
        if (1 + CountRun(c, r, 1, 1, v, n) + CountRun(c, r, -1, -1, v, n) >= n) return true;
        if (1 + CountRun(c, r, 1, -1, v, n) + CountRun(c, r, -1, 1, v, n) >= n) return true;
    }
    return false;
}

bool Field::CheckForWinner() {
    engine::Log::Info("CheckWinner");
    winningPieces.clear();
    const int v = isPlayersTurn ? Blue : Red;
    const int n = numPiecesToWin;
    // (dc, dr) per ray: right, up, up-left, up-right; up is towards row 0.
    struct Direction {
        int dc, dr;
        bool diagonal;
    };
    // Four directions suffice because the opposite four would find the same lines from their other
    // end.
    static constexpr Direction kDirections[] = {{1, 0, false}, {0, -1, false}, {-1, -1, true}, {1, -1, true}};
    for (int c = 0; c < numColumns; ++c) {
        for (int r = 0; r < numRows; ++r) {
            if (field[Index(c, r)] != v) continue;
            for (const Direction& d : kDirections) {
                if (d.diagonal && !allowDiagonally) continue;
                // The ray skips the piece it starts in and meets the next n - 1 cells.
                if (CountRun(c, r, d.dc, d.dr, v, n - 1) != n - 1) continue;
                // With n = 4, a line going up-right from (2, 5) is stored as (2, 5), (3, 4), (4,
                // 3), (5, 2).
                for (int k = 0; k < n; ++k) winningPieces.emplace_back(c + k * d.dc, r + k * d.dr);
                return true;
            }
        }
    }
    return false;
}

int PiecesToWinOnGrid(int numRows, int numColumns, int numPiecesToWin) {
    // A goal of 4 stays 4 on a 6 by 7 grid and becomes 3 on a 3 by 3 grid.
    return std::min(numPiecesToWin, std::max(numRows, numColumns));
}

}  // namespace MultiplayerGames::ConnectFour
