/*
 * Runs tweens of a Rigidbody through the stepping driver and checks what the physics world makes
 * of them: a tweened body strikes what lies in its way, a turn takes the shorter arc, and both
 * kinds end on their targets. Gravity is zeroed, so the speeds seen come from tweens and contacts
 * alone, and the tween state is reset before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics3d/BodyTweens.h"
#include "engine/physics3d/Physics3D.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
class BodyTweens3D : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::Install();
        Physics::ResetSettings();
        Physics::gravity = {0, 0, 0};
        tween::Reset();
    }
    void TearDown() override {
        tween::Reset();
        Physics::ResetSettings();
    }
    static Rigidbody* Ball(const char* name, Vector3 at, float r, bool kinematic) {
        auto* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->AddComponent<SphereCollider>()->SetRadius(r);
        auto* rb = g->AddComponent<Rigidbody>();
        rb->SetIsKinematic(kinematic);
        return rb;
    }
    testsupport::Driver driver;
};
}  // namespace

// The centres start 3 apart with radii of 0.5, so the surfaces meet after 2 units, about 0.17 s
// into the 0.25 s tween, while the bat still moves.
TEST_F(BodyTweens3D, BatTweenedThroughItsBodyStrikesTheBall) {
    for (bool kinematic : {true, false}) {
        Rigidbody* ball = Ball("ball", {0, 0, 0}, 0.5f, false);
        Rigidbody* bat = Ball("bat", {0, 0, -3}, 0.5f, kinematic);
        bat->SetMass(10);
        DOMove(bat, {0, 0, 0}, 0.25f)->SetEase(Ease::Linear);  // 12 units a second
        driver.StepSeconds(0.5);
        EXPECT_GT(ball->velocity().z, 10) << "struck forward, kinematic " << kinematic;
        EXPECT_NEAR(ball->velocity().x, 0, 0.1f);
        DestroyImmediate(ball->gameObject());
        DestroyImmediate(bat->gameObject());
    }
}

TEST_F(BodyTweens3D, RotateTurnsTheShortWayAndArrives) {
    Rigidbody* rb = Ball("b", {0, 0, 0}, 0.5f, true);
    DORotate(rb, {0, 270, 0}, 0.5f);  // the short way: -90 about y
    driver.Step(3);
    float yaw = rb->rotation().eulerAngles().y;
    EXPECT_GT(yaw, 180) << "going through 359, not 1";
    driver.StepSeconds(0.6);
    EXPECT_LT(Quaternion::Angle(rb->rotation(), Quaternion::Euler(0, 270, 0)), 0.1f);
    DOMove(rb, {1, 2, 3}, 0.3f);
    driver.StepSeconds(0.5);
    EXPECT_NEAR(Vector3::Distance(rb->position(), {1, 2, 3}), 0, 1e-3f);
}
