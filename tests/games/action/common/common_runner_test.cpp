// The runner base's steering and the camera sizing, on a bare scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/action/common/CameraResolutionCommon.h"
#include "games/action/common/Character.h"
#include "hub/game/GameManager.h"
#include "tests/support/Driver.h"

using MultiplayerGames::CameraResolutionCommon;
using MultiplayerGames::GameManager;
using MultiplayerGames::GhostAttack::Character;

namespace {

// Drives a bare runner through a small scene to check the velocity and heading that Character's
// steering leaves on it, then checks the camera size as a plain function of the screen's aspect.
// Runner fills in Character's overrides with a fixed speed of 1.5 and two counters, so a test can
// tell from the counts whether the run or stop animation was asked for. GameManager's shared state
// decides whether steering has an effect, so the tests start or end a game around their calls.
class Runner : public Character {
public:
    float GetVelocity() const override { return 1.5f; }
    void StopAnim() override { ++stops; }
    void RunAnim() override { ++runs; }
    int stops = 0, runs = 0;
};

// The scene builder fills in runner during LoadScene, so the pointer is null before that. If the
// load fails, the fatal assertion in SetUp makes gtest skip the test body, which would otherwise
// dereference null.
class RunnerBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Physics2D::Install();
        // Game state is static and outlives the fixture; without the reset a game started in one
        // test would still be on in the next.
        GameManager::Reset();
        engine::SceneRegistry::Register("RunnerBase", [this](engine::Scene&) {
            engine::GameObject* go = engine::GameObject::Create("Runner");
            auto* body = go->AddComponent<engine::Rigidbody2D>();
            // With no gravity the body's velocity holds only what steering or the test itself gave
            // it.
            body->SetGravityScale(0);
            runner = go->AddComponent<Runner>();
            runner->machineControlled = false;
        });
        ASSERT_TRUE(driver.LoadScene("RunnerBase"));
        driver.Step(1);
    }
    void TearDown() override { GameManager::Reset(); }

    testsupport::Driver driver;
    Runner* runner = nullptr;
};

TEST_F(RunnerBaseTest, ChangeVelocityRunsAtFullSpeedOnlyWhilePlayingAndKeepsTheHeadingForNoDirection) {
    runner->ChangeVelocity({3, 0});
    EXPECT_FLOAT_EQ(runner->rigidbody2D->velocity().magnitude(), 0) << "before the game starts";
    EXPECT_EQ(runner->runs, 0);

    GameManager::StartGame(true);
    // A push of length 0.0101 still yields speed 1.5, so only its direction counts. The heading is
    // the angle that turns the up axis onto it: 270 degrees takes (0, 1) to (1, 0).
    runner->ChangeVelocity({0.0101f, 0});
    EXPECT_NEAR(runner->rigidbody2D->velocity().x, 1.5f, 1e-5f) << "the push's length never matters";
    EXPECT_NEAR(runner->zR, 270, 1e-3f) << "up axis turned to +x";
    runner->ChangeVelocity({0, 0});
    EXPECT_FLOAT_EQ(runner->rigidbody2D->velocity().magnitude(), 0);
    EXPECT_NEAR(runner->zR, 270, 1e-3f) << "no direction keeps the heading";
    EXPECT_EQ(runner->runs, 2) << "a zero direction still shows the run";
}

TEST_F(RunnerBaseTest, APersonsFigureWithoutAStickStandsStillAndEveryFigureTurnsTowardItsHeading) {
    GameManager::StartGame(true);
    runner->rigidbody2D->SetVelocity({1, 1});
    driver.Step(1);
    EXPECT_FLOAT_EQ(runner->rigidbody2D->velocity().magnitude(), 0);
    EXPECT_GE(runner->stops, 1);

    // the computer's figure keeps the velocity its plan gave and turns, game over or not
    runner->machineControlled = true;
    runner->zR = 90;
    runner->rigidbody2D->SetVelocity({1, 0});
    // The game ends before the second of stepping, so the turn to 90 degrees and the kept velocity
    // are both seen after play has stopped.
    GameManager::DeclareGamesDraw(0, 0, 0, 0);
    driver.StepSeconds(1);
    EXPECT_NEAR(runner->transform()->eulerAngles().z, 90, 0.5f);
    EXPECT_GT(runner->rigidbody2D->velocity().x, 0.5f);
    runner->StopVelocity();
    EXPECT_GT(runner->rigidbody2D->velocity().x, 0.5f) << "no change once the game is over";
}

// The new component sits on its own object, yet afterwards both hold the same Rigidbody2D pointer.
TEST_F(RunnerBaseTest, ConstructFromTakesOverBodyStickControllerAndHeading) {
    engine::GameObject* go = engine::GameObject::Create("Other");
    auto* other = go->AddComponent<Runner>();
    runner->zR = 42;
    runner->machineControlled = false;
    other->ConstructFrom(*runner);
    EXPECT_EQ(other->rigidbody2D.get(), runner->rigidbody2D.get());
    EXPECT_FLOAT_EQ(other->zR, 42);
    EXPECT_FALSE(other->IsMachineControlled());
}

TEST(CameraResolutionCommonTest, SizesFromTheScreensShape) {
    const float ratio = 7;
    struct Case {
        float aspect;
        bool traffic, pickleball;
        float size;
    };
    const float third = 4.f / 3.f;
    // At 4:3 the plain case multiplies the aspect by 23, pickleball gets a flat 18 and traffic
    // uses ratio. At 16:9 pickleball multiplies by 11; the other shapes here give aspect times
    // ratio, such as 1.6 * 7 = 11.2.
    const Case cases[] = {
        {third, false, false, third * 23},     {third, false, true, 18},   {third, true, false, third * ratio},
        {1.6f, false, false, 1.6f * ratio},    {1.6f, false, true, 1.6f * ratio}, {1.6f, true, false, 1.6f * ratio},
        {1920.f / 1080.f, false, true, 1920.f / 1080.f * 11}, {1920.f / 1080.f, false, false, 1920.f / 1080.f * ratio},
        {2, false, false, 2 * ratio},          {2, false, true, 2 * ratio}, {2, true, false, 2 * ratio},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.aspect) + (c.traffic ? " traffic" : "") + (c.pickleball ? " pickleball" : ""));
        EXPECT_NEAR(CameraResolutionCommon::SizeFor(c.aspect, ratio, c.traffic, c.pickleball), c.size, 1e-4f);
    }
    // Literal sizes check the table's arithmetic from outside: 4/3 * 23 = 30.67, and 16/9 * 11 =
    // 19.56.
    EXPECT_NEAR(CameraResolutionCommon::SizeFor(third, ratio, false, false), 30.67f, 0.01f);
    EXPECT_NEAR(CameraResolutionCommon::SizeFor(1920.f / 1080.f, ratio, false, true), 19.56f, 0.01f);
    // a hair off 16:9 is still a phone; a visible step off is not
    EXPECT_NEAR(CameraResolutionCommon::SizeFor(16.f / 9.f * (1 + 5e-7f), ratio, false, true), 16.f / 9.f * 11, 1e-3f);
    // 0.1% off, the factor falls from 11 to ratio, so the size drops from about 19.56 to 12.46.
    EXPECT_NEAR(CameraResolutionCommon::SizeFor(16.f / 9.f * 1.001f, ratio, false, true), 16.f / 9.f * 1.001f * ratio, 1e-3f);
}

}  // namespace
