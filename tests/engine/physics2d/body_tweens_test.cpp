/*
 * Runs tweens on 2D physics bodies through simulated frames and checks both where the bodies end
 * up and what they hit. Each test builds discs with the fixture's Disc helper, starts tweens on
 * them and advances time with the driver; the results are read only after stepping. Tweens on
 * plain transforms serve as the contrast: one must not strike, another gives the reference curve
 * for a body on a path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BodyTweens2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
// Gravity is set to zero after ResetSettings, so the reset cannot undo it and a free disc moves
// only when something hits it. TearDown also runs after a failed ASSERT, so tween::Reset is
// reached even when a test skips its own Kill calls.
class BodyTweens2D : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::Install();
        Physics2D::ResetSettings();
        Physics2D::gravity = {0, 0};
        tween::Reset();
    }
    void TearDown() override {
        tween::Reset();
        Physics2D::ResetSettings();
    }
    static Rigidbody2D* Disc(const char* name, Vector2 at, float r, RigidbodyType2D type) {
        auto* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->AddComponent<CircleCollider2D>()->SetRadius(r);
        auto* rb = g->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }
    testsupport::Driver driver;
};
}  // namespace

// The face-off strike: a mallet moved 2.5 units onto the puck's spot over 0.2 s.
TEST_F(BodyTweens2D, MalletTweenedThroughItsBodySendsThePuck) {
    struct Case {
        RigidbodyType2D mallet;
        bool throughBody;
        float minSpeed, maxSpeed;
    };
    // The move averages 2.5 / 0.2 = 12.5 units a second. The radii add up to 0.7, so the discs
    // touch after 1.8 units, about 0.14 s in, while the mallet is still at full speed.
    const Case cases[] = {
        {RigidbodyType2D::Dynamic, true, 3, 100},
        {RigidbodyType2D::Kinematic, true, 3, 100},
        {RigidbodyType2D::Dynamic, false, 0, 0.5f},  // a transform tween teleports: no strike
    };
    for (const Case& c : cases) {
        Rigidbody2D* puck = Disc("puck", {0, 0}, 0.3f, RigidbodyType2D::Dynamic);
        Rigidbody2D* mallet = Disc("mallet", {0, -2.5f}, 0.4f, c.mallet);
        mallet->SetMass(5);
        TweenPtr t = c.throughBody ? DOMove(mallet, {0, 0}, 0.2f) : DOMove(mallet->transform(), Vector3(0, 0, 0), 0.2f);
        t->SetEase(Ease::Linear);
        driver.StepSeconds(0.4);
        EXPECT_TRUE(t->IsDone());
        float v = puck->velocity().magnitude();
        EXPECT_GE(v, c.minSpeed) << static_cast<int>(c.mallet) << " " << c.throughBody;
        EXPECT_LE(v, c.maxSpeed) << static_cast<int>(c.mallet) << " " << c.throughBody;
        // The mallet comes from negative y, so a struck puck must leave towards positive y. The
        // teleport row has no strike to give a direction.
        if (c.throughBody) {
            EXPECT_GT(puck->velocity().y, 0) << "sent away from the mallet";
        }
        // The next row puts its discs on the same spots, so these must be gone first.
        DestroyImmediate(puck->gameObject());
        DestroyImmediate(mallet->gameObject());
    }
}

TEST_F(BodyTweens2D, BodyTweensArriveAndTurn) {
    Rigidbody2D* rb = Disc("b", {1, 1}, 0.5f, RigidbodyType2D::Kinematic);
    DOMove(rb, {4, -2}, 0.5f);
    DORotate(rb, 90, 0.5f);
    driver.StepSeconds(0.7);
    EXPECT_NEAR(rb->position().x, 4, 1e-3f);
    EXPECT_NEAR(rb->position().y, -2, 1e-3f);
    EXPECT_NEAR(rb->rotation(), 90, 0.01f);
    // Moves x alone: y must keep the -2 that the earlier tween left.
    DOMoveX(rb, 0, 0.3f);
    driver.StepSeconds(0.5);
    EXPECT_NEAR(rb->position().x, 0, 1e-3f);
    EXPECT_NEAR(rb->position().y, -2, 1e-3f);
}

// The computer's car: a body on the transform path tween's Catmull-Rom curve, round a closed loop
// again and again without a jump at the restart, and striking what stands on the curve.
TEST_F(BodyTweens2D, APathTweenedBodyWalksTheTransformsCurveRoundAndRoundAndStrikes) {
    // The last point equals the car's start, which closes the loop.
    const std::vector<Vector3> loop{{2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}};
    Rigidbody2D* car = Disc("car", {0, 0}, 0.2f, RigidbodyType2D::Kinematic);
    // The ghost has no collider or body, so it marks the curve without touching the car or the
    // cone.
    auto* ghost = GameObject::Create("ghost");
    TweenPtr body = DOPath(car, loop, 2, PathType::CatmullRom, PathMode::TopDown2D, 10)->SetEase(Ease::Linear)->SetLoops(-1);
    TweenPtr shape = DOPath(ghost->transform(), loop, 2, PathType::CatmullRom, PathMode::TopDown2D, 10)->SetEase(Ease::Linear)->SetLoops(-1);
    float largestStep = 0;
    Vector2 last = car->position();
    for (int frame = 0; frame < 30 * 5; ++frame) {
        driver.Step(1);
        const Vector3 g = ghost->transform()->position();
        ASSERT_LT(Vector2::Distance(car->position(), {g.x, g.y}), 0.25f) << "frame " << frame;
        largestStep = std::max(largestStep, Vector2::Distance(car->position(), last));
        last = car->position();
    }
    EXPECT_TRUE(body->IsActive());
    // Two laps of 2 s take 4 s, so the 150 frames must cover at least that for a restart to be
    // seen.
    EXPECT_GE(body->CompletedLoops(), 2);
    EXPECT_LT(largestStep, 0.5f) << "no jump when a loop starts again";
    // a still disc on the curve is knocked away
    Rigidbody2D* cone = Disc("cone", {2, 1}, 0.2f, RigidbodyType2D::Dynamic);
    // A full lap, so the car passes (2, 1) wherever on the loop it was when the cone appeared.
    driver.StepSeconds(2);
    EXPECT_GT(Vector2::Distance(cone->position(), {2, 1}), 0.3f);
    // Both tweens loop without end and would not finish by themselves.
    body->Kill();
    shape->Kill();
}
