/*
 * Checks the perft tools themselves: move names, the split of a count over the root moves, and the
 * parsers for test suites and expected results. The parsers skip lines they cannot read instead of
 * failing.
 */
#include <gtest/gtest.h>

#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/Perft.h"
#include "tests/games/chess/engine/ChessTestSupport.h"

using namespace Chess;
using Testing::PerftUtility;

TEST(ChessPerft, MoveNames) {
    // Squares count from a1 = 0 along the ranks, so 52 = 6 * 8 + 4 is e7 and 60 is e8.
    EXPECT_EQ(PerftUtility::MoveName(Move(52, 60, Move::Flag::PromoteToQueen)), "e7e8q");
    EXPECT_EQ(PerftUtility::MoveName(Move(52, 60, Move::Flag::PromoteToKnight)), "e7e8n");
    EXPECT_EQ(PerftUtility::MoveName(Move(52, 60, Move::Flag::PromoteToRook)), "e7e8r");
    EXPECT_EQ(PerftUtility::MoveName(Move(52, 60, Move::Flag::PromoteToBishop)), "e7e8b");
    EXPECT_EQ(PerftUtility::MoveName(Move(6, 21)), "g1f3");
    EXPECT_EQ(PerftUtility::MoveName(Move(4, 6, Move::Flag::Castling)), "e1g1");
}

TEST(ChessPerft, DivideSumsToTheCount) {
    Board b = chesstest::FromFen(chesstest::kKiwipete);
    MoveGenerator gen;
    const auto divide = PerftUtility::SearchDivide(b, gen, 3);
    EXPECT_EQ(divide.size(), 48u);
    uint64_t sum = 0;
    for (const auto& [name, count] : divide) sum += count;
    EXPECT_EQ(sum, 97862u);
    // At depth 1 a root move is itself the leaf, so it counts 1.
    EXPECT_EQ(PerftUtility::SearchDivide(b, gen, 1).front().second, 1u);
}

TEST(ChessPerft, ParsesSuitesAndExpectedResults) {
    const auto tests = PerftUtility::ParseSuite(
        "header {\n  3, 8902, rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"
        "bad line\n2,x,8/8/8/8/8/8/8/8 w - -\n1,20,a,b\n 4 ,197281,  fen here  \n} 5,1,after the close");
    // Two lines survive. The others have no fields, a count that is not a number, or one comma too
    // many, and text after the closing brace is ignored.
    ASSERT_EQ(tests.size(), 2u);
    EXPECT_EQ(tests[0].depth, 3);
    EXPECT_EQ(tests[0].expectedNodeCount, 8902u);
    EXPECT_EQ(tests[0].fen, FenUtility::startFen);
    EXPECT_EQ(tests[1].fen, "fen here");
    EXPECT_TRUE(PerftUtility::ParseSuite("no braces").empty());

    const auto expected = PerftUtility::ParseExpectedResults("e2e4: 600\n\n g1f3:  440 \nnonsense\na7a8q: x\n");
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(expected[0], (std::pair<std::string, uint64_t>{"e2e4", 600}));
    EXPECT_EQ(expected[1], (std::pair<std::string, uint64_t>{"g1f3", 440}));
}
