#pragma once
// Nine men's morris without scene objects: one position (board, stones in hand and on the board,
// side to move), its legal moves, applying a move, and the end of the game.
//
// Points are numbered 8 * ring + k: ring 0, 1, 2 is one of the three squares, k walks around it,
// even k the corners and odd k the middles of the sides. Middles of neighbouring rings are joined.
//
// Rule choices kept on purpose: a mill closed while every opposing stone stands in a mill takes
// nothing; closing two mills at once takes one stone. A long stretch of the moving phase without
// a mill is a draw (no repetition rule).
//
// An instance is not thread-safe; the tables are compile-time constants, so copies may be
// searched on many threads at once.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace MultiplayerGames::NineMensMorris {

// A move: a stone to `To` from `From` (-1: from the hand), then the opposing stone on `Remove`
// taken after a mill (-1: none). A plain value, so positions share moves by copying them.
struct MoveNineMen {
    int To = -1;
    int From = -1;
    int Remove = -1;
    friend bool operator==(const MoveNineMen&, const MoveNineMen&) = default;
};

class Game {
public:
    static constexpr int kPoints = 24;
    static constexpr int kStonesPerPlayer = 9;

    // The 16 lines of three.
    static constexpr std::array<std::array<int, 3>, 16> mills{{
        {0, 1, 2}, {2, 3, 4}, {4, 5, 6}, {6, 7, 0},
        {8, 9, 10}, {10, 11, 12}, {12, 13, 14}, {14, 15, 8},
        {16, 17, 18}, {18, 19, 20}, {20, 21, 22}, {22, 23, 16},
        {1, 9, 17}, {3, 11, 19}, {5, 13, 21}, {7, 15, 23},
    }};
    // Neighbours of each point: the next around its ring, the previous, then for a middle point
    // its cross neighbours, outer ring first. -1 fills the unused places.
    static constexpr std::array<std::array<int, 4>, kPoints> adjacent{{
        {1, 7, -1, -1}, {2, 0, 9, -1}, {3, 1, -1, -1}, {4, 2, 11, -1},
        {5, 3, -1, -1}, {6, 4, 13, -1}, {7, 5, -1, -1}, {0, 6, 15, -1},
        {9, 15, -1, -1}, {10, 8, 1, 17}, {11, 9, -1, -1}, {12, 10, 3, 19},
        {13, 11, -1, -1}, {14, 12, 5, 21}, {15, 13, -1, -1}, {8, 14, 7, 23},
        {17, 23, -1, -1}, {18, 16, 9, -1}, {19, 17, -1, -1}, {20, 18, 11, -1},
        {21, 19, -1, -1}, {22, 20, 13, -1}, {23, 21, -1, -1}, {16, 22, 15, -1},
    }};
    static bool IsAdjacent(int from, int to);

    // Empty board, nine stones in each hand, player 1 to move with its 24 placements.
    Game();

    // 0 empty, else the player (1 or 2) whose stone stands there.
    std::array<int, kPoints> Board{};
    // Per player (index = player - 1).
    std::array<int, 2> StonesOnBoard{0, 0};
    std::array<int, 2> AvailableStones{kStonesPerPlayer, kStonesPerPlayer};
    // The move that produced this position; none at the start.
    std::optional<MoveNineMen> LastMove;
    // Every legal move of the side to move, in the order CalculateAvailableMoves gives.
    std::vector<MoveNineMen> AvailableMoves;
    int CurrentPlayer = 1;
    // Moves in a row of the moving phase (both sides counted) that closed no mill.
    int MovesWithoutMill = 0;
    // 50 moves a side without a mill draw the game.
    static constexpr int kDrawMoves = 100;

    int OtherPlayer() const { return CurrentPlayer == 1 ? 2 : 1; }
    // The side to move has no legal move, or both hands are empty and a side has fewer than
    // three stones on the board, or the game is drawn.
    bool IsGameOver() const;
    // kDrawMoves moves without a mill, and the side to move could still move.
    bool IsDraw() const { return MovesWithoutMill >= kDrawMoves && !AvailableMoves.empty() && !StonesShort(); }
    // 0 while the game goes on or when it is drawn, else the winning player.
    int Winner() const;

    // An independent copy (the move list is copied with it).
    Game Clone() const { return *this; }

    // Whether the side to move may bring a stone from `from` (-1: the hand) to `to`, removal aside.
    bool IsValidFromTo(int from, int to) const;
    // IsValidFromTo, and `Remove` is -1 or holds a stone of the other player. Whether a removal
    // follows a mill is the caller's business.
    bool IsValid(const MoveNineMen& move) const;
    // Applies a valid move and hands the turn over; an invalid one changes nothing.
    void Move(const MoveNineMen& move);

    // Whether moving the side to move's stone from `from` (-1: the hand) to `to` closes a mill
    // through `to`. Reads the board only.
    bool WillHaveMill(int from, int to) const;
    // Some mill through `pos` holds the same value as `pos` on all three points.
    bool HasMill(int pos) const;
    bool CanRemove(int pos) const { return !HasMill(pos); }

    // Every legal move of the side to move: by target point, then source (-1 first), then one
    // move per removable opposing stone when the move closes a mill (one with -1 when none can
    // be taken).
    std::vector<MoveNineMen> CalculateAvailableMoves() const;

    // The positions after each move of AvailableMoves, in order, made only when asked for, so a
    // search that stops early copies nothing more.
    class Successors {
    public:
        explicit Successors(const Game& parent) : parent_(&parent) {}
        size_t size() const { return parent_->AvailableMoves.size(); }
        bool empty() const { return size() == 0; }
        // A copy of the parent with move i applied.
        Game operator[](size_t i) const;

        class iterator {
        public:
            iterator(const Successors* s, size_t i) : s_(s), i_(i) {}
            Game operator*() const { return (*s_)[i_]; }
            iterator& operator++() {
                ++i_;
                return *this;
            }
            bool operator==(const iterator& o) const { return i_ == o.i_; }

        private:
            const Successors* s_;
            size_t i_;
        };
        iterator begin() const { return {this, 0}; }
        iterator end() const { return {this, size()}; }

    private:
        const Game* parent_;
    };
    // Valid while this position lives and is not changed.
    Successors NextGameStates() const { return Successors(*this); }

private:
    // Both hands are empty and a side has fewer than three stones on the board.
    bool StonesShort() const;
    // A copy of `parent` with `move` applied, without copying the move list it replaces.
    Game(const Game& parent, const MoveNineMen& move);
    // Mill through `pos` on `board` for the value standing at `pos`.
    static bool HasMillOn(const std::array<int, kPoints>& board, int pos);
};

}  // namespace MultiplayerGames::NineMensMorris
