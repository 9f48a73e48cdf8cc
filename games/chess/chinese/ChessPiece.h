#pragma once
// A Chinese chess piece on the board: its kind, colour and cell ((-1, -1) once taken).
#include <string>

#include "engine/core/Component.h"

namespace MultiplayerGames::ChineseChess {

struct BoardCell {
    int row = -1, column = -1;
    bool operator==(const BoardCell&) const = default;
};

class ChessPiece : public engine::Component {
public:
    ChessPiece() = default;
    ChessPiece(std::string kind, bool isRed, int row, int column)
        : type(std::move(kind)), red(isRed), boardPosition{row, column} {}

    // "chariot", "horse", "elephant", "advisor", "general", "cannon" or "soldier".
    std::string type;
    bool red = true;
    BoardCell boardPosition;

    const std::string& Type() const { return type; }
    void SetRed(bool isRed) { red = isRed; }
    bool GetRed() const { return red; }
    void SetBoardPosition(int row, int column) { boardPosition = {row, column}; }
    BoardCell GetBoardPosition() const { return boardPosition; }
};

}  // namespace MultiplayerGames::ChineseChess
