#pragma once
// Reversi's board state and rules without scene objects. The scene component BoardScript derives
// from BoardRules, so the rule functions are reachable as BoardScript::GetValidMoves and
// BoardScript::GetPointsChangedFromMove, and its PlacePiece override adds the disc objects, the
// delayed flip animation, the sounds, the scoreboard, the turn banner and the camera tint around
// BoardRules::PlacePiece, which changes the board.
#include <array>
#include <vector>

namespace MultiplayerGames::Reversi {

enum class BoardSpace { EMPTY = 0, BLACK = 1, WHITE = 2 };

// Indexed [row][column]; row 0 is the bottom row on screen. The type fixes the size at 8 x 8.
using Board = std::array<std::array<BoardSpace, 8>, 8>;

// A (row, column) pair; (-1, -1) is no move.
struct Move {
    int row = -1;
    int column = -1;
    friend bool operator==(const Move&, const Move&) = default;
};
inline constexpr Move kNoMove{-1, -1};

// The side that turnNumber names: BLACK for even, WHITE for odd.
inline BoardSpace MoverOf(int turnNumber) { return turnNumber % 2 == 0 ? BoardSpace::BLACK : BoardSpace::WHITE; }

class BoardRules {
public:
    virtual ~BoardRules() = default;

    // Legal moves of the side turnNumber names, row by row, each listed once.
    static std::vector<Move> GetValidMoves(const Board& board, int turnNumber);
    // Squares to flip for the disc the mover has just put on (row y, column x): per direction, from
    // the farthest back to the adjacent one. None when the square is off the board or does not hold
    // the mover's colour.
    static std::vector<Move> GetPointsChangedFromMove(const Board& board, int turnNumber, int x, int y);
    static int CountDiscs(const Board& board, BoardSpace colour);

    // Empty board, turn 0, the four set-up discs through PlacePiece at (column 3, row 3), (3, 4),
    // (4, 4), (4, 3), then gameStarted and black's legal moves. Call it after construction.
    void InitBoard();
    // Puts a disc of the side to move on (row y, column x), flips the captured discs at once (not
    // during the set-up), updates the disc counts and hands the turn over. Returns the flipped
    // squares, for the animation. An off-board square changes nothing.
    // A side without a legal move passes: the turn comes straight back (turnNumber rises by two,
    // lastTurnPassed is set). When neither side can move, currentValidMoves is empty: the game is over.
    virtual std::vector<Move> PlacePiece(int x, int y);

    Board board{};
    int turnNumber = 0;
    bool gameStarted = false;
    // The legal moves of the side to move.
    std::vector<Move> currentValidMoves;
    // The last placement left the other side without a move, so it passed.
    bool lastTurnPassed = false;
    int passes = 0;
    int blueScore = 0;  // black discs
    int redScore = 0;   // white discs
};

}  // namespace MultiplayerGames::Reversi
