#pragma once
// The squares of one piece kind and colour, in the order they were added (a removal moves the
// last square into the gap); move generation visits pieces in this order.
#include <array>
#include <cstddef>

namespace Chess {

class PieceList {
public:
    static constexpr int maxCapacity = 10;

    explicit PieceList(int capacity = 0) : capacity_(capacity) {}

    int Count() const { return numPieces; }
    int Capacity() const { return capacity_; }
    int operator[](int index) const { return occupiedSquares[static_cast<size_t>(index)]; }

    void AddPieceAtSquare(int square) {
        occupiedSquares[static_cast<size_t>(numPieces)] = square;
        map[static_cast<size_t>(square)] = numPieces;
        numPieces++;
    }
    void RemovePieceAtSquare(int square) {
        const int pieceIndex = map[static_cast<size_t>(square)];
        const int last = occupiedSquares[static_cast<size_t>(numPieces - 1)];
        occupiedSquares[static_cast<size_t>(pieceIndex)] = last;
        map[static_cast<size_t>(last)] = pieceIndex;
        numPieces--;
    }
    void MovePiece(int startSquare, int targetSquare) {
        const int pieceIndex = map[static_cast<size_t>(startSquare)];
        occupiedSquares[static_cast<size_t>(pieceIndex)] = targetSquare;
        map[static_cast<size_t>(targetSquare)] = pieceIndex;
    }

    std::array<int, maxCapacity> occupiedSquares{};
    std::array<int, 64> map{};
    int numPieces = 0;

private:
    int capacity_ = 0;
};

}  // namespace Chess
