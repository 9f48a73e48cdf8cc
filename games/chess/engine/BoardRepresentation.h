/*
 * Converts between flat square indices, file and rank pairs, and algebraic names such as "e4". The
 * overloads that take a pair object unpack it and hand over to the integer versions. Files and
 * ranks run from 0 to 7 and squares from 0 to 63; callers keep to these ranges, as the name
 * lookups index straight into the file letters.
 */
#pragma once
// Square numbering: rank * 8 + file, a1 = 0, h8 = 63.
#include <string>
#include <string_view>

namespace Chess {

struct Coord {
    int fileIndex = 0;
    int rankIndex = 0;

    Coord() = default;
    Coord(int file, int rank) : fileIndex(file), rankIndex(rank) {}
    bool IsLightSquare() const { return (fileIndex + rankIndex) % 2 != 0; }
    // An equality test in comparison form: 0 when both indices match and 1 otherwise, so the
    // result gives no order to sort by.
    int CompareTo(const Coord& other) const { return fileIndex == other.fileIndex && rankIndex == other.rankIndex ? 0 : 1; }
    bool operator==(const Coord&) const = default;
};

struct BoardRepresentation {
    static constexpr std::string_view fileNames = "abcdefgh";
    static constexpr std::string_view rankNames = "12345678";

    static constexpr int a1 = 0, b1 = 1, c1 = 2, d1 = 3, e1 = 4, f1 = 5, g1 = 6, h1 = 7;
    static constexpr int a8 = 56, b8 = 57, c8 = 58, d8 = 59, e8 = 60, f8 = 61, g8 = 62, h8 = 63;

    // For square 28 the shift gives rank 3 and the low three bits give file 4, which is e4.
    static constexpr int RankIndex(int squareIndex) { return squareIndex >> 3; }
    static constexpr int FileIndex(int squareIndex) { return squareIndex & 0b000111; }
    static constexpr int IndexFromCoord(int fileIndex, int rankIndex) { return rankIndex * 8 + fileIndex; }
    static int IndexFromCoord(const Coord& coord) { return IndexFromCoord(coord.fileIndex, coord.rankIndex); }
    static Coord CoordFromIndex(int squareIndex) { return Coord(FileIndex(squareIndex), RankIndex(squareIndex)); }
    // a1 sums to 0 and is dark; h1 sums to 7 and is light.
    static constexpr bool LightSquare(int fileIndex, int rankIndex) { return (fileIndex + rankIndex) % 2 != 0; }

    static std::string SquareNameFromCoordinate(int fileIndex, int rankIndex) {
        return std::string(1, fileNames[fileIndex]) + std::to_string(rankIndex + 1);
    }
    static std::string SquareNameFromCoordinate(const Coord& coord) {
        return SquareNameFromCoordinate(coord.fileIndex, coord.rankIndex);
    }
    static std::string SquareNameFromIndex(int squareIndex) {
        return SquareNameFromCoordinate(FileIndex(squareIndex), RankIndex(squareIndex));
    }
};

}  // namespace Chess
