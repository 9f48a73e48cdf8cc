#pragma once
// The flat chess computer's board and search: an 8 x 8 grid of piece codes (row 0 is rank 8,
// column 0 file a; +white / -black: 1 pawn, 2 knight, 3 bishop, 4 rook, 5 queen, 6 king), a
// fixed-depth minimax over material with alpha-beta cut-offs, and move texts such as "e2e4".
//
// The search knows nothing of check, castling, en passant or promotion and may take kings. Its
// choice is the plain one: every root move in generation order gets its exact value, the first
// of the best wins. For speed it plays moves on one board and takes them back, tries captures
// first below the root and tests each root move against the best so far with a null window
// before asking its exact value; none of this changes the choice.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/chess/flat/rules/ChessRules.h"

namespace MultiplayerGames::FlatChess {

using AIBoard = std::array<std::array<int, 8>, 8>;

struct AICell {
    int row = 0, column = 0;
    bool operator==(const AICell&) const = default;
};

struct AIMove {
    AICell from, to;
    bool operator==(const AIMove&) const = default;
};

class ChessAI {
public:
    static constexpr int kMinScore = -2147483647 - 1;
    static constexpr int kMaxScore = 2147483647;

    static int GetPieceValue(int code);
    static bool IsValidMove(const AIBoard& board, int row, int column);
    static bool IsEnemy(int code, int turn);
    static AIBoard CopyBoard(const AIBoard& board) { return board; }
    static void ApplyMoveToState(AIBoard& board, AICell from, AICell to);

    // Every move of the side (1 white, -1 black), rows 0..7 and columns 0..7, each piece's moves
    // in its own order.
    static std::vector<AIMove> GenerateAllPossibleMoves(const AIBoard& board, int turn);
    static void GenerateMovesForPiece(const AIBoard& board, AICell from, int turn, std::vector<AIMove>& out);
    static void GenerateDiagonalMoves(const AIBoard& board, AICell from, int turn, std::vector<AIMove>& out);
    static void GenerateStraightMoves(const AIBoard& board, AICell from, int turn, std::vector<AIMove>& out);
    // White's material lead for turn 1, its negation otherwise.
    static int EvaluateBoard(const AIBoard& board, int turn);
    static int Minimax(AIBoard& board, int depth, long long alpha, long long beta, int turn);
    // The move the side chooses, `level` plies deep; only root moves `allowed` accepts (all when
    // not given) are counted. None when there is no such move.
    static std::optional<AIMove> NextMove(const AIBoard& board, int turn, int level,
                                          const std::function<bool(const AIMove&)>& allowed = nullptr);

private:
    static int Search(AIBoard& board, int depth, long long alpha, long long beta, int turn, int material);
};

// The computer board's start position, move texts and FEN placement.
namespace AIText {
AIBoard InitializeDefaultBoard();
// "e2e4": file letter and rank digit of the origin, then of the target.
std::string ConvertToAlgebraicNotation(AIMove m);
// Origin from characters 0 and 1, target from 2 and 3 (a fifth "q" is ignored); false for a
// malformed text.
bool ParseAlgebraicNotation(const std::string& text, AIMove& out);
char ConvertPieceToChar(int code);
std::string ConvertStateToFEN(const AIBoard& board);
// The computer's cell of a shown cell, and back: (row, column) = (7 - y, x).
inline AICell CellOf(Coord c) { return {7 - c.y, c.x}; }
inline Coord CoordOf(AICell c) { return {c.column, 7 - c.row}; }
// The pieces standing on the shown board, as codes.
AIBoard FromRules(const ChessRules& rules);
}  // namespace AIText

}  // namespace MultiplayerGames::FlatChess
