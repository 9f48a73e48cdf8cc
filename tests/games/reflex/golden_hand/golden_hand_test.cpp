// Golden hand played headless through the hub contract: two people and a person against the
// computer to 5, the lid's fouls, the delayed scoreboard, the refill, the pause, and the
// swinging light.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/SeatKeys.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/golden_hand/GoldenHandManager.h"
#include "games/reflex/golden_hand/LightGoldenHand.h"
#include "games/reflex/golden_hand/SceneValues.h"
#include "games/reflex/golden_hand/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

// Loads the scene in a chosen mode and plays it by taps and time, reading the manager's fields.
// The stun flags read backwards: isStunPlayer1 and isStunPlayer2 are true while that side may
// strike and false while a foul blocks it. isStunPlayer is the same flag for the computer, which
// plays the upper side. canGetFood stays false during the count-down.
class GoldenHand : public ::testing::Test {
protected:
    // Tests that loop over modes, levels or frame rates call this again by hand for each pass, so
    // it has to work on a fixture already used.
    void SetUp() override {
        reflextest::Boot(driver);
        engine::Physics::Install();
        engine::Physics::ResetSettings();
        MultiplayerGames::GoldenHandScene::RegisterGoldenHand();
    }

    // Mode and level are set before the load, so they are in place when the scene's objects start.
    void Start(LevelMode mode, AIDifficulty level = AIDifficulty::HARD) {
        GameManager::ChangeLevelMode(mode);
        GameManager::ChangeAIDifficulty(level);
        ASSERT_TRUE(driver->LoadScene(MultiplayerGames::GoldenHandScene::kSceneName));
        ASSERT_NE(Game(), nullptr);
    }
    // Looked up by name on each call, because a new load brings a new manager; a pointer kept from
    // an earlier pass must not be reused. Null if the scene has none, which Start checks.
    static GoldenHandManager* Game() {
        engine::GameObject* g = engine::GameObject::Find("GoldenHandManager");
        return g ? g->GetComponent<GoldenHandManager>() : nullptr;
    }
    // Needs a loaded scene: the manager is used without a null check.
    static bool LidOn() { return Game()->lid->activeSelf(); }
    // The upper half is player 1, blue; the lower is player 2, red.
    static engine::Vector2 Half(bool upper) { return reflextest::Half(upper); }
    // The person plays red from the lower half, a tap whenever the lid is off and red may
    // strike, until someone has 5.
    void PlayRedToTheEnd() {
        GoldenHandManager* g = Game();
        // The guard bounds the loop at 60 strokes, so a game that never ends fails on the check
        // after it and does not hang.
        for (int guard = 0; !GameManager::lastResult() && guard < 60; ++guard) {
            driver->WaitUntil([g] { return !LidOn() && g->canGetFood && g->isStunPlayer2; }, 30 * 12);
            // The computer may take its fifth piece during the wait, and then there is nothing
            // left to tap for.
            if (GameManager::lastResult()) break;
            driver->Tap(Half(false));
            // Lets the stroke land and the flags change before the next wait reads them.
            driver->StepSeconds(0.7);
        }
        // Either side may have won; callers that care look at the result.
        ASSERT_TRUE(GameManager::lastResult().has_value());
    }
    // Reads what the scoreboard shows, which lags behind p1Score and p2Score. The named object
    // must exist; one without a text gives an empty string.
    static std::string Label(const char* seat) {
        auto* t = engine::GameObject::Find(seat)->GetComponentInChildren<engine::Text>();
        return t ? t->text : "";
    }
    // One catch by a person's tap on `upper`'s half, once the lid is off.
    void TakeOne(bool upper) {
        GoldenHandManager* g = Game();
        // All three conditions are needed: a tap in the count-down, under the lid or by a blocked
        // side would not score, and the wait for the score would fail.
        ASSERT_TRUE(driver->WaitUntil([g, upper] { return g->canGetFood && !LidOn() && (upper ? g->isStunPlayer1 : g->isStunPlayer2); },
                                      30 * 12));
        // Read before the tap, so the check is for exactly one more point, whatever the score was.
        const int before = upper ? g->p1Score : g->p2Score;
        driver->Tap(Half(upper));
        ASSERT_TRUE(driver->WaitUntil([g, upper, before] { return (upper ? g->p1Score : g->p2Score) == before + 1; }, 30));
    }

    std::optional<testsupport::Driver> driver;
};

TEST_F(GoldenHand, TwoPeoplePlayToFiveTheUpperScoreFirst) {
    for (bool upper : {true, false}) {
        SetUp();
        Start(LevelMode::TWO_PLAYER);
        // The wait in TakeOne ends on the frame the score changes, so the check after the loop
        // sees the result with no extra time given.
        for (int i = 0; i < 5 && !GameManager::lastResult(); ++i) TakeOne(upper);
        ASSERT_TRUE(GameManager::lastResult().has_value()) << "the fifth catch wins at once";
        const GameResult r = *GameManager::lastResult();
        EXPECT_EQ(r.winner, upper ? Player::PLAYER_1 : Player::PLAYER_2);
        EXPECT_EQ(r.scores[0], upper ? 5 : 0);
        EXPECT_EQ(r.scores[1], upper ? 0 : 5);
        EXPECT_EQ(r.delay, -1);
        gameovertest::ExpectGameOverDialog(*driver);
    }
}

TEST_F(GoldenHand, AFoulScoresNothingShakesNothingAndBlocksThatSideForTwoSeconds) {
    Start(LevelMode::TWO_PLAYER);
    GoldenHandManager* g = Game();
    EXPECT_EQ(g->camera->backgroundColor, engine::Color::FromHex("#753E3E"));
    ASSERT_TRUE(driver->WaitUntil([g] { return g->canGetFood; }, 300));
    // The lid lifts at a moment the test does not set; with it already off there can be no foul,
    // so the test is skipped, not failed.
    if (!LidOn()) GTEST_SKIP() << "the lid lifted during the count-down";
    driver->Tap(Half(false));
    ASSERT_TRUE(driver->WaitUntil([g] { return !g->isStunPlayer2; }, 30));
    EXPECT_EQ(g->p2Score, 0);
    // No shake was started: the tween is still null after the foul.
    EXPECT_EQ(g->shakeTween, nullptr);
    // the fouled side's taps do nothing for 2 s; the other side strikes
    driver->Step(10);
    // A third of a second into the block the fouling stroke is over, so a moving stick here could
    // only come from this tap.
    driver->Tap(Half(false));
    EXPECT_FALSE(engine::DOTween::IsTweening(g->p2Stick[0].get()));
    driver->Tap(Half(true));
    EXPECT_TRUE(engine::DOTween::IsTweening(g->p1Stick[0].get()));
    // With the ten frames before, about 2.3 s have passed since the foul, just beyond the 2 s
    // block.
    driver->StepSeconds(2);
    EXPECT_TRUE(g->isStunPlayer2);
}

TEST_F(GoldenHand, AStrokeArrivingAfterTheLidLiftsCatchesAndTheBoardShowsItLater) {
    Start(LevelMode::TWO_PLAYER);
    GoldenHandManager* g = Game();
    ASSERT_TRUE(driver->WaitUntil([g] { return g->canGetFood; }, 300));
    if (!LidOn()) GTEST_SKIP() << "the lid lifted during the count-down";
    driver->Tap(Half(false));
    // Lifted by hand while the stroke is under way: the lid is judged when the hand arrives, not
    // when the tap is made, so this becomes a catch.
    g->LiftLid();
    EXPECT_EQ(g->camera->backgroundColor, engine::Color::FromHex("#301A32"));
    ASSERT_TRUE(driver->WaitUntil([g] { return g->p2Score == 1; }, 30));
    EXPECT_TRUE(g->isStunPlayer2);
    // The score is already 1 but the board waits. It still shows 0 after 0.3 s and has changed by
    // 0.45 s, which puts the delay between the two.
    EXPECT_EQ(Label("player2Score"), "0");
    driver->StepSeconds(0.3);
    EXPECT_EQ(Label("player2Score"), "0");
    driver->StepSeconds(0.15);
    EXPECT_EQ(Label("player2Score"), "1");
    // the refill 2 s after the catch puts the lid back and the background with it
    driver->StepSeconds(1.6);
    // 0.3 + 0.15 + 1.6 gives 2.05 s since the catch, just past the refill.
    EXPECT_TRUE(LidOn());
    EXPECT_EQ(g->camera->backgroundColor, engine::Color::FromHex("#753E3E"));
    // Exactly one piece: the refill replaces the one taken and does not add to it.
    EXPECT_EQ(g->sushiStore->childCount(), 1);
}

TEST_F(GoldenHand, TwoHandsArrivingTogetherTakeThePieceOnce) {
    Start(LevelMode::TWO_PLAYER);
    GoldenHandManager* g = Game();
    ASSERT_TRUE(driver->WaitUntil([g] { return g->canGetFood; }, 300));
    // With the lid off neither stroke is a foul, so only the shared piece can limit the score.
    g->LiftLid();
    // Two touch ids go down in the same frame, so both hands set out together and arrive together.
    driver->TouchDown(0, Half(true));
    driver->TouchDown(1, Half(false));
    driver->Step(1);
    driver->TouchUp(0, Half(true));
    driver->TouchUp(1, Half(false));
    driver->StepSeconds(g->pickTime + 0.1);
    // Which side gets the piece is left open; only the sum is fixed.
    EXPECT_EQ(g->p1Score + g->p2Score, 1);
}

TEST_F(GoldenHand, AgainstTheComputerItFoulsUnderTheLidAndThePersonPlaysRed) {
    for (AIDifficulty level : {AIDifficulty::EASY, AIDifficulty::MEDIUM, AIDifficulty::HARD}) {
        SetUp();
        Start(LevelMode::VS_COMPUTER, level);
        GoldenHandManager* g = Game();
        ASSERT_TRUE(g->playWithBot);
        // Indexed by the level's enum value, so both arrays must keep the order easy, medium,
        // hard.
        const float ratios[] = {0.5f, 0.4f, 0.2f}, speeds[] = {3, 2, 1};
        EXPECT_FLOAT_EQ(g->sushiMissingRatio, ratios[static_cast<int>(level)]);
        EXPECT_FLOAT_EQ(g->currentSpeed, speeds[static_cast<int>(level)]);
        ASSERT_TRUE(driver->WaitUntil([g] { return g->canGetFood; }, 300));
        // the person's tap on the computer's half moves nothing
        const engine::Vector2 up = Half(true);
        // If the computer is already striking, its own tween would look like an answer to the tap.
        // The direct call below lets no frame pass in which it could start one.
        if (!engine::DOTween::IsTweening(g->p1Stick[0].get())) {
            g->RaycastChopsticks(up.x, up.y);
            EXPECT_FALSE(engine::DOTween::IsTweening(g->p1Stick[0].get()));
        }
        if (LidOn()) {
            // Ends on the computer's foul or on the lid lifting, whichever comes first; both are
            // proper play.
            EXPECT_TRUE(driver->WaitUntil([g] { return !g->isStunPlayer || !LidOn(); }, 30 * 8));
        }
        PlayRedToTheEnd();
        const GameResult r = *GameManager::lastResult();
        EXPECT_EQ(r.scores[0], g->p1Score);
        EXPECT_EQ(r.scores[1], g->p2Score);
        // The winner's enum value doubles as its index in the scores, so this holds whichever side
        // reaches 5.
        EXPECT_EQ(r.scores[static_cast<int>(r.winner)], 5);
        gameovertest::ExpectGameOverDialog(*driver);
    }
}

TEST_F(GoldenHand, TheComputerStrikesBlindAndFoulsUnderTheLid) {
    Start(LevelMode::VS_COMPUTER);
    GoldenHandManager* g = Game();
    g->sushiMissingRatio = 0;  // its first think sets the interval strokes going
    ASSERT_TRUE(driver->WaitUntil([g] { return g->canGetFood; }, 300));
    if (!LidOn()) GTEST_SKIP() << "the lid lifted during the count-down";
    bool fouled = false;
    // Watches frame by frame for up to a second, since the block wears off and a single late look
    // could miss it.
    for (int f = 0; f < 30 && LidOn() && !fouled; ++f) {
        driver->Step(1);
        fouled = !g->isStunPlayer;
    }
    if (!fouled && !LidOn()) GTEST_SKIP() << "the lid lifted before the computer's hand arrived";
    EXPECT_TRUE(fouled);
    EXPECT_EQ(g->p1Score, 0);
    EXPECT_TRUE(g->isStunPlayer1) << "the computer's foul blocks the computer, not the upper person's flag";
}

TEST_F(GoldenHand, TheComputerStrikesOnlyOutsideTheCountDown) {
    Start(LevelMode::VS_COMPUTER);
    GoldenHandManager* g = Game();
    // A blind decision does not look at the lid, so here only the count-down can hold the computer
    // back.
    g->sushiMissingRatio = 1;  // blind decisions only
    driver->StepSeconds(2.5);
    ASSERT_FALSE(g->canGetFood);
    // The stick exactly at its starting place shows that no stroke has begun.
    EXPECT_EQ(g->p1Stick[0]->localPosition(), g->p1StickOriginalPos[0]);
    EXPECT_TRUE(g->isStunPlayer);
}

TEST_F(GoldenHand, ThePauseHoldsTheComputerTheHandsAndTheScores) {
    // in both modes, and the game plays on to its result afterwards
    for (LevelMode mode : {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER}) {
        SetUp();
        Start(mode);
        GoldenHandManager* g = Game();
        ASSERT_TRUE(driver->WaitUntil([g] { return g->canGetFood; }, 300));
        reflextest::OpenPause(*driver);
        // Taken with the pause open, because the computer may be caught in mid-stroke; the hand
        // must stay there, not return to rest.
        const engine::Vector3 hand = g->p1Stick[0]->localPosition();
        const int p1 = g->p1Score, p2 = g->p2Score;
        const float timer = g->timer;
        // The touch is pressed, held and released all within the pause, so red's stick must still
        // be at its starting place.
        driver->TouchDown(0, Half(false));
        driver->StepSeconds(3);
        driver->TouchUp(0, Half(false));
        driver->Step(1);
        EXPECT_EQ(g->p1Stick[0]->localPosition(), hand);
        EXPECT_EQ(g->p2Stick[0]->localPosition(), g->p2StickOriginalPos[0]);
        EXPECT_EQ(g->p1Score, p1);
        EXPECT_EQ(g->p2Score, p2);
        EXPECT_FLOAT_EQ(g->timer, timer);
        reflextest::ClosePause(*driver);
        // Nothing may stay frozen after the pause: red has to be able to strike on until someone
        // has 5.
        PlayRedToTheEnd();
    }
}

TEST_F(GoldenHand, ThePauseHoldsTheLidTheStunAndTheLateScoreboard) {
    Start(LevelMode::TWO_PLAYER);
    GoldenHandManager* g = Game();
    ASSERT_TRUE(driver->WaitUntil([g] { return g->canGetFood; }, 300));
    if (!LidOn()) GTEST_SKIP() << "the lid lifted during the count-down";
    // a foul, then the pause: the lid stays on and the side stays blocked however long it lasts
    driver->Tap(Half(false));
    ASSERT_TRUE(driver->WaitUntil([g] { return !g->isStunPlayer2; }, 30));
    reflextest::OpenPause(*driver);
    // Far longer than the 2 s block, so a timer that ran on through the pause would have freed
    // red.
    driver->StepSeconds(10);
    EXPECT_TRUE(LidOn());
    EXPECT_FALSE(g->isStunPlayer2);
    reflextest::ClosePause(*driver);
    driver->Step(1);
    // Play has resumed, so what is left of the block, at most 2 s, now runs out.
    ASSERT_TRUE(driver->WaitUntil([g] { return g->isStunPlayer2; }, 30 * 3));
    ASSERT_TRUE(driver->WaitUntil([] { return !LidOn(); }, 30 * 9));
    // a catch just before the pause reaches the scoreboard only after it
    driver->Tap(Half(true));
    ASSERT_TRUE(driver->WaitUntil([g] { return g->p1Score == 1; }, 30));
    reflextest::OpenPause(*driver);
    // Well past the board's delay of under half a second, so a 0 here means the delay is held too.
    driver->StepSeconds(2);
    EXPECT_EQ(Label("player1Score"), "0");
    reflextest::ClosePause(*driver);
    // Long enough for the whole delay, even if none of it had passed before the pause.
    driver->StepSeconds(0.5);
    EXPECT_EQ(Label("player1Score"), "1");
}

// The light's sweep angle about z, in degrees from 0 to 360.
float LightAngle(const engine::Transform* t) {
    float a = t->eulerAngles().z;
    // One turn is added, enough for the light's angles: -210 becomes 150 and -310 becomes 50.
    return a < 0 ? a + 360 : a;
}

TEST_F(GoldenHand, TheLightSwingsOneCycleInSixSecondsAtThirtyAndSixtyFramesASecond) {
    for (double fps : {30.0, 60.0}) {
        SetUp();
        // Set after SetUp, which boots the driver, and before Start, so the scene runs at this
        // rate from its first frame. The same angles at both rates show that the swing follows
        // time, not frames.
        driver->frameSeconds = 1 / fps;
        Start(LevelMode::TWO_PLAYER);
        engine::Transform* light = engine::GameObject::Find("SwingingLight")->transform();
        // the first sweep ends on -210 (150 degrees), held for the pause
        driver->StepSeconds(2.0 + 0.5);
        // The light is at rest here, so the tolerance can be tight; during a sweep a frame's
        // difference would exceed it.
        EXPECT_NEAR(LightAngle(light), 150, 0.01) << fps;
        // back on -310 (50 degrees) after the return sweep
        driver->StepSeconds(3.0);
        // 5.5 s in, within the second hold.
        EXPECT_NEAR(LightAngle(light), 50, 0.01) << fps;
        // and the cycle starts again 6 s after the first: moving once more
        driver->StepSeconds(0.6);
        // 6.1 s in, a tenth of a second into the new sweep, so it is enough that the light has
        // left 50.
        EXPECT_GT(LightAngle(light), 50.5f) << fps;
    }
}

TEST_F(GoldenHand, BlueKeyTapsTheUpperHalfAndRedsTheLower) {
    Start(LevelMode::TWO_PLAYER);
    GoldenHandManager* g = Game();
    ASSERT_TRUE(driver->WaitUntil([g] { return g->canGetFood; }, 300));
    // Seat 0's key stands for the upper half and seat 1's for the lower; both go down before the
    // same step.
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->Step(2);
    // The keys are still held, so the stroke starts on the press and not on the release.
    EXPECT_TRUE(engine::DOTween::IsTweening(g->p1Stick[0].get()));
    EXPECT_TRUE(engine::DOTween::IsTweening(g->p2Stick[0].get()));
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyUp(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
}

}  // namespace
