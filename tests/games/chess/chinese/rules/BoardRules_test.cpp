// The Chinese chess move rules, one table per kind, and the real game's legality over them,
// checked by the well-known move-tree counts from the start.
#include "games/chess/chinese/rules/BoardRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace MultiplayerGames::ChineseChess;

namespace {

// Places a few pieces on an otherwise default board and asks BoardRules whether one move is
// allowed. Each kind has a table that goes through Check, which builds a new board per case and
// moves the first piece listed, so the order in a list matters. Later tests build boards
// themselves and set isValidMove, which lets a general walk into danger, against LegalMoves, which
// does not. The last two start from SetUpPoints and compare piece and move counts with known
// totals. Rows rise from blue's side to red's.
struct Placed {
    Kind kind;
    bool red;
    int row, column;
};

// A second piece on the same cell replaces the first. Row and column index the array directly, so
// they must lie within rows 0 to 9 and columns 0 to 8.
BoardRules Board(const std::vector<Placed>& pieces) {
    BoardRules b;
    for (const Placed& p : pieces) b.points[p.row][p.column] = {p.kind, p.red};
    return b;
}

struct Case {
    const char* what;
    std::vector<Placed> pieces;  // the first one moves
    int toRow, toColumn;
    bool valid;
};

// The list of pieces must not be empty, since front() picks the mover. EXPECT_EQ lets the
// remaining cases run after one fails, and the trace label tells which one it was.
void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BoardRules b = Board(c.pieces);
        const Placed& m = c.pieces.front();
        EXPECT_EQ(b.isValidMove(m.row, m.column, c.toRow, c.toColumn, NameOf(m.kind)), c.valid);
    }
}

constexpr bool kBlue = false, kRed = true;

}  // namespace

// The soldier on column 3 marks the limit of the slide: column 3 itself can be reached if the
// soldier is red, column 5 beyond it cannot.
TEST(ChineseChessRules, Chariot) {
    Check({
        {"along the row", {{Kind::Chariot, kBlue, 4, 0}}, 4, 8, true},
        {"along the column", {{Kind::Chariot, kBlue, 4, 0}}, 9, 0, true},
        {"not diagonally", {{Kind::Chariot, kBlue, 4, 0}}, 5, 1, false},
        {"blocked on the way", {{Kind::Chariot, kBlue, 4, 0}, {Kind::Soldier, kRed, 4, 3}}, 4, 5, false},
        {"takes the first piece", {{Kind::Chariot, kBlue, 4, 0}, {Kind::Soldier, kRed, 4, 3}}, 4, 3, true},
        {"not an own piece", {{Kind::Chariot, kBlue, 4, 0}, {Kind::Soldier, kBlue, 4, 3}}, 4, 3, false},
        {"not staying", {{Kind::Chariot, kBlue, 4, 0}}, 4, 0, false},
        {"not off the board", {{Kind::Chariot, kBlue, 4, 0}}, 4, -1, false},
    });
}

// The leg is the cell next to the horse in the direction of its longer step: (5,4) on the way from
// (4,4) to (6,5), (4,5) towards (5,6), (4,3) towards (3,2). A piece of either colour blocks there.
TEST(ChineseChessRules, Horse) {
    Check({
        {"long step up", {{Kind::Horse, kBlue, 4, 4}}, 6, 5, true},
        {"leg above blocks up", {{Kind::Horse, kBlue, 4, 4}, {Kind::Soldier, kRed, 5, 4}}, 6, 5, false},
        {"leg above blocks both up", {{Kind::Horse, kBlue, 4, 4}, {Kind::Soldier, kBlue, 5, 4}}, 6, 3, false},
        {"a diagonal neighbour does not block", {{Kind::Horse, kBlue, 4, 4}, {Kind::Soldier, kRed, 5, 5}}, 6, 5, true},
        {"wide step right", {{Kind::Horse, kBlue, 4, 4}}, 5, 6, true},
        {"leg on the right blocks", {{Kind::Horse, kBlue, 4, 4}, {Kind::Soldier, kRed, 4, 5}}, 5, 6, false},
        {"leg on the right leaves left", {{Kind::Horse, kBlue, 4, 4}, {Kind::Soldier, kRed, 4, 5}}, 3, 2, true},
        {"not two straight", {{Kind::Horse, kBlue, 4, 4}}, 6, 4, false},
        {"not diagonally", {{Kind::Horse, kBlue, 4, 4}}, 5, 5, false},
    });
}

// The eye is the cell halfway, (1,3) between (0,2) and (2,4). The river runs between rows 4 and 5,
// so blue may not go from 4 to 6 nor red from 5 to 3.
TEST(ChineseChessRules, Elephant) {
    Check({
        {"two diagonally", {{Kind::Elephant, kBlue, 0, 2}}, 2, 4, true},
        {"the eye blocks", {{Kind::Elephant, kBlue, 0, 2}, {Kind::Soldier, kRed, 1, 3}}, 2, 4, false},
        {"blue stays below the river", {{Kind::Elephant, kBlue, 4, 2}}, 6, 4, false},
        {"blue on row 4 may step back", {{Kind::Elephant, kBlue, 4, 2}}, 2, 0, true},
        {"red stays above the river", {{Kind::Elephant, kRed, 5, 2}}, 3, 4, false},
        {"red on its side", {{Kind::Elephant, kRed, 9, 2}}, 7, 4, true},
        {"not one diagonally", {{Kind::Elephant, kBlue, 0, 2}}, 1, 3, false},
    });
}

// The palace is columns 3 to 5, on rows 0 to 2 for blue and 7 to 9 for red. The step from (7,3) to
// (6,4) fails on the row alone.
TEST(ChineseChessRules, Advisor) {
    Check({
        {"corner to centre", {{Kind::Advisor, kBlue, 0, 3}}, 1, 4, true},
        {"centre to corner", {{Kind::Advisor, kBlue, 1, 4}}, 2, 5, true},
        {"not straight", {{Kind::Advisor, kBlue, 0, 3}}, 0, 4, false},
        {"not out of the palace", {{Kind::Advisor, kBlue, 2, 3}}, 3, 2, false},
        {"red corner to centre", {{Kind::Advisor, kRed, 9, 5}}, 8, 4, true},
        {"red not into blue's palace", {{Kind::Advisor, kRed, 7, 3}}, 6, 4, false},
    });
}

// The last two cases concern the open column between the generals: stepping onto it is accepted,
// while a capture along its whole length is refused.
TEST(ChineseChessRules, General) {
    Check({
        {"one step up", {{Kind::General, kBlue, 0, 4}}, 1, 4, true},
        {"one step aside", {{Kind::General, kBlue, 0, 4}}, 0, 3, true},
        {"not out of the palace", {{Kind::General, kBlue, 1, 3}}, 1, 2, false},
        {"not past row 2", {{Kind::General, kBlue, 2, 4}}, 3, 4, false},
        {"not diagonally", {{Kind::General, kBlue, 0, 4}}, 1, 5, false},
        {"not two steps", {{Kind::General, kBlue, 0, 4}}, 2, 4, false},
        {"may face the other general", {{Kind::General, kBlue, 0, 3}, {Kind::General, kRed, 9, 4}}, 0, 4, true},
        {"cannot fly to the other general", {{Kind::General, kBlue, 0, 4}, {Kind::General, kRed, 9, 4}}, 9, 4, false},
    });
}

// A plain move needs no piece in between, a capture exactly one. From (2,1) to (2,6) a soldier on
// column 3 is one screen and the capture stands; another on column 4 makes two and it fails.
TEST(ChineseChessRules, Cannon) {
    Check({
        {"slides to an empty cell", {{Kind::Cannon, kBlue, 2, 1}}, 2, 6, true},
        {"no screen, no capture", {{Kind::Cannon, kBlue, 2, 1}, {Kind::Soldier, kRed, 2, 4}}, 2, 4, false},
        {"not adjacent", {{Kind::Cannon, kBlue, 2, 1}, {Kind::Soldier, kRed, 2, 2}}, 2, 2, false},
        {"one screen of either colour",
         {{Kind::Cannon, kBlue, 2, 1}, {Kind::Soldier, kBlue, 2, 3}, {Kind::Soldier, kRed, 2, 6}},
         2,
         6,
         true},
        {"enemy screen",
         {{Kind::Cannon, kBlue, 2, 1}, {Kind::Horse, kRed, 5, 1}, {Kind::Chariot, kRed, 9, 1}},
         9,
         1,
         true},
        {"not over two screens",
         {{Kind::Cannon, kBlue, 2, 1}, {Kind::Soldier, kBlue, 2, 3}, {Kind::Soldier, kRed, 2, 4}, {Kind::Soldier, kRed, 2, 6}},
         2,
         6,
         false},
        {"no empty landing past a screen", {{Kind::Cannon, kBlue, 2, 1}, {Kind::Soldier, kRed, 2, 3}}, 2, 5, false},
        {"not an own piece past a screen",
         {{Kind::Cannon, kBlue, 2, 1}, {Kind::Soldier, kRed, 2, 3}, {Kind::Soldier, kBlue, 2, 5}},
         2,
         5,
         false},
    });
}

// Forward is a rising row for blue and a falling one for red. Sideways steps open once the river
// is crossed, from row 5 for blue and from row 4 for red.
TEST(ChineseChessRules, Soldier) {
    Check({
        {"blue forward", {{Kind::Soldier, kBlue, 3, 4}}, 4, 4, true},
        {"blue not sideways before the river", {{Kind::Soldier, kBlue, 4, 4}}, 4, 5, false},
        {"blue not backwards", {{Kind::Soldier, kBlue, 3, 4}}, 2, 4, false},
        {"blue sideways across the river", {{Kind::Soldier, kBlue, 5, 4}}, 5, 3, true},
        {"blue not backwards across the river", {{Kind::Soldier, kBlue, 5, 4}}, 4, 4, false},
        {"blue not two aside", {{Kind::Soldier, kBlue, 5, 4}}, 5, 6, false},
        {"red forward is down", {{Kind::Soldier, kRed, 6, 4}}, 5, 4, true},
        {"red not up", {{Kind::Soldier, kRed, 6, 4}}, 7, 4, false},
        {"red not sideways before the river", {{Kind::Soldier, kRed, 5, 4}}, 5, 3, false},
        {"red sideways across the river", {{Kind::Soldier, kRed, 4, 4}}, 4, 5, true},
        {"not onto an own piece", {{Kind::Soldier, kBlue, 3, 4}, {Kind::Cannon, kBlue, 4, 4}}, 4, 4, false},
    });
}

TEST(ChineseChessRules, UnknownKindAndEmptyStartHaveNoMove) {
    const BoardRules b = Board({{Kind::Chariot, kBlue, 4, 0}});
    EXPECT_FALSE(b.isValidMove(4, 0, 4, 3, "queen"));
    // A chariot could slide from column 1 to column 3, so the refusal comes from (4,1) being
    // empty, whatever name is passed.
    EXPECT_FALSE(b.isValidMove(4, 1, 4, 3, "chariot"));
    EXPECT_EQ(KindOf("queen"), Kind::None);
    EXPECT_STREQ(NameOf(Kind::Cannon), "cannon");
}

TEST(ChineseChessRules, FacingGeneralsAndMovesIntoCheckArePlayRulesNotLegal) {
    // facing on an open column: the move is allowed in play, refused by the legal generator
    BoardRules facing = Board({{Kind::General, kBlue, 0, 3}, {Kind::General, kRed, 9, 4}});
    EXPECT_TRUE(facing.isValidMove(0, 3, 0, 4, "general"));
    const Move toFace{0, 3, 0, 4};
    auto legal = facing.LegalMoves(kBlue);
    EXPECT_EQ(std::count(legal.begin(), legal.end(), toFace), 0);
    // a piece between: facing is no longer open
    BoardRules screened = Board({{Kind::General, kBlue, 0, 3}, {Kind::General, kRed, 9, 4}, {Kind::Soldier, kRed, 5, 4}});
    legal = screened.LegalMoves(kBlue);
    EXPECT_EQ(std::count(legal.begin(), legal.end(), toFace), 1);

    // stepping into a chariot's line
    BoardRules check = Board({{Kind::General, kBlue, 0, 4}, {Kind::Chariot, kRed, 5, 3}, {Kind::General, kRed, 9, 5}});
    EXPECT_TRUE(check.isValidMove(0, 4, 0, 3, "general"));
    legal = check.LegalMoves(kBlue);
    // Column 3 is open between the chariot on row 5 and row 0. The red general stands on column 5,
    // so facing generals cannot decide either result.
    EXPECT_EQ(std::count(legal.begin(), legal.end(), Move{0, 4, 0, 3}), 0);
    EXPECT_EQ(std::count(legal.begin(), legal.end(), Move{0, 4, 1, 4}), 1);
    // a pinned horse may not uncover its general
    BoardRules pinned = Board({{Kind::General, kBlue, 0, 4}, {Kind::Horse, kBlue, 2, 4}, {Kind::Chariot, kRed, 6, 4},
                               {Kind::General, kRed, 9, 3}});
    EXPECT_TRUE(pinned.isValidMove(2, 4, 4, 5, "horse"));
    // A horse step always changes the column, so each one from (2,4) opens column 4 to the chariot
    // on (6,4). The red general on column 3 keeps the facing rule out of the result.
    for (const Move& m : pinned.LegalMoves(kBlue)) EXPECT_FALSE(m.fromRow == 2 && m.fromColumn == 4);
}

TEST(ChineseChessRules, StartPosition) {
    BoardRules b;
    b.SetUpPoints();
    EXPECT_FALSE(b.isPlayer2Turn);
    const Point general = b.points[0][4];
    EXPECT_EQ(general.kind, Kind::General);
    EXPECT_FALSE(general.red);
    EXPECT_EQ(b.points[9][4].kind, Kind::General);
    EXPECT_TRUE(b.points[9][4].red);
    EXPECT_EQ(b.points[2][1].kind, Kind::Cannon);
    EXPECT_EQ(b.points[7][7].kind, Kind::Cannon);
    EXPECT_EQ(b.points[3][8].kind, Kind::Soldier);
    EXPECT_EQ(b.points[6][0].kind, Kind::Soldier);
    int count = 0;
    for (auto& row : b.points)
        for (const Point& p : row) count += !p.empty();
    EXPECT_EQ(count, 32);
    // the house rules and the real ones agree at the start
    EXPECT_EQ(b.PseudoMoves(kBlue).size(), 44u);
    // This equals the depth 1 count below: no first move exposes a general, so the unfiltered and
    // the legal lists have the same size.
    EXPECT_EQ(b.PseudoMoves(kRed).size(), 44u);
}

TEST(ChineseChessRules, PerftFromTheStart) {
    BoardRules b;
    b.SetUpPoints();
    // Each number counts the move sequences of that length. Two plies give 1920 and not 44 times
    // 44 = 1936, since some first moves change the number of replies.
    const std::uint64_t expected[] = {44, 1920, 79666, 3290240};
    for (int depth = 1; depth <= 4; ++depth) {
        SCOPED_TRACE(depth);
        // The same board serves every depth, so a piece left out of place by one depth can upset
        // the next count.
        EXPECT_EQ(b.Perft(depth), expected[depth - 1]);
    }
    // the board is back as it was
    BoardRules fresh;
    fresh.SetUpPoints();
    EXPECT_EQ(b.PseudoMoves(kBlue), fresh.PseudoMoves(kBlue));
    EXPECT_FALSE(b.isPlayer2Turn);
}
