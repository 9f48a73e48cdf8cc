#include "games/board/reversi/rules/AIScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/games/board/reversi/rules/BoardPicture.h"

namespace MultiplayerGames::Reversi {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const char* const kPlayerNames[] = {"NegamaxAI", "NegamaxABAI", "RandomAI"};

const std::vector<std::string> kStart = {
    "........", "........", "........", "...XO...", "...OX...", "........", "........", "........",
};
// Black to move (two discs); its only move is (0, 2).
const std::vector<std::string> kOneMove = {
    "XO......", "........", "........", "........", "........", "........", "........", "........",
};
// Black to move; nobody can move.
const std::vector<std::string> kNobodyMoves = {
    "X.......", "........", "........", "........", "........", "........", "........", ".......O",
};

// The board after `moves` uniformly random moves from the start (fewer if the game ends first).
Board RandomPosition(int moves, uint32_t seed) {
    engine::Random::InitState(seed);
    BoardRules rules;
    rules.InitBoard();
    RandomAI random;
    for (int i = 0; i < moves && !rules.currentValidMoves.empty(); ++i) {
        const Move m = random.makeMove(rules.currentValidMoves, rules.board);
        rules.PlacePiece(m.column, m.row);
    }
    return rules.board;
}

TEST(ReversiPlayerTest, WeightsAreSymmetric) {
    const auto& w = NegamaxAI::spaceValues;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(w[r][c], w[7 - r][c]) << r << "," << c;
            EXPECT_EQ(w[r][c], w[r][7 - c]) << r << "," << c;
            EXPECT_EQ(w[r][c], w[c][r]) << r << "," << c;
        }
    }
    EXPECT_EQ(w[0][0], 999);
    EXPECT_EQ(w[1][1], 0);
    EXPECT_EQ(w[0][2], 100);
    EXPECT_EQ(w[2][1], 6);
}

TEST(ReversiPlayerTest, Evaluation) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        int turnNumber;
        float expected;
    };
    const Case cases[] = {
        {"start: middle weights cancel, white has four replies", kStart, 4, -40.0f},
        {"black's corner, white cannot reply", kOneMove, 2, 999.0f},
        {"white to move against the corner, black has one reply", kOneMove, 3, -1009.0f},
        {"corners cancel", kNobodyMoves, 2, 0.0f},
    };
    NegamaxAI ai;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ai.staticEvaluationFunction(BoardFromPicture(c.picture), c.turnNumber), c.expected);
    }
}

TEST(ReversiPlayerTest, CreatedByClassName) {
    for (const char* name : kPlayerNames) EXPECT_NE(CreateAIScript(name), nullptr) << name;
    EXPECT_NE(dynamic_cast<NegamaxABAI*>(CreateAIScript("NegamaxABAI").get()), nullptr);
    EXPECT_EQ(dynamic_cast<NegamaxABAI*>(CreateAIScript("NegamaxAI").get()), nullptr);
    EXPECT_NE(dynamic_cast<NegamaxAI*>(CreateAIScript("NegamaxAI").get()), nullptr);
    EXPECT_NE(dynamic_cast<RandomAI*>(CreateAIScript("RandomAI").get()), nullptr);
    engine::LogCapture log;
    for (const char* unknown : {"negamaxai", "AIScript", ""}) EXPECT_EQ(CreateAIScript(unknown), nullptr) << unknown;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no computer player class named negamaxai"));
}

TEST(ReversiPlayerTest, EveryPlayerReturnsALegalMoveAndLeavesTheBoard) {
    struct Position {
        const char* name;
        Board board;
    };
    const Position positions[] = {
        {"start", BoardFromPicture(kStart)},
        {"white's reply", RandomPosition(1, 3)},
        {"opening", RandomPosition(8, 5)},
        {"middle game", RandomPosition(24, 7)},
        {"one legal move", BoardFromPicture(kOneMove)},
        {"no legal move", BoardFromPicture(kNobodyMoves)},
    };
    engine::Random::InitState(11);
    for (const char* name : kPlayerNames) {
        for (const Position& p : positions) {
            SCOPED_TRACE(std::string(name) + " / " + p.name);
            auto player = CreateAIScript(name);
            const std::vector<Move> legal = BoardRules::GetValidMoves(p.board, DiscsOn(p.board));
            const Board copy = p.board;
            const Move move = player->makeMove(legal, copy);
            EXPECT_EQ(copy, p.board);
            if (legal.empty()) {
                EXPECT_EQ(move, kNoMove);
            } else {
                EXPECT_NE(std::find(legal.begin(), legal.end(), move), legal.end());
            }
            if (legal.size() == 1) {
                EXPECT_EQ(move, legal.front());
            }
        }
    }
}

TEST(ReversiPlayerTest, EqualScoresGoToTheFirstMoveInRowOrder) {
    // The four opening moves are mirror images of each other.
    const Board start = BoardFromPicture(kStart);
    const std::vector<Move> legal = BoardRules::GetValidMoves(start, 4);
    NegamaxAI negamax;
    NegamaxABAI alphaBeta;
    EXPECT_EQ(negamax.makeMove(legal, start), (Move{2, 4}));
    EXPECT_EQ(alphaBeta.makeMove(legal, start), (Move{2, 4}));
}

TEST(ReversiPlayerTest, AlphaBetaMatchesFullWidthDepthFive) {
    NegamaxAI fullWidth;
    fullWidth.maxDepth = NegamaxABAI::MaxDepth;
    NegamaxAI depthFour;
    NegamaxABAI alphaBeta;
    bool depthMatters = false;
    for (const auto& [moves, seed] : std::vector<std::pair<int, uint32_t>>{{0, 1}, {3, 2}, {6, 3}, {10, 4}}) {
        SCOPED_TRACE(moves);
        const Board board = RandomPosition(moves, seed);
        const auto pruned = alphaBeta.NegamaxABFunction(board, 0, -kInf, kInf);
        EXPECT_EQ(pruned.first, fullWidth.NegamaxFunction(board, 0).first);
        if (depthFour.NegamaxFunction(board, 0).first != pruned.first) depthMatters = true;
    }
    EXPECT_TRUE(depthMatters);
}

TEST(ReversiPlayerTest, PlayersFinishWholeGamesAgainstEachOther) {
    struct Pairing {
        const char* black;
        const char* white;
        uint32_t seed;
    };
    const Pairing games[] = {
        {"NegamaxAI", "NegamaxABAI", 1}, {"NegamaxABAI", "RandomAI", 2},
        {"RandomAI", "NegamaxAI", 3},    {"RandomAI", "RandomAI", 4},
    };
    for (const Pairing& g : games) {
        SCOPED_TRACE(std::string(g.black) + " vs " + g.white);
        engine::Random::InitState(g.seed);
        auto black = CreateAIScript(g.black);
        auto white = CreateAIScript(g.white);
        black->color = 1;
        white->color = 2;
        BoardRules rules;
        rules.InitBoard();
        int placed = 0;
        for (;;) {
            AIScript& side = rules.turnNumber % 2 == 0 ? *black : *white;
            const Move move = side.makeMove(rules.currentValidMoves, rules.board);
            if (move == kNoMove) break;
            ASSERT_NE(std::find(rules.currentValidMoves.begin(), rules.currentValidMoves.end(), move),
                      rules.currentValidMoves.end());
            rules.PlacePiece(move.column, move.row);
            ASSERT_LE(++placed, 60);
        }
        // The game ends when the side to move has no move; no turn was ever skipped.
        EXPECT_TRUE(rules.currentValidMoves.empty());
        EXPECT_EQ(rules.turnNumber, DiscsOn(rules.board));
        EXPECT_EQ(rules.blueScore + rules.redScore, rules.turnNumber);
        EXPECT_EQ(rules.blueScore, BoardRules::CountDiscs(rules.board, BoardSpace::BLACK));
    }
}

}  // namespace
}  // namespace MultiplayerGames::Reversi
