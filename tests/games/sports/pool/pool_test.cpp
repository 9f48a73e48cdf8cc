// Pool played headless through the hub contract: by two people and against the computer to the
// black's result, on tables with the balls set before the pockets; the aim line, a full-power
// shot, the late black, the seats' keys and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Widgets.h"
#include "games/sports/pool/Balls.h"
#include "games/sports/pool/PoolLM.h"
#include "games/sports/pool/SceneValues.h"
#include "games/sports/pool/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/games/sports/SceneTestSupport.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Pool;
namespace SV = MultiplayerGames::Pool::SceneValues;

namespace {

// Plays pool on a headless driver by setting balls before the pockets and shooting with simulated
// touches or keys, then reads turn, scores and balls from the level manager. Each test goes
// through Start, which chooses the mode before the scene loads and returns once play has begun. A
// person's shot has a fixed order: wait until the white ball allows a move, place the balls, pull
// and let go, then wait for the next turn or a stored result. Helpers that use the manager's
// singleton need a loaded scene.
constexpr float kW = SV::kFeltHalfWidth, kH = SV::kFeltHalfHeight, kC = SV::kCushionThickness;

// Helpers that need no driver are static, so the captureless lambdas given to WaitUntil can call
// them; those that touch the screen or step frames are members.
class PoolScene : public ::testing::Test {
protected:
    void SetUp() override { sportstest::Boot(driver, RegisterPool); }

    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SV::kSceneName));
        ASSERT_NE(LM(), nullptr);
        // Loading alone does not mean that play has begun, so the shots of a test wait for it
        // here.
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
        driver->Step(1);
    }

    static PoolLM* LM() { return PoolLM::instance.get(); }
    static WhiteBall* White() { return LM()->whiteBall.get(); }
    static engine::Rigidbody2D* Body(engine::GameObject* g) { return g->GetComponent<engine::Rigidbody2D>(); }
    // True only while a person may shoot: it falls on the release of a shot and stays false
    // through the computer's turn.
    static bool HumanToShoot() { return White()->moveAllowed; }
    static bool Over() { return GameManager::lastResult().has_value(); }

    // A live coloured ball of the colour, if any is left.
    static engine::GameObject* LiveBall(bool red) {
        // A slot may be empty, may hold a body without a BallController, or may hold a ball
        // already marked as reported; all three are passed over.
        for (const auto& b : LM()->balls)
            if (engine::Rigidbody2D* rb = b.get())
                if (auto* ball = rb->GetComponent<BallController>(); ball && ball->isRed == red && !ball->reported)
                    return rb->gameObject();
        // Null when no ball of that colour is left, so callers must check before placing it.
        return nullptr;
    }
    static void Place(engine::GameObject* g, engine::Vector2 at) {
        // Transform and body are both set, so that they agree before the next physics step, and
        // the velocity is cleared so that the ball does not roll on from its new place.
        g->transform()->SetPosition({at.x, at.y, 0});
        Body(g)->SetPosition(at);
        Body(g)->SetVelocity({0, 0});
    }
    // Beside the bottom cushions, straight up from the bottom-left and bottom-right pockets.
    static float PocketLineX(int i) { return (i % 2 == 0 ? -1.f : 1.f) * (kW - SV::kBallRadius - 0.04f); }

    // The person's slingshot: a finger `pull` units behind the white ball, away from `toward`.
    void Pull(engine::Vector2 toward, float pull) {
        // With the white at (0, -3), a target of (0, -5) and a pull of 0.3, the direction is (0,
        // -1) and the finger goes to (0, -2.7); the ball then runs away from the finger, toward
        // the target.
        const engine::Vector3 w = White()->transform()->position();
        const engine::Vector2 dir = (toward - engine::Vector2{w.x, w.y}).normalized();
        const engine::Vector2 finger = engine::Vector2{w.x, w.y} - dir * pull;
        const engine::Vector2 screen = driver->WorldToScreen({finger.x, finger.y, 0});
        driver->TouchDown(0, screen);
        // The finger is held for a few frames so that the aim is taken before the release.
        driver->Step(3);
        driver->TouchUp(0, screen);
        ASSERT_TRUE(driver->WaitUntil([] { return !White()->moveAllowed; }, 3)) << "the release shoots";
    }
    // `ball` set before pocket `pocket` (0 bottom-left, 1 bottom-right), the white above it, and a
    // soft shot straight down.
    void PotIt(engine::GameObject* ball, int pocket) {
        // Both balls and the target share this x, so the shot has no sideways part. The ball lies
        // 0.5 above the bottom line and the white 0.7 above it; the finger ends 0.3 above the
        // white.
        const float x = PocketLineX(pocket);
        Place(ball, {x, -kH + 0.5f});
        Place(White()->gameObject(), {x, -kH + 1.2f});
        Pull({x, -kH - 1}, 0.3f);
    }
    // Also ends when the game is over, so a caller that may meet that must test Over before it
    // shoots.
    void WaitForHumanTurn() { ASSERT_TRUE(driver->WaitUntil([] { return HumanToShoot() || Over(); }, 30 * 20)); }

    void ExpectResult(Player winner, int p1, int p2) {
        // The black still has to roll and drop after the shot, so the result is waited for.
        ASSERT_TRUE(driver->WaitUntil(Over, 30 * 10));
        sportstest::ExpectTwoSeatResult(*driver, winner, p1, p2, PoolLM::kResultDelay);
    }

    std::optional<testsupport::Driver> driver;
};

TEST_F(PoolScene, TwoPeopleBluePotsSevenThenTheBlackAndWinsWithEight) {
    Start(LevelMode::TWO_PLAYER);
    int shots = 0;
    // Seven pots are expected; the limit of twenty ends the loop if shots keep missing.
    while (LM()->p1Score < kBallsBeforeBlack && shots < 20) {
        WaitForHumanTurn();
        ASSERT_FALSE(LM()->isPlayer2sTurn) << "blue potted its own ball and keeps the turn ";
        engine::GameObject* ball = LiveBall(false);
        ASSERT_NE(ball, nullptr);
        // Even shots go to the left pocket and odd ones to the right.
        PotIt(ball, shots % 2);
        ++shots;
        // Pull has already seen moveAllowed fall, so true here means a new turn and not the one
        // just played.
        ASSERT_TRUE(driver->WaitUntil([] { return HumanToShoot(); }, 30 * 20));
    }
    ASSERT_EQ(LM()->p1Score, kBallsBeforeBlack);
    EXPECT_FALSE(LM()->isPlayer2sTurn);
    // Read now rather than taken as 0, because a red ball may have been knocked in along the way
    // and counts for red.
    const int p2 = LM()->p2Score;
    PotIt(LM()->blackBall->gameObject(), 0);
    ExpectResult(Player::PLAYER_1, kBallsBeforeBlack + 1, p2);
}

TEST_F(PoolScene, AgainstTheComputerItShootsInTimeAndTheBlackTooEarlyLoses) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1)) << "the computer's seat has no keys";
    // blue's soft shot into the open table pots nothing: red's turn
    Pull({0, -kH}, 0.2f);
    // Waiting for the flag to turn gives the start from which the computer's delay is measured.
    ASSERT_TRUE(driver->WaitUntil([] { return LM()->isPlayer2sTurn; }, 30 * 20));
    // the computer's turn has begun: nothing a person does moves the white, and it shoots at
    // full power between 1.5 and 3 s later
    EXPECT_FALSE(White()->moveAllowed);
    const double from = engine::Time::time;
    ASSERT_TRUE(driver->WaitUntil([] { return Body(White()->gameObject())->velocity().magnitude() > 25; }, 30 * 4));
    const double waited = engine::Time::time - from;
    EXPECT_GE(waited, kComputerWaitMin - 0.001);
    // Two frames of slack, as both the start of the turn and the shot are noticed only between
    // frames.
    EXPECT_LE(waited, kComputerWaitMax + 2 * driver->frameSeconds);
    EXPECT_NEAR(Body(White()->gameObject())->velocity().magnitude(), kShotSpeed, 3);
    // whenever it is blue's turn again, blue drops the black with fewer than seven: red wins
    for (int turn = 0; turn < 30 && !Over(); ++turn) {
        WaitForHumanTurn();
        if (Over()) break;
        // The black's reference may be empty once it has dropped, and only blue may be the shooter
        // here.
        if (!LM()->isPlayer2sTurn && LM()->blackBall) {
            // A black potted too early leaves both scores as they were, so the values before the
            // shot are the ones expected in the result.
            const int p1 = LM()->p1Score, p2 = LM()->p2Score;
            ASSERT_LT(p1, kBallsBeforeBlack);
            PotIt(LM()->blackBall->gameObject(), 1);
            ExpectResult(Player::PLAYER_2, p1, p2);
            return;
        }
    }
    // the computer dropped the black itself on one of its shots
    ASSERT_TRUE(Over());
    // Who wins now depends on how many balls the computer had potted, so only the scores and the
    // delay are checked.
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.scores[0], LM()->p1Score);
    EXPECT_EQ(r.scores[1], LM()->p2Score);
    EXPECT_FLOAT_EQ(r.delay, 1.0f);
}

TEST_F(PoolScene, ALateBlackIsJudgedByItsShooterAndNoTurnStartsAfterIt) {
    Start(LevelMode::TWO_PLAYER);
    // blue's tap shoots the white nowhere; the black, set rolling slowly, drops well after the
    // white has rested
    engine::GameObject* black = LM()->blackBall->gameObject();
    // across the table's middle, 2.4 units short of the left middle pocket's edge
    const float pocketEdge = -(kW + SV::kSidePocketOut + kC / 2) + SV::kPocketRadius + SV::kBallRadius;
    // At 3 units a second the black needs at least 0.8 s for these 2.4 units, even if it lost no
    // speed. That must be longer than the pause between turns, which is checked below.
    Place(black, {pocketEdge + 2.4f, 0});
    // The finger is set on the white itself, so the pull has no length and the shot no power.
    const engine::Vector2 screen = driver->WorldToScreen(White()->transform()->position());
    driver->TouchDown(0, screen);
    driver->Step(1);
    // Set before the release, so the black is already rolling when the shot is taken.
    Body(black)->SetVelocity({-3, 0});
    const double from = engine::Time::time;
    driver->TouchUp(0, screen);
    ASSERT_TRUE(driver->WaitUntil([] { return !White()->moveAllowed; }, 3));
    ASSERT_TRUE(driver->WaitUntil([] { return LM()->blackDown; }, 30 * 6));
    EXPECT_GT(engine::Time::time - from, PoolLM::kTurnPause) << "the black must drop after a turn could have passed";
    EXPECT_FALSE(LM()->isPlayer2sTurn) << "no turn passed while the black rolled";
    // Blue shot with no ball potted, so the black goes against it and red wins at 0:0.
    ExpectResult(Player::PLAYER_2, 0, 0);
    // Time enough for a turn still under way to show itself.
    driver->StepSeconds(3);
    EXPECT_FALSE(White()->moveAllowed) << "no turn starts after the black";
}

TEST_F(PoolScene, TheAimLineStopsAtTheCushionOrTheFirstBallNotAtTheWhite) {
    Start(LevelMode::TWO_PLAYER);
    WhiteBall* white = White();
    const engine::Vector3 at = white->transform()->position();
    white->EnableGuide({0, -1, 0}, 1);
    // Nothing lies below the white, so the line runs from its centre to the bottom cushion. The
    // scale is that distance divided by the projector's full length.
    EXPECT_NEAR(white->projector->localScale().y, (at.y + kH) / SV::kProjectorLength, 0.01f);
    white->EnableGuide({0, 1, 0}, 0.5f);
    // Upward the first obstacle is the rack's front ball, and the line ends at its near edge, one
    // radius below its centre. If the white itself stopped the line, the scale would be close to
    // 0.
    EXPECT_NEAR(white->projector->localScale().y, (SV::kRackApexY - SV::kBallRadius - at.y) / SV::kProjectorLength, 0.01f);
    // Half power shows twice: in the slider's height and in the line's opacity.
    EXPECT_FLOAT_EQ(white->dragSlider->localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(white->projectorSprite->color.a, 0.5f);
    white->DisableGuide();
    // A length of 0 is how the line is hidden.
    EXPECT_EQ(white->projector->localScale().y, 0);
}

TEST_F(PoolScene, AFullPowerShotStaysOnTheTableAndRestsInAFewSeconds) {
    const float angles[] = {90, 80, 45, 0, -30, -90, 135, 200};
    double slowest = 0;
    for (float a : angles) {
        // Clears what the previous angle's game left in the manager before the scene is loaded
        // again.
        GameManager::Reset();
        Start(LevelMode::TWO_PLAYER);
        const float rad = a * engine::Mathf::Deg2Rad;
        const engine::Vector3 w = White()->transform()->position();
        Pull({w.x + std::cos(rad), w.y + std::sin(rad)}, 3);  // beyond the bar: full power
        const double from = engine::Time::time;
        bool left = false;
        // The bounds are checked on every poll and not only at rest, since a ball could leave and
        // come back. The limit is the cushions' outer edge plus 0.01.
        ASSERT_TRUE(driver->WaitUntil([&] {
            for (const auto& b : LM()->balls)
                if (engine::Rigidbody2D* rb = b.get()) {
                    const engine::Vector2 p = rb->position();
                    left |= std::abs(p.x) > kW + kC + 0.01f || std::abs(p.y) > kH + kC + 0.01f;
                }
            return LM()->AllStill();
        }, 30 * 12)) << "angle " << a;
        EXPECT_FALSE(left) << "a ball left the table at angle " << a;
        slowest = std::max(slowest, engine::Time::time - from);
    }
    EXPECT_LT(slowest, 7.0);
    // Printed so that a change to the physics shows how much of the seven seconds is left.
    std::printf("slowest full-power shot rests after %.2f s\n", slowest);
}

TEST_F(PoolScene, BothSeatsKeysTakeTheCueOnTheWhiteBall) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(engine::SeatKeys::HasLayout(0));
    ASSERT_TRUE(engine::SeatKeys::HasLayout(1));
    // seat 0 pulls right: the white goes left into the cushion
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Right));
    driver->StepSeconds(0.5);
    EXPECT_GT(White()->f, 0.2f);
    // Both keys are let go without a frame between them, so the pull does not change before the
    // release shoots.
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Right));
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->Step(3);
    EXPECT_LT(Body(White()->gameObject())->velocity().x, -3);
    EXPECT_FALSE(White()->moveAllowed);
    // red's turn: seat 1 pulls left, the white goes right
    ASSERT_TRUE(driver->WaitUntil([] { return HumanToShoot() && LM()->isPlayer2sTurn; }, 30 * 20));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Left));
    driver->StepSeconds(0.3);
    driver->KeyUp(engine::SeatKeys::KeyFor(1, engine::SeatKey::Left));
    driver->KeyUp(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->Step(3);
    // A lower bound than for seat 0, because this pull lasts 0.3 s instead of 0.5 and the shot is
    // softer.
    EXPECT_GT(Body(White()->gameObject())->velocity().x, 1);
}

TEST_F(PoolScene, PausedMidRollTheTableStandsStillThenPlaysOnToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    Pull({0, SV::kRackApexY}, 3);  // the break at full power
    driver->StepSeconds(0.3);
    sportstest::OpenPause(*driver);
    std::vector<engine::Vector2> before;
    // Only balls still on the table are stored. The loop after the wait skips empty slots in the
    // same way and advances its index only for a real ball, so each position meets its own ball.
    for (const auto& b : LM()->balls)
        if (b) before.push_back(b->position());
    driver->StepSeconds(3);
    size_t i = 0;
    for (const auto& b : LM()->balls) {
        if (b) {
            EXPECT_EQ(b->position(), before[i++]);
        }
    }
    sportstest::ClosePause(*driver);
    driver->Step(1);
    for (int turn = 0; turn < 30 && !Over(); ++turn) {
        WaitForHumanTurn();
        if (Over()) break;
        // If the black has already dropped there is nothing to place, and the loop goes round
        // until the result is stored.
        if (LM()->blackBall) {
            const int p1 = LM()->p1Score, p2 = LM()->p2Score;
            PotIt(LM()->blackBall->gameObject(), 0);
            // The break may have potted anything, so the expected end is worked out from the
            // scores just before the shot. The shooter is blue, the only person in this mode.
            const BlackEnd end = JudgeBlack(false, p1, p2);
            ExpectResult(end.redWins ? Player::PLAYER_2 : Player::PLAYER_1, end.p1Score, end.p2Score);
            return;
        }
    }
    ASSERT_TRUE(Over());
}

}  // namespace
