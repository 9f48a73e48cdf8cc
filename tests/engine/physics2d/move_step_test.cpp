#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
// A runner that moves its body right each drawn frame and keeps its height, as a gravity-flip
// runner does; gravity alone decides where it goes up or down.
struct Runner : Component {
    Rigidbody2D* rb = nullptr;
    float speed = 7;
    void Update() override { rb->MovePosition(rb->position() + Vector2(speed * Time::deltaTime, 0)); }
};

class MoveStep : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::Install();
        Physics2D::ResetSettings();
    }
    void TearDown() override { Physics2D::ResetSettings(); }
    static Rigidbody2D* Body(float gravityScale, float drag = 0) {
        auto* g = GameObject::Create("runner");
        g->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        auto* rb = g->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(gravityScale);
        rb->SetDrag(drag);
        return rb;
    }
    testsupport::Driver driver;
};
}  // namespace

TEST_F(MoveStep, MovedEveryStepTheBodyArrivesWithoutFallingOrDrag) {
    Physics2D::gravity = {0, -9.81f};
    auto* rb = Body(1, 3);
    for (int i = 0; i < 50; ++i) {
        rb->MovePosition({0.1f * static_cast<float>(i + 1), 0});
        Physics2D::Simulate(0.02f);
        ASSERT_NEAR(rb->position().x, 0.1f * static_cast<float>(i + 1), 1e-4f) << i;
        ASSERT_NEAR(rb->position().y, 0, 1e-5f) << i;
    }
    // gravity and drag come back for free steps
    for (int i = 0; i < 50; ++i) Physics2D::Simulate(0.02f);
    EXPECT_LT(rb->position().y, -0.5f);
}

// The runner's height after one second of its own running, at 60 and 30 drawn frames a second
// over 50 physics steps a second. At 60 fps every step carries a move, so it keeps its height;
// at 30 fps some steps are free and gravity (either way up) acts only in those: under a
// unit where a free body falls about 5.
TEST_F(MoveStep, GravityFlipRunnerFallAt60And30Fps) {
    struct Case {
        double fps;
        float gravityScale;
        float wantY, tolerance, wantX;
    };
    // at 60 fps two frames often share a step and the later move wins, so it runs 50/60 as far;
    // at 30 fps the last frame's move still waits for its step
    const Case cases[] = {
        {60, 1, 0, 1e-4f, 7 * 50 / 60.f},
        {60, -1, 0, 1e-4f, 7 * 50 / 60.f},
        {30, 1, -0.906f, 0.02f, 6.767f},
        {30, -1, 0.906f, 0.02f, 6.767f},
    };
    for (const Case& c : cases) {
        Physics2D::gravity = {0, -9.81f};
        driver.frameSeconds = 1.0 / c.fps;
        auto* rb = Body(c.gravityScale);
        auto* run = rb->gameObject()->AddComponent<Runner>();
        run->rb = rb;
        driver.StepSeconds(1.0);
        float y = rb->position().y;
        EXPECT_NEAR(y, c.wantY, c.tolerance) << c.fps << " fps, gravity scale " << c.gravityScale;
        EXPECT_NEAR(rb->position().x, c.wantX, 0.05f) << c.fps;
        DestroyImmediate(rb->gameObject());
    }
}
