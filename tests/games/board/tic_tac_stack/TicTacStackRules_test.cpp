// Tic-tac-stack's rules without the scene: covering, lines, the draw test for the side to move
// and the computer's one-ply choice.
#include <gtest/gtest.h>

#include "games/board/tic_tac_stack/rules/TicTacStackRules.h"

using namespace MultiplayerGames::TicTacStack;

namespace {

TEST(TicTacStackRules, OnlyStrictlySmallerPiecesAreCovered) {
    const Stock stock = FullStock();
    struct Case {
        int size, visible, side;
        bool legal;
    };
    const Case cases[] = {
        {2, 0, -1, false},   // a positive piece is not the negative side's
        {-2, 0, -1, true},   // empty cell
        {-2, 1, -1, true},   // covers the opponent's small piece
        {-2, -1, -1, true},  // and its own
        {-2, 2, -1, false},  // not the same size
        {-2, -2, -1, false},
        {-2, 3, -1, false},  // nor a larger one
        {3, -2, 1, true},
        {3, 3, 1, false},
        {1, 0, 1, true},
    };
    for (const Case& c : cases) {
        Board b{};
        b[4] = c.visible;
        EXPECT_EQ(ValidateOnTick(c.size, 4, b, c.side, stock), c.legal) << c.size << " over " << c.visible;
        EXPECT_EQ(ValidateOnTickAI(c.size, 4, b, -c.side, stock), c.legal) << c.size << " over " << c.visible << " (other side)";
    }
    Stock empty = stock;
    empty[-3] = 0;
    EXPECT_FALSE(ValidateOnTick(-3, 4, Board{}, -1, empty));
}

TEST(TicTacStackRules, CoveringCanMakeALineAndBreakTheOpponents) {
    // the negative side holds the top row; the positive side covers its middle piece
    Board b{-1, -1, -2, 1, 2, 0, 0, 0, 0};
    std::array<int, 3> line{};
    EXPECT_EQ(CheckWinCondition(b, &line), -1);
    EXPECT_EQ(line, (std::array<int, 3>{0, 1, 2}));
    b[1] = 2;
    EXPECT_EQ(CheckWinCondition(b), 0);
    // and a cover completes the mover's own column: 1, 4, 7
    b[7] = 3;
    EXPECT_EQ(CheckWinCondition(b, &line), 1);
    EXPECT_EQ(line, (std::array<int, 3>{1, 4, 7}));
    // rows come before columns and diagonals
    const Board both{1, 1, 1, 1, 0, 0, 1, 0, 0};
    EXPECT_EQ(CheckWinCondition(both, &line), 1);
    EXPECT_EQ(line, (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(CheckSign(3, 1, 2), 1);
    EXPECT_EQ(CheckSign(-3, -1, -2), -1);
    EXPECT_EQ(CheckSign(-3, 1, -2), 0);
    EXPECT_EQ(CheckSign(0, -1, -2), 0);
}

TEST(TicTacStackRules, TheDrawTestLooksAtTheSideToMoveOnly) {
    // every cell holds a piece of size 2 or more; the negative side has only small pieces left,
    // the positive side still has a large one
    const Board b{2, -2, 2, -2, 3, -2, 2, -3, 2};
    Stock stock = FullStock();
    stock[-2] = stock[-3] = 0;
    stock[2] = 0;
    stock[3] = 1;
    EXPECT_FALSE(HasLegalPlacement(-1, b, stock));
    EXPECT_TRUE(HasLegalPlacement(1, b, stock));
}

TEST(TicTacStackRules, TheComputerTakesTheFirstWinElseASafeMoveElseAnUnsafeOne) {
    const Stock stock = FullStock();
    // two wins: cell 2 (row 0) comes before cell 6 (column 0); size 1 before larger sizes
    const ComputerChoice win = EvaluateComputerMoves(Board{1, 1, 0, 1, 0, 0, 0, 0, 0}, stock, 1);
    ASSERT_TRUE(win.win);
    EXPECT_EQ(win.win->cell, 2);
    EXPECT_EQ(win.win->size, 1);
    // a win by covering: size 1 cannot cover the -1 on 2, size 2 can
    const ComputerChoice cover = EvaluateComputerMoves(Board{1, 1, -1, 0, 0, 0, 0, 0, 0}, stock, 1);
    ASSERT_TRUE(cover.win);
    EXPECT_EQ(cover.win->cell, 2);
    EXPECT_EQ(cover.win->size, 2);

    // the negative side threatens row 2 (6, 7 and an empty 8): only placements on 8 that cannot
    // be covered at once are safe, and a large piece on 8 is
    const ComputerChoice threat = EvaluateComputerMoves(Board{0, 0, 0, 0, 0, 0, -1, -1, 0}, stock, 1);
    ASSERT_FALSE(threat.win);
    ASSERT_FALSE(threat.chosenFrom.empty());
    for (const Candidate& c : threat.chosenFrom) {
        EXPECT_EQ(c.tag, 1);
        EXPECT_TRUE((c.cell == 8 && c.size == 3) || c.cell == 6 || c.cell == 7) << c.cell << "/" << c.size;
    }
    EXPECT_NE(std::find(threat.chosenFrom.begin(), threat.chosenFrom.end(), Candidate{8, 3, 1}), threat.chosenFrom.end());
    EXPECT_NE(std::find(threat.candidates.begin(), threat.candidates.end(), Candidate{8, 1, -1}), threat.candidates.end());
    EXPECT_NE(std::find(threat.candidates.begin(), threat.candidates.end(), Candidate{0, 1, -1}), threat.candidates.end());

    // no safe move: two open threats and only small pieces left; the unsafe ones are chosen from
    Stock smalls = stock;
    smalls[2] = smalls[3] = 0;
    const ComputerChoice forced = EvaluateComputerMoves(Board{-1, -1, 0, 0, 0, 0, -1, 0, 0}, smalls, 1);
    ASSERT_FALSE(forced.win);
    ASSERT_FALSE(forced.chosenFrom.empty());
    for (const Candidate& c : forced.chosenFrom) EXPECT_EQ(c.tag, -1);

    // nothing fits: no candidate to choose from
    Stock none = stock;
    none[1] = none[2] = none[3] = 0;
    EXPECT_TRUE(EvaluateComputerMoves(Board{}, none, 1).chosenFrom.empty());
    // tested for the side to move: on the negative side's turn the positive side has no move
    EXPECT_TRUE(EvaluateComputerMoves(Board{}, stock, -1).chosenFrom.empty());
}

}  // namespace
