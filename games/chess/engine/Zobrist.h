#pragma once
// The 1050 random numbers behind every position key. They are drawn from a fixed seed and kept in
// the settings store, so keys (and the opening book made with them) stay the same across runs.
#include <array>
#include <cstdint>
#include <deque>
#include <string>

namespace Chess {

class Board;

// Knuth's subtractive generator in its usual seeded form (ran3): the same seed gives the same
// numbers on every platform.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int seed);
    // The next sample in [0, 2147483647).
    int Next();

private:
    std::array<int, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

class Zobrist {
public:
    static constexpr int seed = 2361912;
    static constexpr const char* RandomNumberKey = "RandomNumberKeyCompressedd";
    static constexpr int randomNumberCount = 1050;

    // [piece type, colour index, square]; types 0 and 4 are never used.
    uint64_t piecesArray[8][2][64]{};
    // By the four castling bits of the state word.
    uint64_t castlingRights[16]{};
    // By the state word's en-passant value: 0 none, 1..8 files a..h.
    uint64_t enPassantFile[9]{};
    uint64_t sideToMove = 0;

    // The tables, built on first use from the stored numbers; read-only afterwards.
    static const Zobrist& Instance();

    static uint64_t CalculateZobristKey(const Board& board);

    // The stored numbers in order; creates and stores them first when the key is missing, and
    // rewrites them when the stored text cannot be decoded.
    static std::deque<uint64_t> ReadRandomNumbers();
    // Generates the numbers from the seed and stores them.
    static void WriteRandomNumbers();
    // The numbers the seed gives, in order.
    static std::deque<uint64_t> GenerateRandomNumbers();
    // The stored form: Base64 of Deflate+digest of "n1,n2,...".
    static std::string EncodeRandomNumbers(const std::deque<uint64_t>& numbers);
    static uint64_t RandomUnsigned64BitNumber(SubtractiveRandom& prng);

private:
    Zobrist();
};

}  // namespace Chess
