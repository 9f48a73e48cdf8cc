/*
 * Tests navmesh builds that run on a worker thread while the game loop keeps stepping. Colliders
 * of the active map feed the surface, BuildNavMeshAsync starts the work, and WaitForBuild steps
 * frames until the result is handed over. An agent given a goal in the meantime must hold its
 * place, then walk round the wall. Mesh data is static, so the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/navmesh/NavMesh.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
constexpr int kGround = 8, kWall = 9;

// Frames until the worker's build is handed back, giving the worker real time meanwhile.
bool WaitForBuild(testsupport::Driver& d) {
    // The pending flag is tested before sleeping, so a finished build costs no extra frame. With
    // at least 1 ms per pass, it gives up after no less than 5 seconds.
    for (int i = 0; i < 5000; ++i) {
        if (!NavMesh::buildPending()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        d.Step();
    }
    return false;
}

// Strict comparisons: a point exactly on an edge counts as outside, so touching the wall is
// allowed.
bool Inside(Rect r, Vector3 p) { return p.x > r.xMin() && p.x < r.xMax() && p.y > r.yMin() && p.y < r.yMax(); }

class BackgroundBuild : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::Install();
        NavMesh::RemoveAllNavMeshData();
    }
    void TearDown() override { NavMesh::RemoveAllNavMeshData(); }

    // Turns a corner-based rect into a centred collider: {4, 0, 2, 4} becomes position (5, 2) with
    // size 2 x 4.
    static GameObject* Piece(const std::string& name, Transform* map, Rect r, int layer) {
        auto* g = GameObject::Create(name, map);
        g->SetLayer(layer);
        g->transform()->SetPosition({r.center().x, r.center().y, 0});
        g->AddComponent<BoxCollider2D>()->SetSize(r.size());
        return g;
    }
    // A 10 x 6 floor with a wall 2 wide and 4 high, its gap above or below.
    static GameObject* Map(const std::string& name, bool gapAtTop, Rect& wall) {
        // Both pieces are children of the map object, so switching that one object shows or hides
        // them together. The wall rect is handed back through the reference for later checks: it
        // spans y 0 to 4 with the gap above, or y 2 to 6 with the gap below.
        auto* map = GameObject::Create(name);
        Piece("floor", map->transform(), {0, 0, 10, 6}, kGround);
        wall = gapAtTop ? Rect{4, 0, 2, 4} : Rect{4, 2, 2, 4};
        Piece("wall", map->transform(), wall, kWall);
        return map;
    }
    testsupport::Driver driver;
};
}  // namespace

TEST_F(BackgroundBuild, AgentWaitsForTheMeshBuiltFromTheShownMapsColliders) {
    Rect wallA, wallB;
    GameObject* mapA = Map("map A", true, wallA);
    GameObject* mapB = Map("map B", false, wallB);
    mapB->SetActive(false);  // only the map shown counts
    auto* surface = GameObject::Create("surface")->AddComponent<NavMeshSurface>();
    // Layers are indices, the surface wants bit masks: layer 8 becomes 256.
    surface->walkableLayers = 1 << kGround;
    surface->obstacleLayers = 1 << kWall;
    auto* agentObject = GameObject::Create("runner");
    agentObject->transform()->SetPosition({1, 1, 0});
    auto* agent = agentObject->AddComponent<NavMeshAgent>();
    agent->speed = 3;
    agent->acceleration = 30;
    driver.Step();

    for (int round = 0; round < 2; ++round) {
        Rect wall = round == 0 ? wallA : wallB;
        surface->BuildNavMeshAsync();
        EXPECT_TRUE(NavMesh::buildPending());
        EXPECT_FALSE(NavMesh::hasData()) << "the old map's mesh is gone at once";
        Vector3 goal = round == 0 ? Vector3(9, 1, 0) : Vector3(1, 1, 0);
        // Accepted although no mesh exists yet: the request stays pending until the build arrives.
        ASSERT_TRUE(agent->SetDestination(goal));
        EXPECT_TRUE(agent->pathPending());
        EXPECT_FALSE(agent->hasPath());
        Vector3 before = agent->transform()->position();
        ASSERT_TRUE(WaitForBuild(driver)) << "built on a worker";
        EXPECT_TRUE(NavMesh::hasData());
        EXPECT_LT(Vector3::Distance(agent->transform()->position(), before), 0.2f) << "it waited";
        // Starts at the floor edge opposite to the gap, so the first sampled y already replaces
        // it.
        float extreme = round == 0 ? 0.f : 6.f;
        bool arrived = driver.WaitUntil([&] {
            Vector3 p = agent->transform()->position();
            EXPECT_FALSE(Inside(wall, p)) << round << ": " << p.x << "," << p.y;
            extreme = round == 0 ? std::max(extreme, p.y) : std::min(extreme, p.y);
            // Remaining distance also reads 0 without a path, so it proves arrival only together
            // with the two path checks.
            return !agent->pathPending() && agent->hasPath() && agent->remainingDistance() < 1e-3f &&
                   agent->velocity().magnitude() < 1e-3f;
        }, 400);
        ASSERT_TRUE(arrived) << round;
        if (round == 0) {
            EXPECT_GT(extreme, 4) << "went over the wall of map A";
        } else {
            EXPECT_LT(extreme, 2) << "went under the wall of map B";
        }
        EXPECT_NEAR(agent->transform()->position().x, goal.x, 0.05f);
        // the next round shows the other map
        mapA->SetActive(round == 1);
        // After round 0 map A is off and B on, in time for the next build to collect B's
        // colliders.
        mapB->SetActive(round == 0);
    }
}

TEST_F(BackgroundBuild, ALaterBuildSupersedesAnEarlierOne) {
    auto* surface = GameObject::Create("surface")->AddComponent<NavMeshSurface>();
    surface->AddWalkable({0, 0, 4, 4});
    surface->BuildNavMeshAsync();
    surface->ClearShapes();
    surface->AddWalkable({10, 10, 4, 4});
    surface->BuildNavMeshAsync();
    ASSERT_TRUE(WaitForBuild(driver));
    driver.Step(5);  // any late result of the first build is dropped
    Vector3 hit;
    EXPECT_TRUE(NavMesh::SamplePosition({12, 12, 0}, hit, 0.1f));
    // The centre of the first build's square: a hit here would mean its result had replaced or
    // joined the second one.
    EXPECT_FALSE(NavMesh::SamplePosition({2, 2, 0}, hit, 0.1f));
}
