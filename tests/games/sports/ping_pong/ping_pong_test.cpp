// Ping pong played headless through the hub contract: by two people and against the computer to
// 5, the serves struck by both sides, the serve's message to this scene's bats only, the seats'
// keys and the pause during a serve's count-down.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Widgets.h"
#include "framework/base/MessageQueue.h"
#include "games/sports/ping_pong/BallController.h"
#include "games/sports/ping_pong/BatController.h"
#include "games/sports/ping_pong/PingPongLevelManager.h"
#include "games/sports/ping_pong/SceneValues.h"
#include "games/sports/ping_pong/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/games/sports/SceneTestSupport.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::PingPong;
namespace SV = MultiplayerGames::PingPong::SceneValues;

namespace {

// Plays whole matches on a headless driver: touches, keys and frames go in, and the live level
// manager's state is read back between steps. SetUp boots a driver with the scene registered, and
// Start must come next, since the bat, ball and serve helpers go through the manager's singleton.
// A point then runs in a fixed order: wait until a serve is ready, strike or let the computer
// strike, wait until the ball is no longer live, compare scores. Blue is player 1 and strikes up
// the table, red is player 2 and strikes down.
class PingPongScene : public ::testing::Test {
protected:
    void SetUp() override { sportstest::Boot(driver, RegisterPingPong); }

    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SV::kSceneName));
        ASSERT_NE(LM(), nullptr);
    }
    static PingPongLevelManager* LM() { return PingPongLevelManager::instance.get(); }
    static BatController* Bat(bool red) { return (red ? LM()->bat2 : LM()->bat1)->gameObject()->GetComponent<BatController>(); }
    static engine::Rigidbody2D* Ball() { return LM()->rball.get(); }
    static bool Over() { return GameManager::lastResult().has_value(); }
    static bool ServeReady() { return LM()->liveBall && !LM()->gamePaused; }

    // Puts a person's bat out of the ball's way, its blade beyond the table's side.
    static void Aside(bool red) {
        BatController* bat = Bat(red);
        const engine::Vector3 at{red ? -2.6f : 2.6f, bat->transform()->position().y, 0};
        bat->transform()->SetPosition(at);
        // The bat's own target and last position move with the transform, so neither still names
        // the place it was taken from.
        bat->destPos = bat->curPos = at;
    }
    // The server's finger brings the blade up to the ball from behind it and through it.
    void Strike(bool red) {
        const engine::Vector2 ball = Ball()->position();
        // The sign mirrors the whole stroke for red. For blue and a ball at y = -3, the bat starts
        // 0.6 behind it at y = -3.6 and the finger a further half unit back at y = -4.1.
        const float s = red ? -1.f : 1.f;
        const engine::Vector3 handle{s * 0.5f, -s * 0.5f, 0};  // where the finger is, from the bat
        engine::Vector3 node{ball.x - s * SV::kBladeOffset, ball.y - s * 0.6f, 0};
        engine::Vector2 screen = driver->WorldToScreen(node + handle);
        driver->TouchDown(0, screen);
        // The finger rests for these frames so that the bat can come to it before the stroke
        // begins.
        driver->Step(12);
        // Ten steps of 0.15 carry the bat at most 1.5 units, from 0.6 behind the ball to 0.9 past
        // it. The ball's place is read only once, which holds because a served ball lies still
        // until it is struck; the loop ends as soon as it moves.
        for (int i = 0; i < 10 && Ball()->velocity().magnitude() < 0.1f; ++i) {
            node.y += s * 0.15f;
            screen = driver->WorldToScreen(node + handle);
            driver->TouchMove(0, screen);
            driver->Step(1);
        }
        // The finger is lifted even if the ball was missed, so the next stroke can put touch 0
        // down again; callers check the ball's speed themselves.
        driver->TouchUp(0, screen);
        driver->Step(1);
    }
    void ExpectResult() {
        // Guards the next line, which reads the optional result and may do so only when there is
        // one.
        ASSERT_TRUE(Over());
        const GameResult r = *GameManager::lastResult();
        // The winner's enum value doubles as the index of its score.
        EXPECT_EQ(r.scores[static_cast<int>(r.winner)], kWinScore);
        // No winner is passed, because the match against the computer can go either way.
        sportstest::ExpectTwoSeatResult(*driver, std::nullopt, LM()->player1Score, LM()->player2Score,
                                        PingPongLevelManager::kResultDelay);
    }
    // Two people: each serves and strikes past the other, whose bat stands aside; serves
    // alternate, so blue wins 5 to 4.
    void PlayTwoPeople() {
        // Nine serves are enough: blue scores on serves 0, 2, 4, 6 and 8, red on 1, 3, 5 and 7.
        // The limit of twelve only keeps a match that never ends from looping on.
        for (int serve = 0; serve < 12 && !Over(); ++serve) {
            ASSERT_TRUE(driver->WaitUntil(ServeReady, 30 * 8));
            const bool red = LM()->player1Shoot;  // flipped by the serve: it was red's when now blue's
            EXPECT_EQ(red, serve % 2 == 1) << "serves alternate";
            Aside(!red);
            // The server's own score, as the receiver's bat is out of the way and the point must
            // go to the striker.
            const int before = red ? LM()->player2Score : LM()->player1Score;
            Strike(red);
            ASSERT_GT(Ball()->velocity().magnitude(), 5) << "serve " << serve << " struck";

            // The score is compared only after the ball has stopped being live, when the point has
            // been given.
            ASSERT_TRUE(driver->WaitUntil([] { return !LM()->liveBall; }, 30 * 3));
            EXPECT_EQ(red ? LM()->player2Score : LM()->player1Score, before + 1);
        }
        ASSERT_TRUE(Over());
        EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
        EXPECT_EQ(LM()->player1Score, 5);
        EXPECT_EQ(LM()->player2Score, 4);
    }

    // Empty until SetUp fills it, so each test gets a driver of its own.
    std::optional<testsupport::Driver> driver;
};

TEST_F(PingPongScene, TwoPeopleServeInTurnAndBlueWinsFiveToFour) {
    Start(LevelMode::TWO_PLAYER);
    PlayTwoPeople();
    ExpectResult();
}

TEST_F(PingPongScene, AgainstTheComputerBothSidesServesAreStruckToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    // Seat 1 is the computer's, so no keys may be laid out for it.
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
    int redServesStruck = 0;
    for (int serve = 0; serve < 30 && !Over(); ++serve) {
        // The result can arrive while waiting for a serve that will not come, so the wait accepts
        // either, and the check below tells them apart.
        ASSERT_TRUE(driver->WaitUntil([] { return ServeReady() || Over(); }, 30 * 8));
        if (Over()) break;
        const bool red = LM()->player1Shoot;
        if (red) {
            // Nothing is touched here: the ball can only gain this speed from the computer's bat.
            ASSERT_TRUE(driver->WaitUntil([] { return Ball()->velocity().magnitude() > 1; }, 30 * 10)) << "the computer strikes its serve";
            ++redServesStruck;
        } else {
            Strike(false);
            EXPECT_GT(Ball()->velocity().magnitude(), 5);
        }
        // A far longer limit than between two people, since here the ball may be returned many
        // times.
        ASSERT_TRUE(driver->WaitUntil([] { return !LM()->liveBall; }, 30 * 60));
    }
    // Without this the test could pass on a match in which the computer never had to serve.
    EXPECT_GE(redServesStruck, 1);
    ExpectResult();
}

TEST_F(PingPongScene, AServedBallWaitsForItsServersStroke) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntil(ServeReady, 30 * 8));
    // the server's bat swings as the ball lies beside it, but a swing is only shown
    driver->StepSeconds(3);
    EXPECT_LT(Ball()->velocity().magnitude(), 0.01f);
    EXPECT_EQ(LM()->player1Score + LM()->player2Score, 0);
}

TEST_F(PingPongScene, AReplaysServeReachesOnlyItsOwnBats) {
    Start(LevelMode::TWO_PLAYER);
    driver->Step(3);
    Start(LevelMode::TWO_PLAYER);  // the replay: a new scene, new bats
    driver->Step(3);
    Orvex::MessageQueue::PushMessage(PingPongLevelManager::kChannel, PingPongLevelManager::kShootMessage);
    // One receiver for each of the new scene's two bats; if the first scene's bats were still
    // listening there would be four.
    EXPECT_EQ(Orvex::MessageQueue::ReceiverCount(PingPongLevelManager::kChannel), 2u);
}

TEST_F(PingPongScene, BothSeatsKeysMoveTheirBatsAtOnce) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntil(ServeReady, 30 * 8));
    const engine::Vector3 b0 = Bat(false)->transform()->position(), r0 = Bat(true)->transform()->position();
    // All four keys go down before a frame is stepped, so the two seats are held together and
    // neither may block the other.
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Right));
    driver->StepSeconds(0.6);
    EXPECT_LT(Bat(false)->transform()->position().x, b0.x - 1);
    EXPECT_GT(Bat(true)->transform()->position().x, r0.x + 0.5f);
    // Every key pressed above is let go and one frame is run, so none stays held after the test.
    for (int seat : {0, 1})
        for (engine::SeatKey k : {engine::SeatKey::Left, engine::SeatKey::Right, engine::SeatKey::Action})
            driver->KeyUp(engine::SeatKeys::KeyFor(seat, k));
    driver->Step(1);
}

TEST_F(PingPongScene, PausedDuringTheCountDownItHoldsThenPlaysOnToTheResult) {
    Start(LevelMode::TWO_PLAYER);
    driver->StepSeconds(1);
    // Makes sure the dialog opens while the count-down is still running; otherwise the rest would
    // prove nothing about it.
    ASSERT_TRUE(LM()->gamePaused);
    sportstest::OpenPause(*driver);
    driver->StepSeconds(6);
    EXPECT_TRUE(LM()->gamePaused) << "the count-down waits under the dialog";
    sportstest::ClosePause(*driver);
    EXPECT_TRUE(GameManager::IsPlaying());
    // Also shows that the pause cost no serve, since this expects blue to strike the first one.
    PlayTwoPeople();
    ExpectResult();
}

}  // namespace
