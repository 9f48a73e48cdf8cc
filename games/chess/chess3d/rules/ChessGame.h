#pragma once
// The 3D chess game's rules: an 8 x 8 board for Blue (rows 0-1, moving first) and Red (rows 6-7),
// the legal moves of the side to move, moves with castling, en passant and promotion to a queen,
// and check, checkmate and stalemate. No picture of the board: the scene listens to the events.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MultiplayerGames::Chess3D {

enum class PSide : int32_t { Blue = 0, Red = 1 };
enum class PType : int32_t { King = 0, Queen = 1, Rook = 2, Bishop = 3, Knight = 4, Pawn = 5 };
enum class TileTypes : int32_t { free = 0, blocked = 1, enemy = 2 };
enum class MoveTypes : int32_t { standard = 0, enpass = 1, castle = 2, checktest = 3 };

const char* SideName(PSide s);
const char* TypeName(PType t);

struct Point {
    int32_t x = 0, y = 0;
    constexpr Point() = default;
    constexpr Point(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    int32_t X() const { return x; }
    int32_t Y() const { return y; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }
    bool Equals(const Point& o) const { return *this == o; }
    int32_t GetHashCode() const { return x ^ y; }
    static constexpr Point Empty() { return {0, 0}; }
};

struct Move {
    Point movPoint;
    MoveTypes moveType = MoveTypes::standard;
    Point ensidePoint;
    Point rookPoint;
    Point newrookPoint;
    Move() = default;
    Move(Point to, MoveTypes type) : movPoint(to), moveType(type) {}
    Move(Point to, MoveTypes type, Point enside) : movPoint(to), moveType(type), ensidePoint(enside) {}
    Move(Point to, MoveTypes type, Point rook, Point newRook)
        : movPoint(to), moveType(type), rookPoint(rook), newrookPoint(newRook) {}
    bool operator==(const Move& o) const {
        return movPoint == o.movPoint && moveType == o.moveType && ensidePoint == o.ensidePoint &&
               rookPoint == o.rookPoint && newrookPoint == o.newrookPoint;
    }
};

class ChessGame;
class Piece;

// [x][y]; an empty square holds null. A trial copy holds the same piece objects.
using Board = std::array<std::array<Piece*, 8>, 8>;

// A multicast event: listeners run in the order added.
template <typename... Args>
class Event {
public:
    int Add(std::function<void(Args...)> f) {
        listeners_.push_back({++next_, std::move(f)});
        return next_;
    }
    void Remove(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void Raise(Args... args) const {
        const auto copy = listeners_;
        for (const auto& l : copy) l.second(args...);
    }
    void Clear() { listeners_.clear(); }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
    int next_ = 0;
};

class Piece {
public:
    Piece(PType type, PSide side, ChessGame* game);

    ChessGame* myGame;
    PType myType;
    PSide mySide;
    bool firstmove = true;
    int lastmove = 0;
    // The turn of the pawn's double step, -1 for none: en passant is offered only right after it.
    int doubleStepTurn = -1;
    std::vector<Move> myMoves;

    PType MyType() const { return myType; }
    PSide MySide() const { return mySide; }
    Point MyLocation() const;

    static const std::array<Point, 8> knight_offsets;
    static const std::array<Point, 8> king_offsets;
    static const std::array<Point, 4> quadoffsets;

    int UpdateMoves();
    std::vector<Move> GetRawMoves(const Board& board) const;
    Point GetLocation(const Board& board) const;
    TileTypes GetTileType(const Board& board, Point p) const;
    void ChangeType(PType type) { myType = type; }
    void AfterMove();
};

class ChessGame {
public:
    enum class EndGames : int32_t { Check = 0, Checkmate = 1, Stalemate = 2, Draw = 3 };

    ChessGame(int moveCap, bool pawnTransform);
    ChessGame(const ChessGame&) = delete;
    ChessGame& operator=(const ChessGame&) = delete;

    int MOVECAP;
    bool PAWNTRANFORM;
    bool active = true;
    Board Gameboard{};
    PSide turn = PSide::Blue;
    std::array<bool, 2> ischecked{};
    int turn_count = 1;
    int inactive_count = 0;

    Event<> GetPieceTransform;
    Event<Piece*> OnPieceTaken;
    Event<Point, Point> OnPieceMove;
    Event<PSide, EndGames> OnCheck;
    Event<PSide, EndGames> OnEndGame;
    // A pawn became a queen on this square (the scene swaps its view there).
    Event<Point> OnPromotion;

    std::vector<Piece*> PieceList;
    std::vector<Piece*> TakenList;
    Piece* selectedpiece = nullptr;

    PSide Turn() const { return turn; }
    Piece* SelectedPiece() const { return selectedpiece; }

    void ResetBoard();
    bool SelectPiece(Point p);
    std::optional<std::vector<Point>> GetSelectedMoves() const;
    std::optional<Move> GetMove(Point to) const;
    bool MakeMove(Point to);
    Piece* GetPiece(Point p) const;
    bool IsInCheck(PSide side) const { return ischecked[static_cast<size_t>(side)]; }
    bool CanDraw() const { return inactive_count >= MOVECAP; }
    void Draw();

    static Point getKing(const Board& board, PSide side);
    static std::vector<Piece*> getPieces(const Board& board, PSide side);
    static bool inBounds(Point p) { return p.x >= 0 && p.x <= 7 && p.y >= 0 && p.y <= 7; }
    static PSide altSide(PSide side) { return side == PSide::Blue ? PSide::Red : PSide::Blue; }
    static void movePiece(Board& board, Point from, const Move& move);
    static std::optional<Point> convertLoc(char column, char row);
    static std::optional<std::string> convertLoc(Point p);
    // True when some piece of `by` attacks the square on this board (pawns only diagonally).
    static bool IsAttacked(const Board& board, Point square, PSide by);

    // Runs the legal-move pass of every piece of the side; the sum of their counts.
    int UpdateSide(PSide side);
    // A copy with pieces of its own (no listeners), for searching ahead.
    std::unique_ptr<ChessGame> Clone() const;
    // Leaf count of the legal move tree, `depth` plies deep.
    long long Perft(int depth) const;
    // Piece placement, side, castling and en passant as FEN (Blue is white, x the file).
    std::string Fen() const;
    // Creates a piece owned by this game (and listed in PieceList).
    Piece* CreatePiece(PType type, PSide side);

private:
    struct NoSetUp {};
    ChessGame(int moveCap, bool pawnTransform, NoSetUp) : MOVECAP(moveCap), PAWNTRANFORM(pawnTransform) {}
    std::vector<std::unique_ptr<Piece>> owned_;
};

}  // namespace MultiplayerGames::Chess3D
