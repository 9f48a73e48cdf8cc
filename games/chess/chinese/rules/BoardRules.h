#pragma once
// The rules of the Chinese chess board, free of scene code: the 10 x 9 points, the move rule of
// each kind (`isValidMove`, which the scene plays by), and over it the real game's legality (no
// own general left attacked, no generals facing on an open column) with `Perft`, so counts known
// from the real game check the move rules.
//
// Play keeps the house rules: moving into check is allowed, the generals may face each other,
// and only taking a general ends the game. The legal generator is for checking the rules.
//
// Cells are (row, column), row 0..9, column 0..8. Rows 0 to 4 are blue's side (the first seat,
// moving first, forward = higher rows), rows 5 to 9 red's.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace MultiplayerGames::ChineseChess {

enum class Kind : std::uint8_t { None, Chariot, Horse, Elephant, Advisor, General, Cannon, Soldier };

// "chariot", "horse", ... as the pieces name their kind; Kind::None for anything else.
Kind KindOf(const std::string& name);
const char* NameOf(Kind kind);

struct Point {
    Kind kind = Kind::None;
    bool red = false;
    bool empty() const { return kind == Kind::None; }
};

struct Move {
    int fromRow = 0, fromColumn = 0, toRow = 0, toColumn = 0;
    bool operator==(const Move&) const = default;
};

struct StartPiece {
    Kind kind;
    bool red;
    int row, column;
};

class BoardRules {
public:
    static constexpr int kRows = 10;
    static constexpr int kColumns = 9;
    // The 32 pieces of the start, blue's first.
    static const std::array<StartPiece, 32>& StartPieces();

    std::array<std::array<Point, kColumns>, kRows> points{};
    // Red (the second seat) to move.
    bool isPlayer2Turn = false;

    virtual ~BoardRules() = default;

    static bool isInBounds(int row, int column);
    // Whether the piece on the start cell may go to the end cell by the rule of `kind`; an end cell
    // off the board or holding a piece of the mover's colour (so also not moving) is refused, as
    // is an empty start cell.
    bool isValidMove(int row, int column, int endRow, int endColumn, const std::string& kind) const;
    bool isValidMove(int row, int column, int endRow, int endColumn, Kind kind) const;

    // The start position, blue to move.
    void SetUpPoints();
    // Every move `isValidMove` allows the side (red or blue), in board order.
    std::vector<Move> PseudoMoves(bool red) const;
    // Whether a piece of the other side could take the side's general now (no general: false).
    bool GeneralAttacked(bool red) const;
    // Both generals on one column with nothing between.
    bool GeneralsFacing() const;
    // The real game's legal moves of the side: those that leave its general unattacked and the
    // generals not facing.
    std::vector<Move> LegalMoves(bool red) const;
    // Plays a move on the points (the target is overwritten) and passes the turn; returns what
    // stood on the target.
    Point Play(const Move& m);
    void Undo(const Move& m, Point taken);
    // Leaf count of the legal move tree `depth` plies deep from here.
    std::uint64_t Perft(int depth);

private:
    bool Clear(int row, int column, int endRow, int endColumn, int& between) const;
};

}  // namespace MultiplayerGames::ChineseChess
