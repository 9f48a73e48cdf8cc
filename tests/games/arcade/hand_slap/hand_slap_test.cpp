// The slap duel played headless through touches, the mouse and the seats' keys, and observed
// through the hub's game contract.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/SeatKeys.h"
#include "games/arcade/hand_slap/HandSlapManager.h"
#include "games/arcade/hand_slap/SceneValues.h"
#include "games/arcade/hand_slap/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/arcade/ArcadeSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace BriskoGames::HandSlap;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;

namespace {

// Plays slap duels on a stepped driver and reads the rules' state from the manager's duel, its
// labels and hands, and the hub's last result. Load starts the scene in a level mode and finds the
// manager; WaitForPlay then runs out the count-down, during which taps have no effect. Tap makes a
// whole touch on one side's half. Slaps and dodges are animated, so a test steps some time after a
// tap before it checks the outcome.
class HandSlapSceneTest : public arcadetest::ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        RegisterHandSlap();
    }
    // The manager belongs to the loaded scene, so a test that loads twice gets a new pointer here.
    // Callers wrap this in ASSERT_NO_FATAL_FAILURE, since a fatal assertion only leaves the
    // function it stands in.
    void Load(LevelMode mode) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(SceneValues::kSceneName, mode));
        manager = engine::FindObjectOfType<HandSlapManager>();
        ASSERT_NE(manager, nullptr);
    }
    // A half that isn't found gives {0, 0} instead of a failure.
    engine::Vector2 Half(Side s) {
        auto p = testsupport::Driver::UIScreenCenter(s == Side::Blue ? "BlueHalf" : "RedHalf");
        return p ? *p : engine::Vector2{};
    }
    void Tap(Side s) {
        // Each side has its own finger, so one side's touch never moves or ends the other's.
        const int finger = s == Side::Blue ? 0 : 1;
        driver.TouchDown(finger, Half(s));
        driver.Step(1);
        driver.TouchUp(finger, Half(s));
        driver.Step(1);
    }
    void WaitForPlay() { ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 300)); }
    // The result reached the hub once, with both scores, 0 for seats 3 and 4, delay -1.
    void ExpectResult(Player winner) {
        ASSERT_TRUE(GameManager::lastResult());
        const auto& r = *GameManager::lastResult();
        EXPECT_EQ(r.winner, winner);
        EXPECT_EQ(r.scores, (std::array<int, 4>{manager->duel.blueScore, manager->duel.redScore, 0, 0}));
        // The duel ends on the winning point, so the higher score is exactly kWinningScore and
        // never past it.
        EXPECT_EQ(std::max(r.scores[0], r.scores[1]), kWinningScore);
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_FALSE(r.force4Player);
        EXPECT_EQ(GameManager::declarations().size(), 1u);
    }

    // Blue slaps into one of the computer's own dodges: the attack passes to red.
    void HandTheAttackToTheComputer() {
        // A dodge by the computer is the way to lose the attack: a slap that lands would keep it
        // with blue. The 0.4 s afterwards let the slap play out and be resolved.
        ASSERT_TRUE(driver.WaitUntil([this] { return manager->duel.isRedDodge; }, 300));
        Tap(Side::Blue);
        driver.StepSeconds(0.4);
        ASSERT_FALSE(manager->duel.turnBlue);
    }

    HandSlapManager* manager = nullptr;
};

TEST_F(HandSlapSceneTest, TwoPeopleAtTheKeysEachWinTheirDuel) {
    for (Side winner : {Side::Blue, Side::Red}) {
        SCOPED_TRACE(winner == Side::Blue ? "blue" : "red");
        // Clears the first duel's result. If it stayed, the wait for a result would end at once in
        // the second duel and two declarations would be counted.
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
        driver.Step(2);
        ASSERT_TRUE(engine::SeatKeys::HasLayout(0));
        ASSERT_TRUE(engine::SeatKeys::HasLayout(1));
        ASSERT_NO_FATAL_FAILURE(WaitForPlay());
        const engine::KeyCode blue = engine::SeatKeys::KeyFor(0, engine::SeatKey::Action);
        const engine::KeyCode red = engine::SeatKeys::KeyFor(1, engine::SeatKey::Action);
        // Blue has the attack at the start, so red must win it with a dodge before it can score at
        // all.
        if (winner == Side::Red) {
            // both keys in one frame: the dodge beats the slap and red takes the attack
            driver.KeyDown(blue);
            driver.KeyDown(red);
            driver.Step(2);
            EXPECT_TRUE(manager->blueClick);
            EXPECT_TRUE(manager->redClick);
            driver.KeyUp(blue);
            driver.KeyUp(red);
            driver.StepSeconds(0.5);
            ASSERT_FALSE(manager->duel.turnBlue);
            EXPECT_EQ(manager->duel.blueScore, 0);
        }
        // the attacker holds the key: a slap every delay, each landing
        const engine::KeyCode attacker = winner == Side::Blue ? blue : red;
        // The key stays down without new presses: a held key counts as a tap again whenever the
        // delay has passed.
        driver.KeyDown(attacker);
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 300));
        driver.KeyUp(attacker);
        ExpectResult(winner == Side::Blue ? Player::PLAYER_1 : Player::PLAYER_2);
        EXPECT_EQ((winner == Side::Blue ? manager->blueScoreText : manager->redScoreText)->text, "5");
        // nothing acts after the result
        const float last = manager->duel.blueLastTimeMove;
        driver.KeyDown(blue);
        driver.StepSeconds(1);
        driver.KeyUp(blue);
        EXPECT_FLOAT_EQ(manager->duel.blueLastTimeMove, last);
        ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
    }
}

TEST_F(HandSlapSceneTest, TapsDuringTheCountDownAreIgnored) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    driver.TouchDown(0, Half(Side::Blue));
    driver.TouchDown(1, Half(Side::Red));
    driver.Step(1);
    // The click flags hold raw input and are set even before play; it is the duel that ignores
    // them.
    EXPECT_TRUE(manager->blueClick) << "the finger is read";
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    EXPECT_EQ(manager->duel.blueScore, 0);
    EXPECT_EQ(manager->duel.remainRedDodgeCount, kDodges);
    const double start = engine::Time::time;
    // held fingers act from the start of play
    driver.Step(2);
    // The stamp lies at the start of play although the finger went down earlier, so holding is
    // enough and no new press is needed.
    EXPECT_NEAR(manager->duel.blueLastTimeMove, start, 0.1);
    EXPECT_EQ(manager->duel.remainRedDodgeCount, kDodges - 1);
    driver.TouchUp(0, Half(Side::Blue));
    driver.TouchUp(1, Half(Side::Red));
    driver.Step(1);
}

TEST_F(HandSlapSceneTest, HitsScoreRefillAndShowTheirEffects) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    ASSERT_NO_FATAL_FAILURE(WaitForPlay());
    // red spends its four dodges: each turns a dot, from the last to the first
    for (int used = 1; used <= kDodges; ++used) {
        Tap(Side::Red);
        EXPECT_EQ(manager->duel.remainRedDodgeCount, kDodges - used);
        EXPECT_EQ(manager->redDodgeDot[static_cast<size_t>(kDodges - used)]->sprite, manager->redDot);
        // A tap during a dodge is refused, so the dodge must be over before the next tap.
        driver.StepSeconds(1.1);
    }
    Tap(Side::Red);
    EXPECT_FALSE(manager->duel.isRedDodge) << "no dodge left";
    Tap(Side::Blue);
    // After 0.4 s the slap has landed and the hit hand is still shown; 0.3 s later the normal hand
    // is back. Other waits here could miss the hit hand.
    driver.StepSeconds(0.4);
    EXPECT_EQ(manager->duel.blueScore, 1);
    EXPECT_EQ(manager->blueScoreText->text, "1");
    EXPECT_TRUE(manager->duel.isHitRed);
    EXPECT_FALSE(manager->normalRedHand->activeSelf());
    EXPECT_NE(manager->duel.lastRedHitHandEffectIndex, 0) << "the first hit shows another effect than 0";
    EXPECT_EQ(manager->duel.remainRedDodgeCount, kDodges);
    // blueDot is the sprite of an unused dodge and redDot of a spent one, so the hit has refilled
    // the whole row.
    for (const auto& dot : manager->redDodgeDot) EXPECT_EQ(dot->sprite, manager->blueDot);
    driver.StepSeconds(0.3);
    EXPECT_TRUE(manager->normalRedHand->activeSelf());
    EXPECT_TRUE(manager->duel.turnBlue) << "a landed slap keeps the attack";
    Tap(Side::Blue);
    driver.StepSeconds(0.4);
    // The effects alternate: any other than 0 is followed by 0.
    EXPECT_EQ(manager->duel.lastRedHitHandEffectIndex, 0) << "the next hit shows effect 0";
}

TEST_F(HandSlapSceneTest, AgainstTheComputerEachSideCanWinAndRedsHalfIsNobodys) {
    for (Side winner : {Side::Blue, Side::Red}) {
        SCOPED_TRACE(winner == Side::Blue ? "blue" : "red");
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
        driver.Step(2);
        EXPECT_FALSE(engine::SeatKeys::HasLayout(1)) << "red has no keys against the computer";
        ASSERT_NO_FATAL_FAILURE(WaitForPlay());
        // Checked through the stamp, because the computer may dodge by itself at any time and a
        // dodge alone would prove nothing.
        Tap(Side::Red);
        EXPECT_FLOAT_EQ(manager->duel.redLastTimeMove, 0) << "red's half has no effect";
        if (winner == Side::Blue) {
            // one person with the mouse: a slap once the computer's dodge is over, a dodge as soon
            // as a computer's slap starts
            const engine::Vector2 at = Half(Side::Blue);
            // The button goes up without a step of its own; the step at the end of the loop below
            // delivers the release.
            auto click = [&] {
                driver.MouseMove(at);
                driver.MouseButton(0, true);
                driver.Step(1);
                driver.MouseButton(0, false);
            };
            for (int frame = 0; frame < 30 * 120 && !GameManager::lastResult(); ++frame) {
                // normalizedTime is a fraction of the clip, so multiplying by length gives
                // seconds: 0.2 of a 0.5 s clip is 0.1 s. A dodge is clicked only in the first 0.15
                // s, before the slap lands.
                const auto red = manager->redAnimator->GetCurrentAnimatorStateInfo(0);
                // Slapping into a dodge would hand the attack to red, so blue waits until the
                // dodge is over.
                if (manager->duel.turnBlue && !manager->duel.isRedDodge) click();
                else if (!manager->duel.turnBlue && red.IsName("RedSlap") && red.normalizedTime * red.length < 0.15f) click();
                driver.Step(1);
            }
            ExpectResult(Player::PLAYER_1);
            EXPECT_EQ(manager->duel.redScore, 0) << "every computer slap was dodged";
        } else {
            ASSERT_NO_FATAL_FAILURE(HandTheAttackToTheComputer());
            // Blue does nothing from here on. Every computer slap lands and keeps the attack, so
            // red reaches five by itself.
            ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 60 * 30));
            ExpectResult(Player::PLAYER_2);
        }
        ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
    }
}

TEST_F(HandSlapSceneTest, ThePauseDialogHoldsTheComputerThenPlayGoesOn) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    ASSERT_NO_FATAL_FAILURE(WaitForPlay());
    // With the attack in hand the computer would go on scoring, so a score that stands still
    // during the pause means something.
    ASSERT_NO_FATAL_FAILURE(HandTheAttackToTheComputer());
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    const int red = manager->duel.redScore;
    const float blue = manager->duel.blueLastTimeMove;
    driver.PressKey(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    // Long enough for several slaps if the computer were not held.
    driver.StepSeconds(20);
    EXPECT_EQ(manager->duel.redScore, red) << "the computer holds";
    EXPECT_FLOAT_EQ(manager->duel.blueLastTimeMove, blue);
    MultiplayerGames::PauseDialog::Instance->Resume();
    // Blue stays idle after the resume too, so the only way to a result is that the computer slaps
    // again.
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 60 * 30));
    ExpectResult(Player::PLAYER_2);
}

TEST_F(HandSlapSceneTest, F1ShowsTheKeysAndTheLabelsKeepClearOfTheBannerStrip) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    driver.Step(2);
    EXPECT_EQ(engine::SeatKeys::HelpLines().size(), 3u) << "a title and two seats";
    driver.PressKey(engine::KeyCode::F1);
    EXPECT_TRUE(engine::SeatKeys::helpShown);
    // Closes the help again, so it is not open during the label check.
    driver.PressKey(engine::KeyCode::F1);
    // Dots 0 and 3 are the two ends of each row of four.
    ExpectControlsClearOfTheStrip([this] { ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER)); },
                                  {"BlueScore", "RedScore", "BlueDot0", "BlueDot3", "RedDot0", "RedDot3"});
}

}  // namespace
