/*
 * Builds lookup tables for a board numbered 0 to 63 from a1 along the ranks. One constexpr
 * function fills a single table object, which PrecomputedMoveData exposes through references
 * without copying. Tables indexed by direction follow the order of directionOffsets, in which the
 * four straight directions come first. Tables of moves ignore other pieces, so users must account
 * for blockers themselves.
 */
#pragma once
// Geometry tables shared by the move generators and the evaluation, computed at compile time.
#include <array>
#include <cstddef>
#include <cstdint>

namespace Chess {

// The square must lie in 0 to 63, since a shift by 64 or more, or by a negative amount, is
// undefined.
struct BitBoardUtility {
    static constexpr bool ContainsSquare(uint64_t bitboard, int square) { return ((bitboard >> square) & 1) != 0; }
};

namespace detail {

constexpr int Abs(int v) { return v < 0 ? -v : v; }
constexpr int Max(int a, int b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }

struct MoveDataTables {
    // N, S, W, E, NW, SE, NE, SW
    std::array<int, 8> directionOffsets{8, -8, -1, 1, 7, -7, 9, -9};
    // Indexed by square, then by direction. From d1 the entries are 7, 0, 3, 4, 3, 0, 4, 0.
    std::array<std::array<int, 8>, 64> numSquaresToEdge{};
    std::array<std::array<uint8_t, 8>, 64> knightMoves{};
    // Says how many entries of the matching knightMoves row are filled. The rest stay 0, which is
    // also the index of a1, so a loop must stop at the count. The king and pawn lists work the
    // same way.
    std::array<int, 64> knightMoveCount{};
    std::array<std::array<uint8_t, 8>, 64> kingMoves{};
    std::array<int, 64> kingMoveCount{};
    // Indices into directionOffsets, not offsets: {4, 6} stands for 7 and 9, the white captures,
    // and {7, 5} for -9 and -7, the black ones.
    std::array<std::array<uint8_t, 2>, 2> pawnAttackDirections{{{4, 6}, {7, 5}}};
    std::array<std::array<int, 2>, 64> pawnAttacksWhite{};
    std::array<int, 64> pawnAttacksWhiteCount{};
    std::array<std::array<int, 2>, 64> pawnAttacksBlack{};
    std::array<int, 64> pawnAttacksBlackCount{};
    std::array<uint64_t, 64> knightAttackBitboards{};
    std::array<uint64_t, 64> kingAttackBitboards{};
    // The second index is 0 for a white pawn and 1 for a black one.
    std::array<std::array<uint64_t, 2>, 64> pawnAttackBitboards{};
    std::array<uint64_t, 64> rookMoves{};
    std::array<uint64_t, 64> bishopMoves{};
    std::array<uint64_t, 64> queenMoves{};
    std::array<int, 127> directionLookup{};
    std::array<std::array<int, 64>, 64> orthogonalDistance{};
    std::array<std::array<int, 64>, 64> kingDistance{};
    std::array<int, 64> centreManhattanDistance{};
};

// Starts from a zeroed table object, which the counters and the |= steps rely on.
constexpr MoveDataTables BuildMoveData() {
    MoveDataTables t;
    constexpr int knightJumps[8] = {15, 17, -17, -15, 10, -6, 6, -10};
    for (int sq = 0; sq < 64; sq++) {
        const int y = sq / 8, x = sq - y * 8;
        const int north = 7 - y, south = y, west = x, east = 7 - x;
        // A diagonal ray ends at whichever edge comes first, hence the smaller of the two straight
        // distances.
        t.numSquaresToEdge[sq] = {north, south, west, east, Min(north, west), Min(south, east), Min(north, east),
                                  Min(south, west)};
        uint64_t knightBitboard = 0;
        for (int jump : knightJumps) {
            const int target = sq + jump;
            if (target >= 0 && target < 64) {
                const int ty = target / 8, tx = target - ty * 8;
                // Rejects jumps that wrap around the board's side: from h1, 7 + 10 = 17 is b3, six
                // files away. A true knight jump has a larger difference of exactly 2.
                if (Max(Abs(x - tx), Abs(y - ty)) == 2) {
                    t.knightMoves[sq][t.knightMoveCount[sq]++] = static_cast<uint8_t>(target);
                    knightBitboard |= 1ull << target;
                }
            }
        }
        t.knightAttackBitboards[sq] = knightBitboard;
        uint64_t kingBitboard = 0;
        for (int d = 0; d < 8; d++) {
            const int target = sq + t.directionOffsets[d];
            if (target >= 0 && target < 64) {
                const int ty = target / 8, tx = target - ty * 8;
                // The same guard for one step: from h1, 7 + 1 = 8 is a2, seven files away.
                if (Max(Abs(x - tx), Abs(y - ty)) == 1) {
                    t.kingMoves[sq][t.kingMoveCount[sq]++] = static_cast<uint8_t>(target);
                    kingBitboard |= 1ull << target;
                }
            }
        }
        t.kingAttackBitboards[sq] = kingBitboard;
        // White pawns capture up the board, so the last rank has no targets. The file tests keep a
        // capture from wrapping to the other side.
        if (y < 7) {
            if (x > 0) {
                t.pawnAttacksWhite[sq][t.pawnAttacksWhiteCount[sq]++] = sq + 7;
                t.pawnAttackBitboards[sq][0] |= 1ull << (sq + 7);
            }
            if (x < 7) {
                t.pawnAttacksWhite[sq][t.pawnAttacksWhiteCount[sq]++] = sq + 9;
                t.pawnAttackBitboards[sq][0] |= 1ull << (sq + 9);
            }
        }
        if (y > 0) {
            if (x > 0) {
                t.pawnAttacksBlack[sq][t.pawnAttacksBlackCount[sq]++] = sq - 9;
                t.pawnAttackBitboards[sq][1] |= 1ull << (sq - 9);
            }
            if (x < 7) {
                t.pawnAttacksBlack[sq][t.pawnAttacksBlackCount[sq]++] = sq - 7;
                t.pawnAttackBitboards[sq][1] |= 1ull << (sq - 7);
            }
        }
        for (int d = 0; d < 8; d++) {
            for (int n = 1; n <= t.numSquaresToEdge[sq][d]; n++) {
                // The 64-bit literal is needed because the shift can reach 63. The loop starts at
                // n = 1, so a square is not part of its own rays.
                const uint64_t bit = 1ull << (sq + t.directionOffsets[d] * n);
                if (d < 4) t.rookMoves[sq] |= bit;
                else t.bishopMoves[sq] |= bit;
                t.queenMoves[sq] |= bit;
            }
        }
    }
    // Index i stands for target minus start plus 63, which covers -63 to 63.
    for (int i = 0; i < 127; i++) {
        const int offset = i - 63;
        const int absOffset = Abs(offset);
        int absDir = 1;
        // The order of the tests matters: 63 divides by 9 and 7 but must give 9 for a1 to h8, and
        // 56 divides by 8 and 7 but must give 8 for a1 to a8. An offset of 0 gets 0 through the
        // sign factor.
        if (absOffset % 9 == 0) absDir = 9;
        else if (absOffset % 8 == 0) absDir = 8;
        else if (absOffset % 7 == 0) absDir = 7;
        t.directionLookup[i] = absDir * (offset > 0 ? 1 : offset < 0 ? -1 : 0);
    }
    for (int a = 0; a < 64; a++) {
        const int ax = a % 8, ay = a / 8;
        // Per axis, the larger term is the distance to the nearer of the two middle lines: a1
        // gives 3 + 3 = 6, and d4 gives 0.
        t.centreManhattanDistance[a] = Max(3 - ax, ax - 4) + Max(3 - ay, ay - 4);
        for (int b = 0; b < 64; b++) {
            const int fileDist = Abs(ax - b % 8), rankDist = Abs(ay - b / 8);
            t.orthogonalDistance[a][b] = fileDist + rankDist;
            t.kingDistance[a][b] = Max(fileDist, rankDist);
        }
    }
    return t;
}

// Being inline, this is one object for the whole program, however many sources include the header.
inline constexpr MoveDataTables kMoveData = BuildMoveData();

}  // namespace detail

struct PrecomputedMoveData {
    static constexpr const auto& directionOffsets = detail::kMoveData.directionOffsets;
    static constexpr const auto& numSquaresToEdge = detail::kMoveData.numSquaresToEdge;
    static constexpr const auto& knightMoves = detail::kMoveData.knightMoves;
    static constexpr const auto& knightMoveCount = detail::kMoveData.knightMoveCount;
    static constexpr const auto& kingMoves = detail::kMoveData.kingMoves;
    static constexpr const auto& kingMoveCount = detail::kMoveData.kingMoveCount;
    static constexpr const auto& pawnAttackDirections = detail::kMoveData.pawnAttackDirections;
    static constexpr const auto& pawnAttacksWhite = detail::kMoveData.pawnAttacksWhite;
    static constexpr const auto& pawnAttacksWhiteCount = detail::kMoveData.pawnAttacksWhiteCount;
    static constexpr const auto& pawnAttacksBlack = detail::kMoveData.pawnAttacksBlack;
    static constexpr const auto& pawnAttacksBlackCount = detail::kMoveData.pawnAttacksBlackCount;
    static constexpr const auto& knightAttackBitboards = detail::kMoveData.knightAttackBitboards;
    static constexpr const auto& kingAttackBitboards = detail::kMoveData.kingAttackBitboards;
    static constexpr const auto& pawnAttackBitboards = detail::kMoveData.pawnAttackBitboards;
    static constexpr const auto& rookMoves = detail::kMoveData.rookMoves;
    static constexpr const auto& bishopMoves = detail::kMoveData.bishopMoves;
    static constexpr const auto& queenMoves = detail::kMoveData.queenMoves;
    static constexpr const auto& directionLookup = detail::kMoveData.directionLookup;
    static constexpr const auto& orthogonalDistance = detail::kMoveData.orthogonalDistance;
    static constexpr const auto& kingDistance = detail::kMoveData.kingDistance;
    static constexpr const auto& centreManhattanDistance = detail::kMoveData.centreManhattanDistance;

    // Returns the file difference plus the rank difference, which counts single straight steps: a1
    // to h8 gives 14.
    static int NumRookMovesToReachSquare(int startSquare, int targetSquare) {
        return orthogonalDistance[static_cast<size_t>(startSquare)][static_cast<size_t>(targetSquare)];
    }
    // Returns the larger of the two differences, as a diagonal step covers both: a1 to h8 gives 7.
    static int NumKingMovesToReachSquare(int startSquare, int targetSquare) {
        return kingDistance[static_cast<size_t>(startSquare)][static_cast<size_t>(targetSquare)];
    }
};

}  // namespace Chess
