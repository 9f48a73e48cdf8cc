#pragma once
// The flat chess rules on a headless 8 x 8 cell board, free of scene code: the pieces' paths
// (rays, the knight's jumps, the pawn's steps, castling), the trial that keeps a side from
// leaving its own king attacked, whole moves (captures, castling, en passant, queen promotion,
// check marks) and the end of the game by mate or stalemate. The scene's pieces and cells ask
// it and show what it answers.
//
// House rules: promotion always gives a queen; there is no draw by repetition, the fifty-move
// rule or lack of material.
//
// Cells are (x = column 0..7, files a..h; y = row 0..7, ranks 1..8); white's back rank is row 0.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MultiplayerGames::FlatChess {

enum class PieceKind { Pawn, Rook, Knight, Bishop, Queen, King };

// The state of a target cell as a piece asks it.
enum class CellState { NONE = 0, FRIEND = 1, ENEMY = 2, FREE = 3, PASSANT = 4, CHECK = 5, CHECK_ENEMY = 6, CHECK_FRIEND = 7 };

enum class GameState { INGAME = 0, WHITE_WIN = 1, BLACK_WIN = 2, PAT = 3, NULLE = 4 };
const char* GameStateName(GameState s);

struct Coord {
    int x = 0, y = 0;
    bool operator==(const Coord&) const = default;
};

struct RulePiece {
    PieceKind kind = PieceKind::Pawn;
    bool isWhite = true;
    bool hasMoved = false;
    bool alive = true;
    Coord cell;
    // Kings: marked as attacked by the opponent's last move.
    bool isCheck = false;
};

// What a move did, for the scene to show.
struct MoveReport {
    bool valid = false;
    int mover = -1;
    Coord from, to;
    // A piece taken on the target, or the pawn taken en passant; -1 when none.
    int killed = -1;
    // Castling: the rook and its cells.
    int rook = -1;
    Coord rookFrom, rookTo;
    // Promotion: the pawn is killed and this queen stands on the target.
    int queen = -1;
    bool doubleStep = false;
    bool check = false;
    // "move", "pick" or "check" (played while the game goes on).
    std::string sound;
    GameState state = GameState::INGAME;
};

struct LegalMove {
    int piece;
    Coord to;
};

class ChessRules {
public:
    static constexpr int kSize = 8;
    // The 16 pieces of a side, pawns first: "P" x 8, "R", "KN", "B", "Q", "K", "B", "KN", "R".
    static const std::array<PieceKind, 16>& PieceOrder();
    static bool OnBoard(Coord c) { return c.x >= 0 && c.x < kSize && c.y >= 0 && c.y < kSize; }

    // Every piece made, captured ones included (alive false); the index is the piece's id.
    std::vector<RulePiece> pieces;
    // [x][y]: the piece on the cell, -1 when empty.
    std::array<std::array<int, kSize>, kSize> board{};
    // [x][y]: the pawn that has just passed over the cell with a double step, -1 when none.
    std::array<std::array<int, kSize>, kSize> enPassant{};
    std::optional<Coord> enPassantCell;
    int whiteKing = -1, blackKing = -1;
    bool checkVerificationInProcess = false;
    GameState gameState = GameState::INGAME;

    ChessRules() { Clear(); }
    // No piece at all, the game going on.
    void Clear();
    // The start position; the ids are white's 16 (pawns a..h, then the back rank a..h), then
    // black's 16 in the same order.
    void SetUp();
    // A piece on a cell (for set-ups and tests); returns its id. A second king of a side replaces
    // the recorded one.
    int AddPiece(PieceKind kind, bool isWhite, Coord cell, bool hasMoved = false);
    int At(Coord c) const { return OnBoard(c) ? board[c.x][c.y] : -1; }
    int KingOf(bool isWhite) const { return isWhite ? whiteKing : blackKing; }

    // The state of cell `c` for piece `p`, with the trial for its own king unless the check test
    // is running.
    CellState GetState(int p, Coord c);
    // The cells the piece may move to (the check test off), or the cells it attacks (on).
    std::vector<Coord> CheckPathing(int p);
    // True when a piece of that side attacks the other side's king.
    bool isCheckVerif(bool attackingSideIsWhite);
    bool PossibleMove(bool isWhite);
    std::vector<LegalMove> LegalMoves(bool isWhite);
    bool IsLegal(int p, Coord to);

    // Plays the piece to `to` (not checked against its paths: callers offer only legal cells):
    // capture, castling's rook, en passant, promotion to a queen, the check mark, and once the
    // move is whole, the other side's game-over test.
    MoveReport Move(int p, Coord to);

    // Leaf count of the legal move tree from here, `isWhite` to move.
    std::uint64_t Perft(int depth, bool isWhite) const;

private:
    void CreateCellPath(int p, int dx, int dy, int steps, std::vector<Coord>& out);
    void KnightPath(int p, std::vector<Coord>& out);
    void PawnPath(int p, std::vector<Coord>& out);
    void CastlingPath(int p, std::vector<Coord>& out);
    void Kill(int p);
    void Place(int p, Coord c);
};

}  // namespace MultiplayerGames::FlatChess
