// The basketball game played headless through its joysticks, the seats' keys and the mouse, and
// observed through the hub's game contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "games/arcade/basketball/BasketBallPieces.h"
#include "games/arcade/basketball/SceneValues.h"
#include "games/arcade/basketball/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/arcade/ArcadeSceneTest.h"
#include "tests/support/Driver.h"

using namespace BriskoGames::BasketBall;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;

namespace {

// Plays whole basketball rounds by touch, key and mouse input and reads the outcome from the
// manager, the balls and the hub's last result. A typical test loads a mode, waits 3.1 s until the
// joysticks are shown, then chains GiveBall, RunTo and Shoot; the finger stays down through the
// first two, because lifting it is what throws the ball. A throw hides the real ball and flies its
// twin, fakeBall, for half a second, so tests wait 0.6 s before they look at the score or use that
// ball again.
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

class BasketBallSceneTest : public arcadetest::ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        RegisterBasketBall();
    }
    // Fetches the manager and the balls anew, since a test may load the scene several times and
    // pointers from the previous load must not be used. loadedAt is taken before play begins, so
    // times measured from it include the wait before the joysticks appear.
    void Load(LevelMode mode) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(SceneValues::kSceneName, mode));
        manager = BasketBallManager::instance.get();
        ASSERT_NE(manager, nullptr);
        loadedAt = engine::Time::time;
        for (int i = 0; i < 2; ++i) balls[i] = engine::GameObject::Find("Ball" + std::to_string(i))->GetComponent<BallBasketBall>();
    }
    // A seat has both a person's object and a computer's, and the mode decides which is active;
    // Person and Computer do not check that, so the caller must ask for the one in play.
    PlayerBasketBall* Person(int seat) { return manager->players[seat]->GetComponent<PlayerBasketBall>(); }
    AIBasketBall* Computer(int seat) { return manager->bots[seat]->GetComponent<AIBasketBall>(); }
    engine::Vector2 Pos(int seat) { return Flat(Person(seat)->transform()->position()); }
    // Finger `finger` on seat's joystick, pushed along `d` (length up to 1).
    void Push(int seat, engine::Vector2 d, int finger = 0) {
        // The finger goes down on the stick's centre once, and later calls just move it. The
        // target is measured from the centre and not from the last position, so repeating a push
        // holds it: a length of 1 is 90 away from the centre, 0.1 is 9.
        if (!down_[finger]) driver.TouchDown(finger, StickCentre(seat));
        down_[finger] = true;
        driver.TouchMove(finger, StickCentre(seat) + d * 90.f);
    }
    void Release(int seat, int finger = 0) {
        driver.TouchUp(finger, StickCentre(seat));
        // Clearing the flag makes the next Push touch down again; without it the joystick would
        // get moves from a finger that has already left.
        down_[finger] = false;
    }
    // Seat runs into ball `b`, laid loose just ahead of it.
    bool GiveBall(int seat, int b = 0, int finger = 0) {
        BallBasketBall* ball = balls[b];
        const engine::Vector2 ahead = Flat(Person(seat)->transform()->right());
        // held, or flying as its twin: not free
        if (ball->aiHoldScript || ball->playerHoldScript || !ball->gameObject()->activeSelf()) return false;
        // One unit ahead along the seat's right(), the way it faces, and at rest, so that a
        // straight push runs into it. A person has to be moving to pick a ball up, hence the push
        // in the loop below.
        ball->transform()->SetPosition({Pos(seat).x + ahead.x, Pos(seat).y + ahead.y, 0});
        ball->rb2->SetVelocity({0, 0});
        for (int i = 0; i < 40 && !Person(seat)->isHoldBall; ++i) {
            Push(seat, ahead, finger);
            driver.Step(1);
        }
        // False after 40 steps without a catch. Either way a finger that pushed is still down, so
        // the caller has to go on pushing or release it.
        return Person(seat)->isHoldBall;
    }
    // Steers afresh from the current position at every step and gives up with false after 300. The
    // arrival check comes before normalized(), so a zero vector is never normalized.
    bool RunTo(int seat, engine::Vector2 to, int finger = 0) {
        for (int i = 0; i < 300; ++i) {
            const engine::Vector2 d = to - Pos(seat);
            if (d.magnitude() < 0.15f) return true;
            // Within 0.6 units the push drops from full to 0.3 for the final approach: 2 units
            // away the finger is 90 from the centre, 0.4 units away it is 27.
            Push(seat, d.magnitude() < 0.6f ? d.normalized() * 0.3f : d.normalized(), finger);
            driver.Step(1);
        }
        return false;
    }
    // Turns to the basket with a light push and lets go: the throw. The shot's value.
    int Shoot(int seat, int finger = 0) {
        for (int i = 0; i < 15; ++i) {
            // The aim point is the world's origin, not the position of the Basket object, so these
            // shots rely on the basket standing there. The direction is worked out again at each
            // step because even a light push may move the player.
            Push(seat, (engine::Vector2{0, 0} - Pos(seat)).normalized() * 0.1f, finger);
            driver.Step(1);
        }
        Release(seat, finger);
        driver.Step(2);
        // Reads the twin of ball 0 whichever ball was thrown, so a caller that checks the value
        // must have been given ball 0. The test over all modes may throw ball 1 and ignores the
        // return.
        return balls[0]->fakeBall->score;
    }

    BasketBallManager* manager = nullptr;
    std::array<BallBasketBall*, 2> balls{};
    // Whether a finger is on the screen, indexed by finger and not by seat; Push and Release keep
    // it in step with the driver.
    std::array<bool, 4> down_{};
    double loadedAt = 0;
};

TEST_F(BasketBallSceneTest, EveryModePlaysToTheHighestScoreAtSixtyFourSeconds) {
    // Summed over all the modes and checked at the end, because the four-player mode has no
    // computers and could add nothing.
    int computerPoints = 0;
    for (const arcadetest::SeatMode& k : arcadetest::FourSeatModes()) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        // Has to come before Load, which sets the mode again. A result left from the previous mode
        // would end the wait for this one at once.
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(k.mode));
        driver.Step(1);
        for (int seat = 0; seat < kSeats; ++seat) {
            const bool person = k.Person(seat);
            EXPECT_EQ(manager->players[seat]->activeSelf(), person) << seat;
            EXPECT_EQ(manager->bots[seat]->activeSelf(), !person) << seat;
            EXPECT_FALSE(manager->joysticks[seat]->gameObject()->activeSelf()) << "no joystick before play";
        }
        EXPECT_EQ(manager->endGameEvent.size(), 4u);
        driver.StepSeconds(3.1);
        EXPECT_EQ(engine::SeatKeys::HelpLines().size(), k.people.size() + 1) << "a title and the people's keys";
        for (int seat = 0; seat < kSeats; ++seat) {
            const bool person = k.Person(seat);
            EXPECT_EQ(manager->joysticks[seat]->gameObject()->activeSelf(), person) << seat;
        }
        // seat 0 scores from where it stands, before the computers close in (if one takes the ball
        // first: again, with a free ball)
        bool scored = false;
        for (int attempt = 0; attempt < 30 && !scored; ++attempt) {
            const int before = manager->score[0];
            // Ball 1 is tried when ball 0 cannot be had, for instance because a computer holds it.
            for (int b = 0; b < 2 && !Person(0)->isHoldBall; ++b) GiveBall(0, b);
            // Both branches lift the finger, so the next attempt, or the next mode, starts with a
            // fresh touch.
            if (Person(0)->isHoldBall) Shoot(0);
            else Release(0);
            driver.StepSeconds(0.6);
            scored = manager->score[0] > before;
        }
        EXPECT_TRUE(scored);
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 70));
        const auto& r = *GameManager::lastResult();
        EXPECT_NEAR(engine::Time::time - loadedAt, 64, 0.05);
        EXPECT_EQ(manager->remainTimeLabel->text, "0");
        // The hub's winner is compared with the rule applied to the same scores, so ties and an
        // all-zero game follow the rule too.
        EXPECT_EQ(static_cast<int>(r.winner), Winner(r.scores));
        EXPECT_EQ(r.scores, manager->score);
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_TRUE(r.force4Player);
        EXPECT_FALSE(manager->joysticks[0]->gameObject()->activeSelf());
        EXPECT_TRUE(Person(0)->isStop);
        for (int seat = 1; seat < kSeats; ++seat)
            if (manager->bots[seat]->activeSelf()) computerPoints += manager->score[seat];
    }
    EXPECT_GT(computerPoints, 0) << "the computers score too";
}

TEST_F(BasketBallSceneTest, APersonScoresOneTwoAndThreeFromEachArea) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.StepSeconds(3.1);
    // Read with ShotValue, the nearest spot's 1 point stands for two overlapped areas and the
    // middle spot's 2 points for one; the farthest spot, with 3, is what a shot from outside the
    // areas gets.
    struct Case { engine::Vector2 spot; int points; };
    int total = 0;
        // the ball leaves from the hand, 0.7 units ahead of the player
    for (const Case& c : {Case{{0, -1.9f}, 1}, Case{{0.4f, -3.3f}, 2}, Case{{-0.3f, -4.9f}, 3}}) {
        SCOPED_TRACE(c.points);
        ASSERT_TRUE(GiveBall(0));
        ASSERT_TRUE(RunTo(0, c.spot));
        EXPECT_EQ(Shoot(0), c.points) << "the value is fixed at the release";
        EXPECT_FALSE(balls[0]->gameObject()->activeSelf()) << "the twin flies the shot";
        // Needed for the next round as well as for the score: GiveBall refuses a ball whose object
        // is inactive, and the real ball is not back before half a second.
        driver.StepSeconds(0.6);
        total += c.points;
        // The running total goes 1, 3, 6, so a shot counted twice or not at all shows up at once.
        EXPECT_EQ(manager->score[0], total);
        EXPECT_EQ(manager->scoreText[0]->text, std::to_string(total));
        EXPECT_TRUE(balls[0]->gameObject()->activeSelf()) << "the real ball is back after half a second";
    }
}

TEST_F(BasketBallSceneTest, AShotThatArrivesAfterHalfASecondScoresNothingAndAFlightScoresOnce) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.StepSeconds(3.1);
    ASSERT_TRUE(GiveBall(0));
    // Far enough for the twin to run out of its half second on the way: the throw is still valued
    // at 3, yet the score must stay 0.
    ASSERT_TRUE(RunTo(0, {0, -7.f}));
    EXPECT_EQ(Shoot(0), 3);
    driver.StepSeconds(1.5);
    EXPECT_EQ(manager->score[0], 0) << "the real ball took over before the basket";

    FakeBallBasketBall* fake = balls[1]->fakeBall.get();
    auto* basket = engine::GameObject::Find("Basket")->GetComponent<BasketBasketBall>();
    // Sets up by hand what a throw does, real ball hidden and twin in flight, here for seat 2.
    balls[1]->gameObject()->SetActive(false);
    fake->ThroughtByPeople({0, -1}, {0, 1}, 2);
    auto* collider = fake->GetComponent<engine::Collider2D>();
    // The handler is called directly, with no step in between, so both hits fall in the same
    // flight and physics adds no contact of its own.
    basket->OnTriggerEnter2D(collider);
    basket->OnTriggerEnter2D(collider);  // back through the basket in the same flight
    EXPECT_EQ(manager->score[2], 1);
    // The first hit clears this flag, which keeps the second from adding another point.
    EXPECT_FALSE(fake->canHitBasket);
}

TEST_F(BasketBallSceneTest, AHeldBallFollowsItsHolderEveryStepAndTheLoserStealsStraightBack) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.StepSeconds(3.1);
    balls[1]->gameObject()->SetActive(false);  // one ball in play
    ASSERT_TRUE(GiveBall(0));
    BallBasketBall* ball = balls[0];
    EXPECT_TRUE(ball->col->isTrigger());
    EXPECT_TRUE(ball->rb2->isKinematic());
    // Compared after each single step, not just at the end, so a ball that lags behind a moving
    // hand is caught.
    for (int i = 0; i < 30; ++i) {
        Push(0, {0.8f, 0.6f});
        driver.Step(1);
        const engine::Vector2 hand = Flat(Person(0)->holderBallPosition->position());
        EXPECT_LT((Flat(ball->transform()->position()) - hand).magnitude(), 1e-3f) << i;
    }
    // seat 2 runs into the held ball and takes it; seat 0 runs into it again at once and takes it
    // straight back
    PlayerBasketBall* thief = Person(2);
    const engine::Vector2 at = Flat(ball->transform()->position());
    // Placed 1.2 units to the right of the ball and pushed left while seat 0 pushes right, so the
    // two meet head-on with the ball between them. They need separate fingers, 0 and 1, to push in
    // the same step.
    thief->rb2->SetPosition({at.x + 1.2f, at.y});
    bool stolen = false;
    for (int i = 0; i < 30 && !stolen; ++i) {
        Push(0, {1, 0}, 0);
        Push(2, {-1, 0}, 1);
        driver.Step(1);
        stolen = thief->isHoldBall;
    }
    ASSERT_TRUE(stolen);
    EXPECT_FALSE(Person(0)->isHoldBall);
    const double lost = engine::Time::time;
    const engine::Vector2 held = Flat(ball->transform()->position());
    Person(0)->rb2->SetPosition({held.x, held.y - 1.5f});
    bool back = false;
    for (int i = 0; i < 15 && !back; ++i) {
        Push(0, {0, 1}, 0);
        // A tiny push keeps the thief's finger down and the thief nearly still; lifting the finger
        // would throw the ball before seat 0 could take it back.
        Push(2, {-0.05f, 0}, 1);
        driver.Step(1);
        back = Person(0)->isHoldBall;
    }
    EXPECT_TRUE(back);
    // Without this limit the test could also pass by seat 0 simply waiting out the delay.
    EXPECT_LT(engine::Time::time - lost, SceneValues::kPersonPickUpDelay) << "the pick-up delay guards loose balls only";
    EXPECT_EQ(ball->playerHoldScript.get(), Person(0));
}

TEST_F(BasketBallSceneTest, APersonStandingStillTakesNothing) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.StepSeconds(3.1);
    BallBasketBall* ball = balls[0];
    const engine::Vector2 p = Pos(0);
    ball->transform()->SetPosition({p.x + 2, p.y, 0});
    // Rolls from 2 units away straight at the seat, which gets no push at all; the contact alone
    // must not give it the ball.
    ball->rb2->SetVelocity({-6, 0});
    driver.StepSeconds(1);
    EXPECT_FALSE(Person(0)->isHoldBall);
    EXPECT_FALSE(ball->playerHoldScript);
    // letting go without a ball only stops
    Push(0, {0, 1});
    driver.Step(5);
    Release(0);
    driver.Step(3);
    EXPECT_FALSE(Person(0)->isMove);
    // The twin stays hidden, which shows that the release threw nothing.
    EXPECT_FALSE(balls[0]->fakeBall->gameObject()->activeSelf());
}

TEST_F(BasketBallSceneTest, AComputerWithTheBallFacesTheBasketAndThrows) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    bool threw = false;
    for (int f = 0; f < 30 * 30 && !threw; ++f) {
        driver.Step(1);
        for (int seat = 1; seat < kSeats; ++seat)
            if (Computer(seat)->isHoldBall) {
                AIBasketBall* bot = Computer(seat);
                for (int i = 0; i < 30 && bot->isHoldBall; ++i) driver.Step(1);
                ASSERT_FALSE(bot->isHoldBall) << "it throws within its half-second turn";
                // Two balls are in play, so the twin that flew is found by the seat that last
                // touched it.
                FakeBallBasketBall* fake = balls[0]->fakeBall->lastTouchByPeople == seat ? balls[0]->fakeBall.get() : balls[1]->fakeBall.get();
                const engine::Vector2 v = fake->rb2->velocity();
                const engine::Vector2 to = Flat(engine::GameObject::Find("Basket")->transform()->position()) - Flat(bot->transform()->position());
                // The dot product over both lengths is the cosine of the angle between flight and
                // basket. A cosine grows as the angle shrinks, so above cos 12, about 0.978, means
                // within 12 degrees, a little wider than the ten the aiming rule allows.
                EXPECT_GT((v.x * to.x + v.y * to.y) / (v.magnitude() * to.magnitude()), std::cos(12 * engine::Mathf::Deg2Rad));
                // The break leaves just the loop over seats; this flag ends the loop over frames.
                threw = true;
                break;
            }
    }
    EXPECT_TRUE(threw);
}

TEST_F(BasketBallSceneTest, EverySeatRunsWithItsOwnKeysAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.StepSeconds(3.1);
    std::array<engine::Vector2, 4> from{};
    for (int s = 0; s < kSeats; ++s) from[s] = Pos(s);
    // All four keys go down before the first step, so the seats run in the same frames and one
    // seat's input cannot replace another's unnoticed.
    for (int k = 0; k < 4; ++k) driver.KeyDown(engine::SeatKeys::KeyFor(k, engine::SeatKey::Right));
    driver.StepSeconds(0.5);
    for (int k = 0; k < 4; ++k) driver.KeyUp(engine::SeatKeys::KeyFor(k, engine::SeatKey::Right));
    driver.Step(2);
    for (int s = 0; s < kSeats; ++s) EXPECT_GT(Pos(s).x - from[s].x, 1) << s;
}

TEST_F(BasketBallSceneTest, OnePersonRunsWithTheMouse) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.StepSeconds(3.1);
    const engine::Vector2 from = Pos(0);
    const engine::Vector2 c = StickCentre(0);
    // The pointer is on the stick's centre before the button goes down, and a step passes before
    // it moves, so the press lands on the joystick and the move then counts as a drag. 90 is the
    // same reach as a full Push.
    driver.MouseMove(c);
    driver.MouseButton(0, true);
    driver.Step(1);
    driver.MouseMove(c + engine::Vector2{0, 90});
    driver.StepSeconds(0.5);
    driver.MouseButton(0, false);
    driver.Step(1);
    EXPECT_GT(Pos(0).y - from.y, 1);
}

TEST_F(BasketBallSceneTest, ThePauseDialogHoldsTheClockAndTheComputers) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    // Long enough for play to be under way, so that a computer standing still afterwards is due to
    // the pause.
    driver.StepSeconds(8);
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    const std::string clock = manager->remainTimeLabel->text;
    const engine::Vector3 at = Computer(1)->transform()->position();
    const engine::Quaternion facing = Computer(1)->transform()->rotation();
    driver.StepSeconds(10);
    EXPECT_EQ(manager->remainTimeLabel->text, clock);
    EXPECT_LT(engine::Vector3::Distance(Computer(1)->transform()->position(), at), 1e-4f);
    // The dot product of two unit quaternions is 1 when they are the same rotation, so the
    // computer has not turned either.
    EXPECT_NEAR(engine::Quaternion::Dot(Computer(1)->transform()->rotation(), facing), 1, 1e-6);
    MultiplayerGames::PauseDialog::Instance->Resume();
    driver.Step(3);
    // Proves that the stillness above came from the pause: three steps after Resume the computer
    // has moved.
    EXPECT_GT(engine::Vector3::Distance(Computer(1)->transform()->position(), at), 1e-3f);
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 70));
}

TEST_F(BasketBallSceneTest, TheControlsKeepClearOfTheBannerStripAndInsideTheScreen) {
    ExpectControlsClearOfTheStrip(
        [this] {
            ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
            // Runs inside the loader, for each screen size, because the joysticks are inactive
            // until play starts and could not be measured before.
            driver.StepSeconds(3.1);
        },
        {"Joystick0", "Joystick2", "Score0", "Score2", "Time"});
}

}  // namespace
