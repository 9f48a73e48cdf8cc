// The hare and hounds rules without the scene: layers, moves, the win test, the averaging
// search, the computer's pick, blocked sides and the move limit.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "games/board/hare_and_hounds/rules/HareHoundsRules.h"

using namespace MultiplayerGames::HareAndHounds;

namespace {

// A board from the points of the hounds and of the hare.
Board Position(std::initializer_list<int> hounds, int hare) {
    Board b{};
    for (int h : hounds) b[static_cast<size_t>(h)] = kHounds;
    b[static_cast<size_t>(hare)] = kHare;
    return b;
}

TEST(HareHoundsRules, LayersAreColumnsOfThreeBetweenTheEnds) {
    const int expected[kPoints] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4};
    for (int i = 0; i < kPoints; ++i) EXPECT_EQ(GetLayerFromIndex(i), expected[i]) << i;
}

TEST(HareHoundsRules, TheLinesAreSymmetricAndJoinOnlyNeighbouringColumns) {
    const MovableList& m = ClassicMovableList();
    ASSERT_EQ(m.size(), static_cast<size_t>(kPoints));
    for (int a = 0; a < kPoints; ++a)
        for (int b : m[static_cast<size_t>(a)]) {
            EXPECT_LE(std::abs(GetLayerFromIndex(a) - GetLayerFromIndex(b)), 1) << a << "-" << b;
            const auto& back = m[static_cast<size_t>(b)];
            EXPECT_NE(std::find(back.begin(), back.end(), a), back.end()) << a << "-" << b;
        }
}

struct MoveCase {
    const char* name;
    Board board;
    int from, to, side;
    bool legal;
};

TEST(HareHoundsRules, HoundsNeverStepBackAndOnlyTheSideToMoveMovesAlongLines) {
    const Board start = StartBoard();
    const MoveCase cases[] = {
        {"hound forward", start, 1, 4, kHounds, true},
        {"hound across a diagonal", start, 1, 5, kHounds, true},
        {"hound sideways within its column", start, 1, 2, kHounds, true},
        {"hound back to a lower layer", Position({4, 7, 9}, 10), 4, 1, kHounds, false},
        {"hound back along the diagonal", Position({5, 7, 9}, 10), 5, 3, kHounds, false},
        {"hare back towards the hounds", Position({0, 1, 3}, 7), 7, 4, kHare, true},
        {"hare forward", Position({0, 1, 3}, 7), 7, 10, kHare, true},
        {"no line between the points", start, 1, 6, kHounds, false},
        {"onto an occupied point", start, 0, 1, kHounds, false},
        {"the other side's piece", start, 10, 7, kHounds, false},
        {"from an empty point", start, 5, 4, kHounds, false},
        {"off the board", start, 1, 11, kHounds, false},
    };
    for (const MoveCase& c : cases)
        EXPECT_EQ(ValidateMove(c.from, c.to, c.side, c.board, ClassicMovableList()), c.legal) << c.name;
}

TEST(HareHoundsRules, WinTest) {
    EXPECT_EQ(CheckWinCondition(StartBoard()), 0);
    // hounds on 7, 8 and 9 win wherever the hare stands
    EXPECT_EQ(CheckWinCondition(Position({7, 8, 9}, 10)), 1);
    EXPECT_EQ(CheckWinCondition(Position({7, 8, 9}, 0)), 1);
    // level with the hindmost hound counts for the hare, behind it too
    EXPECT_EQ(CheckWinCondition(Position({4, 5, 9}, 6)), -1);
    EXPECT_EQ(CheckWinCondition(Position({4, 5, 9}, 2)), -1);
    EXPECT_EQ(CheckWinCondition(Position({4, 5, 9}, 8)), 0);
    // a hound move can hand the hare the win: the hindmost hound leaves its layer
    EXPECT_EQ(CheckWinCondition(Position({2, 5, 7}, 6)), 0);
    EXPECT_EQ(CheckWinCondition(Position({4, 5, 7}, 6)), -1);
}

TEST(HareHoundsRules, SearchScoresImmediateEndsByTheRemainingDepth) {
    // the hare on 8 may slip to 5, level with the hindmost hound on 4
    const std::vector<Int3> hare = PerformBestMove(5, kHare, Position({4, 7, 9}, 8), ClassicMovableList());
    ASSERT_EQ(hare.size(), 2u);
    EXPECT_EQ(hare[0], (Int3{8, 5, -25}));
    EXPECT_EQ(hare[1].x, 8);
    EXPECT_EQ(hare[1].y, 10);
    EXPECT_GT(hare[1].z, -25);
    EXPECT_EQ(ChooseMove(hare, kHare), 0);

    // the hound on 6 closes the ring on 9
    const std::vector<Int3> hounds = PerformBestMove(5, kHounds, Position({6, 7, 8}, 10), ClassicMovableList());
    const auto closing = std::find_if(hounds.begin(), hounds.end(), [](const Int3& m) { return m.x == 6 && m.y == 9; });
    ASSERT_NE(closing, hounds.end());
    EXPECT_EQ(closing->z, 15);
    EXPECT_EQ(hounds[static_cast<size_t>(ChooseMove(hounds, kHounds))], *closing);

    // at depth 0 an open position scores 0; moves come point by point, neighbour by neighbour
    const std::vector<Int3> flat = PerformBestMove(0, kHounds, StartBoard(), ClassicMovableList());
    const std::vector<Int3> order = {{0, 2, 0}, {1, 2, 0}, {1, 4, 0}, {1, 5, 0}, {3, 2, 0}, {3, 5, 0}, {3, 6, 0}};
    EXPECT_EQ(flat, order);
}

TEST(HareHoundsRules, AveragesTruncateTowardsZero) {
    // after 0 -> 2 the hare on 6 has three replies: to 3 (level with the hound on 2, -20), to 5
    // and to 9 (0 each); -20 / 3 is -6, not -7
    const std::vector<Int3> scored = PerformBestMove(1, kHounds, Position({0, 1, 4}, 6), ClassicMovableList());
    ASSERT_FALSE(scored.empty());
    EXPECT_EQ(scored[0], (Int3{0, 2, -6}));
}

TEST(HareHoundsRules, TheComputerTakesTheFirstBestValueElseARandomMove) {
    const std::vector<Int3> ties = {{0, 1, -3}, {0, 2, 4}, {0, 3, 4}, {1, 4, 2}};
    EXPECT_EQ(ChooseMove(ties, kHounds), 1);
    EXPECT_EQ(ChooseMove(ties, kHare), 0);  // the hare's values are the negated scores: 3 first
    const std::vector<Int3> zero = {{0, 1, 0}, {0, 2, -1}};
    EXPECT_EQ(ChooseMove(zero, kHounds), 0);  // 0 counts as not negative
    EXPECT_EQ(ChooseMove({}, kHounds), -1);

    // every value negative for the side: any move, drawn at random
    const std::vector<Int3> bad = {{0, 1, -5}, {0, 2, -6}, {0, 3, -7}, {1, 4, -1}};
    std::set<int> picked;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        const int i = ChooseMove(bad, kHounds);
        ASSERT_GE(i, 0);
        ASSERT_LT(i, 4);
        picked.insert(i);
    }
    EXPECT_GT(picked.size(), 2u);
}

TEST(HareHoundsRules, ABlockedSideLosesAndTheHareEscapesAtTheMoveLimit) {
    const MovableList& m = ClassicMovableList();
    // the hare on 4 is boxed in by hounds on 1, 5 and 7, and the hindmost hound is behind it
    const Board boxed = Position({1, 5, 7}, 4);
    ASSERT_EQ(CheckWinCondition(boxed), 0);
    EXPECT_FALSE(HasLegalMove(kHare, boxed, m));
    EXPECT_EQ(Outcome(boxed, kHare, 12, m), kHounds);
    EXPECT_EQ(Outcome(boxed, kHare, kMoveLimit, m), kHounds);  // trapped on the last move still counts for the hounds
    EXPECT_EQ(Outcome(boxed, kHounds, 12, m), 0);

    const Board open = Position({0, 1, 3}, 10);
    EXPECT_EQ(Outcome(open, kHounds, kMoveLimit - 1, m), 0);
    EXPECT_EQ(Outcome(open, kHounds, kMoveLimit, m), kHare);
    EXPECT_EQ(Outcome(Position({7, 8, 9}, 10), kHare, kMoveLimit, m), kHounds);  // a win on the last move is the winner's
}

}  // namespace
