// Pickleball played headless through the hub contract: by two people and against the computer to
// exactly 7, the computer chasing and serving, the seats' keys and the mouse, the pause dialog
// holding a rally, and the kitchen faults' boards.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/ui/Graphic.h"
#include "games/sports/pickleball/AiPickleball.h"
#include "games/sports/pickleball/BallPickleball.h"
#include "games/sports/pickleball/PickleballManager.h"
#include "games/sports/pickleball/PlayerPickleBall.h"
#include "games/sports/pickleball/SceneValues.h"
#include "games/sports/pickleball/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/sports/SceneTestSupport.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Pickleball;
namespace SV = MultiplayerGames::Pickleball::SceneValues;

namespace {

// Runs the real Pickleball scene frame by frame and plays it through touches, keys and the mouse.
// SetUp boots the driver, and Start must then load the scene before the helpers are used, because
// they go through the scene's manager and ball without a null check. A rally follows a fixed path:
// wait for ServeReady, Strike with the server's racket, move rackets Aside, then wait until the
// ball counts as grounded. The tests read the outcome from the manager's score and from
// GameManager's last result, and some write ball, racket or score state directly to reach a rare
// case.
class PickleballScene : public ::testing::Test {
protected:
    // The driver is empty until Boot has run, so no test body can use it earlier.
    void SetUp() override { sportstest::Boot(driver, RegisterPickleball); }

    void Start(LevelMode mode) {
        // The mode is set before the scene loads, so code that reads it while the scene starts
        // finds the right one.
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SV::kSceneName));
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_NE(LM(), nullptr);
        ASSERT_NE(Ball(), nullptr);
    }
    static PickleballManager* LM() { return PickleballManager::Instance.get(); }
    static BallPickleball* Ball() { return BallPickleball::Instances.get(); }
    // Index 0 is blue's racket, 1 the second person's and 2 the computer's. There is no range
    // check here, so i must be one of these.
    static engine::GameObject* Racket(int i) { return LM()->listPlayerPickleball[static_cast<size_t>(i)].get(); }
    static engine::Vector3 BallAt() { return Ball()->transform()->position(); }
    static bool Over() { return GameManager::lastResult().has_value(); }
    static bool ServeReady() {
        // All four flags must be clear: the last rally is no longer decided, no stroke is in
        // flight, no racket has hit the ball yet and the next serve is not still being prepared.
        return !Ball()->isGrounded() && !Ball()->isPlayerTouching && !Ball()->lastCollidedObject && !Ball()->isPrepareKickOff;
    }
    // A person's racket far to its side, out of the ball's way.
    static void Aside(int i) {
        engine::Transform* t = Racket(i)->transform();
        // Only x changes, so the racket stays at its own depth in its half. Blue goes to the right
        // and the others to the left.
        t->SetPosition({i == 0 ? 9.f : -9.f, t->position().y, 0});
    }
    // The racket's finger drags it from where it stands into the ball; false when no stroke came.
    bool Strike(int i, int finger = 0) {
        engine::GameObject* r = Racket(i);
        engine::Vector3 at = r->transform()->position();
        // The finger must land on the racket itself, since a touch beside it grabs nothing.
        driver->TouchDown(finger, driver->WorldToScreen(at));
        // The press gets a frame of its own, so the racket is held before the first move arrives.
        driver->Step(1);
        // The ball's position is read again on each pass. Thirty passes of at most 0.5 reach about
        // 15 units, after which the stroke counts as failed.
        for (int k = 0; k < 30 && Ball()->lastCollidedObject.get() != r; ++k) {
            const engine::Vector3 to = BallAt() - at;
            // Moves are capped at 0.5 so the racket does not jump over the ball. At distance 2 the
            // factor is 0.25, and from 0.5 down it is 1, which ends on the ball and also avoids
            // dividing by zero.
            at = at + to * (to.magnitude() > 0.5f ? 0.5f / to.magnitude() : 1.f);
            driver->TouchMove(finger, driver->WorldToScreen(at));
            driver->Step(1);
        }
        // The finger is lifted even after a miss, so the next stroke can press with the same
        // finger again.
        driver->TouchUp(finger, driver->WorldToScreen(at));
        driver->Step(1);
        return Ball()->lastCollidedObject.get() == r;
    }
    void ExpectResult() {
        ASSERT_TRUE(Over());
        const GameResult r = *GameManager::lastResult();
        // PLAYER_1 is blue. The score is taken from the manager and then compared with the hub's
        // copy, so the two must agree.
        const int winner = r.winner == Player::PLAYER_1 ? LM()->score.blueScore : LM()->score.redScore;
        EXPECT_EQ(winner, kWinScore);
        // The winner's enum value is used as the index into scores.
        EXPECT_EQ(r.scores[static_cast<int>(r.winner)], kWinScore);
        EXPECT_TRUE(LM()->isShowResult);
        sportstest::ExpectTwoSeatResult(*driver, std::nullopt, LM()->score.blueScore, LM()->score.redScore, -1);
    }
    // Two people: the server strikes, the receiver's racket stands aside, so the serve decides.
    void PlayTwoPeople(int rallies = 80) {
        int blueServes = 0, redServes = 0;
        for (int rally = 0; rally < rallies && !Over(); ++rally) {
            ASSERT_TRUE(driver->WaitUntil([] { return ServeReady() || Over(); }, 30 * 8));
            // The wait also ends when the match does, and there is then no serve to strike.
            if (Over()) break;
            // The server is noted before the stroke, because deciding the rally may pass the
            // serve.
            const bool blue = LM()->score.isBlueKickOff;
            (blue ? blueServes : redServes)++;
            const int before = LM()->score.blueScore + LM()->score.redScore;
            Aside(blue ? 1 : 0);
            ASSERT_TRUE(Strike(blue ? 0 : 1)) << "rally " << rally;
            // The server steps away after its stroke, so its racket cannot meet the ball again and
            // the serve alone decides the rally.
            Aside(blue ? 0 : 1);
            ASSERT_TRUE(driver->WaitUntil([] { return Ball()->isGrounded(); }, 30 * 6)) << "rally " << rally << " decided";
            // A rally adds one point or, on a side out, none.
            EXPECT_LE(LM()->score.blueScore + LM()->score.redScore, before + 1);
        }
        // Both sides must have served, or the run would not have shown the serve changing hands.
        EXPECT_GT(blueServes, 0);
        EXPECT_GT(redServes, 0) << "side outs pass the serve";
    }

    std::optional<testsupport::Driver> driver;
};

TEST_F(PickleballScene, TwoPeopleServeByDraggedRacketsToExactlySeven) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_TRUE(Racket(1)->activeSelf());
    EXPECT_FALSE(Racket(2)->activeSelf());
    PlayTwoPeople();
    ExpectResult();
}

TEST_F(PickleballScene, AgainstTheComputerItChasesAndServesToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(Racket(1)->activeSelf());
    EXPECT_TRUE(Racket(2)->activeSelf());
    // The second seat has no keys in this mode, so key input cannot move the computer's racket.
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
    int computerServes = 0;
    for (int rally = 0; rally < 80 && !Over(); ++rally) {
        ASSERT_TRUE(driver->WaitUntil([] { return ServeReady() || Over(); }, 30 * 8));
        if (Over()) break;
        if (LM()->score.isBlueKickOff) {
            ASSERT_TRUE(Strike(0));
            Aside(0);
        } else {
            ++computerServes;
            // The test leaves the ball alone here, so the stroke has to come from the computer
            // itself.
            ASSERT_TRUE(driver->WaitUntil([] { return Ball()->lastCollidedObject.get() == Racket(2); }, 30 * 5))
                << "the computer serves";
        }
        ASSERT_TRUE(driver->WaitUntil([] { return Ball()->isGrounded() || Over(); }, 30 * 10));
    }
    EXPECT_GT(computerServes, 0);
    ExpectResult();
}

TEST_F(PickleballScene, BothSeatsKeysDragTheirRacketsAtOnceAndTheMouseDragsOne) {
    Start(LevelMode::TWO_PLAYER);
    driver->Step(2);
    const engine::Vector3 b0 = Racket(0)->transform()->position(), r0 = Racket(1)->transform()->position();
    // Action holds a racket and the arrows then drag it. All four keys stay down through the same
    // half second, so neither seat may block the other.
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Right));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Left));
    driver->StepSeconds(0.5);
    EXPECT_GT(Racket(0)->transform()->position().x, b0.x + 3);
    EXPECT_LT(Racket(1)->transform()->position().x, r0.x - 3);
    // Releasing the keys of both seats leaves the mouse as the sole input for the second part.
    for (int seat : {0, 1})
        for (engine::SeatKey k : {engine::SeatKey::Left, engine::SeatKey::Right, engine::SeatKey::Action})
            driver->KeyUp(engine::SeatKeys::KeyFor(seat, k));
    driver->Step(2);

    const engine::Vector3 from = Racket(0)->transform()->position();
    // The pointer is moved onto the racket before the button goes down, for the press must hit it.
    driver->MouseMove(driver->WorldToScreen(from));
    driver->MouseButton(0, true);
    driver->Step(1);
    driver->MouseMove(driver->WorldToScreen(from + engine::Vector3{-2, 1, 0}));
    driver->Step(1);
    driver->MouseButton(0, false);
    driver->Step(1);
    const engine::Vector3 to = Racket(0)->transform()->position();
    // The tolerance covers the trip from world to screen and back.
    EXPECT_NEAR(to.x, from.x - 2, 0.05f);
    EXPECT_NEAR(to.y, from.y + 1, 0.05f);
}

TEST_F(PickleballScene, ATouchAwayFromTheRacketGrabsNothingAndTheRacketStaysInItsHalf) {
    Start(LevelMode::TWO_PLAYER);
    driver->Step(2);
    const engine::Vector3 at = Racket(0)->transform()->position();
    // The press is 2.5 beside the racket. The finger then moves 4 up, which would show if the
    // racket had been grabbed.
    driver->TouchDown(0, driver->WorldToScreen(at + engine::Vector3{2.5f, 0, 0}));
    driver->Step(1);
    driver->TouchMove(0, driver->WorldToScreen(at + engine::Vector3{2.5f, 4, 0}));
    driver->Step(1);
    driver->TouchUp(0, driver->WorldToScreen(at + engine::Vector3{2.5f, 4, 0}));
    driver->Step(1);
    EXPECT_EQ(Racket(0)->transform()->position(), at);
    driver->TouchDown(0, driver->WorldToScreen(at));
    driver->Step(1);
    // The finger goes to y 8, deep in red's half, but the racket is held at its own limit of -1.5.
    driver->TouchMove(0, driver->WorldToScreen({at.x, 8, 0}));
    driver->Step(1);
    driver->TouchUp(0, driver->WorldToScreen({at.x, 8, 0}));
    driver->Step(1);
    EXPECT_FLOAT_EQ(Racket(0)->transform()->position().y, -1.5f) << "blue's racket stops short of the net";
}

TEST_F(PickleballScene, ThePauseDialogHoldsARallyThenItPlaysOnToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    ASSERT_TRUE(driver->WaitUntil([] { return ServeReady() && GameManager::IsPlaying(); }, 30 * 8));
    ASSERT_TRUE(Strike(0));
    ASSERT_TRUE(driver->WaitUntil([] { return Ball()->isPlayerTouching; }, 30));
    // A few frames of flight make sure the dialog opens over a moving ball.
    driver->Step(3);
    sportstest::OpenPause(*driver);
    // Both positions are taken after the dialog is open, so they can be compared exactly after
    // four seconds under it.
    const engine::Vector3 ball = BallAt(), computer = Racket(2)->transform()->position();
    driver->StepSeconds(4);
    EXPECT_EQ(BallAt(), ball) << "the ball waits under the dialog";
    EXPECT_EQ(Racket(2)->transform()->position(), computer);
    EXPECT_FALSE(Ball()->isGrounded());
    sportstest::ClosePause(*driver);
    driver->Step(3);
    EXPECT_NE(BallAt(), ball) << "and flies on after it";
    for (int rally = 0; rally < 80 && !Over(); ++rally) {
        ASSERT_TRUE(driver->WaitUntil([] { return ServeReady() || Over(); }, 30 * 10));
        if (Over()) break;
        if (LM()->score.isBlueKickOff) {
            ASSERT_TRUE(Strike(0));
            Aside(0);
        }
        // One wait serves both cases: when the computer has the serve, its stroke and the whole
        // rally fall within it.
        ASSERT_TRUE(driver->WaitUntil([] { return Ball()->isGrounded() || Over(); }, 30 * 10));
    }
    ExpectResult();
}

// The server strikes from its own kitchen: the receiver's point and its serve, the ball flying on
// until the board reset ends the flight, and no landing deciding the next rally.
TEST_F(PickleballScene, AKitchenFaultHandsTheServeOverAndItsFlightEndsAtTheReset) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntil(ServeReady, 30 * 8));
    // The setup below places blue's racket and ball, so blue must be the server.
    ASSERT_TRUE(LM()->score.isBlueKickOff);
    // blue's ball and racket inside blue's kitchen, the racket just behind the ball
    Aside(1);
    Ball()->transform()->SetPosition({-2.5f, -2, 0});
    Racket(0)->transform()->SetPosition({-2.5f, -3.2f, 0});
    ASSERT_TRUE(Strike(0));
    // The fault decides the rally at the stroke, before the ball has landed.
    EXPECT_TRUE(Ball()->isGrounded());
    // This differs from a side out: the receiver gets a point, making it 0 to 1, and the serve as
    // well.
    EXPECT_EQ(LM()->score.redScore, 1);
    EXPECT_EQ(LM()->score.blueScore, 0);
    EXPECT_FALSE(LM()->score.isBlueKickOff) << "the serve goes with the board, reset for red";
    EXPECT_EQ(LM()->txtRedScore->text, "1");
    Aside(0);
    ASSERT_TRUE(driver->WaitUntil([] { return Ball()->isPlayerTouching; }, 30)) << "the faulted stroke flies on";
    // The grounded flag clearing marks the board reset.
    ASSERT_TRUE(driver->WaitUntil([] { return !Ball()->isGrounded(); }, 45));
    EXPECT_FALSE(Ball()->isPlayerTouching) << "the reset ends the flight";
    EXPECT_EQ(BallAt(), SV::kPosOddRed) << "red serves on its odd score";
    EXPECT_TRUE(Ball()->isMovedRedZone);
    // Red's racket must not touch the waiting ball, or the next four seconds would prove nothing
    // about the old flight.
    Aside(1);
    driver->StepSeconds(4);
    EXPECT_EQ(BallAt(), SV::kPosOddRed) << "the ball waits for red's serve";
    EXPECT_EQ(LM()->score.redScore, 1);
    EXPECT_EQ(LM()->score.blueScore, 0);
    EXPECT_FALSE(LM()->score.isBlueKickOff);
}

// A serve out before any bounce passes the serve to the computer, which still comes to serve.
TEST_F(PickleballScene, TheComputerServesAfterARallyDecidedBeforeAnyBounce) {
    Start(LevelMode::VS_COMPUTER);
    ASSERT_TRUE(driver->WaitUntil(ServeReady, 30 * 8));
    ASSERT_TRUE(Strike(0));
    Aside(0);
    // The target is replaced while the ball is in the air. It lies 3 beyond the side line, so the
    // first landing is out and red wins a rally blue served.
    Ball()->targetPosition = {SV::kHalfWidth + 3, 8};  // wide of red's court
    ASSERT_TRUE(driver->WaitUntil([] { return Ball()->isGrounded(); }, 30 * 3));
    EXPECT_FALSE(LM()->score.isBlueKickOff);
    EXPECT_EQ(LM()->score.blueScore + LM()->score.redScore, 0) << "a side out scores nothing";
    EXPECT_TRUE(driver->WaitUntil([] { return Ball()->lastCollidedObject.get() == Racket(2); }, 30 * 5))
        << "the computer runs at its waiting serve";
}

TEST_F(PickleballScene, ARedStrokeIntoBlueBoxOnAnOddRedScoreSetsOffFromRedsOddServePoint) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntil(ServeReady, 30 * 8));
    // Score and label are set together so that both say 1.
    LM()->score.redScore = 1;
    LM()->txtRedScore->text = "1";
    Aside(0);
    Ball()->transform()->SetPosition({-4, 6, 0});
    Racket(1)->transform()->SetPosition({-4, 7.5f, 0});
    // The stroke meets the ball near (-4, 6), yet the check below finds it at the odd serve point,
    // so the stroke itself moves the ball there.
    ASSERT_TRUE(Strike(1));
    EXPECT_EQ(BallAt(), SV::kPosOddRed);
    // Red's score of 1 is odd, which picks the half with x of 0 or more. The target must also lie
    // beyond blue's kitchen, with 0.01 allowed for rounding.
    EXPECT_GE(Ball()->targetPosition.x, 0) << "the odd half of blue's box";
    EXPECT_LT(Ball()->targetPosition.y, -SV::kKitchenDepth + 0.01f);
}

TEST_F(PickleballScene, AScoreLabelThatHoldsNoIntegerIsLoggedAndTheKeptScoreServes) {
    Start(LevelMode::TWO_PLAYER);
    LM()->txtBlueScore->text = "x";
    // The label cannot be read as a number, so the score kept in the manager is returned: 0 now,
    // and 3 once it is changed below.
    EXPECT_EQ(LM()->LabelScore(true), 0);
    LM()->score.blueScore = 3;
    EXPECT_EQ(LM()->LabelScore(true), 3);
    EXPECT_EQ(LM()->LabelScore(false), 0);
}

}  // namespace
