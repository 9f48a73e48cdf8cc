// Tortoise race played headless through the hub contract: taps in rhythm with the bars to 40 by
// two people and against the computer, a tap at a bar's end walking backwards, a held finger,
// the bars facing their seats, both seats' keys at once and the mouse, and the pause mid-race.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "games/sports/tortoise_race/PowerBarUI.h"
#include "games/sports/tortoise_race/SceneValues.h"
#include "games/sports/tortoise_race/TortoisesController.h"
#include "games/sports/tortoise_race/rules/TortoiseRules.h"
#include "games/sports/tortoise_race/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/sports/SceneTestSupport.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::TortoiseRace;
namespace SV = MultiplayerGames::TortoiseRace::SceneValues;

namespace {

// Fixture for races run through the real scene. Start finds the controller that the other helpers
// read, so it must come first. TapInRhythm then plays by watching the bars' markers, and
// ExpectResult compares the shown result with scores worked out from the final positions.
class TortoiseRaceScene : public ::testing::Test {
protected:
    void SetUp() override { sportstest::Boot(driver, RegisterTortoiseRace); }

    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SV::kSceneName));
        driver->Step(1);
        // The object is dereferenced at once, so a scene without it stops the run here; the check
        // below covers only a missing component.
        lm = engine::GameObject::Find("TortoisesController")->GetComponent<TortoisesController>();
        ASSERT_NE(lm, nullptr);
    }
    static bool Over() { return GameManager::lastResult().has_value(); }
    static float H() { return static_cast<float>(engine::Screen::height); }
    // A point in the middle of a person's half: a quarter of the height for blue, three quarters
    // for red. It is clear of the dividing line at half the height, which belongs to neither.
    static engine::Vector2 Half(bool red) { return {200, red ? H() * 0.75f : H() * 0.25f}; }
    void WaitPlaying() { ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 6)); }
    // The bar's marker within `near` canvas units of the middle (or of an end, with `end`).
    bool MarkerAt(bool red, bool end, float nearBy = 25) {
        PowerBarUI* bar = (red ? lm->powerBar2 : lm->powerBar1).get();
        const float x = std::fabs(bar->MarkerX());
        return end ? bar->a - x < nearBy : x < nearBy;
    }
    // Each person taps as the marker crosses the middle of their bar, until the race is over.
    void TapInRhythm(bool blue, bool red, int frames = 30 * 120) {
        bool down[2] = {false, false};
        // Stops at the result or after 120 seconds of frames by default. A shorter limit lets a
        // test play only part of a race.
        for (int f = 0; f < frames && !Over(); ++f) {
            for (bool side : {false, true}) {
                if (!(side ? red : blue)) continue;
                const int finger = side ? 1 : 0;
                // A finger stays down for one frame and is lifted on the next, so that each tap is
                // a new touch and not a held one.
                if (down[side]) {
                    driver->TouchUp(finger, Half(side));
                    down[side] = false;
                } else if (MarkerAt(side, false) && engine::Time::timeF() - (side ? lm->player2Touch : lm->player1Touch).last > 0.3f) {
                    driver->TouchDown(finger, Half(side));
                    down[side] = true;
                }
            }
            driver->Step(1);
        }
        // The loop can end with a finger still down, so it is lifted here, before the caller goes
        // on.
        for (bool side : {false, true})
            if (down[side]) driver->TouchUp(side ? 1 : 0, Half(side));
        driver->Step(1);
    }
    void ExpectResult(Player winner) {
        ASSERT_TRUE(Over());
        // Worked out from the positions by the same rule the game uses, then compared with what
        // the result shows.
        const int blue = Score(lm->player1X), red = Score(lm->player2X);
        sportstest::ExpectTwoSeatResult(*driver, winner, blue, red, -1);
        // At least, not exactly: one frame's walk can carry the score past the winning number.
        EXPECT_GE(winner == Player::PLAYER_1 ? blue : red, kWinScore);
    }

    std::optional<testsupport::Driver> driver;
    TortoisesController* lm = nullptr;
};

TEST_F(TortoiseRaceScene, TwoPeopleTapInRhythmAndTheFirstTo40Wins) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_EQ(lm->player1X, 0);
    EXPECT_EQ(lm->player2X, 0);
    WaitPlaying();
    // blue taps on the beat, red never: red is pulled along on the leash
    TapInRhythm(true, false);
    ExpectResult(Player::PLAYER_1);
    // Red made no push of its own, so all its way came from the leash and it must end a full leash
    // length behind.
    EXPECT_NEAR(lm->player1X - lm->player2X, lm->maxDistance, 0.05f);
}

TEST_F(TortoiseRaceScene, TwoPeopleAndRedFirstTo40) {
    Start(LevelMode::TWO_PLAYER);
    WaitPlaying();
    TapInRhythm(false, true);
    ExpectResult(Player::PLAYER_2);
}

TEST_F(TortoiseRaceScene, AgainstTheComputerItTapsOnItsOwnAndARhythmicPersonWins) {
    Start(LevelMode::VS_COMPUTER);
    engine::GameObject* red = engine::GameObject::Find("Player2Tortoise");
    EXPECT_FLOAT_EQ(red->transform()->position().y, 2.5f);
    EXPECT_EQ(red->transform()->Find("Look")->localScale().y, 1) << "drawn the one person's way up";
    EXPECT_FALSE(lm->powerBar2->gameObject()->activeSelf());
    // The second seat's keys are not laid out when the computer plays it.
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
    WaitPlaying();
    const float before = lm->player2Touch.last;
    // Long enough for the computer to have tapped at least once without any input from the test.
    driver->StepSeconds(0.6);
    EXPECT_GT(lm->player2Touch.last, before) << "the computer taps";
    // a finger in red's half taps nothing for it
    const float last = lm->player2Touch.last;
    driver->TouchDown(1, Half(true));
    driver->Step(1);
    // Compared exactly: even a touch that did not count would have moved this time.
    EXPECT_EQ(lm->player2Touch.last, last);
    driver->TouchUp(1, Half(true));
    TapInRhythm(true, false);
    ExpectResult(Player::PLAYER_1);
}

TEST_F(TortoiseRaceScene, ATapAtTheBarsEndWalksBackwardsAndAHeldFingerCountsOnce) {
    Start(LevelMode::TWO_PLAYER);
    engine::GameObject* red = engine::GameObject::Find("Player2Tortoise");
    EXPECT_EQ(red->transform()->Find("Look")->localScale().y, -1) << "red's is drawn for the top seat";
    WaitPlaying();
    // A much narrower window than the 25 used for rhythm, so the touch lands where the push is
    // close to its full backward strength.
    ASSERT_TRUE(driver->WaitUntilSeconds([&] { return MarkerAt(false, true, 1.5f); }, 5));
    driver->TouchDown(0, Half(false));
    driver->Step(1);
    EXPECT_LT(lm->cPlayer1Velocity, -0.5f);
    const float tapped = lm->cPlayer1Velocity;
    // held for two seconds: the push only fades
    for (int f = 0; f < 60; ++f) {
        driver->Step(1);
        // The push may only rise back toward zero. If the held finger counted again near an end of
        // the bar, the value could drop below the first push; the small margin is for rounding.
        EXPECT_GE(lm->cPlayer1Velocity, tapped - 1e-4f);
    }
    driver->TouchUp(0, Half(false));
    driver->Step(1);
    EXPECT_LT(lm->player1X, 0) << "it walked backwards";
    const float camera = lm->cameraX;
    // The finger is up and blue is behind its start, which is when a camera that simply followed
    // the pair would move back.
    driver->StepSeconds(1);
    EXPECT_GE(lm->cameraX, camera) << "the camera never goes back";
    // the exact middle of the screen taps for nobody
    const float b = lm->player1Touch.last, r = lm->player2Touch.last;
    // Half the height is the border between the two halves, so neither person's touch time may
    // change.
    driver->TouchDown(0, {200, H() / 2});
    driver->Step(1);
    driver->TouchUp(0, {200, H() / 2});
    driver->Step(1);
    EXPECT_EQ(lm->player1Touch.last, b);
    EXPECT_EQ(lm->player2Touch.last, r);
}

TEST_F(TortoiseRaceScene, TheBarsSpeedUpAndRedsFacesRed) {
    Start(LevelMode::TWO_PLAYER);
    auto* redBar = dynamic_cast<engine::RectTransform*>(lm->powerBar2->transform());
    // Turned by 180 degrees, so that the bar reads the right way up from the top seat; it also
    // sits above the centre while blue's sits below.
    EXPECT_NEAR(std::fabs(redBar->localEulerAngles().z - 180), 0, 0.5f);
    EXPECT_GT(redBar->anchoredPosition().y, 0);
    EXPECT_LT(dynamic_cast<engine::RectTransform*>(lm->powerBar1->transform())->anchoredPosition().y, 0);
    const float w = lm->w;
    // Runs past the start so that the speed has had time to change. It may be the same but not
    // lower, and both bars must carry the controller's value exactly, or the markers would no
    // longer match the pushes.
    driver->StepSeconds(3.5);
    EXPECT_GE(lm->w, w);
    EXPECT_EQ(lm->powerBar1->w, lm->w);
    EXPECT_EQ(lm->powerBar2->w, lm->w);
}

TEST_F(TortoiseRaceScene, BothSeatsKeysTapAtOnceAndTheMouseTapsBlue) {
    Start(LevelMode::TWO_PLAYER);
    WaitPlaying();
    using engine::SeatKey;
    using engine::SeatKeys;
    driver->KeyDown(SeatKeys::KeyFor(0, SeatKey::Action));
    driver->KeyDown(SeatKeys::KeyFor(1, SeatKey::Action));
    // Both keys are held over the same frames, so one seat's key must not block the other's.
    driver->Step(2);
    driver->KeyUp(SeatKeys::KeyFor(0, SeatKey::Action));
    driver->KeyUp(SeatKeys::KeyFor(1, SeatKey::Action));
    driver->Step(2);
    EXPECT_GT(lm->player1Touch.last, 0);
    EXPECT_GT(lm->player2Touch.last, 0);
    // Half a second is longer than the cool-down between taps, so the mouse press that follows is
    // a tap of its own.
    driver->StepSeconds(0.5);
    const float red = lm->player2Touch.last;
    driver->MouseMove(Half(false));
    driver->MouseButton(0, true);
    driver->Step(1);
    driver->MouseButton(0, false);
    driver->Step(1);
    // Blue's time must now be later than red's, which the keys had set before the wait, and red's
    // must not have moved.
    EXPECT_GT(lm->player1Touch.last, red);
    EXPECT_EQ(lm->player2Touch.last, red);
}

TEST_F(TortoiseRaceScene, PausedMidRaceItHoldsThenPlaysOnToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    WaitPlaying();
    // Three seconds of rhythm, so the pause comes while the tortoise has been pushed and there is
    // movement to hold.
    TapInRhythm(true, false, 30 * 3);
    sportstest::OpenPause(*driver);
    // Positions are read after the pause opened and must then be equal to the last digit three
    // seconds later.
    const float blue = lm->player1X, red = lm->player2X;
    driver->StepSeconds(3);
    EXPECT_EQ(lm->player1X, blue);
    EXPECT_EQ(lm->player2X, red);
    sportstest::ClosePause(*driver);
    TapInRhythm(true, false);
    ExpectResult(Player::PLAYER_1);
}

}  // namespace
