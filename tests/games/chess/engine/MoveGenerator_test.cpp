/*
 * Checks move generation by counting and by rule. Perft walks the move tree and compares leaf
 * counts with known numbers, which reveals that something is wrong; the rule table and the smaller
 * tests then name the rule at fault. Two generators are covered: MoveGenerator returns legal
 * moves, while PseudoLegalMoveGenerator needs each move made on the board and then checked with
 * Illegal. The order of the generated moves is tested too, because move ordering keeps it among
 * equal scores.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/Perft.h"
#include "games/chess/engine/PseudoLegalMoveGenerator.h"
#include "tests/games/chess/engine/ChessTestSupport.h"

using namespace Chess;
using chesstest::FromFen;
using chesstest::Names;
using Testing::PerftUtility;

namespace {

// Counts leaves like perft, but filters after the fact: make the move, ask Illegal, and go deeper
// when the move stands. Illegal must be asked before the recursion, which uses the same generator
// for the child position. The move list is local, so that reuse does not disturb the loop.
uint64_t PseudoLegalPerft(Board& b, PseudoLegalMoveGenerator& gen, int depth) {
    MoveList moves;
    gen.GenerateMoves(b, moves);
    uint64_t nodes = 0;
    for (const Move m : moves) {
        b.MakeMove(m, true);
        if (!gen.Illegal()) nodes += depth <= 1 ? 1 : PseudoLegalPerft(b, gen, depth - 1);
        // Undone for illegal moves as well, or the next move would start from the wrong position.
        b.UnmakeMove(m, true);
    }
    return nodes;
}

// Compares whole names, promotion letter included: "a7a8" does not match "a7a8q".
bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

struct PerftCase {
    const char* fen;
    std::vector<uint64_t> counts;  // depth 1, 2, ...
};

// Public reference counts (the deep ones run in the benchmark and the perft program).
const PerftCase kPerftCases[] = {
    {FenUtility::startFen, {20, 400, 8902, 197281}},
    {chesstest::kKiwipete, {48, 2039, 97862}},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2812, 43238, 674624}},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467, 422333}},
    {"r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", {6, 264, 9467, 422333}},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379}},
    {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", {46, 2079, 89890}},
};

}  // namespace

TEST(ChessMoveGenerator, PerftMatchesReferenceCounts) {
    MoveGenerator gen;
    for (const auto& c : kPerftCases) {
        Board b = FromFen(c.fen);
        // The same board serves all depths, so a move that is not fully undone would spoil the
        // later counts; the FEN is compared again after the last depth.
        const std::string fenBefore = FenUtility::CurrentFen(b);
        for (size_t d = 0; d < c.counts.size(); d++) {
            // counts[0] belongs to depth 1, hence the shift by one.
            EXPECT_EQ(PerftUtility::Search(b, gen, static_cast<int>(d + 1)), c.counts[d]) << c.fen << " depth " << d + 1;
        }
        EXPECT_EQ(FenUtility::CurrentFen(b), fenBefore);
    }
}

TEST(ChessMoveGenerator, PseudoLegalFilteredByIllegalCountsTheSame) {
    PseudoLegalMoveGenerator gen;
    for (const auto& c : kPerftCases) {
        Board b = FromFen(c.fen);
        // Capped at 3 to keep this slower route short; for the start position that compares with
        // counts[2], 8902.
        const int depth = std::min<int>(3, static_cast<int>(c.counts.size()));
        EXPECT_EQ(PseudoLegalPerft(b, gen, depth), c.counts[static_cast<size_t>(depth - 1)]) << c.fen;
    }
}

TEST(ChessMoveGenerator, RuleTable) {
    // Each row lists moves that must and must not appear, by name. In the double check row the
    // bishop on b4 and the rook on a1 both attack e1, so the rook on h2 cannot help. The king may
    // not go to d2 on the bishop's diagonal, nor to f1, which the rook attacks once the king steps
    // off e1. That leaves e2 and f2, a count of 2. In the rank-pinned en passant row, exd6 would
    // take both pawns off the fifth rank and open the line from h5 to the king on a5.
    const struct {
        const char* what;
        const char* fen;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        int count;  // -1: not checked
    } cases[] = {
        {"double check: king moves only", "4k3/8/8/8/1b6/8/7R/r3K3 w - - 0 1", {"e1e2", "e1f2"}, {"h2d2", "h2e2", "e1d2"}, 2},
        {"bishop pinned on its diagonal moves along it and takes the pinner",
         "4k3/8/8/8/8/2b5/3B4/4K3 w - - 0 1", {"d2c3"}, {"d2e3", "d2c1"}, -1},
        {"pinned knight has no moves", "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", {}, {"e2c3", "e2g3", "e2c1"}, -1},
        {"pinned piece has no moves in check", "4k3/4r3/8/8/7b/8/4R3/4K3 w - - 0 1", {"e1d1", "e1d2"},
         {"e2e3", "e2e7", "e2f2"}, -1},
        {"king cannot step along a checking rook's file", "4k3/4r3/8/8/8/8/8/4K3 w - - 0 1", {"e1d1", "e1f2"},
         {"e1e2"}, -1},
        {"king cannot step back along a checking rook's rank", "8/8/8/8/8/8/8/r3K2k w - - 0 1", {"e1e2", "e1d2"},
         {"e1f1"}, -1},
        {"castling both ways", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"e1g1", "e1c1"}, {}, -1},
        {"no castling in check", "4k3/4r3/8/8/8/8/8/R3K2R w KQ - 0 1", {}, {"e1g1", "e1c1"}, -1},
        {"no castling through an attacked f1 or d1", "3rkr2/8/8/8/8/8/8/R3K2R w KQ - 0 1", {}, {"e1g1", "e1c1"}, -1},
        {"no castling onto an attacked g1 or c1", "2r1k1r1/8/8/8/8/8/8/R3K2R w KQ - 0 1", {}, {"e1g1", "e1c1"}, -1},
        {"an attacked b1 allows queen-side castling", "1r2k3/8/8/8/8/8/8/R3K3 w Q - 0 1", {"e1c1"}, {}, -1},
        {"an occupied b1 forbids it", "4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", {}, {"e1c1"}, -1},
        {"an occupied g1 forbids king-side castling", "4k3/8/8/8/8/8/8/4K1NR w K - 0 1", {}, {"e1g1"}, -1},
        {"rank-pinned en passant is refused", "8/8/8/K2pP2r/8/8/8/7k w - d6 0 1", {"e5e6"}, {"e5d6"}, -1},
        {"en passant of the checking pawn is legal", "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1", {"e4d3"}, {}, -1},
        {"en passant off a diagonal pin is refused", "8/8/2k5/8/3Pp3/8/8/4K2B b - d3 0 1", {"c6c7"}, {"e4d3", "e4e3"}, -1},
        {"start position", FenUtility::startFen, {"g1f3", "e2e4"}, {}, 20},
    };
    MoveGenerator gen;
    for (const auto& c : cases) {
        Board b = FromFen(c.fen);
        const auto names = Names(gen.GenerateMoves(b));
        for (const auto& n : c.present) EXPECT_TRUE(Has(names, n)) << c.what << ": " << n;
        for (const auto& n : c.absent) EXPECT_FALSE(Has(names, n)) << c.what << ": " << n;
        // An exact count also catches extra moves that nobody thought of listing as absent.
        if (c.count >= 0) {
            EXPECT_EQ(static_cast<int>(names.size()), c.count) << c.what;
        }
    }
}

TEST(ChessMoveGenerator, CheckStateAndDoubleCheckOnlyKing) {
    MoveGenerator gen;
    Board b = FromFen("4k3/8/8/8/1b6/8/8/r3K3 w - - 0 1");
    const MoveList moves = gen.GenerateMoves(b);
    // The check flags describe the position of the last GenerateMoves call, so they are read after
    // it.
    EXPECT_TRUE(gen.InCheck());
    EXPECT_TRUE(gen.inDoubleCheck);
    for (const Move m : moves) EXPECT_EQ(m.StartSquare(), BoardRepresentation::e1);
}

TEST(ChessMoveGenerator, CapturesOnlyAndCastlingOrder) {
    MoveGenerator gen;
    Board start = FromFen(FenUtility::startFen);
    // With `false` quiet moves are left out, and the start position has no captures.
    EXPECT_TRUE(gen.GenerateMoves(start, false).Empty());

    Board b = FromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    const auto names = Names(gen.GenerateMoves(b));
    // castling comes right after the king's step to f or d
    const auto f1 = std::find(names.begin(), names.end(), "e1f1");
    const auto d1 = std::find(names.begin(), names.end(), "e1d1");
    ASSERT_NE(f1, names.end());
    ASSERT_NE(d1, names.end());
    // Castling is tied to the king's step because the square it crosses has to be free and safe
    // first. Changing this order would change which of two equally scored moves is tried first.
    EXPECT_EQ(*(f1 + 1), "e1g1");
    EXPECT_EQ(*(d1 + 1), "e1c1");
    // the king's moves come first
    EXPECT_EQ(names.front().substr(0, 2), "e1");
}

TEST(ChessMoveGenerator, PromotionsByMode) {
    const struct {
        MoveGenerator::PromotionMode mode;
        int perSquare;
    } cases[] = {{MoveGenerator::PromotionMode::All, 4},
                 {MoveGenerator::PromotionMode::QueenAndKnight, 2},
                 {MoveGenerator::PromotionMode::QueenOnly, 1}};
    for (const auto& c : cases) {
        MoveGenerator gen;
        // Has to be set before generating, as it decides how many moves each promotion square
        // yields.
        gen.promotionsToGenerate = c.mode;
        Board b = FromFen("1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1");
        int pushes = 0, captures = 0;
        for (const Move m : gen.GenerateMoves(b)) {
            if (!m.IsPromotion()) continue;
            // 56 is a8, reached by a push, and 57 is b8, where the pawn takes the rook.
            if (m.TargetSquare() == 56) pushes++;
            if (m.TargetSquare() == 57) captures++;
        }
        EXPECT_EQ(pushes, c.perSquare);
        EXPECT_EQ(captures, c.perSquare);
        // captures only still promotes when capturing
        int quietOff = 0;
        // The push to a8 is quiet and drops out, which leaves the capture on b8: four, two or one
        // move by mode.
        for (const Move m : gen.GenerateMoves(b, false)) quietOff += m.IsPromotion();
        EXPECT_EQ(quietOff, c.perSquare);
    }
    MoveGenerator gen;
    Board b = FromFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    const auto names = Names(gen.GenerateMoves(b));
    const auto q = std::find(names.begin(), names.end(), "a7a8q");
    ASSERT_NE(q, names.end());
    // Queen first, then knight, the two pieces the middle mode keeps.
    EXPECT_EQ(*(q + 1), "a7a8n");
    EXPECT_EQ(*(q + 2), "a7a8r");
    EXPECT_EQ(*(q + 3), "a7a8b");
}

TEST(ChessPseudoLegalMoveGenerator, LeavesLegalityToIllegal) {
    PseudoLegalMoveGenerator gen;
    // a pinned knight's move is generated and then found illegal
    Board pinned = FromFen("4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1");
    // Found with the fully legal generator, to show that the position is not a mate.
    const Move knight = chesstest::Find(pinned, "e1", "d1");  // a legal move exists
    ASSERT_FALSE(knight.IsInvalid());
    bool sawKnightMove = false;
    for (const Move m : gen.GenerateMoves(pinned)) {
        // 12 is e2, the square of the pinned knight.
        if (m.StartSquare() != 12) continue;
        sawKnightMove = true;
        pinned.MakeMove(m, true);
        EXPECT_TRUE(gen.Illegal());
        pinned.UnmakeMove(m, true);
    }
    // Without this the loop would also pass if the knight's moves had never been generated.
    EXPECT_TRUE(sawKnightMove);

    // through an attacked f1: not generated; onto an attacked g1: generated, then illegal
    Board through = FromFen("4kr2/8/8/8/8/8/8/4K2R w K - 0 1");
    // The rook on f8 covers f1. Illegal looks at the position after the move, where the crossed
    // square no longer shows, so the generator has to rule this case out itself.
    EXPECT_FALSE(Has(Names(gen.GenerateMoves(through)), "e1g1"));
    Board onto = FromFen("4k1r1/8/8/8/8/8/8/4K2R w K - 0 1");
    const MoveList moves = gen.GenerateMoves(onto);
    bool found = false;
    for (const Move m : moves) {
        // Picked by flag, since other king moves are in the list as well.
        if (m.MoveFlag() != Move::Flag::Castling) continue;
        found = true;
        onto.MakeMove(m, true);
        EXPECT_TRUE(gen.Illegal());
        onto.UnmakeMove(m, true);
    }
    EXPECT_TRUE(found);

    Board promo = FromFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    int promotions = 0;
    // The last argument turns off underpromotions, so a7a8 appears once instead of four times.
    for (const Move m : gen.GenerateMoves(promo, true, false)) promotions += m.IsPromotion();
    EXPECT_EQ(promotions, 1);
    EXPECT_FALSE(gen.InCheck());
}
