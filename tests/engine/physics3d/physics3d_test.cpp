#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics3d/Physics3D.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {

struct Recorder : Component {
    std::vector<std::string> log;
    std::vector<Collision> enters;
    int stays = 0;
    void OnCollisionEnter(const Collision& c) override { log.push_back("CE " + c.gameObject->name()); enters.push_back(c); }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& c) override { log.push_back("CX " + c.gameObject->name()); }
    void OnTriggerEnter(Collider* o) override { log.push_back("TE " + o->gameObject()->name()); }
    void OnTriggerExit(Collider* o) override { log.push_back("TX " + o->gameObject()->name()); }
};

class Physics3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::Install();
        Physics::ResetSettings();
    }
    void TearDown() override { Physics::ResetSettings(); }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics::Simulate(0.02f);
    }
    static GameObject* Floor() {
        auto* g = GameObject::Create("Floor");
        g->transform()->SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        return g;
    }
    testsupport::Driver driver;
};

TEST_F(Physics3DTest, FreeFallAndLanding) {
    Floor();
    auto* g = GameObject::Create("ball");
    g->transform()->SetPosition({0, 5, 0});
    g->AddComponent<SphereCollider>();
    auto* rb = g->AddComponent<Rigidbody>();
    auto* rec = g->AddComponent<Recorder>();
    Steps(25);
    EXPECT_NEAR(rb->position().y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);
    Steps(150);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.05f);
    ASSERT_FALSE(rec->enters.empty());
    EXPECT_EQ(rec->log[0], "CE Floor");
    ASSERT_GT(rec->enters[0].contactCount(), 0);
    EXPECT_NEAR(rec->enters[0].GetContact(0).normal.y, 1, 0.05f);  // away from the floor
    EXPECT_GT(rec->enters[0].relativeVelocity.y, 0);  // the floor's (zero) minus the ball's (falling)
    EXPECT_GT(rec->stays, 0);
}

TEST_F(Physics3DTest, GravityAndUseGravityAtRunTime) {
    auto* g = GameObject::Create("b");
    g->AddComponent<SphereCollider>();
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Steps(10);
    EXPECT_NEAR(rb->velocity().y, 0, 1e-5f);
    rb->SetUseGravity(true);
    Physics::gravity = {0, 0, -5};
    Steps(50);
    EXPECT_NEAR(rb->velocity().z, -5, 0.05f);
}

int DieFace(unsigned seed) {
    Random::InitState(seed);
    auto* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    auto* die = GameObject::Create("die");
    die->transform()->SetPosition({0, 2, 0});
    die->transform()->SetRotation(Quaternion::Euler(Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), Random::Range(0.f, 360.f)));
    die->AddComponent<BoxCollider>();
    auto* rb = die->AddComponent<Rigidbody>();
    rb->SetVelocity({Random::Range(-2.f, 2.f), 0, Random::Range(-2.f, 2.f)});
    rb->SetAngularVelocity({Random::Range(-10.f, 10.f), Random::Range(-10.f, 10.f), Random::Range(-10.f, 10.f)});
    int steps = 0;
    while (steps < 2000 && (steps < 10 || rb->velocity().sqrMagnitude() >= 1e-10f || rb->angularVelocity().sqrMagnitude() >= 1e-10f)) {
        Physics::Simulate(0.02f);
        ++steps;
    }
    EXPECT_LT(steps, 2000) << "the die never came to rest";
    EXPECT_LT(rb->velocity().sqrMagnitude(), 1e-10f);
    // the face whose normal points up
    const Vector3 normals[] = {Vector3::up(), Vector3::down(), Vector3::right(), Vector3::left(), Vector3::forward(), Vector3::back()};
    int face = -1;
    for (int i = 0; i < 6; ++i)
        if (Vector3::Dot(die->transform()->TransformDirection(normals[i]), Vector3::up()) > 0.99f) face = i;
    DestroyImmediate(die);
    DestroyImmediate(floor);
    return face;
}

TEST_F(Physics3DTest, SeededDieComesToRestOnTheSameFaceEachRun) {
    for (unsigned seed : {1u, 7u, 42u}) {
        int first = DieFace(seed);
        EXPECT_GE(first, 0) << "seed " << seed;
        EXPECT_EQ(DieFace(seed), first) << "seed " << seed;
    }
}

TEST_F(Physics3DTest, TriggersNeedABodyAndReportEnterExit) {
    auto* zone = GameObject::Create("zone");
    auto* zc = zone->AddComponent<BoxCollider>();
    zc->SetIsTrigger(true);
    zc->SetSize({2, 2, 2});
    auto* rec = zone->AddComponent<Recorder>();
    auto* k = GameObject::Create("kin");
    k->transform()->SetPosition({5, 0, 0});
    k->AddComponent<SphereCollider>();
    k->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* s = GameObject::Create("static");
    s->transform()->SetPosition({0.5f, 0, 0});
    s->AddComponent<SphereCollider>();
    Steps(2);
    EXPECT_TRUE(rec->log.empty());  // static against static: nothing
    k->transform()->SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_EQ(rec->log, std::vector<std::string>{"TE kin"});
    k->transform()->SetPosition({5, 0, 0});
    Steps(2);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"TE kin", "TX kin"}));
}

TEST_F(Physics3DTest, RaysSkipColliderTheyStartInAndFilterLayers) {
    auto box = [](const char* n, float z, int layer) {
        auto* g = GameObject::Create(n);
        g->transform()->SetPosition({0, 0, z});
        g->SetLayer(layer);
        g->AddComponent<BoxCollider>();
        return g;
    };
    auto* a = box("a", 0, 0);
    auto* b = box("b", 3, 8);
    auto* s = GameObject::Create("s");
    s->transform()->SetPosition({0, 0, 6});
    s->AddComponent<SphereCollider>();
    auto hits = Physics::RaycastAll({0, 0, -5}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject(), a);
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.z, -1, 1e-4f);
    EXPECT_EQ(hits[1].collider->gameObject(), b);
    EXPECT_NEAR(hits[2].distance, 10.5f, 1e-4f);
    RaycastHit h;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, h));  // inside a
    EXPECT_EQ(h.collider->gameObject(), b);
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, h, 1e6f, 1 << 8));
    EXPECT_EQ(h.collider->gameObject(), b);
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 2.f));
    EXPECT_EQ(Physics::PickRay({0, 0, -5}, {0, 0, 1}), a);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3.6f}, 0.5f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3.6f}, 0.5f, 1 << 0).size(), 0u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3.6f}, 2.f).size(), 2u);
}

TEST_F(Physics3DTest, KinematicMovePositionAndScaledShapes) {
    auto* g = GameObject::Create("k");
    g->AddComponent<BoxCollider>();
    g->transform()->SetLocalScale({4, 1, 1});
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    rb->MovePosition({0, 3, 0});
    Steps(1);
    EXPECT_NEAR(g->transform()->position().y, 3, 1e-4f);
    EXPECT_TRUE(Physics::Raycast({1.9f, 10, 0}, {0, -1, 0}));
    EXPECT_FALSE(Physics::Raycast({2.1f, 10, 0}, {0, -1, 0}));
}

}  // namespace
