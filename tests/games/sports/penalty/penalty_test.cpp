// The shoot-out played headless through the hub contract: by two people to a decision after kick
// 20 from a tie, against the computer to a decision after a tenth kick, the dives that save and
// concede, both seats' keys at the same kick, the mouse, the replay's keeper and the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/render/Camera.h"
#include "framework/base/MessageQueue.h"
#include "games/sports/penalty/BallController.h"
#include "games/sports/penalty/GoalKeeperController.h"
#include "games/sports/penalty/PenaltyLM.h"
#include "games/sports/penalty/SceneValues.h"
#include "games/sports/penalty/rules/PenaltyRules.h"
#include "games/sports/penalty/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Labels.h"
#include "hub/widgets/UiBuild.h"
#include "tests/games/sports/SceneTestSupport.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Penalty;
namespace SV = MultiplayerGames::Penalty::SceneValues;

namespace {

// Plays shoot-outs by sending touches, mouse moves and keys to the Driver and waiting for the
// round counter to move. Start loads the scene, WaitReady waits until ball and keeper accept
// input, Swipes makes the gestures, and PlayKick joins these to the kick's outcome. Who kicks
// changes in blocks of five, and the view turns half round for red, so the helpers ask RedKicks()
// again at each call. Swipe points are thought of as the kicker sees the screen and turned to
// device points just before they are sent.
class PenaltyScene : public ::testing::Test {
protected:
    void SetUp() override { sportstest::Boot(driver, RegisterPenalty); }

    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SV::kSceneName));
        ASSERT_NE(LM(), nullptr);
    }
    static PenaltyLM* LM() { return PenaltyLM::instance.get(); }
    static bool RedKicks() { return LM()->RedKicks(); }
    // Asked anew at each call, so the answer changes when a block ends: after kick 5 is settled
    // this is red's ball. Code that follows one ball over its kick must keep the pointer.
    static BallController* KickingBall() { return (RedKicks() ? LM()->redBallController : LM()->blueBallController).get(); }
    // The keeper belongs to the side that is not kicking: blue's keeper while red kicks.
    static GoalKeeperController* Keeper() { return (RedKicks() ? LM()->blueGoalKeeperController : LM()->redGoalKeeperController).get(); }
    static bool Over() { return GameManager::lastResult().has_value(); }
    // A keeper whose animator is gone gives an empty name, so a state check fails as a comparison
    // and does not crash.
    static std::string KeeperState() {
        engine::Animator* a = Keeper()->animator.get();
        return a ? a->GetCurrentAnimatorStateInfo(0).name : "";
    }
    static float W() { return static_cast<float>(engine::Screen::width); }
    static float H() { return static_cast<float>(engine::Screen::height); }
    // A point as the kicking side sees the screen, on the device.
    static engine::Vector2 OnDevice(engine::Vector2 kickerView) { return AsKickerSees(kickerView, RedKicks(), W(), H()); }

    // The next kick is ready: the ball waits for its kicker.
    void WaitReady() {
        // Both flags are needed: a swipe made while either the ball or the keeper is still held
        // would be lost for that side. The ball is checked first, as there may be none during the
        // set-up.
        ASSERT_TRUE(driver->WaitUntil([] { return KickingBall() && KickingBall()->allowingMoving && Keeper()->allowingMoving; },
                                      30 * 8));
    }
    // The kicker swipes `kick` while the keeper swipes `dive` (nullopt: the keeper does nothing),
    // two fingers in the same frames.
    void Swipes(Kick kick, std::optional<Kick> dive) {
        // As the kicker sees it, the kicker's finger starts near the bottom and the keeper's near
        // the top, both in the middle.
        const engine::Vector2 from{W() / 2, H() * 0.15f}, keeperFrom{W() / 2, H() * 0.85f};
        // A fifth of the height is used for both axes, so a swipe to a side runs at 45 degrees
        // whatever the screen's shape.
        const float s = H() * 0.2f;
        const engine::Vector2 to = from + (kick == Kick::Middle ? engine::Vector2{0, s}
                                           : kick == Kick::Left ? engine::Vector2{-s, s}
                                                                : engine::Vector2{s, s});
        // The keeper's swipe is level: on a screen 1000 wide a dive left runs from x 500 to 250.
        // With no dive the value comes out as the right one, but it is not sent, as each keeper
        // touch below asks for a dive first.
        const engine::Vector2 keeperTo = keeperFrom + engine::Vector2{dive == Kick::Left ? -W() / 4 : W() / 4, 0};
        driver->TouchDown(0, OnDevice(from));
        if (dive) driver->TouchDown(1, OnDevice(keeperFrom));
        // Down, move and up each get a step, so the game sees the start and the end of the swipe
        // in different frames.
        driver->Step(1);
        driver->TouchMove(0, OnDevice(to));
        if (dive) driver->TouchMove(1, OnDevice(keeperTo));
        driver->Step(1);
        driver->TouchUp(0, OnDevice(to));
        if (dive) driver->TouchUp(1, OnDevice(keeperTo));
        driver->Step(1);
    }
    // One kick played to its result; whether it went in.
    bool PlayKick(Kick kick, std::optional<Kick> dive) {
        // Score and round are noted before the swipe, since both may change by the time the waits
        // return.
        const int before = LM()->shootOut.p1Score + LM()->shootOut.p2Score;
        const int round = LM()->shootOut.roundCount;
        Swipes(kick, dive);
        EXPECT_FALSE(KickingBall()->allowingMoving) << "the swipe kicked";
        // a goal or a save is known within a second: a stopped ball is a miss at once, not after 5 s
        BallController* ball = KickingBall();
        // It is the ball kept above that is watched, because KickingBall() would give the other
        // side's ball if the block ended meanwhile.
        EXPECT_TRUE(driver->WaitUntilSeconds([ball] { return ball->reported; }, 1.0));
        // the result comes within the kick's 5 s; the next kick's set-up follows it
        EXPECT_TRUE(driver->WaitUntil([&] { return Over() || LM()->shootOut.roundCount > round; }, 30 * 7));
        // Read after the round has moved on or the game is over, when this kick's point is already
        // counted.
        return LM()->shootOut.p1Score + LM()->shootOut.p2Score > before;
    }
    void ExpectResult(Player winner, int p1, int p2) {
        ASSERT_TRUE(Over());
        sportstest::ExpectTwoSeatResult(*driver, winner, p1, p2, PenaltyLM::kResultDelay);
    }

    std::optional<testsupport::Driver> driver;
};

TEST_F(PenaltyScene, TwoPeopleTieAfterTenAndBlueWinsAfterKickTwenty) {
    Start(LevelMode::TWO_PLAYER);
    // kick by kick: the kick, the keeper's dive, whether it goes in. A dive to the kick's side and
    // a keeper who stays for a middle kick save it; the other dive concedes.
    struct Kick_ {
        // The struct's name ends in an underscore so that Kick still means the direction inside
        // it.
        Kick kick;
        std::optional<Kick> dive;
        bool goal;
    };
    // Five kicks to a block, blue first. The blocks bring 2, 2, 1 and 0 goals, so it stands 2:2
    // after ten and 3:2 after twenty.
    const std::vector<Kick_> kicks = {
        {Kick::Left, Kick::Right, true},  {Kick::Right, Kick::Left, true},  {Kick::Left, Kick::Left, false},
        {Kick::Right, Kick::Right, false}, {Kick::Middle, std::nullopt, false},                           // blue 2
        {Kick::Right, Kick::Left, true},  {Kick::Middle, Kick::Right, true}, {Kick::Left, Kick::Left, false},
        {Kick::Right, Kick::Right, false}, {Kick::Middle, std::nullopt, false},                           // red 2
        {Kick::Left, Kick::Right, true},  {Kick::Left, Kick::Left, false},  {Kick::Left, Kick::Left, false},
        {Kick::Left, Kick::Left, false},  {Kick::Left, Kick::Left, false},                                // blue 3
        {Kick::Right, Kick::Right, false}, {Kick::Right, Kick::Right, false}, {Kick::Right, Kick::Right, false},
        {Kick::Right, Kick::Right, false}, {Kick::Right, Kick::Right, false},                             // red 2
    };
    for (size_t i = 0; i < kicks.size(); ++i) {
        WaitReady();
        const int kick = static_cast<int>(i) + 1;
        ASSERT_EQ(LM()->shootOut.roundCount, kick);
        // Whole-number division finds the block: kick 5 gives 4 / 5 = 0, blue; kick 6 gives 1,
        // red; kick 11 gives 2, blue again; kick 16 gives 3, red.
        const bool red = (kick - 1) / 5 % 2 == 1;
        ASSERT_EQ(RedKicks(), red) << "kick " << kick;
        EXPECT_NEAR(engine::Camera::main()->transform()->eulerAngles().z, red ? 180.f : 0.f, 0.01f) << "kick " << kick;
        EXPECT_EQ(PlayKick(kicks[i].kick, kicks[i].dive), kicks[i].goal) << "kick " << kick;
        // Blue leads 3:2 from kick 11 on, yet nothing may be decided until red has had its block
        // too.
        if (kick < 20) {
            ASSERT_FALSE(Over()) << "no decision at kick " << kick;
        }
        if (kick == 10) {
            EXPECT_EQ(LM()->shootOut.p1Score, 2);
            EXPECT_EQ(LM()->shootOut.p2Score, 2);
        }
    }
    EXPECT_EQ(UIScoreboard::instance->player1Score->text, "3");
    EXPECT_EQ(UIScoreboard::instance->player2Score->text, "2");
    ExpectResult(Player::PLAYER_1, 3, 2);
}

TEST_F(PenaltyScene, AgainstTheComputerTheMouseKicksAndKeepsToADecisionAfterATenthKick) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
    // The computer's keeper guesses, so how many of blue's kicks go in is not known beforehand. A
    // block without a goal leaves a tie and ten more kicks; 60 allows six such rounds.
    for (int kick = 1; kick <= 60 && !Over(); ++kick) {
        WaitReady();
        const int round = LM()->shootOut.roundCount;
        if (!RedKicks()) {
            // blue kicks left with the mouse from the bottom of the screen
            const engine::Vector2 from{W() / 2, H() * 0.15f};
            // The pointer is moved before the button goes down, so the swipe starts at this point
            // and not where the last kick left the mouse.
            driver->MouseMove(from);
            driver->MouseButton(0, true);
            driver->Step(1);
            driver->MouseMove(from + engine::Vector2{-H() * 0.2f, H() * 0.2f});
            driver->Step(1);
            driver->MouseButton(0, false);
            EXPECT_FALSE(KickingBall()->allowingMoving);
        } else {
            // the computer kicks within 2 to 3 s; blue's keeper, at the bottom, dives the kick's way
            ASSERT_TRUE(driver->WaitUntilSeconds([] { return !KickingBall()->allowingMoving; }, 3.1));
            // The ball's own speed tells which way the computer kicked. Up to 1 either way is
            // taken as a middle kick, for which the mouse is pressed but not moved and the keeper
            // stays; at -3 the pointer goes a quarter of the width to the right.
            const float vx = KickingBall()->rigidbody2D->velocity().x;
            const engine::Vector2 from{W() / 2, H() * 0.15f};
            driver->MouseMove(from);
            driver->MouseButton(0, true);
            driver->Step(1);
            // the view is turned for red: the world's left is the screen's right
            if (std::fabs(vx) > 1) driver->MouseMove(from + engine::Vector2{vx < 0 ? W() / 4 : -W() / 4, 0});
            // The button is held for a few steps after the move, so the dive is seen before the
            // release.
            driver->Step(4);
            driver->MouseButton(0, false);
        }
        // Red's kick has already been made at this point, so the limit need not include the
        // computer's own wait.
        ASSERT_TRUE(driver->WaitUntil([&] { return Over() || LM()->shootOut.roundCount > round; }, 30 * 7));
    }
    ASSERT_TRUE(Over());
    // The counter stands at the kick that decided, so it is 10, 20 or a later multiple of ten.
    EXPECT_EQ(LM()->shootOut.roundCount % 10, 0) << "decided only after a tenth kick";
    EXPECT_EQ(LM()->shootOut.p2Score, 0) << "every red kick saved";
    // Blue's score is taken as it came, since it hangs on the keeper's guesses; red's must be 0.
    ExpectResult(Player::PLAYER_1, LM()->shootOut.p1Score, 0);
}

TEST_F(PenaltyScene, TheComputerKeeperDivesAsTheKickIsMadeAndItsKickerKicksAlone) {
    Start(LevelMode::VS_COMPUTER);
    WaitReady();
    ASSERT_FALSE(RedKicks());
    EXPECT_TRUE(Keeper()->IsMachineControlled());
    EXPECT_EQ(KeeperState(), GoalKeeperController::kIdle);
    // Plain device points will do here: in blue's block the view is not turned.
    driver->TouchDown(0, {W() / 2, H() * 0.15f});
    driver->Step(1);
    driver->TouchMove(0, {W() / 2 - 150, H() * 0.15f + 150});
    driver->Step(1);
    driver->TouchUp(0, {W() / 2 - 150, H() * 0.15f + 150});
    // Either dive will do, so the check just rules out the idle state it had before the swipe.
    EXPECT_NE(KeeperState(), GoalKeeperController::kIdle) << "it guessed as the foot met the ball";
    // red's block: its ball kicks itself between 2 and 3 s after it is ready
    for (int kick = 2; kick <= 6; ++kick) {
        // After the kick above the ball no longer accepts a swipe, so this waits for the next one.
        // Kicks 2 to 5 are blue's and are swiped; at kick 6 the loop ends at once, with red's ball
        // just ready and untouched.
        WaitReady();
        if (RedKicks()) break;
        const int round = LM()->shootOut.roundCount;
        Swipes(Kick::Middle, std::nullopt);
        ASSERT_TRUE(driver->WaitUntil([&] { return LM()->shootOut.roundCount > round; }, 30 * 7));
    }
    ASSERT_TRUE(RedKicks());
    EXPECT_FALSE(LM()->instructorKicker->gameObject()->activeSelf()) << "no kicker's hint for the computer";
    EXPECT_TRUE(LM()->instructorKeeper->gameObject()->activeSelf());
    // The wait is expected to fail: no kick in the first 1.9 s. The next line allows 1.2 s more,
    // 3.1 s in all, which takes in the latest kick at 3 s.
    EXPECT_FALSE(driver->WaitUntilSeconds([] { return !KickingBall()->allowingMoving; }, 1.9));
    EXPECT_TRUE(driver->WaitUntilSeconds([] { return !KickingBall()->allowingMoving; }, 1.2));
}

TEST_F(PenaltyScene, BothSeatsKeysSwipeKickerAndKeeperAtTheSameKick) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(engine::SeatKeys::HasLayout(0));
    ASSERT_TRUE(engine::SeatKeys::HasLayout(1));
    WaitReady();
    // blue straight up at the middle, red's keeper dives right (the screen's right)
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Up));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Right));
    // The directions are already down when the action keys follow, and with no step in between all
    // four belong to the same frame.
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->StepSeconds(0.3);
    for (engine::SeatKey k : {engine::SeatKey::Up, engine::SeatKey::Action}) driver->KeyUp(engine::SeatKeys::KeyFor(0, k));
    for (engine::SeatKey k : {engine::SeatKey::Right, engine::SeatKey::Action}) driver->KeyUp(engine::SeatKeys::KeyFor(1, k));
    EXPECT_FALSE(KickingBall()->allowingMoving);
    // Blue is kicking and the view is not turned, so the screen's right is the keeper state's
    // right as well; in red's block the two are swapped.
    EXPECT_EQ(KeeperState(), GoalKeeperController::kRight);
    ASSERT_TRUE(driver->WaitUntil([] { return LM()->shootOut.roundCount == 2; }, 30 * 7));
    EXPECT_EQ(LM()->shootOut.p1Score, 1) << "the middle kick went past a keeper who dived away";
}

TEST_F(PenaltyScene, RedsBlockTurnsTheViewAndTheHintsAndItsFingersAreAtTheTop) {
    Start(LevelMode::TWO_PLAYER);
    for (int kick = 1; kick <= 5; ++kick) {
        WaitReady();
        ASSERT_FALSE(RedKicks());
        EXPECT_NEAR(LM()->instructorKeeper->eulerAngles().z, 180, 0.01f) << "the keeper's hint faces red";
        EXPECT_NEAR(LM()->instructorKicker->eulerAngles().z, 0, 0.01f);
        // Same side for kick and dive, so all five are saved; the calls serve to bring on red's
        // block.
        PlayKick(Kick::Left, Kick::Left);
    }
    WaitReady();
    ASSERT_TRUE(RedKicks());
    EXPECT_NEAR(LM()->instructorKicker->eulerAngles().z, 180, 0.01f);
    EXPECT_NEAR(LM()->instructorKeeper->eulerAngles().z, 0, 0.01f);
    EXPECT_TRUE(LM()->instructorKicker->gameObject()->activeSelf());
    EXPECT_TRUE(LM()->instructorKeeper->gameObject()->activeSelf());
    EXPECT_TRUE(LM()->blueKeeper->gameObject()->activeSelf());
    EXPECT_FALSE(LM()->redKeeper->gameObject()->activeSelf());
    // Read at kick 6, the first of red's five, when the count shows 4; blue's count is hidden
    // along with its parent.
    EXPECT_EQ(UIShootout::instance->shootoutTxtRed->text, "Shootout: 4");
    EXPECT_FALSE(UIShootout::instance->shootoutTxtBlue->transform()->parent()->gameObject()->activeSelf());
    // red's kicker touches near the top of the device, blue's keeper near the bottom
    driver->TouchDown(0, {W() / 2, H() * 0.9f});
    // These points are written straight in device coordinates and not through OnDevice, so the
    // turning of red's touches is checked without the help of AsKickerSees.
    driver->TouchDown(1, {W() / 2, H() * 0.1f});
    driver->Step(1);
    // Down the device by 250 is up for red, who sees the screen turned: a straight swipe, so a
    // middle kick.
    driver->TouchMove(0, {W() / 2, H() * 0.9f - 250});
    driver->TouchMove(1, {W() / 2 + 150, H() * 0.1f});
    driver->Step(1);
    driver->TouchUp(0, {W() / 2, H() * 0.9f - 250});
    driver->TouchUp(1, {W() / 2 + 150, H() * 0.1f});
    EXPECT_FALSE(KickingBall()->allowingMoving);
    // The goal is still towards positive y in the world for red, since it is the camera that turns
    // and not the pitch.
    EXPECT_GT(KickingBall()->rigidbody2D->velocity().y, 10) << "a middle kick at the goal";
    EXPECT_EQ(KeeperState(), GoalKeeperController::kLeft) << "the screen's right is the turned view's left";
}

// The kicker's and the keeper's hints never lie over each other: not in the count-down, nor in
// either side's block; against the computer its hint never shows.
TEST_F(PenaltyScene, TheTwoHintsNeverShareAPlace) {
    // Compares the two labels' places on the screen while both hints are shown. Its ASSERTs leave
    // just this lambda, so the callers wrap it in ASSERT_NO_FATAL_FAILURE to end the test as well.
    const auto apart = [](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(LM()->instructorKicker->gameObject()->activeSelf());
        ASSERT_TRUE(LM()->instructorKeeper->gameObject()->activeSelf());
        const auto box = [](const char* name) {
            engine::GameObject* g = engine::GameObject::Find(name);
            // An EXPECT, because this lambda returns a value and an ASSERT needs a void function;
            // a label that is not found gives an empty rectangle after the failure is noted.
            EXPECT_NE(g, nullptr) << name;
            return g ? UiBuild::ScreenRect(static_cast<engine::RectTransform*>(g->transform())) : engine::Rect();
        };
        const engine::Rect a = box("KickerHintLabel"), b = box("KeeperHintLabel");
        EXPECT_FALSE(a.Overlaps(b)) << "the kicker's at y " << a.yMin() << ".." << a.yMax() << ", the keeper's at y " << b.yMin() << ".."
                                    << b.yMax();
    };
    Start(LevelMode::TWO_PLAYER);
    // Three steps after the load the count-down is still running, before the first kick is set up.
    driver->Step(3);
    ASSERT_NO_FATAL_FAILURE(apart("in the count-down"));
    WaitReady();
    ASSERT_NO_FATAL_FAILURE(apart("blue's block"));
    for (int kick = 1; kick <= 5; ++kick) {
        WaitReady();
        PlayKick(Kick::Left, Kick::Left);
    }
    WaitReady();
    ASSERT_TRUE(RedKicks());
    ASSERT_NO_FATAL_FAILURE(apart("red's block"));

    // The second Start loads the scene again on the same Driver, so the checks after it concern a
    // fresh shoot-out against the computer.
    Start(LevelMode::VS_COMPUTER);
    driver->Step(3);
    EXPECT_FALSE(LM()->instructorKeeper->gameObject()->activeSelf()) << "in the count-down";
    WaitReady();
    EXPECT_FALSE(LM()->instructorKeeper->gameObject()->activeSelf()) << "in blue's block";
    EXPECT_TRUE(LM()->instructorKicker->gameObject()->activeSelf());
}

TEST_F(PenaltyScene, AReplaysKickReachesOnlyItsOwnKeeper) {
    Start(LevelMode::VS_COMPUTER);
    driver->Step(3);
    Start(LevelMode::VS_COMPUTER);
    // The scene is loaded twice and given a few steps both times, so the first one's keeper has
    // had time to start listening before it is replaced.
    driver->Step(3);
    Orvex::MessageQueue::PushMessage(PenaltyLM::kChannel, "KickLeft");
    // One receiver, the second scene's keeper; two would mean that the first one's still got the
    // message pushed above.
    EXPECT_EQ(Orvex::MessageQueue::ReceiverCount(PenaltyLM::kChannel), 1u);
}

TEST_F(PenaltyScene, PausedInTheCountDownAndInAKicksSetUpItHoldsThenPlaysOnToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    driver->StepSeconds(1);
    ASSERT_EQ(GameManager::levelState(), LevelState::INITIAL);
    sportstest::OpenPause(*driver);
    // The first kick comes within 6 s when nothing holds it, as the wait further down shows, so a
    // count-down that ran on under the dialog would have moved the round from 0.
    driver->StepSeconds(6);
    EXPECT_EQ(LM()->shootOut.roundCount, 0) << "the count-down holds under the dialog";
    sportstest::ClosePause(*driver);
    EXPECT_EQ(GameManager::levelState(), LevelState::INITIAL) << "back to the count-down it found";
    ASSERT_TRUE(driver->WaitUntil([] { return LM()->shootOut.roundCount == 1; }, 30 * 6));
    // in the kick's set-up, before the whistle
    sportstest::OpenPause(*driver);
    driver->StepSeconds(3);
    EXPECT_FALSE(KickingBall()->allowingMoving);
    sportstest::ClosePause(*driver);
    // A kick's set-up is part of play, so closing the dialog returns to playing and not to the
    // count-down's state.
    EXPECT_TRUE(GameManager::IsPlaying());
    for (int kick = 1; kick <= 60 && !Over(); ++kick) {
        WaitReady();
        const int round = LM()->shootOut.roundCount;
        // Red's kicks are left to the computer and blue's keeper does not dive, so either side may
        // score and the winner is not known beforehand.
        if (!RedKicks()) Swipes(Kick::Right, std::nullopt);
        // Counted from a ball that is ready: up to 3 s until the computer kicks and up to 5 s for
        // the kick make the 8 s.
        ASSERT_TRUE(driver->WaitUntil([&] { return Over() || LM()->shootOut.roundCount > round; }, 30 * 8));
    }
    ASSERT_TRUE(Over());
    const GameResult r = *GameManager::lastResult();
    // The shoot-out goes on while it is level, so the final scores differ and one comparison is
    // enough to name the winner.
    EXPECT_EQ(r.winner, r.scores[0] > r.scores[1] ? Player::PLAYER_1 : Player::PLAYER_2);
    ExpectResult(r.winner, LM()->shootOut.p1Score, LM()->shootOut.p2Score);
}

}  // namespace
