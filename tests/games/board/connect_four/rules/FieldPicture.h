#pragma once
// A field drawn as text: rows from the top, 'B' blue, 'R' red, '.' empty; columns must be filled
// from the bottom. Pieces are dropped column by column, so the last drop is the last one placed.
#include <string>
#include <vector>

#include "games/board/connect_four/rules/Field.h"

namespace MultiplayerGames::ConnectFour {

inline Field FieldFromPicture(const std::vector<std::string>& rows, int numPiecesToWin, bool allowDiagonally) {
    const int numRows = static_cast<int>(rows.size());
    const int numColumns = static_cast<int>(rows.front().size());
    Field field(numRows, numColumns, numPiecesToWin, allowDiagonally);
    for (int c = 0; c < numColumns; ++c) {
        for (int r = numRows - 1; r >= 0; --r) {
            const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (ch == '.') continue;
            field.isPlayersTurn = ch == 'B';
            field.DropInColumn(c);
        }
    }
    return field;
}

}  // namespace MultiplayerGames::ConnectFour
