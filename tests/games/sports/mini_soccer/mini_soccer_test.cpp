// Mini soccer played headless through the hub contract: by two people and against the computer
// to 3, the pause and the walk back after a goal, the goal that the reset must not count, the
// trigger nobody owns, both seats' joysticks on the keys, the mouse, the replay's figures and the
// pause dialog during a goal's reset.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Graphic.h"
#include "framework/base/MessageQueue.h"
#include "games/sports/mini_soccer/BallController.h"
#include "games/sports/mini_soccer/MiniSoccerLevelManager.h"
#include "games/sports/mini_soccer/PlayerController.h"
#include "games/sports/mini_soccer/SceneValues.h"
#include "games/sports/mini_soccer/UIGoalText.h"
#include "games/sports/mini_soccer/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Labels.h"
#include "tests/games/sports/SceneTestSupport.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::MiniSoccer;
namespace SV = MultiplayerGames::MiniSoccer::SceneValues;

namespace {

// Plays whole matches by placing and pushing the ball in the loaded scene, then stepping the
// Driver until the game reacts. A test calls Start first, because the helpers look up the manager,
// the ball and the figures in the running scene. A goal leads from play to a pause, through the
// walk and glide home and a count-down, back to play, or straight to the end when it is the third.
// ScoreUntilOver repeats that round and ExpectResult checks what is left standing at the end.
class MiniSoccerScene : public ::testing::Test {
protected:
    void SetUp() override { sportstest::Boot(driver, RegisterMiniSoccer); }

    // The mode is set before the load, so the scene comes up for it: seat 1 has keys with two
    // people and none against the computer. The ASSERTs return from the helper they stand in,
    // which is why such helpers return void.
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SV::kSceneName));
        ASSERT_NE(LM(), nullptr);
    }
    // Read from the singleton at each call; no test keeps the pointer over a second Start.
    static MiniSoccerLevelManager* LM() { return MiniSoccerLevelManager::instance.get(); }
    // Needs a loaded scene: what Find returns is used at once, unchecked.
    static engine::Rigidbody2D* Ball() { return engine::GameObject::Find("ball")->GetComponent<engine::Rigidbody2D>(); }
    static PlayerController* Figure(bool red) {
        return engine::GameObject::Find(red ? "RedPlayer" : "BluePlayer")->GetComponent<PlayerController>();
    }
    // Over means that a result has been handed to the hub, which is apart from the level's state;
    // ExpectResult checks that as well.
    static bool Over() { return GameManager::lastResult().has_value(); }
    // The sum of both scores, so a wait for the next goal need not know whose it will be.
    static int Goals() { return LM()->p1Score + LM()->p2Score; }

    void WaitPlaying() { ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 30 * 10)); }
    // The ball sent straight into the top (red's) or the bottom (blue's) goal.
    static void ShootInto(bool redGoal) {
        // True sends the ball up from (0.5, 2.3) at speed 6 into red's goal, which is a point for
        // blue; false mirrors y and gives red the point.
        const float s = redGoal ? 1.f : -1.f;
        Ball()->SetPosition({0.5f, s * 2.3f});
        Ball()->SetVelocity({0, s * 6});
    }
    // Goals into one end until the game is over; each but the last pauses play, the figures walk
    // back, the ball glides home and play resumes after the count-down.
    void ScoreUntilOver(bool redGoal) {
        // Three goals end a game from 0:0, so five rounds leave room and still stop the loop if
        // the game does not end.
        for (int goal = 0; goal < 5 && !Over(); ++goal) {
            // A goal while the game is held is not counted, so a shot before play resumes would
            // leave the score as it was and the wait below would run out.
            WaitPlaying();
            const int before = Goals();
            ShootInto(redGoal);
            ASSERT_TRUE(driver->WaitUntil([&] { return Goals() > before; }, 30 * 2));
            // The winning goal ends the game without a reset, so the checks of the pause, the
            // banner and the walk back are left out for it.
            if (Over()) break;
            EXPECT_EQ(GameManager::levelState(), LevelState::PAUSED);
            EXPECT_GT(UIGoalText::instance->image->color.a, 0) << "the goal banner shows";
            // 3.2 s covers the walk and the glide home; what remains of the count-down is waited
            // out by WaitPlaying in the next round.
            driver->StepSeconds(3.2);
            EXPECT_LT(Ball()->position().magnitude(), 0.01f) << "the ball is back on the centre spot";
            EXPECT_LT(engine::Vector2::Distance(Figure(false)->rigidbody2D->position(), {SV::kBlueSpot.x, SV::kBlueSpot.y}), 0.01f);
            EXPECT_LT(engine::Vector2::Distance(Figure(true)->rigidbody2D->position(), {SV::kRedSpot.x, SV::kRedSpot.y}), 0.01f);
        }
        ASSERT_TRUE(Over());
    }
    void ExpectResult(Player winner, int p1, int p2) {
        ASSERT_TRUE(Over());
        EXPECT_EQ(GameManager::levelState(), LevelState::OVER);
        sportstest::ExpectTwoSeatResult(*driver, winner, p1, p2, MiniSoccerLevelManager::kResultDelay);
        // Eight more seconds give a resume set off by the last goal time to show itself; the state
        // must still be OVER after them.
        driver->StepSeconds(8);
        EXPECT_EQ(GameManager::levelState(), LevelState::OVER) << "nothing resumes after the winning goal";
    }

    // Empty until SetUp, where Boot fills it; the tests use it without a check.
    std::optional<testsupport::Driver> driver;
};

TEST_F(MiniSoccerScene, TwoPeopleBlueScoresThreeAndWinsAtOnce) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_TRUE(engine::SeatKeys::HasLayout(0));
    EXPECT_TRUE(engine::SeatKeys::HasLayout(1));
    ScoreUntilOver(true);
    EXPECT_EQ(UIScoreboard::instance->player1Score->text, "3");
    ExpectResult(Player::PLAYER_1, 3, 0);
}

TEST_F(MiniSoccerScene, AgainstTheComputerRedScoresThreeAndWins) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
    WaitPlaying();
    EXPECT_FALSE(Figure(true)->joystick->gameObject()->activeSelf()) << "the computer's joystick is hidden";
    // the computer heads for a ball below it
    Ball()->SetPosition({1.2f, -0.5f});
    // A ball at rest stays the target: MachineTarget gives the ball itself while it is below the
    // figure, so red must go both right and down.
    Ball()->SetVelocity({0, 0});
    const engine::Vector2 from = Figure(true)->rigidbody2D->position();
    driver->StepSeconds(0.8);
    const engine::Vector2 to = Figure(true)->rigidbody2D->position();
    EXPECT_GT(to.x, from.x + 0.3f);
    EXPECT_LT(to.y, from.y - 0.3f);
    // What the computer did with the ball does not matter here, as ShootInto sets both its place
    // and its speed anew.
    ScoreUntilOver(false);
    ExpectResult(Player::PLAYER_2, 0, 3);
}

TEST_F(MiniSoccerScene, ASecondGoalDuringTheResetCountsNothingAndTheFiguresStayOffTheirSticks) {
    Start(LevelMode::TWO_PLAYER);
    WaitPlaying();
    ShootInto(true);
    ASSERT_TRUE(driver->WaitUntil([] { return Goals() == 1; }, 30 * 2));
    ASSERT_EQ(GameManager::levelState(), LevelState::PAUSED);
    // blue holds its stick up through the reset, and the ball is knocked in again
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Up));
    driver->Step(5);
    // This shot at blue's end would be red's point in open play, so p2Score is the number that
    // must stay 0.
    ShootInto(false);
    driver->StepSeconds(1);
    EXPECT_EQ(LM()->p1Score, 1);
    EXPECT_EQ(LM()->p2Score, 0) << "a goal while the game is held counts nothing";
    driver->StepSeconds(1.5);
    EXPECT_LT(engine::Vector2::Distance(Figure(false)->rigidbody2D->position(), {SV::kBlueSpot.x, SV::kBlueSpot.y}), 0.01f)
        << "the held stick does not move the figure";
    // The key is let go before play resumes, or the held stick would carry the figure off its
    // spot.
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Up));
    WaitPlaying();
    EXPECT_EQ(Goals(), 1);
}

TEST_F(MiniSoccerScene, ATriggerNobodyOwnsCountsNothingButTheBallStillComesBack) {
    Start(LevelMode::TWO_PLAYER);
    // The name has neither a 1 nor a 2, so GoalOf finds no side for it, though the tag is the one
    // the real goals carry.
    engine::GameObject* odd = engine::GameObject::Create("GoalX");
    odd->SetTag("Goal");
    odd->transform()->SetPosition({-1.5f, 0});
    auto* box = odd->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.4f, 0.4f});
    box->SetIsTrigger(true);
    WaitPlaying();
    Ball()->SetPosition({-0.5f, 0});
    // The trigger spans x from -1.7 to -1.3. From -0.5 at speed 5 the ball has at most 0.8 to go,
    // about 0.16 s, so ten steps are enough to touch it.
    Ball()->SetVelocity({-5, 0});
    driver->Step(10);
    EXPECT_EQ(Goals(), 0);
    EXPECT_TRUE(GameManager::IsPlaying()) << "nothing was paused";
    driver->StepSeconds(3.2);
    EXPECT_LT(Ball()->position().magnitude(), 0.01f);
    // Time enough for a late pause or count-down to show up, had the touch started one.
    driver->StepSeconds(5);
    EXPECT_TRUE(GameManager::IsPlaying());
}

TEST_F(MiniSoccerScene, BothSeatsKeysPushTheirJoysticksAtOnceAndTheMouseTakesOne) {
    Start(LevelMode::TWO_PLAYER);
    WaitPlaying();
    const engine::Vector2 b0 = Figure(false)->rigidbody2D->position(), r0 = Figure(true)->rigidbody2D->position();
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Right));
    // Both keys are held over the same 0.6 s, and each figure must cover more than 0.6, that is,
    // run faster than 1 unit a second.
    driver->StepSeconds(0.6);
    EXPECT_LT(Figure(false)->rigidbody2D->position().x, b0.x - 0.6f);
    EXPECT_GT(Figure(true)->rigidbody2D->position().x, r0.x + 0.6f);
    // running left from facing across: 0 + 90 + 180
    EXPECT_NEAR(Figure(false)->rigidbody2D->rotation(), 270, 0.5f);
    // Both keys are released first, so the run upward further down can come from the mouse alone.
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    driver->KeyUp(engine::SeatKeys::KeyFor(1, engine::SeatKey::Right));
    driver->Step(2);
    EXPECT_LT(Figure(false)->rigidbody2D->velocity().magnitude(), 0.01f) << "a let-go stick stops the figure";
    // the mouse drags blue's stick up
    const std::optional<engine::Vector2> stick = testsupport::Driver::UIScreenCenter("BlueJoystick");
    ASSERT_TRUE(stick.has_value());
    const float y0 = Figure(false)->rigidbody2D->position().y;
    driver->MouseMove(*stick);
    driver->MouseButton(0, true);
    // The press gets a step of its own at the stick's centre, so the move of 60 up that follows is
    // a drag from there.
    driver->Step(1);
    driver->MouseMove(*stick + engine::Vector2{0, 60});
    driver->StepSeconds(0.6);
    driver->MouseButton(0, false);
    driver->Step(1);
    EXPECT_GT(Figure(false)->rigidbody2D->position().y, y0 + 0.6f);
}

TEST_F(MiniSoccerScene, AReplaysGoalReachesOnlyItsOwnFigures) {
    Start(LevelMode::TWO_PLAYER);
    driver->Step(3);
    Start(LevelMode::TWO_PLAYER);
    driver->Step(3);
    Orvex::MessageQueue::PushMessage(MiniSoccerLevelManager::kChannel, MiniSoccerLevelManager::kGoalMessage);
    // One receiver for each figure of the second scene; four would mean that the first scene's two
    // were still listening.
    EXPECT_EQ(Orvex::MessageQueue::ReceiverCount(MiniSoccerLevelManager::kChannel), 2u);
}

TEST_F(MiniSoccerScene, PausedDuringAGoalsResetItHoldsThenPlaysOnToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    WaitPlaying();
    ShootInto(false);
    ASSERT_TRUE(driver->WaitUntil([] { return Goals() == 1; }, 30 * 2));
    // Halfway through the reset, while the ball is still gliding, so the dialog has a movement to
    // hold.
    driver->StepSeconds(1.5);
    ASSERT_EQ(GameManager::levelState(), LevelState::PAUSED);
    sportstest::OpenPause(*driver);
    const engine::Vector2 ball = Ball()->position();
    // Longer than the 3.2 s in which a glide ends, so a glide that ran on under the dialog would
    // have moved the ball.
    driver->StepSeconds(6);
    EXPECT_EQ(Ball()->position(), ball) << "the glide holds under the dialog";
    sportstest::ClosePause(*driver);
    EXPECT_EQ(GameManager::levelState(), LevelState::PAUSED) << "back to the reset it found";
    // and again in the count-down after the glide
    driver->StepSeconds(2);
    ASSERT_EQ(GameManager::levelState(), LevelState::PAUSED);
    sportstest::OpenPause(*driver);
    driver->StepSeconds(6);
    EXPECT_FALSE(GameManager::IsPlaying());
    sportstest::ClosePause(*driver);
    // One goal already stands, so two more bring red to 3.
    ScoreUntilOver(false);
    ExpectResult(Player::PLAYER_2, 0, 3);
}

}  // namespace
