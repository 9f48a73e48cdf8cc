#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics3d/Physics3D.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
struct Crossings : Component {
    std::vector<std::string> log;
    void OnTriggerEnter(Collider* o) override { log.push_back("TE " + o->gameObject()->name()); }
    void OnCollisionEnter(const Collision& c) override { log.push_back("CE " + c.gameObject->name()); }
};

class FastBodies : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::Install();
        Physics::ResetSettings();
        Physics::gravity = {0, 0, 0};
    }
    void TearDown() override { Physics::ResetSettings(); }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics::Simulate(0.02f);
    }
    static BoxCollider* Slab(const std::string& name, float x, float thickness, bool trigger) {
        auto* g = GameObject::Create(name);
        g->transform()->SetPosition({x, 0, 0});
        auto* b = g->AddComponent<BoxCollider>();
        b->SetSize({thickness, 200, 200});
        b->SetIsTrigger(trigger);
        return b;
    }
    // A radius-5 ball at 1,200 units a second along +x: 24 units a step.
    static Rigidbody* Ball(CollisionDetectionMode mode, float bounce = 0) {
        auto* g = GameObject::Create("ball");
        auto* s = g->AddComponent<SphereCollider>();
        s->SetRadius(5);
        s->SetSharedMaterial({0, 0, bounce, PhysicMaterialCombine::Maximum, PhysicMaterialCombine::Maximum});
        auto* rb = g->AddComponent<Rigidbody>();
        rb->SetCollisionDetectionMode(mode);
        rb->SetVelocity({1200, 0, 0});
        return rb;
    }
    testsupport::Driver driver;
};
}  // namespace

TEST_F(FastBodies, ContinuousBallStopsAtThinWallsAndReportsTheTriggerItCrosses) {
    for (float wall : {2.f, 10.f}) {
        for (auto mode : {CollisionDetectionMode::Continuous, CollisionDetectionMode::ContinuousDynamic}) {
            // the 2-unit trigger lies wholly between two step positions of the ball's centre
            auto* gate = Slab("gate", 61, 2, true);
            auto* solid = Slab("wall", 130, wall, false);
            Rigidbody* rb = Ball(mode);
            auto* rec = rb->gameObject()->AddComponent<Crossings>();
            Steps(20);
            float face = 130 - wall / 2;
            EXPECT_LT(rb->position().x, face) << "wall " << wall;
            EXPECT_GT(rb->position().x, face - 5.5f) << "wall " << wall;
            EXPECT_LT(rb->velocity().x, 1) << "stopped, wall " << wall;
            ASSERT_GE(rec->log.size(), 2u) << "wall " << wall;
            EXPECT_EQ(rec->log[0], "TE gate");
            EXPECT_EQ(rec->log[1], "CE wall");
            DestroyImmediate(rb->gameObject());
            DestroyImmediate(gate->gameObject());
            DestroyImmediate(solid->gameObject());
        }
    }
}

TEST_F(FastBodies, ContinuousBallBouncesBackAtItsSpeed) {
    Slab("wall", 130, 2, false);
    Rigidbody* rb = Ball(CollisionDetectionMode::Continuous, 1);
    Steps(20);
    EXPECT_LT(rb->position().x, 129);
    EXPECT_LT(rb->velocity().x, -1000);  // bounced, with little lost
}

TEST_F(FastBodies, SlowOrDiscreteBodiesTakeOneStep) {
    // a discrete ball at the same speed tunnels through a thin wall: the choice is the body's
    auto* solid = Slab("wall", 130, 2, false);
    Rigidbody* rb = Ball(CollisionDetectionMode::Discrete);
    Steps(20);
    EXPECT_GT(rb->position().x, 131);
    DestroyImmediate(rb->gameObject());
    DestroyImmediate(solid->gameObject());
    // a slow continuous body keeps ordinary steps: forces over a second give the same speed
    auto* g = GameObject::Create("slow");
    g->AddComponent<SphereCollider>();
    auto* slow = g->AddComponent<Rigidbody>();
    slow->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    for (int i = 0; i < 50; ++i) {
        slow->AddForce({2, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(slow->velocity().x, 2, 0.01f);
}

TEST_F(FastBodies, ForcesActOverEveryPartOfASplitStep) {
    // a fast continuous body pushed by a force: its speed gains F/m * t as in one step
    auto* g = GameObject::Create("fast");
    g->AddComponent<SphereCollider>();
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    rb->SetVelocity({0, 0, 500});
    for (int i = 0; i < 50; ++i) {
        rb->AddForce({10, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(rb->velocity().x, 10, 0.05f);
    EXPECT_NEAR(rb->position().z, 500, 1);
}
