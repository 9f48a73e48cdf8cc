/*
 * Exercises the search that picks a column for the side to move, from single node operations up to
 * whole searches. ExpandTree runs one job, which fills the children of its rootNode with wins and
 * plays and sets its DoneEvent. MergeRoots adds up the root children of several jobs by column,
 * MostSelectedMove picks a column from a root, and SearchColumn gives the column for a field. A
 * playout result of 1 counts for blue and 0 for red, and the flag passed to a Node tells which
 * side moved into it.
 */
#include "games/board/connect_four/rules/MonteCarloSearchTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/games/board/connect_four/rules/FieldPicture.h"

namespace MultiplayerGames::ConnectFour {
namespace {

constexpr int kIterations = 1000;  // the scene's MCTS_Iterations
constexpr int kProcesses = 2;      // the scene's parallelProcesses

// Six full columns without a line of four; only the last column is open.
const std::vector<std::string> kOneOpenColumn = {
    "BBBRRR.", "BRBRBB.", "RBBRRR.", "BBRBBR.", "BBRRRB.", "BRBRRR.",
};
// Red completes a column of four by dropping into column 3.
const std::vector<std::string> kRedWinsInThree = {
    ".......", ".......", ".......", "...R...", "B..R...", "BB.R..B",
};

// CheckForWinner sees only the side whose turn it is, so both are tried. The field is taken by
// value, which keeps the caller's turn and winningPieces unchanged.
bool HasLine(Field field) {
    for (bool blue : {true, false}) {
        field.isPlayersTurn = blue;
        if (field.CheckForWinner()) return true;
    }
    return false;
}

// Plain numbers copied out of a child node, so that results can be compared without touching the
// tree.
struct RootChild {
    int column, wins, plays;
};

std::vector<RootChild> ChildrenOf(const Node& node) {
    std::vector<RootChild> out;
    for (const Node::Child& c : node.children) out.push_back({c.column, c.node->wins, c.node->plays});
    return out;
}

// Gives a node a child with set statistics, without running a search. The parent owns the child,
// so the returned pointer is good only while the parent lives.
Node* AddStats(Node& parent, int column, int wins, int plays) {
    Node* child = parent.addChild(std::make_unique<Node>(false, nullptr), column);
    child->wins = wins;
    child->plays = plays;
    return child;
}

TEST(MonteCarloSearchTest, TakesTheOnlyOpenColumn) {
    Field field = FieldFromPicture(kOneOpenColumn, 4, true);
    // The position must still be open. With a line already on the grid the game would be over and
    // the chosen column would say nothing.
    ASSERT_FALSE(HasLine(field));
    field.isPlayersTurn = false;
    // The capture has to exist before the search runs, or the lines it logs would be missed.
    engine::LogCapture log;
    EXPECT_EQ(SearchColumn(field, kProcesses, kIterations, true), 6);
    EXPECT_TRUE(log.Contains("6:"));
    EXPECT_TRUE(log.Contains(std::string(45, '*')));
}

// Red has three in column 3 and is to move, so a drop there ends the game at once. Each play
// through that child is then a red win, which makes its ratio exactly 1.
TEST(MonteCarloSearchTest, ImmediateWinScoresRatioOneAndIsChosen) {
    Field field = FieldFromPicture(kRedWinsInThree, 4, true);
    ASSERT_FALSE(HasLine(field));
    field.isPlayersTurn = false;
    DoneEvent done;
    MonteCarloSearchTree job(field, done, kIterations, 1234u);
    ExpandTree(job);
    EXPECT_TRUE(done.IsSet());
    // Each iteration is counted once at the root, so its plays equal the number asked for.
    EXPECT_EQ(job.rootNode->plays, kIterations);
    bool seenWinningColumn = false;
    for (const RootChild& c : ChildrenOf(*job.rootNode)) {
        SCOPED_TRACE(c.column);
        ASSERT_GT(c.plays, 0);
        if (c.column == 3) {
            seenWinningColumn = true;
            EXPECT_EQ(c.wins, c.plays);
        } else {
            // Strictly less: at least one playout through each other column has to go against red,
            // so that column 3 alone has ratio 1.
            EXPECT_LT(c.wins, c.plays);
        }
    }
    EXPECT_TRUE(seenWinningColumn);
    EXPECT_EQ(job.rootNode->MostSelectedMove(), 3);
    EXPECT_EQ(SearchColumn(field, kProcesses, kIterations, false), 3);
    // The search reads the live field only.
    EXPECT_EQ(field.PiecesNumber(), 7);
    // The search must work on copies. Both the seven pieces and the turn of the field passed in
    // have to survive it.
    EXPECT_FALSE(field.isPlayersTurn);
}

// Two jobs with the same position, iteration count and seed must build the same root children in
// the same order. This is what makes a single job testable despite its random playouts.
TEST(MonteCarloSearchTest, JobIsRepeatableBySeedAndJobsDrawDifferentSeeds) {
    Field field = FieldFromPicture(kRedWinsInThree, 4, true);
    field.isPlayersTurn = false;
    DoneEvent d1, d2, d3;
    MonteCarloSearchTree a(field, d1, 200, 99u), b(field, d2, 200, 99u);
    ExpandTree(a);
    ExpandTree(b);
    const auto sa = ChildrenOf(*a.rootNode);
    const auto sb = ChildrenOf(*b.rootNode);
    ASSERT_EQ(sa.size(), sb.size());
    for (size_t i = 0; i < sa.size(); ++i) {
        EXPECT_EQ(sa[i].column, sb[i].column);
        EXPECT_EQ(sa[i].wins, sb[i].wins);
        EXPECT_EQ(sa[i].plays, sb[i].plays);
    }
    // Without a seed argument each job gets its own; equal seeds would make parallel jobs repeat
    // the same playouts and add nothing when merged. These two are never run, so they can share
    // one event.
    MonteCarloSearchTree first(field, d3, 1), second(field, d3, 1);
    EXPECT_NE(first.seed, second.seed);
}

TEST(MonteCarloSearchTest, PlayoutResults) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        bool blueDropsLast;
        int column;  // -1: the picture is the whole position
        int expected;
    };
    const Case cases[] = {
        {"full grid without a line counts against red",
         {"BBBRRR", "BRBRBB", "RBBRRR", "BBRBBR", "BBRRRB", "BRBRRR"}, true, -1, 1},
        {"red has just won", kRedWinsInThree, false, 3, 0},
        {"blue has just won", {".......", ".......", ".......", ".......", ".......", "BBB.RR."}, true, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field field = FieldFromPicture(c.picture, 4, true);
        if (c.column >= 0) {
            field.isPlayersTurn = c.blueDropsLast;
            field.DropInColumn(c.column);
        }
        field.isPlayersTurn = !c.blueDropsLast;  // the turn has passed on
        engine::Rng random(5);
        // Each position is already over, by a line or a full grid, so the result must come from
        // the position itself and not from random drops.
        Node node(c.blueDropsLast, nullptr);
        EXPECT_EQ(node.Simulate(field, random), c.expected);
    }
}

// One result climbs from the node through its parents to the root, adding a play at each. The
// results 0, 1, 0 give the two red nodes two wins each and the blue node one.
TEST(MonteCarloSearchTest, BackPropagationCountsForTheSideThatMovedIn) {
    Node root(false, nullptr);
    Node* red = root.addChild(std::make_unique<Node>(false, nullptr), 2);
    Node* blue = red->addChild(std::make_unique<Node>(true, nullptr), 4);
    EXPECT_EQ(blue->parent, red);
    blue->BackPropagate(0);  // Red won
    blue->BackPropagate(1);  // Blue won (or the grid filled up)
    blue->BackPropagate(0);
    EXPECT_EQ(root.plays, 3);
    EXPECT_EQ(root.wins, 2);
    EXPECT_EQ(red->plays, 3);
    EXPECT_EQ(red->wins, 2);
    EXPECT_EQ(blue->plays, 3);
    EXPECT_EQ(blue->wins, 1);
}

TEST(MonteCarloSearchTest, SelectionUsesTheRootCountAndKeepsTheFirstOfEquals) {
    Node node(false, nullptr);
    // If selection used this count, the logarithm would be zero and the child with 3 of 4 would
    // win the first check below; the argument 7 must decide instead.
    node.plays = 1;  // not the count UCB1 is given
    AddStats(node, 0, 1, 2);
    AddStats(node, 1, 3, 4);
    // No wins, but the fewest plays: its score is all exploration, the root of 2 times ln 7 over
    // 1, about 1.973.
    Node* rare = AddStats(node, 2, 0, 1);
    // With N = 7: 1.895, 1.736, 1.973 -> the rarely played child.
    EXPECT_EQ(node.selectBestChild(7), rare);
    // With N = 1 only the win ratio counts: 0.5, 0.75, 0.
    EXPECT_EQ(node.selectBestChild(1), node.children[1].node.get());

    Node even(false, nullptr);
    // Both children score the same for any count, so the one added first must stay chosen,
    // although its column number is higher.
    Node* firstEqual = AddStats(even, 5, 1, 2);
    AddStats(even, 1, 1, 2);
    EXPECT_EQ(even.selectBestChild(10), firstEqual);
}

TEST(MonteCarloSearchTest, MergeAddsPerColumnInFirstJobOrder) {
    Node a(false, nullptr), b(false, nullptr);
    AddStats(a, 4, 3, 5);
    AddStats(a, 1, 1, 2);
    AddStats(b, 6, 2, 2);
    AddStats(b, 1, 4, 6);
    // Column 1 occurs in both jobs and becomes 1 + 4 wins in 2 + 6 plays. Columns 4 and 6 occur in
    // one job each and keep their numbers.
    auto merged = MergeRoots({&a, &b});
    const auto children = ChildrenOf(*merged);
    ASSERT_EQ(children.size(), 3u);
    const RootChild expected[] = {{1, 5, 8}, {4, 3, 5}, {6, 2, 2}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(children[i].column, expected[i].column);
        EXPECT_EQ(children[i].wins, expected[i].wins);
        EXPECT_EQ(children[i].plays, expected[i].plays);
    }
    // Despite its name the method goes by win ratio: 2 of 2 beats 5 of 8 and 3 of 5, although
    // column 1 has the most plays.
    EXPECT_EQ(merged->MostSelectedMove(), 6);

    // Equal ratios: the first merged child wins, not the lowest column.
    Node c(false, nullptr), d(false, nullptr);
    // 1 of 2 and 2 of 4 are equal ratios, so the larger number of plays in column 0 must not tip
    // the choice.
    AddStats(c, 2, 1, 2);
    AddStats(d, 0, 2, 4);
    EXPECT_EQ(MergeRoots({&c, &d})->MostSelectedMove(), 2);
    // A root without children has no move to offer and answers -1.
    EXPECT_EQ(Node(false, nullptr).MostSelectedMove(), -1);
}

TEST(MonteCarloSearchTest, NoIterationsGiveNoColumn) {
    Field field = FieldFromPicture(kRedWinsInThree, 4, true);
    field.isPlayersTurn = false;
    // The position has open columns, yet the answer is -1, so a caller has to be ready for a
    // search that returns no column.
    EXPECT_EQ(SearchColumn(field, kProcesses, 0, false), -1);
}

}  // namespace
}  // namespace MultiplayerGames::ConnectFour
