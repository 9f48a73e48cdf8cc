// Orbito's board without the scene: the line order, the orbit map and the orbit itself.
#include <gtest/gtest.h>

#include "games/board/orbito/SceneValues.h"
#include "games/board/orbito/rules/OrbitoRules.h"

using namespace MultiplayerGames::Orbito;

namespace {

constexpr Ball B = Ball::Blue;
constexpr Ball R = Ball::Red;

Board With(std::initializer_list<int> blue, std::initializer_list<int> red) {
    Board b{};
    for (int i : blue) b[static_cast<size_t>(i)] = B;
    for (int i : red) b[static_cast<size_t>(i)] = R;
    return b;
}

TEST(OrbitoRules, TheFirstCompleteLineInTableOrderDecides) {
    struct Case {
        const char* name;
        Board board;
        std::optional<Line> line;
    };
    const Case cases[] = {
        {"empty", Board{}, std::nullopt},
        {"three of four", With({0, 1, 2}, {3}), std::nullopt},
        {"a red row above a blue row", With({8, 9, 10, 11}, {0, 1, 2, 3}), Line{0, R}},
        {"a blue row under a red row", With({0, 1, 2, 3}, {12, 13, 14, 15}), Line{0, B}},
        {"a red column left of a blue column", With({3, 7, 11, 15}, {1, 5, 9, 13}), Line{5, R}},
        {"a row before a column of the same colour", With({4, 5, 6, 7, 2, 10, 14}, {}), Line{1, B}},
        {"a column before a diagonal", With({0, 5, 10, 15, 3, 7, 11}, {}), Line{7, B}},
        {"the diagonal from the top-right", With({}, {3, 6, 9, 12}), Line{9, R}},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckConditions(c.board), c.line) << c.name;
}

TEST(OrbitoRules, TheOrbitMapTurnsBothRingsAnticlockwise) {
    const OrbitMap& map = SceneValues::kCellWillMove;
    EXPECT_TRUE(IsPermutation(map));
    EXPECT_FALSE(IsPermutation(OrbitMap{0, 0, 1, 2, 8, 9, 5, 3, 12, 10, 6, 7, 13, 14, 15, 11}));
    EXPECT_FALSE(IsPermutation(OrbitMap{-1, 0, 1, 2, 8, 9, 5, 3, 12, 10, 6, 7, 13, 14, 15, 11}));
    // the top-left corner goes down, the top row left, the inner top-left down
    EXPECT_EQ(map[0], 4);
    EXPECT_EQ(map[3], 2);
    EXPECT_EQ(map[15], 11);
    EXPECT_EQ(map[12], 13);
    EXPECT_EQ(map[5], 9);
    EXPECT_EQ(map[10], 6);
    // a ball on the outer ring is back after twelve orbits, on the inner square after four
    for (int start : {0, 5}) {
        const int period = start == 0 ? 12 : 4;
        int at = start;
        for (int k = 1; k <= period; ++k) {
            at = map[static_cast<size_t>(at)];
            EXPECT_EQ(at == start, k == period) << "from " << start << " after " << k;
        }
    }
}

TEST(OrbitoRules, EveryBallLeavesBeforeAnyArrives) {
    const OrbitMap& map = SceneValues::kCellWillMove;
    // 2 moves into 1 as 1 moves on into 0: both arrive
    EXPECT_EQ(Orbit(With({1}, {2}), map), With({0}, {1}));
    // a full board stays full with every colour count kept
    Board full{};
    for (int i = 0; i < kCells; ++i) full[static_cast<size_t>(i)] = i % 3 == 0 ? B : R;
    const Board next = Orbit(full, map);
    EXPECT_TRUE(IsFull(next));
    for (int i = 0; i < kCells; ++i) EXPECT_EQ(next[static_cast<size_t>(map[static_cast<size_t>(i)])], full[static_cast<size_t>(i)]);
}

TEST(OrbitoRules, AnOrbitCanMakeALineAndBreakOne) {
    const OrbitMap& map = SceneValues::kCellWillMove;
    // 1, 2, 3 and 7 become the top row
    const Board before = With({1, 2, 3, 7}, {});
    EXPECT_EQ(CheckConditions(before), std::nullopt);
    EXPECT_EQ(CheckConditions(Orbit(before, map)), (Line{0, B}));
    // the top row turns into 4, 0, 1, 2
    const Board row = With({0, 1, 2, 3}, {});
    EXPECT_EQ(CheckConditions(Orbit(row, map)), std::nullopt);
}

}  // namespace
