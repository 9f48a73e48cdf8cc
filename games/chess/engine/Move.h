/*
 * Packs a chess move into one integer and keeps the moves of a position in a fixed array, so
 * neither needs heap memory. A constructor shifts the fields into place and the accessors mask
 * them out again; the flag tells apart moves that the two squares alone cannot, such as the four
 * promotions. A generator clears a list and adds to it, and later code reads, swaps or iterates
 * the first Count entries.
 */
#pragma once
// A move in 16 bits: start square (bits 0-5), target square (6-11), flag (12-15). 0 is no move.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/Piece.h"

namespace Chess {

class Move {
public:
    // The values must fit the four flag bits, and the four promotions must stay consecutive (3 to
    // 6) because IsPromotion tests a range.
    struct Flag {
        static constexpr int None = 0;
        static constexpr int EnPassantCapture = 1;
        static constexpr int Castling = 2;
        static constexpr int PromoteToQueen = 3;
        static constexpr int PromoteToKnight = 4;
        static constexpr int PromoteToRook = 5;
        static constexpr int PromoteToBishop = 6;
        static constexpr int PawnTwoForward = 7;
    };

    static constexpr uint16_t startSquareMask = 0b0000000000111111;
    static constexpr uint16_t targetSquareMask = 0b0000111111000000;
    static constexpr uint16_t flagMask = 0b1111000000000000;

    constexpr Move() = default;
    constexpr explicit Move(uint16_t moveValue) : moveValue_(moveValue) {}
    constexpr Move(int startSquare, int targetSquare) : moveValue_(static_cast<uint16_t>(startSquare | targetSquare << 6)) {}
    // No argument is checked: both squares must be 0 to 63, or bits spill into the neighbouring
    // field. e2 (12) to e4 (28) with flag 7 gives 12 + 1792 + 28672 = 30476.
    constexpr Move(int startSquare, int targetSquare, int flag)
        : moveValue_(static_cast<uint16_t>(startSquare | targetSquare << 6 | flag << 12)) {}

    constexpr int StartSquare() const { return moveValue_ & startSquareMask; }
    constexpr int TargetSquare() const { return (moveValue_ & targetSquareMask) >> 6; }
    constexpr int MoveFlag() const { return moveValue_ >> 12; }
    constexpr bool IsPromotion() const {
        const int flag = MoveFlag();
        return flag >= Flag::PromoteToQueen && flag <= Flag::PromoteToBishop;
    }
    constexpr int PromotionPieceType() const {
        switch (MoveFlag()) {
            case Flag::PromoteToQueen: return Piece::Queen;
            case Flag::PromoteToKnight: return Piece::Knight;
            case Flag::PromoteToRook: return Piece::Rook;
            case Flag::PromoteToBishop: return Piece::Bishop;
            default: return Piece::None;
        }
    }
    constexpr uint16_t Value() const { return moveValue_; }
    // Zero would be square 0 to square 0, which no real move is, so it is free to mean no move.
    constexpr bool IsInvalid() const { return moveValue_ == 0; }
    static constexpr Move InvalidMove() { return Move(); }
    static constexpr bool SameMove(Move a, Move b) { return a.moveValue_ == b.moveValue_; }
    constexpr bool operator==(const Move&) const = default;

    // "e2-e4"
    std::string Name() const {
        return BoardRepresentation::SquareNameFromIndex(StartSquare()) + "-" +
               BoardRepresentation::SquareNameFromIndex(TargetSquare());
    }

private:
    uint16_t moveValue_ = 0;
};

// The moves of one position, owned by the caller: a recursive caller keeps its own list while its
// children generate theirs. 218 is the most legal moves any position has; the spare room takes the
// pseudo-legal generator's extra moves.
class MoveList {
public:
    static constexpr int capacity = 256;

    // Old entries stay in the array; only the count decides what is valid.
    void Clear() { count_ = 0; }
    void Add(Move m) {
        // A full list drops further moves without any signal.
        if (count_ < capacity) moves_[count_++] = m;
    }
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    Move& operator[](int i) { return moves_[static_cast<size_t>(i)]; }
    const Move& operator[](int i) const { return moves_[static_cast<size_t>(i)]; }
    Move* begin() { return moves_.data(); }
    Move* end() { return moves_.data() + count_; }
    const Move* begin() const { return moves_.data(); }
    const Move* end() const { return moves_.data() + count_; }

private:
    std::array<Move, capacity> moves_;
    int count_ = 0;
};

}  // namespace Chess
