/*
 * Checks the Reversi rules in two ways: the static queries for legal moves and captured discs are
 * fed boards drawn as text, while set-up, placing, scoring and passing run on a live BoardRules
 * that moves forward with each PlacePiece call. A turn number picks the side, even for black and
 * odd for white. A Move is written row first, but PlacePiece and GetPointsChangedFromMove take x
 * (the column) first, so {2, 4} is played as PlacePiece(4, 2). Move lists are compared as vectors,
 * so their order matters as well as their content.
 */
#include "games/board/reversi/rules/BoardRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/games/board/reversi/rules/BoardPicture.h"

namespace MultiplayerGames::Reversi {
namespace {

using Moves = std::vector<Move>;

const std::vector<std::string> kStart = {
    "........", "........", "........", "...XO...", "...OX...", "........", "........", "........",
};

TEST(ReversiBoardTest, SetUpGivesTheStartAndBlacksFirstMoves) {
    BoardRules rules;
    rules.InitBoard();
    EXPECT_EQ(rules.board, BoardFromPicture(kStart));
    // Set-up discs count as turns: four are down, so play opens at 4, an even number, with black
    // to move.
    EXPECT_EQ(rules.turnNumber, 4);
    EXPECT_TRUE(rules.gameStarted);
    // blueScore counts black's discs and redScore white's.
    EXPECT_EQ(rules.blueScore, 2);
    EXPECT_EQ(rules.redScore, 2);
    EXPECT_EQ(rules.currentValidMoves, (Moves{{2, 4}, {3, 5}, {4, 2}, {5, 3}}));
}

TEST(ReversiBoardTest, SceneOverrideSeesEverySetUpDisc) {
    // InitBoard has to reach PlacePiece by virtual dispatch for this override to see the discs. It
    // forwards to the base so that the set-up really takes place, and stores {y, x} to match
    // Move's row-first order.
    struct Counting : BoardRules {
        std::vector<Move> PlacePiece(int x, int y) override {
            placed.push_back({y, x});
            return BoardRules::PlacePiece(x, y);
        }
        Moves placed;
    } rules;
    rules.InitBoard();
    // The order gives the colours: turns 0 to 3 alternate black, white, black, white, which puts
    // black on (3, 3) and (4, 4).
    EXPECT_EQ(rules.placed, (Moves{{3, 3}, {4, 3}, {4, 4}, {3, 4}}));
}

TEST(ReversiBoardTest, ValidMoves) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        int turnNumber;
        Moves expected;
    };
    // In the edge case black may play (0, 7), since the six white discs to its left end at black's
    // (0, 0). (7, 0) is refused because the run beside it reaches column 7 with no black disc
    // behind it.
    const Case cases[] = {
        {"black at the start", kStart, 4, {{2, 4}, {3, 5}, {4, 2}, {5, 3}}},
        {"white at the start", kStart, 5, {{2, 3}, {3, 2}, {4, 5}, {5, 4}}},
        {"a run to the edge flanks nothing",
         {"XOOOOOO.", "........", "........", "........", "........", "........", "........", ".OOOOOOO"},
         14, {{0, 7}}},
        {"nobody to flank", {"XOOOOOO.", "........", "........", "........", "........", "........", "........",
                             ".OOOOOOO"}, 15, {}},
        {"a gap breaks the run",
         {"X.OOOOO.", "........", "........", "........", "........", "........", "........", "........"}, 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoardRules::GetValidMoves(BoardFromPicture(c.picture), c.turnNumber), c.expected);
    }
}

TEST(ReversiBoardTest, CapturedDiscs) {
    // Black has just put a disc on (3, 3).
    const std::vector<std::string> star = {
        "X.......", ".O......", "..OX....", "...XOOX.", "...OO...", ".....O..", "......O.", ".......O",
    };
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        // The turn is that of the side whose disc already stands on (x, y); an empty square, or
        // one held by the other side, yields no captures.
        int turnNumber, x, y;
        Moves expected;
    };
    const Case cases[] = {
        {"black's first move", {"........", "........", "....X...", "...XO...", "...OX...", "........",
                                "........", "........"}, 4, 4, 2, {{3, 4}}},
        // Up-left flips two, right flips two; down meets a gap; down-right runs off the board.
        {"several directions, farthest first", star, 4, 3, 3, {{1, 1}, {2, 2}, {3, 5}, {3, 4}}},
        {"square holds the other colour", star, 5, 3, 3, {}},
        {"square is empty", star, 4, 2, 3, {}},
        {"off the board", star, 4, 8, 3, {}},
        {"off the board below", star, 4, 3, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoardRules::GetPointsChangedFromMove(BoardFromPicture(c.picture), c.turnNumber, c.x, c.y),
                  c.expected);
    }
}

TEST(ReversiBoardTest, PlacingFlipsAtOnceAndHandsTheTurnOver) {
    BoardRules rules;
    rules.InitBoard();
    // Black on (2, 4) traps (3, 4) against (4, 4), so black goes from 2 discs to 4 and white from
    // 2 to 1.
    EXPECT_EQ(rules.PlacePiece(4, 2), (Moves{{3, 4}}));
    EXPECT_EQ(rules.board[2][4], BoardSpace::BLACK);
    EXPECT_EQ(rules.board[3][4], BoardSpace::BLACK);
    EXPECT_EQ(rules.turnNumber, 5);
    EXPECT_EQ(rules.blueScore, 4);
    EXPECT_EQ(rules.redScore, 1);
    EXPECT_EQ(rules.currentValidMoves, (Moves{{2, 3}, {2, 5}, {4, 5}}));

    EXPECT_EQ(rules.PlacePiece(5, 2), (Moves{{3, 4}}));
    EXPECT_EQ(rules.board[2][5], BoardSpace::WHITE);
    EXPECT_EQ(rules.turnNumber, 6);
    EXPECT_EQ(rules.blueScore, 3);
    EXPECT_EQ(rules.redScore, 3);

    // A placement off the board must leave both the discs and the turn as they were.
    const Board before = rules.board;
    EXPECT_TRUE(rules.PlacePiece(8, 0).empty());
    EXPECT_EQ(rules.board, before);
    EXPECT_EQ(rules.turnNumber, 6);
}

TEST(ReversiBoardTest, ASideWithoutAMovePassesAndTheGameEndsWhenNeitherCanMove) {
    BoardRules rules;
    rules.InitBoard();
    for (size_t i = 0; i < kGameWithAPass.size(); ++i) {
        SCOPED_TRACE(i);
        const Move m = kGameWithAPass[i];
        ASSERT_FALSE(rules.currentValidMoves.empty());
        // The scripted move must be legal for the side the rules say is next, so a wrong turn
        // order stops the replay here.
        ASSERT_NE(std::find(rules.currentValidMoves.begin(), rules.currentValidMoves.end(), m), rules.currentValidMoves.end());
        const int turn = rules.turnNumber;
        rules.PlacePiece(m.column, m.row);
        if (i + 1 == kMovesBeforeThePass) {
            // black (to move at an even turn) has nothing, white has moves: black passes
            EXPECT_TRUE(rules.lastTurnPassed);
            // White's eighth move is made on turn 11. Turn 12 would be black's, so the pass skips
            // to 13 and white moves again.
            EXPECT_EQ(rules.turnNumber, turn + 2);
            EXPECT_EQ(MoverOf(rules.turnNumber), BoardSpace::WHITE);
            EXPECT_TRUE(BoardRules::GetValidMoves(rules.board, turn + 1).empty());
            EXPECT_EQ(rules.currentValidMoves, BoardRules::GetValidMoves(rules.board, rules.turnNumber));
            EXPECT_EQ(rules.blueScore, 8);
            EXPECT_EQ(rules.redScore, 4);
        } else if (i + 1 < kGameWithAPass.size()) {
            EXPECT_FALSE(rules.lastTurnPassed);
            EXPECT_EQ(rules.turnNumber, turn + 1);
        }
    }
    // the real end: neither side can move; white, not black, has the most discs
    EXPECT_TRUE(rules.currentValidMoves.empty());
    // currentValidMoves covers one side only, so both parities are queried to show that the game
    // is really over.
    EXPECT_TRUE(BoardRules::GetValidMoves(rules.board, rules.turnNumber).empty());
    EXPECT_TRUE(BoardRules::GetValidMoves(rules.board, rules.turnNumber + 1).empty());
    EXPECT_FALSE(rules.lastTurnPassed);
    EXPECT_EQ(rules.passes, 1);
    EXPECT_EQ(rules.blueScore, 1);
    EXPECT_EQ(rules.redScore, 20);
    // Each disc and each pass uses up one turn: 4 set-up discs plus 17 moves make 21, and the
    // single pass makes 22. The final deadlock is not counted as a pass.
    EXPECT_EQ(rules.turnNumber, DiscsOn(rules.board) + rules.passes);
    // a new set-up forgets the pass
    rules.InitBoard();
    EXPECT_EQ(rules.passes, 0);
    EXPECT_EQ(rules.turnNumber, 4);
}

}  // namespace
}  // namespace MultiplayerGames::Reversi
