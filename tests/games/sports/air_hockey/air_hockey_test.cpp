// Air hockey played headless through the hub contract: by two people and against the computer to
// 5, the face-offs and their strike, one point a goal, the mallets under fingers and keys, and the
// pause during a face-off.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Widgets.h"
#include "games/sports/air_hockey/AirHockeyLevelManager.h"
#include "games/sports/air_hockey/MalletController.h"
#include "games/sports/air_hockey/SceneValues.h"
#include "games/sports/air_hockey/rules/AirHockeyRules.h"
#include "games/sports/air_hockey/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/games/sports/SceneTestSupport.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::AirHockey;
namespace SV = MultiplayerGames::AirHockey::SceneValues;

namespace {

class AirHockeyScene : public ::testing::Test {
protected:
    void SetUp() override { sportstest::Boot(driver, RegisterAirHockey); }

    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SV::kSceneName));
        ASSERT_NE(LM(), nullptr);
    }
    static AirHockeyLevelManager* LM() { return AirHockeyLevelManager::instance.get(); }
    static MalletController* Mallet(bool red) { return (red ? LM()->player2Mallet : LM()->player1Mallet).get(); }
    static engine::Rigidbody2D* Puck() { return LM()->rball.get(); }
    static bool Over() { return GameManager::lastResult().has_value(); }

    // The count-down and the strike are over: play is on.
    void WaitFaceOffDone() { ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 30 * 8)); }
    // The touch that lets the next face-off happen, off both mallets.
    void Activate() {
        driver->Tap({5, static_cast<float>(engine::Screen::height) / 2});
        ASSERT_TRUE(LM()->matchActivated);
    }
    // The puck sent straight into a goal, the defending mallet moved aside first.
    void ShootInto(bool redGoal, float speed = 10) {
        MalletController* keeper = Mallet(redGoal);
        if (!keeper->IsMachineControlled()) keeper->PlaceAt({1.2f, keeper->transform()->position().y, 0});
        const float s = redGoal ? 1.f : -1.f;
        Puck()->transform()->SetPosition({0, s * 2, 0});
        Puck()->SetPosition({0, s * 2});
        Puck()->SetVelocity({0, s * speed});
    }
    // One goal after another into `redGoal` until the game is over; every goal counts once, and the
    // face-off after it is on the other side's spot from the one before.
    void ScoreUntilOver(bool redGoal) {
        for (int goal = 0; goal < 10 && !Over(); ++goal) {
            WaitFaceOffDone();
            Activate();
            const int before = redGoal ? LM()->player1Score : LM()->player2Score;
            const bool nextBlue = LM()->player1Initializing;
            ShootInto(redGoal, goal == 0 ? 16 : 10);
            ASSERT_TRUE(driver->WaitUntil([&] { return (redGoal ? LM()->player1Score : LM()->player2Score) > before; }, 30 * 4));
            if (Over()) break;
            EXPECT_EQ(Puck()->position(), engine::Vector2(FaceOffSpot(nextBlue, SV::kPuckStart).x, FaceOffSpot(nextBlue, SV::kPuckStart).y));
            driver->StepSeconds(1.5);
            EXPECT_EQ(redGoal ? LM()->player1Score : LM()->player2Score, before + 1) << "one goal, one point";
        }
        ASSERT_TRUE(Over());
    }
    void ExpectResult(Player winner, int p1, int p2) {
        ASSERT_TRUE(Over());
        sportstest::ExpectTwoSeatResult(*driver, winner, p1, p2, AirHockeyLevelManager::kResultDelay);
    }

    std::optional<testsupport::Driver> driver;
};

TEST_F(AirHockeyScene, TwoPeopleBlueScoresFiveAndWins) {
    Start(LevelMode::TWO_PLAYER);
    ScoreUntilOver(true);
    ExpectResult(Player::PLAYER_1, 5, 0);
}

TEST_F(AirHockeyScene, AgainstTheComputerRedScoresFiveAndWins) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_TRUE(Mallet(true)->IsMachineControlled());
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
    WaitFaceOffDone();
    // the computer goes for a puck in its half and guards once it is back in blue's
    const engine::Vector2 guardFrom = Mallet(true)->rigidbody2D->position();
    Puck()->SetPosition({1, 1.2f});
    Puck()->SetVelocity({0, 0});
    driver->StepSeconds(0.6);
    EXPECT_LT(Mallet(true)->rigidbody2D->position().y, guardFrom.y - 0.3f) << "it comes out for the puck";
    ScoreUntilOver(false);
    ExpectResult(Player::PLAYER_2, 0, 5);
}

TEST_F(AirHockeyScene, TheFaceOffStrikeSendsThePuckAndTheNextWaitsForATouch) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_FALSE(GameManager::IsPlaying()) << "the first face-off holds the game";
    EXPECT_EQ(Puck()->position(), engine::Vector2(SV::kPuckStart.x, SV::kPuckStart.y));
    WaitFaceOffDone();
    EXPECT_GT(Puck()->velocity().magnitude(), 3) << "the strike moved the puck";
    EXPECT_GT(Puck()->velocity().y, 0) << "blue's strike sends it up";
    // a goal with nobody touching since: it counts, but no face-off follows
    EXPECT_FALSE(LM()->matchActivated);
    ShootInto(true);
    ASSERT_TRUE(driver->WaitUntil([] { return LM()->player1Score == 1; }, 30 * 4));
    EXPECT_TRUE(GameManager::IsPlaying());
    // a touch, then the still puck in the goal starts red's face-off
    Activate();
    ASSERT_TRUE(driver->WaitUntil([] { return !GameManager::IsPlaying(); }, 30 * 5));
    EXPECT_EQ(Puck()->position(), engine::Vector2(-SV::kPuckStart.x, -SV::kPuckStart.y));
    WaitFaceOffDone();
    EXPECT_LT(Puck()->velocity().y, -3) << "red's strike sends it down";
}

TEST_F(AirHockeyScene, AMalletFollowsAFingerOnItWithinItsHalfAndBothSeatsKeysAtOnce) {
    Start(LevelMode::TWO_PLAYER);
    WaitFaceOffDone();
    driver->Step(2);
    MalletController* blue = Mallet(false);
    MalletController* red = Mallet(true);
    // a finger beside the mallet moves nothing
    const engine::Vector3 bluePos = blue->transform()->position();
    driver->TouchDown(0, driver->WorldToScreen(bluePos + engine::Vector3{1, 0, 0}));
    driver->Step(3);
    driver->TouchUp(0, driver->WorldToScreen(bluePos + engine::Vector3{1, 0, 0}));
    driver->Step(1);
    EXPECT_EQ(blue->transform()->position(), bluePos);
    // a finger on it drags it, but not past the centre line
    engine::Vector2 at = driver->WorldToScreen(bluePos);
    driver->TouchDown(0, at);
    for (int i = 0; i < 30; ++i) {
        at.y += 15;
        driver->TouchMove(0, at);
        driver->Step(1);
    }
    driver->TouchUp(0, at);
    driver->Step(2);
    EXPECT_GT(blue->transform()->position().y, bluePos.y + 1.5f);
    EXPECT_LE(blue->transform()->position().y, -SV::kMalletRadius + 0.01f);
    // both seats' keys at once: blue's mallet goes right, red's left
    const engine::Vector3 b0 = blue->transform()->position(), r0 = red->transform()->position();
    driver->Step(2);
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Right));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Left));
    driver->StepSeconds(0.5);
    for (engine::SeatKey k : {engine::SeatKey::Right, engine::SeatKey::Action}) driver->KeyUp(engine::SeatKeys::KeyFor(0, k));
    for (engine::SeatKey k : {engine::SeatKey::Left, engine::SeatKey::Action}) driver->KeyUp(engine::SeatKeys::KeyFor(1, k));
    driver->Step(2);
    EXPECT_GT(blue->transform()->position().x, b0.x + 0.8f);
    EXPECT_LT(red->transform()->position().x, r0.x - 0.8f);
}

TEST_F(AirHockeyScene, PausedDuringAFaceOffItHoldsThenPlaysOnToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    driver->StepSeconds(1);
    ASSERT_EQ(GameManager::levelState(), LevelState::PAUSED);
    sportstest::OpenPause(*driver);
    const engine::Vector2 puck = Puck()->position(), blue = Mallet(false)->rigidbody2D->position();
    driver->StepSeconds(6);
    EXPECT_EQ(Puck()->position(), puck);
    EXPECT_EQ(Mallet(false)->rigidbody2D->position(), blue);
    EXPECT_FALSE(GameManager::IsPlaying()) << "no strike under the dialog";
    sportstest::ClosePause(*driver);
    EXPECT_EQ(GameManager::levelState(), LevelState::PAUSED) << "back to the face-off it found";
    ScoreUntilOver(false);
    ExpectResult(Player::PLAYER_2, 0, 5);
}

}  // namespace
