/*
 * Exercises grid path finding at two levels: direct queries on a GridGraph, and an agent steered
 * along such a route. The grid tests block and open cells, then compare the returned cells with
 * lengths counted by hand. The agent test publishes its own local grid through AstarPath::active
 * before it creates the components, and steps the Driver until the agent arrives.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/nav/GridPath.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {

// An empty path passes, so callers must check for emptiness first. With eight neighbours each
// coordinate may change by at most 1; with four, the two changes must add up to exactly 1, which
// also rejects a repeated cell.
bool PathIsConnected(const GridGraph& g, const std::vector<std::pair<int, int>>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        if (!g.IsWalkable(p[i].first, p[i].second)) return false;
        if (i && (std::abs(p[i].first - p[i - 1].first) > 1 || std::abs(p[i].second - p[i - 1].second) > 1)) return false;
        if (i && !g.eightNeighbours && std::abs(p[i].first - p[i - 1].first) + std::abs(p[i].second - p[i - 1].second) != 1) return false;
    }
    return true;
}

TEST(GridGraph, RoutesAroundAWallAndReroutesWhenACellIsBlocked) {
    for (bool eight : {false, true}) {
        GridGraph g(7, 7, 1, {0, 0}, eight);
        for (int y = 0; y < 6; ++y) g.SetWalkable(3, y, false);  // wall with a gap at the top
        auto p = g.FindCellPath(0, 0, 6, 0);
        ASSERT_FALSE(p.empty()) << eight;
        EXPECT_TRUE(PathIsConnected(g, p));
        EXPECT_EQ(p.front(), std::make_pair(0, 0));
        EXPECT_EQ(p.back(), std::make_pair(6, 0));
        EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](auto c) { return c == std::make_pair(3, 6); }));
        // Four neighbours: 6 up, 6 across, 6 down is 18 steps, so 19 cells. Eight: 6 steps to
        // (2,6), 2 straight through the gap, 6 down to (6,0) is 14 steps, so 15 cells; slipping
        // diagonally past (3,5) would give fewer.
        EXPECT_EQ(p.size(), eight ? 15u : 19u);  // up through the gap and back down
        g.SetWalkable(3, 6, false);
        EXPECT_TRUE(g.FindCellPath(0, 0, 6, 0).empty());
        g.SetWalkable(3, 6, true);
        g.SetWalkable(3, 0, true);  // a new gap at the bottom: the short way
        auto q = g.FindCellPath(0, 0, 6, 0);
        EXPECT_EQ(q.size(), 7u);
    }
}

TEST(GridGraph, DiagonalsNeverCutBlockedCornersAndEdgeCases) {
    GridGraph g(3, 3, 1, {0, 0}, true);
    g.SetWalkable(1, 0, false);
    g.SetWalkable(0, 1, false);
    // The only way out of (0,0) is the diagonal between the two blocked cells.
    EXPECT_TRUE(g.FindCellPath(0, 0, 1, 1).empty());
    EXPECT_TRUE(g.FindCellPath(1, 0, 2, 2).empty());  // start blocked
    EXPECT_TRUE(g.FindCellPath(-1, 0, 2, 2).empty());  // outside
    EXPECT_EQ(g.FindCellPath(2, 2, 2, 2).size(), 1u);
    unsigned v = g.version();
    g.SetWalkable(1, 0, false);  // no change
    EXPECT_EQ(g.version(), v);
}

TEST(GridGraph, WorldPointsUseOriginAndNodeSize) {
    GridGraph g(4, 4, 0.5f, {-1, -1});
    int x, y;
    // Offsets from the origin are 1.1 and 0.6; divided by the node size 0.5 they give 2.2 and 1.2,
    // hence cell (2, 1).
    g.WorldToCell({0.1f, -0.4f}, x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
    auto p = g.FindPath({-1, -1}, {0.5f, -1});
    // 1.5 units at 0.5 per node is 3 steps, so 4 points with the start.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p.back().x, 0.5f, 1e-6f);
}

TEST(AIPath, AgentFollowsTargetAroundAWall) {
    testsupport::Driver driver;
    GridGraph g(7, 7, 1, {0, 0}, true);
    for (int y = 0; y < 6; ++y) g.SetWalkable(3, y, false);
    AstarPath::active = &g;
    auto* target = GameObject::Create("SpawnPoint");
    target->transform()->SetPosition({6, 0, 0});
    auto* agent = GameObject::Create("agent");
    agent->AddComponent<Seeker>();
    auto* ai = agent->AddComponent<AIPath>();
    ai->maxSpeed = 3;
    agent->AddComponent<AIDestinationSetter>()->target = target->transform();
    float maxY = 0;
    bool reached = driver.WaitUntil([&] {
        maxY = std::max(maxY, agent->transform()->position().y);
        return ai->reachedEndOfPath();
    }, 600);
    EXPECT_TRUE(reached);
    EXPECT_GT(maxY, 5.5f);  // went through the gap
    EXPECT_NEAR(agent->transform()->position().x, 6, 0.25f);
    EXPECT_EQ(ai->desiredVelocity().sqrMagnitude(), 0);
    // the target moves back: the agent re-plans; canMove off keeps it still but reports a wish
    target->transform()->SetPosition({0, 0, 0});
    ai->canMove = false;
    driver.Step(30);
    EXPECT_NEAR(agent->transform()->position().x, 6, 0.25f);
    EXPECT_NEAR(ai->desiredVelocity().magnitude(), 3, 1e-3f);
    // The grid is a local of this test, so the global pointer must be cleared before it goes out
    // of scope.
    AstarPath::active = nullptr;
}

}  // namespace
