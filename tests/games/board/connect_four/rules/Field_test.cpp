/*
 * Exercises the connect four grid: dropping pieces, finding a line, drawing random moves, cloning,
 * and limiting the count needed to win. Positions drawn as text go through FieldFromPicture, and a
 * test then sets isPlayersTurn itself, because DropInColumn takes its colour from that flag and
 * does not flip it. Cells are (column, row) with row 0 at the top, so the first piece in a six-row
 * column lands in row 5. The two line tests are compared on the same positions: CheckForVictory
 * works through the last drop, CheckForWinner searches for the side whose turn it is and fills
 * winningPieces.
 */
#include "games/board/connect_four/rules/Field.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/games/board/connect_four/rules/FieldPicture.h"

namespace MultiplayerGames::ConnectFour {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// One position plus the drop that decides it. victory and winningPieces describe the same outcome,
// so a true victory needs its cells listed and a false one needs an empty list.
struct WinCase {
    const char* name;
    std::vector<std::string> picture;  // rows from the top, before the last drop
    int numPiecesToWin;
    bool allowDiagonally;
    bool blueDrops;
    int column;           // the last drop
    bool victory;         // the search's test through the last drop
    // The order counts, since the vectors are compared whole: a vertical line runs from the bottom
    // up, a horizontal one from the left, and the falling diagonal starts at its lower right end.
    Cells winningPieces;  // the scene's test; empty when no line
};

// In the rising diagonal, column 3 already holds rows 5, 4 and 3, so the drop lands in row 2 and
// joins (0,5), (1,4) and (2,3). The same pictures come back with allowDiagonally false and must
// then give no line.
const std::vector<WinCase> kWinCases = {
    {"vertical",
     {".......", ".......", ".......", "B......", "BR.....", "BR....."},
     4, true, true, 0, true, {{0, 5}, {0, 4}, {0, 3}, {0, 2}}},
    {"vertical red",
     {".......", ".......", ".......", "B.R....", "B.R....", "BBR...."},
     4, true, false, 2, true, {{2, 5}, {2, 4}, {2, 3}, {2, 2}}},
    {"three below is not four",
     {".......", ".......", ".......", ".......", "BR.....", "BR....."},
     4, true, true, 0, false, {}},
    {"horizontal at the end",
     {".......", ".......", ".......", ".......", ".......", "BBB.RRR"},
     4, true, true, 3, true, {{0, 5}, {1, 5}, {2, 5}, {3, 5}}},
    {"horizontal from the middle",
     {".......", ".......", ".......", ".......", "...R...", "BB.BR.R"},
     4, true, true, 2, true, {{0, 5}, {1, 5}, {2, 5}, {3, 5}}},
    {"horizontal blocked",
     {".......", ".......", ".......", ".......", ".......", "BBRB..R"},
     4, true, true, 4, false, {}},
    {"rising diagonal",
     {".......", ".......", ".......", "..BR...", ".BRR...", "BRRR..."},
     4, true, true, 3, true, {{0, 5}, {1, 4}, {2, 3}, {3, 2}}},
    {"falling diagonal",
     {".......", ".......", ".......", "...RB..", "...RRB.", "...RRRB"},
     4, true, true, 3, true, {{6, 5}, {5, 4}, {4, 3}, {3, 2}}},
    {"rising diagonal not allowed",
     {".......", ".......", ".......", "..BR...", ".BRR...", "BRRR..."},
     4, false, true, 3, false, {}},
    {"falling diagonal not allowed",
     {".......", ".......", ".......", "...RB..", "...RRB.", "...RRRB"},
     4, false, true, 3, false, {}},
    // Filling the gap makes five; the line covers the first four of the scan.
    {"gap filled to five",
     {".......", ".......", ".......", ".......", "RR.RR..", "BB.BBR."},
     4, true, true, 2, true, {{0, 5}, {1, 5}, {2, 5}, {3, 5}}},
    {"three to win",
     {".......", ".......", ".......", ".......", ".......", "BB.RR.."},
     3, true, false, 5, true, {{3, 5}, {4, 5}, {5, 5}}},
};

TEST(FieldWinTest, GridAndSceneTestsAgree) {
    for (const WinCase& c : kWinCases) {
        SCOPED_TRACE(c.name);
        Field field = FieldFromPicture(c.picture, c.numPiecesToWin, c.allowDiagonally);
        // FieldFromPicture leaves the flag at the colour of the last piece it placed, so it must
        // be set before the drop or the wrong side could move.
        field.isPlayersTurn = c.blueDrops;
        // A refused drop would leave the picture unchanged and make the checks below meaningless,
        // so the case stops here.
        ASSERT_NE(field.DropInColumn(c.column), -1);
        EXPECT_EQ(field.CheckForVictory(), c.victory);
        EXPECT_EQ(field.CheckForWinner(), !c.winningPieces.empty());
        EXPECT_EQ(field.winningPieces, c.winningPieces);
    }
}

// Blue's four are on the grid throughout; only the flag changes. With red to move the search finds
// nothing and leaves winningPieces empty, so a caller must ask before passing the turn on.
TEST(FieldWinTest, SceneTestLooksOnlyAtTheSideThatDropped) {
    Field field = FieldFromPicture({".......", ".......", ".......", ".......", ".......", "BBBB..."}, 4, true);
    field.isPlayersTurn = false;
    EXPECT_FALSE(field.CheckForWinner());
    EXPECT_TRUE(field.winningPieces.empty());
    field.isPlayersTurn = true;
    EXPECT_TRUE(field.CheckForWinner());
}

// Nothing has been dropped yet, so there is no piece to search through, and the untouched drop
// position must not count as a line of empty cells.
TEST(FieldWinTest, EmptyLastDropIsNoVictory) {
    Field field(6, 7, 4, true);
    EXPECT_FALSE(field.CheckForVictory());
}

// Six drops fill column 2 from row 5 up to row 0. The seventh returns -1 and must leave the piece
// count, the last drop and the turn as they were; columns outside 0 to 6 are refused the same way.
TEST(FieldDropTest, FillsFromTheBottomAndRefusesAFullColumn) {
    Field field(6, 7, 4, true);
    field.isPlayersTurn = true;
    for (int expectedRow = 5; expectedRow >= 0; --expectedRow) {
        EXPECT_EQ(field.DropInColumn(2), expectedRow);
        EXPECT_EQ(field.dropColumn, 2);
        EXPECT_EQ(field.dropRow, expectedRow);
        // The caller passes the turn. Starting with blue, this puts blue in row 5 and red in row
        // 4, as checked after the loop.
        field.isPlayersTurn = !field.isPlayersTurn;
    }
    EXPECT_EQ(field.At(2, 5), Field::Blue);
    EXPECT_EQ(field.At(2, 4), Field::Red);
    const bool turn = field.isPlayersTurn;
    EXPECT_EQ(field.DropInColumn(2), -1);
    EXPECT_EQ(field.PiecesNumber(), 6);
    EXPECT_EQ(field.dropRow, 0);
    EXPECT_EQ(field.isPlayersTurn, turn);
    EXPECT_EQ(field.GetPossibleDrops(), (std::vector<int>{0, 1, 3, 4, 5, 6}));
    EXPECT_EQ(field.DropInColumn(7), -1);
    EXPECT_EQ(field.DropInColumn(-1), -1);
    EXPECT_EQ(field.PiecesNumber(), 6);
}

TEST(FieldDropTest, RandomMoveIsAnOpenColumnOrNone) {
    engine::Rng random(7);
    // Only column 2 has room, so each draw must give 2 whatever the generator returns.
    Field field = FieldFromPicture({"BR.B", "RB.R", "BR.B", "RB.R"}, 4, true);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(field.GetRandomMove(random), 2);
    // One drop fills a 1 x 1 grid. Both forms of GetRandomMove must then give -1, the sign that no
    // move is left.
    Field tiny(1, 1, 1, true);
    tiny.DropInColumn(0);
    EXPECT_TRUE(tiny.IsFull());
    EXPECT_EQ(tiny.GetRandomMove(random), -1);
    EXPECT_EQ(tiny.GetRandomMove(), -1);
}

// The seed is fixed, so the outcome repeats from run to run. Comparing whole sets also shows that
// no draw gave -1 or a column off the grid.
TEST(FieldDropTest, RandomMoveReachesEveryOpenColumn) {
    engine::Rng random(11);
    Field field(6, 7, 4, true);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(field.GetRandomMove(random));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(FieldTest, EitherSideMayStart) {
    std::set<bool> starters;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // The constructor draws the starting side from the global generator, so seeding it before
        // each Field makes the 40 draws repeatable.
        engine::Random::InitState(seed);
        starters.insert(Field(6, 7, 4, true).isPlayersTurn);
    }
    EXPECT_EQ(starters.size(), 2u);
}

// The drop in column 0 lands in row 1 and completes blue's vertical three, so the original has
// both a last drop and winning pieces that the clone must not carry over.
TEST(FieldTest, CloneKeepsThePositionButNotTheLastDrop) {
    Field field = FieldFromPicture({"....", "....", "B...", "BR.R"}, 3, false);
    field.isPlayersTurn = true;
    field.DropInColumn(0);
    ASSERT_TRUE(field.CheckForWinner());
    Field copy = field.Clone();
    EXPECT_EQ(copy.field, field.field);
    EXPECT_EQ(copy.NumRows(), 4);
    EXPECT_EQ(copy.NumColumns(), 4);
    EXPECT_EQ(copy.numPiecesToWin, 3);
    EXPECT_FALSE(copy.allowDiagonally);
    EXPECT_EQ(copy.IsPlayersTurn(), true);
    EXPECT_EQ(copy.PiecesNumber(), 5);
    EXPECT_EQ(copy.dropColumn, 0);
    // The original's dropRow is 1, so 0 here shows a reset and not a copied value.
    EXPECT_EQ(copy.dropRow, 0);
    EXPECT_TRUE(copy.winningPieces.empty());
    // This piece lands in row 2 of the clone. The same cell staying empty in the original proves
    // that the two do not share a grid.
    copy.DropInColumn(3);
    EXPECT_EQ(field.At(3, 2), Field::Empty);
}

TEST(FieldTest, PiecesToWinIsLoweredToTheGrid) {
    struct Case {
        int rows, columns, wanted, expected;
    };
    // The limit is the longer side: 9 on a 6 x 7 grid becomes 7, and 8 on a 7 x 3 grid also
    // becomes 7. A wanted count within the limit stays as it is.
    const Case cases[] = {{4, 4, 5, 4}, {6, 7, 4, 4}, {6, 7, 9, 7}, {7, 3, 8, 7}, {4, 4, 4, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(PiecesToWinOnGrid(c.rows, c.columns, c.wanted), c.expected)
            << c.rows << "x" << c.columns << " wanting " << c.wanted;
}

}  // namespace
}  // namespace MultiplayerGames::ConnectFour
