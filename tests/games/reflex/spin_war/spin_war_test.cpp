// Spin war played headless through the hub contract: two people steering with their keys at
// once and a person against the chasing computer, each to 4; falls, the reset, a double fall,
// bumps, the chase and the pause.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "games/reflex/spin_war/SceneValues.h"
#include "games/reflex/spin_war/SpinController.h"
#include "games/reflex/spin_war/SpinWarController.h"
#include "games/reflex/spin_war/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

class SpinWar : public ::testing::Test {
protected:
    void SetUp() override {
        reflextest::Boot(driver);
        engine::Physics2D::Install();
        engine::Physics2D::ResetSettings();
        SpinWarScene::RegisterSpinWar();
    }
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SpinWarScene::SceneValues::kSceneName));
        ASSERT_NE(War(), nullptr);
        WaitForBout();
    }
    void WaitForBout() { ASSERT_TRUE(driver->WaitUntil([] { return War()->isStartGame && !War()->isCheckedTrigger; }, 300)); }
    static SpinWarController* War() { return SpinWarController::Instances.get(); }
    static SpinController* Top(bool red) { return (red ? War()->player2 : War()->player1)->gameObject()->GetComponent<SpinController>(); }
    static engine::Rigidbody2D* Body(bool red) { return Top(red)->GetComponent<engine::Rigidbody2D>(); }
    static void Put(bool red, engine::Vector2 at) {
        Top(red)->transform()->SetPosition({at.x, at.y, 0});
        Body(red)->SetVelocity({0, 0});
    }
    static bool Over() { return GameManager::lastResult().has_value(); }
    std::optional<testsupport::Driver> driver;
};

TEST_F(SpinWar, TwoPeopleSteerWithTheirKeysAtOnceToFour) {
    Start(LevelMode::TWO_PLAYER);
    for (int bout = 0; bout < 10 && !Over(); ++bout) {
        WaitForBout();
        // blue sidesteps and comes back while red runs off the top of the table
        driver->KeyDown(engine::KeyCode::UpArrow);
        driver->KeyDown(engine::KeyCode::D);
        driver->StepSeconds(0.3);
        driver->KeyUp(engine::KeyCode::D);
        driver->KeyDown(engine::KeyCode::A);
        driver->StepSeconds(0.3);
        driver->KeyUp(engine::KeyCode::A);
        ASSERT_TRUE(driver->WaitUntil([] { return War()->isCheckedTrigger || Over(); }, 300));
        driver->KeyUp(engine::KeyCode::UpArrow);
    }
    ASSERT_TRUE(Over());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores[0], 4);
    EXPECT_EQ(r.scores[1], 0);
    EXPECT_EQ(r.delay, 1);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(SpinWar, AgainstTheComputerItChasesFromOneSecondAndAPauseHoldsTheTops) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(Top(true)->fixedJoystick->gameObject()->activeSelf()) << "the computer's stick is not there for the person";
    driver->StepSeconds(0.8);
    EXPECT_EQ(Body(true)->velocity().magnitude(), 0) << "not before 1 s";
    driver->StepSeconds(0.3);
    EXPECT_NEAR(Body(true)->velocity().magnitude(), 5, 1e-3f);
    const engine::Vector3 toBlue = Top(false)->transform()->position() - Top(true)->transform()->position();
    EXPECT_GT(Body(true)->velocity().y * toBlue.y, 0) << "straight at blue";
    reflextest::OpenPause(*driver);
    const engine::Vector3 red = Top(true)->transform()->position(), blue = Top(false)->transform()->position();
    driver->StepSeconds(2);
    EXPECT_EQ(Top(true)->transform()->position(), red);
    EXPECT_EQ(Top(false)->transform()->position(), blue);
    reflextest::ClosePause(*driver);
    // the person lets the computer come, and steers off at each bump
    ASSERT_TRUE(driver->WaitUntil(Over, 30 * 240));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.scores[0], War()->p1Score);
    EXPECT_EQ(r.scores[1], War()->p2Score);
    EXPECT_EQ(std::max(r.scores[0], r.scores[1]), 4);
    gameovertest::ExpectGameOverDialog(*driver);
}

// A fall scores for the other seat once its 0.5 s shrink is over, and none scores during the
// reset; after both tops fall together the next bout has both at full size.
TEST_F(SpinWar, FallsScoreAfterTheShrinkAndADoubleFallLeavesBothTopsWhole) {
    Start(LevelMode::TWO_PLAYER);
    Put(false, {0, -5});
    driver->StepSeconds(0.4);
    EXPECT_EQ(War()->p2Score, 0);
    driver->StepSeconds(0.2);
    EXPECT_EQ(War()->p2Score, 1);
    EXPECT_TRUE(War()->isCheckedTrigger);
    WaitForBout();
    // both off within a fraction of a second: one point, and both back whole
    Put(true, {0, 5});
    driver->StepSeconds(0.2);
    Put(false, {0, -5});
    ASSERT_TRUE(driver->WaitUntil([] { return War()->isCheckedTrigger; }, 60));
    WaitForBout();
    driver->StepSeconds(0.6);
    EXPECT_EQ(War()->p1Score + War()->p2Score, 2) << "the second fall came during the reset";
    for (bool red : {false, true})
        EXPECT_NEAR(Top(red)->transform()->localScale().x, SpinWarController::kTopScale, 1e-4f) << (red ? "red" : "blue");
}

// Tops that touch fly apart at 3 units a second, out of control for a moment.
TEST_F(SpinWar, ABumpSendsBothTopsApartAtThree) {
    Start(LevelMode::TWO_PLAYER);
    Put(false, {0, -0.6f});
    Put(true, {0, 0.6f});
    Body(false)->SetVelocity({0, 3});
    ASSERT_TRUE(driver->WaitUntil([] { return Top(false)->isLocking; }, 30));
    EXPECT_TRUE(Top(true)->isLocking);
    EXPECT_NEAR(Body(false)->velocity().magnitude(), 3, 0.3f);
    EXPECT_NEAR(Body(true)->velocity().magnitude(), 3, 0.3f);
    EXPECT_LT(Body(false)->velocity().y, 0);
    EXPECT_GT(Body(true)->velocity().y, 0);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return !Top(false)->isLocking; }, 0.5));
}

}  // namespace
