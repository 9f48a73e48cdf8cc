#include <gtest/gtest.h>

#include <algorithm>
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

// ---- the fast bodies the real-time games move: balls, bats and turning bars ----
namespace {
Rigidbody* Ball3D(const std::string& name, Vector3 at, float radius, CollisionDetectionMode mode) {
    auto* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    g->AddComponent<SphereCollider>()->SetRadius(radius);
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetCollisionDetectionMode(mode);
    return rb;
}
Rigidbody* KinematicBox(const std::string& name, Vector3 at, Vector3 size) {
    auto* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    g->AddComponent<BoxCollider>()->SetSize(size);
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    return rb;
}
}  // namespace

// A small ball far faster than its own size a step, at a wall thinner than itself, from twelve
// starting points across one step's travel: it stops at the wall every time and the contact is
// reported.
TEST_F(FastBodies, ContinuousBallNeverPassesAThinWall) {
    for (float radius : {0.1f, 0.5f}) {
        for (float speed : {30.f, 300.f, 1000.f}) {
            for (int start = 0; start < 12; ++start) {
                SCOPED_TRACE("radius " + std::to_string(radius) + ", speed " + std::to_string(speed) + ", start " + std::to_string(start));
                auto* wall = Slab("wall", 0, 0.05f, false);
                const float travel = speed * 0.02f;
                Rigidbody* rb = Ball3D("ball", {-2 * radius - travel * (1 + start / 12.f), 0, 0}, radius, CollisionDetectionMode::Continuous);
                rb->SetVelocity({speed, 0, 0});
                auto* rec = rb->gameObject()->AddComponent<Crossings>();
                Steps(6);
                EXPECT_LT(rb->position().x, 0) << "still before the wall";
                EXPECT_LT(rb->velocity().x, 0.05f * speed) << "its speed taken by the wall";
                EXPECT_NE(std::find(rec->log.begin(), rec->log.end(), "CE wall"), rec->log.end());
                DestroyImmediate(rb->gameObject());
                DestroyImmediate(wall->gameObject());
            }
        }
    }
}

// A kinematic bat moved by MovePosition through where a ball rests: the ball goes off ahead of
// it at the bat's speed at least, never through it, whatever the sizes.
TEST_F(FastBodies, KinematicBatCarriesTheBallItStrikes) {
    for (float radius : {0.1f, 0.2f, 0.5f}) {
        for (float batThickness : {0.05f, 0.3f}) {
            for (float speed : {5.f, 15.f, 50.f, 150.f}) {
                SCOPED_TRACE("ball " + std::to_string(radius) + ", bat " + std::to_string(batThickness) + ", speed " + std::to_string(speed));
                Rigidbody* ball = Ball3D("ball", {0, 0, 0}, radius, CollisionDetectionMode::Discrete);
                Rigidbody* bat = KinematicBox("bat", {-radius - batThickness / 2 - 0.5f, 0, 0}, {batThickness, 1, 1});
                auto* rec = ball->gameObject()->AddComponent<Crossings>();
                Vector3 at = bat->position();
                for (int i = 0; i < 10; ++i) {
                    at.x += speed * 0.02f;
                    bat->MovePosition(at);
                    Steps(1);
                }
                EXPECT_GT(ball->position().x, bat->position().x + batThickness / 2) << "ahead of the bat";
                EXPECT_GT(ball->velocity().x, 0.9f * speed) << "carried at the bat's speed";
                EXPECT_LT(ball->velocity().x, 2.5f * speed) << "not flung";
                EXPECT_NE(std::find(rec->log.begin(), rec->log.end(), "CE bat"), rec->log.end());
                DestroyImmediate(ball->gameObject());
                DestroyImmediate(bat->gameObject());
            }
        }
    }
}

// A kinematic bar turned by MoveRotation about its centre sweeps a resting ball off at the speed
// of the bar where it meets the ball at least, as a dynamic bar turning as fast would.
TEST_F(FastBodies, TurningKinematicBarSendsTheBallOffAtItsTipSpeed) {
    for (float reach : {0.6f, 1.4f}) {
        for (float degreesPerSecond : {100.f, 360.f, 900.f}) {
            SCOPED_TRACE("reach " + std::to_string(reach) + ", " + std::to_string(degreesPerSecond) + " degrees a second");
            Rigidbody* bar = KinematicBox("bar", {0, 0, 0}, {3.2f, 0.1f, 0.2f});
            // in the bar's way a quarter turn ahead, touching nothing yet
            Rigidbody* ball = Ball3D("ball", {0, reach, 0}, 0.2f, CollisionDetectionMode::Discrete);
            const float tipSpeed = degreesPerSecond * Mathf::Deg2Rad * reach;
            float angle = 0;
            float fastest = 0;
            while (angle < 150) {
                angle += degreesPerSecond * 0.02f;
                bar->MoveRotation(Quaternion::Euler(0, 0, angle));
                Steps(1);
                fastest = std::max(fastest, ball->velocity().magnitude());
            }
            EXPECT_GT(fastest, 0.8f * tipSpeed) << "tip speed " << tipSpeed;
            // pushed on, it can slide out along the bar, but never beyond the speed of its end
            EXPECT_LT(fastest, 1.1f * degreesPerSecond * Mathf::Deg2Rad * 1.8f) << "tip speed " << tipSpeed;
            DestroyImmediate(ball->gameObject());
            DestroyImmediate(bar->gameObject());
        }
    }
}
