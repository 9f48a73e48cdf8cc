// The chicken race's obstacles on their own: the finish piece's slide, the saw's turn, the wave's
// bob, and the plank that shakes under a runner and then falls, in the race's way and in the
// quicker one the voice runner asks for.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "games/reflex/common/ChickenObstacles.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

class ChickenObstacles : public ::testing::Test {
protected:
    void SetUp() override {
        engine::tween::Install();
        engine::tween::Reset();
        engine::Physics2D::Install();
        engine::Physics2D::ResetSettings();
    }
    testsupport::Driver driver{1};
};

TEST_F(ChickenObstacles, TheFinishSlidesOutAndToAndFroAndTheSawTurnsOncePerSecond) {
    engine::GameObject* ground = engine::GameObject::Create("FinishGround");
    auto* slide = ground->AddComponent<GroundFinishChickenGame>();
    slide->startPosX = 0;
    slide->endPosX = 1;
    driver.StepSeconds(2.05);
    EXPECT_NEAR(ground->transform()->localPosition().x, 1, 0.05f);
    driver.StepSeconds(1);
    EXPECT_NEAR(ground->transform()->localPosition().x, 0.5f, 0.05f);  // linear on the way back
    driver.StepSeconds(1);
    EXPECT_NEAR(ground->transform()->localPosition().x, 0, 0.05f);
    driver.StepSeconds(2);
    EXPECT_NEAR(ground->transform()->localPosition().x, 1, 0.05f);

    engine::GameObject* saw = engine::GameObject::Create("Saw");
    saw->AddComponent<TrapChickenGame>();
    const auto angle = [saw] { return std::fmod(saw->transform()->localEulerAngles().z + 360, 360.f); };
    driver.Step(8);  // a quarter of a second and a little
    EXPECT_NEAR(angle(), 96, 8);
    driver.Step(30);  // a whole turn later, the same again
    EXPECT_NEAR(angle(), 96, 8);
}

TEST_F(ChickenObstacles, TheWaveBobsToItsHeightAndBack) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Wave");
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    auto* wave = go->AddComponent<WaveChickenGame>();
    wave->maxY = 40;
    wave->duration = 1;
    driver.StepSeconds(1);
    EXPECT_NEAR(rt->anchoredPosition().y, 40, 2);
    driver.StepSeconds(1);
    EXPECT_NEAR(rt->anchoredPosition().y, 0, 2);
}

TEST_F(ChickenObstacles, APlankShakesUnderARunnerAndFalls) {
    struct Case {
        bool voiceRunner;
        double shake;
        float gravity;
    } cases[] = {{false, 2.0, 0.1f}, {true, 1.0, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voiceRunner);
        engine::GameObject* plank = engine::GameObject::Create("Plank");
        engine::GameObject* board = engine::GameObject::Create("Board", plank->transform());
        plank->AddComponent<engine::BoxCollider2D>()->SetSize({2, 0.2f});
        auto* wood = plank->AddComponent<WoodChickenGame>();
        wood->isGameScreamChicken = c.voiceRunner;
        // a runner dropped on it
        engine::GameObject* runner = engine::GameObject::Create("Runner");
        runner->SetTag("Player");
        runner->transform()->SetPosition({0, 0.4f, 0});
        runner->AddComponent<engine::Rigidbody2D>();
        runner->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        ASSERT_TRUE(driver.WaitUntil([wood] { return wood->tween != nullptr; }, 60));
        driver.Step(2);
        EXPECT_GT(board->transform()->localPosition().y, 0.01f);
        driver.StepSeconds(c.shake - 0.15);
        EXPECT_EQ(plank->GetComponent<engine::Rigidbody2D>(), nullptr);
        // the picture shakes; the collider stays where it was
        EXPECT_FLOAT_EQ(plank->transform()->position().y, 0);
        driver.StepSeconds(0.3);
        auto* rb = plank->GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(rb, nullptr);
        EXPECT_FLOAT_EQ(rb->gravityScale(), c.gravity);
        EXPECT_EQ(rb->freezeRotation(), c.voiceRunner);
        engine::DestroyImmediate(plank);
        engine::DestroyImmediate(runner);
    }
}

}  // namespace
