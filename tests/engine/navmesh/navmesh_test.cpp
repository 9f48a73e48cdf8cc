#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navmesh/NavMesh.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {

bool Inside(Rect r, Vector3 p) { return p.x > r.xMin() && p.x < r.xMax() && p.y > r.yMin() && p.y < r.yMax(); }

class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override { NavMesh::RemoveAllNavMeshData(); }
    void TearDown() override { NavMesh::RemoveAllNavMeshData(); }

    // A 10 x 6 room with a wall; `gapAtTop` leaves the way past it above, else below.
    NavMeshSurface* Room(bool gapAtTop) {
        if (!surfaceObject) surfaceObject = GameObject::Create("Map");
        auto* s = surfaceObject->GetComponent<NavMeshSurface>();
        if (!s) s = surfaceObject->AddComponent<NavMeshSurface>();
        s->ClearShapes();
        s->AddWalkable({0, 0, 10, 6});
        wall = gapAtTop ? Rect{4, 0, 2, 4} : Rect{4, 2, 2, 4};
        s->AddObstacle(wall);
        return s;
    }
    NavMeshAgent* Agent(Vector3 at) {
        auto* go = GameObject::Create("Runner");
        go->transform()->SetPosition(at);
        auto* a = go->AddComponent<NavMeshAgent>();
        a->speed = 3;
        a->acceleration = 30;
        a->angularSpeed = 3600;
        return a;
    }

    testsupport::Driver driver;
    GameObject* surfaceObject = nullptr;
    Rect wall;
};

TEST_F(NavMeshTest, AgentWalksAroundAnObstacleToItsGoal) {
    ASSERT_TRUE(Room(true)->BuildNavMesh());
    EXPECT_TRUE(NavMesh::hasData());
    auto* a = Agent({1, 1, 0.5f});
    a->updateRotation = false;
    a->updateUpAxis = false;
    driver.Step();
    ASSERT_TRUE(a->SetDestination({9, 1, 0}));
    EXPECT_TRUE(a->hasPath());
    EXPECT_FALSE(a->pathPending());
    ASSERT_GE(a->corners().size(), 3u);  // bends round the wall
    EXPECT_NEAR(a->remainingDistance(), 11, 0.3f);  // over the wall: 2 x 4.26 + 2.5, not the straight 8
    float maxY = 0, maxSpeed = 0;
    bool arrived = driver.WaitUntil([&] {
        Vector3 p = a->transform()->position();
        EXPECT_FALSE(Inside(wall, p)) << p.x << "," << p.y;
        EXPECT_TRUE(p.x > 0 && p.x < 10 && p.y > 0 && p.y < 6) << p.x << "," << p.y;
        maxY = std::max(maxY, p.y);
        maxSpeed = std::max(maxSpeed, a->velocity().magnitude());
        return a->remainingDistance() < 1e-3f && a->velocity().magnitude() < 1e-3f;
    }, 300);
    ASSERT_TRUE(arrived);
    EXPECT_GT(maxY, 4);
    EXPECT_LE(maxSpeed, 3 + 1e-3f);
    EXPECT_GT(maxSpeed, 2.5f);
    Vector3 p = a->transform()->position();
    EXPECT_NEAR(p.x, 9, 0.02f);
    EXPECT_NEAR(p.y, 1, 0.02f);
    EXPECT_FLOAT_EQ(p.z, 0.5f);  // depth kept
    EXPECT_EQ(a->transform()->eulerAngles().z, 0);  // rotation updates off
    driver.Step(10);
    EXPECT_NEAR(a->transform()->position().x, 9, 0.02f);  // stays put at the end
}

TEST_F(NavMeshTest, StoppingDistanceRotationAndSpeedZero) {
    ASSERT_TRUE(Room(true)->BuildNavMesh());
    auto* a = Agent({1, 5, 0});
    a->stoppingDistance = 1;
    driver.Step();
    a->speed = 0;  // standing still, as on a red light
    ASSERT_TRUE(a->SetDestination({9, 5, 0}));
    driver.Step(20);
    EXPECT_NEAR(a->transform()->position().x, 1, 1e-4f);
    EXPECT_EQ(a->velocity().magnitude(), 0);
    a->speed = 3;
    ASSERT_TRUE(driver.WaitUntil([&] { return a->velocity().magnitude() > 1; }, 30));
    // Heading +x: the up axis turns to face it, about z only.
    Vector3 up = a->transform()->up();
    EXPECT_NEAR(up.x, 1, 1e-3f);
    EXPECT_NEAR(up.z, 0, 1e-5f);
    ASSERT_TRUE(driver.WaitUntil([&] { return a->velocity().magnitude() < 1e-3f; }, 300));
    EXPECT_NEAR(a->transform()->position().x, 8, 0.05f);
    EXPECT_NEAR(a->remainingDistance(), 1, 0.05f);
    EXPECT_TRUE(a->hasPath());
    // isStopped brakes and keeps the path.
    a->stoppingDistance = 0;
    a->isStopped = true;
    driver.Step(20);
    EXPECT_NEAR(a->transform()->position().x, 8, 0.05f);
    EXPECT_TRUE(a->hasPath());
    a->isStopped = false;
    ASSERT_TRUE(driver.WaitUntil([&] { return a->remainingDistance() < 1e-3f; }, 120));
    a->ResetPath();
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->remainingDistance(), 0);
}

TEST_F(NavMeshTest, GoalInsideAnObstacleGivesTheNearestPointAndUnconnectedGoalsTheNearestReachable) {
    ASSERT_TRUE(Room(true)->BuildNavMesh());
    auto* a = Agent({1, 1, 0});
    driver.Step();
    // Nearer the wall's left face (x 4) than its right one or its top: the route ends beside it,
    // pushed back by the agent radius.
    ASSERT_TRUE(a->SetDestination({4.5f, 2, 0}));
    Vector3 end = a->corners().back();
    EXPECT_NEAR(end.x, 4 - 0.25f, 0.1f);
    EXPECT_NEAR(end.y, 2, 0.1f);
    bool arrived = driver.WaitUntil([&] {
        EXPECT_FALSE(Inside(wall, a->transform()->position()));
        return a->remainingDistance() < 1e-3f && a->velocity().magnitude() < 1e-3f;
    }, 300);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(a->transform()->position().x, 3.75f, 0.1f);

    Vector3 hit;
    EXPECT_FALSE(NavMesh::SamplePosition({5, 2, 0}, hit, 0.5f));
    ASSERT_TRUE(NavMesh::SamplePosition({5, 2, 0}, hit, 2));
    EXPECT_NEAR(hit.x, 3.75f, 0.1f);

    // Two islands: a goal on the other one gives a route to the nearest point of this one.
    auto* s = Room(true);
    s->ClearShapes();
    s->AddWalkable({0, 0, 4, 4});
    s->AddWalkable({6, 0, 4, 4});
    ASSERT_TRUE(s->BuildNavMesh());
    driver.Step();
    ASSERT_TRUE(a->SetDestination({8, 2, 0}));
    EXPECT_NEAR(a->corners().back().x, 3.75f, 0.1f);
    std::vector<Vector3> route;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 1, 0}, {8, 2, 0}, route));
    EXPECT_NEAR(route.back().x, 3.75f, 0.1f);
    EXPECT_NEAR(route.back().y, 2, 0.1f);
}

TEST_F(NavMeshTest, RebuildWithANewMapChangesTheRoute) {
    auto* s = Room(true);
    ASSERT_TRUE(s->BuildNavMesh());
    std::vector<Vector3> over, under;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 3, 0}, {9, 3, 0}, over));
    auto maxY = [](const std::vector<Vector3>& r) {
        float m = -1e9f;
        for (auto p : r) m = std::max(m, p.y);
        return m;
    };
    auto minY = [](const std::vector<Vector3>& r) {
        float m = 1e9f;
        for (auto p : r) m = std::min(m, p.y);
        return m;
    };
    EXPECT_GT(maxY(over), 4);

    auto* a = Agent({1, 3, 0});
    driver.Step();
    ASSERT_TRUE(a->SetDestination({9, 3, 0}));
    EXPECT_GT(maxY(a->corners()), 4);
    driver.Step(5);

    unsigned v = NavMesh::version();
    ASSERT_TRUE(Room(false)->BuildNavMesh());  // the next map: the way is below the wall now
    EXPECT_NE(NavMesh::version(), v);
    ASSERT_TRUE(NavMesh::CalculatePath({1, 3, 0}, {9, 3, 0}, under));
    EXPECT_LT(minY(under), 2);
    EXPECT_LT(maxY(under), 3.5f);
    driver.Step();
    ASSERT_TRUE(a->hasPath());  // re-planned by itself
    EXPECT_LT(minY(a->corners()), 2);
    EXPECT_LT(maxY(a->corners()), 3.5f);
    bool arrived = driver.WaitUntil([&] {
        EXPECT_FALSE(Inside(wall, a->transform()->position()));
        return a->remainingDistance() < 1e-3f && a->velocity().magnitude() < 1e-3f;
    }, 300);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(a->transform()->position().x, 9, 0.02f);

    // A map with nothing walkable fails, removes the old mesh and the agent stands still.
    LogCapture log;
    s->ClearShapes();
    EXPECT_FALSE(s->BuildNavMesh());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NavMesh"));
    EXPECT_FALSE(NavMesh::hasData());
    EXPECT_FALSE(NavMesh::CalculatePath({1, 3, 0}, {9, 3, 0}, under));
    driver.Step();
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->hasPath());
    EXPECT_FALSE(a->SetDestination({1, 3, 0}));
    // Too narrow for the agent radius.
    s->AddWalkable({0, 0, 10, 0.3f});
    EXPECT_FALSE(s->BuildNavMesh());
    s->settings.cellSize = 0;
    s->AddWalkable({0, 0, 10, 6});
    EXPECT_FALSE(s->BuildNavMesh());
}

TEST_F(NavMeshTest, DisabledAgentDoesNotMove) {
    ASSERT_TRUE(Room(true)->BuildNavMesh());
    auto* a = Agent({1, 5, 0});
    driver.Step();
    ASSERT_TRUE(a->SetDestination({9, 5, 0}));
    driver.Step(5);
    Vector3 p = a->transform()->position();
    EXPECT_GT(p.x, 1.05f);
    a->SetEnabled(false);
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->velocity().magnitude(), 0);
    {
        LogCapture log;
        EXPECT_FALSE(a->SetDestination({9, 5, 0}));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "NavMeshAgent"));
    }
    driver.Step(30);
    EXPECT_EQ(a->transform()->position().x, p.x);
    // Switched on again: it needs a new destination, then goes on from where it stands.
    a->SetEnabled(true);
    driver.Step(5);
    EXPECT_EQ(a->transform()->position().x, p.x);
    ASSERT_TRUE(a->SetDestination({9, 5, 0}));
    driver.Step(5);
    EXPECT_GT(a->transform()->position().x, p.x + 0.1f);
}

TEST_F(NavMeshTest, MovedTransformAndWarpPlaceTheAgentAgain) {
    ASSERT_TRUE(Room(true)->BuildNavMesh());
    auto* a = Agent({1, 1, 0});
    driver.Step();
    ASSERT_TRUE(a->SetDestination({1, 5, 0}));
    // Moved from outside (a round reset): the route starts from the new place.
    a->transform()->SetPosition({8, 1, 0});
    driver.Step();
    ASSERT_TRUE(a->hasPath());
    EXPECT_GT(a->corners().front().x, 7.5f);
    EXPECT_GT(a->remainingDistance(), 6);  // back over the wall
    // Warp onto the nearest mesh point; a point far off the mesh fails.
    EXPECT_TRUE(a->Warp({5, 4.1f, 0}));
    EXPECT_FALSE(a->hasPath());
    EXPECT_GE(a->transform()->position().y, 4.2f);
    EXPECT_FALSE(a->Warp({5, 1, 0}));
    EXPECT_FALSE(a->isOnNavMesh());
    driver.Step(5);
    EXPECT_FALSE(a->isOnNavMesh());
    a->transform()->SetPosition({2, 2, 0});
    driver.Step();
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_TRUE(a->SetDestination({3, 3, 0}));
}

}  // namespace
