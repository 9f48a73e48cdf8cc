#pragma once
// The eight lines of a 3x3 board, in the order a finished board reports them: each row and
// column by index, then the two diagonals. Templated on the cell so the offline and the online
// boards (separate enums) read the same way.
#include <array>
#include <cstddef>

namespace MultiplayerGames::TicTacToe {

// Calls found(value, firstCell, lastCell, lineCode) for every full line; cells count 0..8 row by
// row, the code tells the strike which way to lie (1 falling diagonal, 2 column, 3 rising, 4 row).
template <class Cell, class Found>
void ForEachFullLine(const std::array<std::array<Cell, 3>, 3>& b, Found&& found) {
    auto same = [&](int r0, int c0, int r1, int c1, int r2, int c2) {
        const Cell v = b[static_cast<size_t>(r0)][static_cast<size_t>(c0)];
        return v != Cell{} && v == b[static_cast<size_t>(r1)][static_cast<size_t>(c1)] &&
               v == b[static_cast<size_t>(r2)][static_cast<size_t>(c2)];
    };
    for (int i = 0; i < 3; ++i) {
        if (same(i, 0, i, 1, i, 2)) found(b[static_cast<size_t>(i)][0], 3 * i, 3 * i + 2, 4);
        if (same(0, i, 1, i, 2, i)) found(b[0][static_cast<size_t>(i)], i, i + 6, 2);
    }
    if (same(0, 0, 1, 1, 2, 2)) found(b[0][0], 0, 8, 1);
    if (same(0, 2, 1, 1, 2, 0)) found(b[0][2], 2, 6, 3);
}

}  // namespace MultiplayerGames::TicTacToe
