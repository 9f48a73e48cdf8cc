// The computer's search: generation order, values, texts, and the same choice as the plain
// transcription over many positions from seeded random games.
#include "games/chess/flat/rules/ChessAI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/games/chess/flat/rules/LiteralSearch.h"

using namespace MultiplayerGames::FlatChess;

namespace {

std::string Text(const std::optional<AIMove>& m) { return m ? AIText::ConvertToAlgebraicNotation(*m) : "none"; }

// Positions along seeded random legal games (black to move in each), on the shown board.
std::vector<AIBoard> BlackToMovePositions(unsigned seed, int games, int everyPlies) {
    std::vector<AIBoard> out;
    std::mt19937 rng(seed);
    for (int g = 0; g < games; ++g) {
        ChessRules r;
        r.SetUp();
        bool white = true;
        for (int ply = 0; ply < 80 && r.gameState == GameState::INGAME; ++ply) {
            const auto moves = r.LegalMoves(white);
            if (moves.empty()) break;
            const LegalMove m = moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)];
            r.Move(m.piece, m.to);
            white = !white;
            if (!white && r.gameState == GameState::INGAME && ply % everyPlies == 0) out.push_back(AIText::FromRules(r));
        }
    }
    return out;
}

}  // namespace

TEST(FlatChessAI, StartBoardValuesAndTexts) {
    const AIBoard b = AIText::InitializeDefaultBoard();
    EXPECT_EQ(b[0][4], -6);
    EXPECT_EQ(b[7][3], 5);
    EXPECT_EQ(b[6][0], 1);
    EXPECT_EQ(b[1][7], -1);
    EXPECT_EQ(AIText::ConvertStateToFEN(b), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1");
    const int values[] = {0, 1, 3, 3, 5, 9, 100, 0};
    for (int code = 0; code <= 7; ++code) {
        EXPECT_EQ(ChessAI::GetPieceValue(code), values[code]);
        EXPECT_EQ(ChessAI::GetPieceValue(-code), values[code]);
    }
    EXPECT_EQ(ChessAI::EvaluateBoard(b, 1), 0);
    AIMove m;
    ASSERT_TRUE(AIText::ParseAlgebraicNotation("e2e4", m));
    EXPECT_EQ(m, (AIMove{{6, 4}, {4, 4}}));
    EXPECT_EQ(AIText::ConvertToAlgebraicNotation({{1, 4}, {3, 4}}), "e7e5");
    ASSERT_TRUE(AIText::ParseAlgebraicNotation("a7a8q", m));
    EXPECT_EQ(m, (AIMove{{1, 0}, {0, 0}}));
    EXPECT_FALSE(AIText::ParseAlgebraicNotation("e2", m));
    EXPECT_FALSE(AIText::ParseAlgebraicNotation("z9e4", m));
    EXPECT_EQ(AIText::ConvertPieceToChar(7), ' ');
}

TEST(FlatChessAI, GenerationOrder) {
    AIBoard b = AIText::InitializeDefaultBoard();
    ChessAI::ApplyMoveToState(b, {6, 4}, {4, 4});
    std::vector<std::string> black;
    for (const AIMove& m : ChessAI::GenerateAllPossibleMoves(b, -1)) black.push_back(AIText::ConvertToAlgebraicNotation(m));
    // row 0 first (knights: two down first), then the pawns with their single and double steps
    const std::vector<std::string> first = {"b8c6", "b8a6", "g8h6", "g8f6", "a7a6", "a7a5", "b7b6", "b7b5"};
    ASSERT_GE(black.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(black.begin(), black.begin() + 8), first);
    EXPECT_EQ(black.size(), 20u);
    // a queen: diagonals (up-left, up-right, down-left, down-right), then straight (up, down, left, right)
    AIBoard q{};
    q[4][4] = 5;
    q[3][3] = -1;
    q[5][5] = 1;
    std::vector<std::string> moves;
    std::vector<AIMove> queen;
    ChessAI::GenerateMovesForPiece(q, {4, 4}, 1, queen);
    for (const AIMove& m : queen) moves.push_back(AIText::ConvertToAlgebraicNotation(m));
    ASSERT_GE(moves.size(), 6u);
    EXPECT_EQ(moves[0], "e4d5");                 // takes and stops
    EXPECT_EQ(moves[1], "e4f5");
    EXPECT_EQ(moves.back(), "e4h4");
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "e4f3"), 0);  // own pawn
}

TEST(FlatChessAI, BlackPawnsGoDown) {
    AIBoard b{};
    b[1][2] = -1;
    b[3][2] = 1;  // blocks the double step only
    std::vector<std::string> m;
    for (const AIMove& x : ChessAI::GenerateAllPossibleMoves(b, -1)) m.push_back(AIText::ConvertToAlgebraicNotation(x));
    EXPECT_EQ(m, (std::vector<std::string>{"c7c6"}));
    b[3][2] = 0;
    b[2][3] = 2;
    m.clear();
    for (const AIMove& x : ChessAI::GenerateAllPossibleMoves(b, -1)) m.push_back(AIText::ConvertToAlgebraicNotation(x));
    EXPECT_EQ(m, (std::vector<std::string>{"c7c6", "c7c5", "c7d6"}));
}

TEST(FlatChessAI, TakesAnUndefendedQueen) {
    // black's only capture is the queen on d5, which nothing defends
    AIBoard b{};
    b[0][7] = -6;  // h8
    b[1][7] = -1;  // h7
    b[1][6] = -1;  // g7
    b[2][4] = -2;  // knight e6
    b[7][0] = 6;   // white king a1
    b[6][0] = 1;   // a2
    b[6][1] = 1;   // b2
    b[3][2] = 5;   // white queen c5: taken by the knight
    const auto m = ChessAI::NextMove(b, -1, 5);
    EXPECT_EQ(Text(m), "e6c5");
    EXPECT_EQ(Text(literal::NextMove(b, -1, 5)), "e6c5");
}

TEST(FlatChessAI, SameChoiceAsThePlainSearch) {
    const std::vector<AIBoard> positions = BlackToMovePositions(7, 12, 3);
    ASSERT_GT(positions.size(), 100u);
    for (size_t i = 0; i < positions.size(); ++i) {
        SCOPED_TRACE(AIText::ConvertStateToFEN(positions[i]));
        EXPECT_EQ(Text(ChessAI::NextMove(positions[i], -1, 3)), Text(literal::NextMove(positions[i], -1, 3)));
        EXPECT_EQ(Text(ChessAI::NextMove(positions[i], 1, 3)), Text(literal::NextMove(positions[i], 1, 3)));
    }
    // the real depth on a few
    for (size_t i = 0; i < positions.size(); i += positions.size() / 5) {
        SCOPED_TRACE(AIText::ConvertStateToFEN(positions[i]));
        EXPECT_EQ(Text(ChessAI::NextMove(positions[i], -1, 5)), Text(literal::NextMove(positions[i], -1, 5)));
    }
    // after 1. e4
    AIBoard e4 = AIText::InitializeDefaultBoard();
    ChessAI::ApplyMoveToState(e4, {6, 4}, {4, 4});
    EXPECT_EQ(Text(ChessAI::NextMove(e4, -1, 5)), Text(literal::NextMove(e4, -1, 5)));
}

TEST(FlatChessAI, OnlyAllowedRootMovesCount) {
    AIBoard b = AIText::InitializeDefaultBoard();
    ChessAI::ApplyMoveToState(b, {6, 4}, {4, 4});
    const auto all = ChessAI::NextMove(b, -1, 3);
    ASSERT_TRUE(all);
    const auto other = ChessAI::NextMove(b, -1, 3, [&](const AIMove& m) { return !(m == *all); });
    ASSERT_TRUE(other);
    EXPECT_NE(*other, *all);
    EXPECT_FALSE(ChessAI::NextMove(b, -1, 3, [](const AIMove&) { return false; }));
}
