// The coin-knocking game played headless through touches, the mouse and the seats' keys, and
// observed through the hub's game contract.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/SeatKeys.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "games/arcade/rodar_aroz/RodarArozManager.h"
#include "games/arcade/rodar_aroz/SceneValues.h"
#include "games/arcade/rodar_aroz/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/games/arcade/ArcadeSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace BriskoGames::RodarAroz;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;

namespace {

// Loads the game for one mode and knocks for its seats by touch. Load must come first, because the
// other helpers use the manager it finds. A typical round is WaitForCoin, which runs the game
// until a roll has stopped, and then Touch, after which the manager's public fields show who took
// the coin and who was stunned.
class RodarArozSceneTest : public arcadetest::ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        RegisterRodarAroz();
    }

    void Load(LevelMode mode) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(SceneValues::kSceneName, mode));
        // Looked up after each load, as the manager belongs to the scene just loaded.
        manager = engine::FindObjectOfType<RodarArozManager>();
        ASSERT_NE(manager, nullptr);
    }
    // The centre of the seat's button on the current screen, so it has to be asked for again after
    // a resize. A missing button gives the zero point.
    engine::Vector2 KnockPoint(int seat) {
        auto p = testsupport::Driver::UIScreenCenter("KnockButton" + std::to_string(seat));
        return p ? *p : engine::Vector2{};
    }
    // Waits for the next stopped roll; false when the game ended first.
    bool WaitForCoin() {
        // The wait ends on a result or on a coin that lies still, and the second half then rules
        // out the result. Running out of the 400 frames gives false too.
        return driver.WaitUntil([this] { return GameManager::lastResult() || (manager->availableReward && !manager->Rolling()); }, 400) &&
               !GameManager::lastResult();
    }
    void Touch(int seat) {
        // The seat number is also the finger number, so touches of different seats never share a
        // finger. Press and release are in separate frames so that the game sees the finger down.
        driver.TouchDown(seat, KnockPoint(seat));
        driver.Step(1);
        driver.TouchUp(seat, KnockPoint(seat));
        driver.Step(1);
    }

    RodarArozManager* manager = nullptr;
};

TEST_F(RodarArozSceneTest, PeopleTakeCoinsInEveryModeAndTheLeaderWinsAtFortyThreeSeconds) {
    struct Case { LevelMode mode; int people; };
    const Case cases[] = {{LevelMode::VS_COMPUTER, 1}, {LevelMode::TWO_PLAYER, 2}, {LevelMode::THREE_PLAYER, 3},
                          {LevelMode::FOUR_PLAYER, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.people);
        // Clears the last mode's result, which would otherwise make WaitForCoin return false at
        // once and skip the whole loop.
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(c.mode));
        EXPECT_EQ(manager->playerNumber, c.people);
        EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 24);
        driver.Step(1);
        EXPECT_EQ(engine::SeatKeys::HelpLines().size(), static_cast<size_t>(c.people) + 1) << "a title and the people's keys";
        const double start = engine::Time::time;
        int roll = 0;
        std::array<float, 4> taken{};
        // Plays until the game ends by itself, taking one coin in each pass.
        while (WaitForCoin()) {
            // the people take turns; one person knocks with the mouse
            const int seat = roll++ % c.people;
            // Score and coin are kept before the knock, because the expected score is worked out
            // from them afterwards.
            const float before = manager->score[seat];
            const int coin = manager->currenCoin;
            if (c.people == 1) driver.Click(KnockPoint(0));
            else Touch(seat);
            EXPECT_FALSE(manager->availableReward) << "the knock took the coin";
            // The same floor applies as in the rules, so a negative coin can leave the score at 0
            // and the expected value cannot be a plain sum.
            EXPECT_FLOAT_EQ(manager->score[seat], AddReward(before, SceneValues::kRewards[static_cast<size_t>(coin)]));
            EXPECT_EQ(manager->scoreText[seat]->text, ScoreText(manager->score[seat]));
            taken[seat] = manager->score[seat];
        }
        ASSERT_TRUE(GameManager::lastResult());
        const auto& r = *GameManager::lastResult();
        EXPECT_NEAR(engine::Time::time - start, 43, 0.2);
        // The winner's enum value and the manager's seat index count alike, from 0 for PLAYER_1.
        EXPECT_EQ(static_cast<int>(r.winner), manager->playerWin);
        // The hub gets whole numbers, so a score of 2.5 is reported as 2.
        for (int s = 0; s < 4; ++s) EXPECT_EQ(r.scores[s], static_cast<int>(manager->score[s])) << s;
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_TRUE(r.force4Player);
        EXPECT_EQ(manager->timeText->text, "0");
        // Without this a game that offered no coins would pass, since the checks inside the loop
        // would never run.
        EXPECT_GE(roll, 7);
        ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
    }
}

// No input is sent here, so a knock can only come from a computer. With three people that is seat
// 3 alone, and with four there is none.
TEST_F(RodarArozSceneTest, OnlyTheComputersSeatsKnockByThemselves) {
    struct Case { LevelMode mode; std::array<bool, 4> knocks; };
    const Case cases[] = {{LevelMode::THREE_PLAYER, {false, false, false, true}},
                          {LevelMode::FOUR_PLAYER, {false, false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(c.mode));
        // 1500 frames are about 50 seconds at 30 a second, a little more than the 43-second game.
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 1500));
        // A knock time above zero is the trace of at least one knock during the game.
        for (int s = 0; s < 4; ++s) EXPECT_EQ(manager->lastTimeKnock[s] > 0, c.knocks[s]) << s;
        if (c.mode == LevelMode::FOUR_PLAYER) {
            // nobody took a coin: seat 0 wins a field of zeros
            EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
            EXPECT_EQ(GameManager::lastResult()->scores, (std::array<int, 4>{0, 0, 0, 0}));
        }
    }
}

TEST_F(RodarArozSceneTest, EarlyHastyAndLateKnocksStun) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    // One second in, no roll has stopped yet, so there is nothing to take.
    driver.StepSeconds(1);
    Touch(0);  // no coin yet
    EXPECT_TRUE(manager->isStun[0]);
    const float first = manager->lastTimeKnock[0];
    // Longer than the reload, so only the stun can refuse the next knock.
    driver.StepSeconds(0.6);
    Touch(0);  // stunned: not even a knock
    // A refused knock leaves the time as it was, whereas a failed one would have moved it on.
    EXPECT_FLOAT_EQ(manager->lastTimeKnock[0], first);
    driver.StepSeconds(2);
    EXPECT_FALSE(manager->isStun[0]);

    // during a roll
    ASSERT_TRUE(driver.WaitUntil([this] { return manager->Rolling(); }, 300));
    // Seat 1 has not knocked so far, so the stun seen here comes from this knock alone.
    Touch(1);
    EXPECT_TRUE(manager->isStun[1]);

    // two seats in one frame: the first processed takes, the other is stunned; a later knock stuns
    ASSERT_TRUE(WaitForCoin());
    driver.StepSeconds(2.1);  // both stuns are over
    // Seats 2 and 3 are computers and may knock during the wait, so the coin is checked again
    // before the two people go for it.
    ASSERT_TRUE(manager->availableReward);
    driver.TouchDown(0, KnockPoint(0));
    driver.TouchDown(1, KnockPoint(1));
    // Both fingers went down before this one step, so the game meets the two knocks in the same
    // frame.
    driver.Step(1);
    EXPECT_FALSE(manager->isStun[0]);
    EXPECT_TRUE(manager->isStun[1]);
    EXPECT_FALSE(manager->availableReward);
    driver.TouchUp(0, KnockPoint(0));
    driver.TouchUp(1, KnockPoint(1));
    // Seat 0 was not stunned, so once its reload has passed it can knock again, this time without
    // a coin to take.
    driver.StepSeconds(0.6);
    Touch(0);
    EXPECT_TRUE(manager->isStun[0]);
}

TEST_F(RodarArozSceneTest, AHeldFingerKnocksOncePerReloadAndAComputersQuadrantIsNobodys) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    // the top-left quadrant belongs to a computer: a touch there flags nothing
    driver.TouchDown(1, KnockPoint(1));
    driver.Step(1);
    // The click flags are named by colour: redClick is for seat 1, blueClick for seat 0 and
    // greenClick for seat 3.
    EXPECT_FALSE(manager->redClick);
    driver.TouchUp(1, KnockPoint(1));
    driver.Step(1);
    ASSERT_TRUE(WaitForCoin());
    driver.StepSeconds(0.1);
    driver.TouchDown(0, KnockPoint(0));
    driver.Step(1);
    EXPECT_TRUE(manager->blueClick);
    const float took = manager->lastTimeKnock[0];
    // The later checks compare with this time, which means nothing unless the first knock really
    // happened.
    ASSERT_GT(took, 0);
    // The finger stays down throughout. After 0.3 seconds the reload still runs; after 0.6 it is
    // over and the held finger knocks by itself.
    driver.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(manager->lastTimeKnock[0], took) << "still reloading";
    driver.StepSeconds(0.3);
    EXPECT_GT(manager->lastTimeKnock[0], took) << "held past the reload: a second knock";
    EXPECT_TRUE(manager->isStun[0]) << "the coin was already taken";
    driver.TouchUp(0, KnockPoint(0));
    driver.Step(1);
}

// Takes a coin with one seat's key, then presses all four keys together, and last makes sure that
// a press on the pause button is not read as a knock.
TEST_F(RodarArozSceneTest, EverySeatKnocksAtOnceWithItsOwnKeys) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.Step(2);  // the seat pad lays the keys on the buttons
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(engine::SeatKeys::HasLayout(s)) << s;
    driver.PressKey(engine::KeyCode::F1);
    EXPECT_TRUE(engine::SeatKeys::helpShown);
    ASSERT_TRUE(WaitForCoin());
    // Read before the key goes down, as the score and the coin are needed to work out what seat 2
    // should have.
    const float before = manager->score[2];
    const int coin = manager->currenCoin;
    // seat 2 first, alone
    driver.KeyDown(engine::SeatKeys::KeyFor(2, engine::SeatKey::Action));
    driver.Step(2);
    driver.KeyUp(engine::SeatKeys::KeyFor(2, engine::SeatKey::Action));
    driver.Step(2);
    EXPECT_FLOAT_EQ(manager->score[2], AddReward(before, SceneValues::kRewards[static_cast<size_t>(coin)]));
    // then all four together: each knocks (the coin is gone, so each is stunned)
    driver.StepSeconds(0.6);
    // All keys go down before the next step, so the seats compete in the same frames and none may
    // be left out.
    for (int s = 0; s < 4; ++s) driver.KeyDown(engine::SeatKeys::KeyFor(s, engine::SeatKey::Action));
    driver.Step(2);
    for (int s = 0; s < 4; ++s) driver.KeyUp(engine::SeatKeys::KeyFor(s, engine::SeatKey::Action));
    driver.Step(2);
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(manager->isStun[s]) << s;

    // the pause button lies in seat 3's quadrant but pressing it is no knock
    driver.StepSeconds(2.5);
    // Stun and reload are both over by now, so a stray knock by seat 3 would show as a change of
    // this time.
    const float green = manager->lastTimeKnock[3];
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    EXPECT_FLOAT_EQ(manager->lastTimeKnock[3], green);
    MultiplayerGames::PauseDialog::Instance->Resume();
}

TEST_F(RodarArozSceneTest, AResizedScreenKeepsTheQuadrantsWhereTheyAreDrawn) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    // The screen changes after the load, so the camera and the centre must be worked out again
    // during play: half of 2340 is 1170, and the camera size goes from 24 to 29.
    driver.SetScreen(1080, 2340);
    driver.Step(1);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 29);
    EXPECT_FLOAT_EQ(manager->screenCenterPos.y, 1170);
    // The button's place is asked for after the resize; the touch must fall into seat 3's quadrant
    // around the new centre.
    driver.TouchDown(3, KnockPoint(3));
    driver.Step(1);
    EXPECT_TRUE(manager->greenClick);
    driver.TouchUp(3, KnockPoint(3));
    driver.Step(1);
}

TEST_F(RodarArozSceneTest, ThePauseDialogHoldsTheClockAndTheRollsThenPlayGoesOn) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::THREE_PLAYER));
    // Waits for play to begin instead of expecting it right after the load.
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::IsPlaying(); }, 200));
    driver.StepSeconds(8);
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    // All of these are read with the dialog already open, so any later difference means that
    // something ran under it.
    const int clock = manager->remainTime;
    const int coin = manager->currenCoin;
    const bool rolling = manager->Rolling();
    // Seat 3 is the computer in this mode and would go on knocking without input; seat 0's time
    // covers the person.
    const float knock = manager->lastTimeKnock[3];
    const float own = manager->lastTimeKnock[0];
    // a person's key and touch knock nothing under the dialog
    driver.PressKey(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver.Tap(KnockPoint(0));
    // Ten seconds are far longer than the reload, so a clock, roll or computer that was not held
    // would show it.
    driver.StepSeconds(10);
    EXPECT_FLOAT_EQ(manager->lastTimeKnock[0], own);
    EXPECT_EQ(manager->remainTime, clock);
    EXPECT_EQ(manager->currenCoin, coin);
    EXPECT_EQ(manager->Rolling(), rolling);
    EXPECT_FLOAT_EQ(manager->lastTimeKnock[3], knock);
    EXPECT_FALSE(GameManager::lastResult());
    MultiplayerGames::PauseDialog::Instance->Resume();
    driver.Step(1);
    EXPECT_TRUE(GameManager::IsPlaying());
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 1500));
    // The counter itself goes below zero at the end, although the text on the screen stops at 0.
    EXPECT_LT(manager->remainTime, 0);
}

TEST_F(RodarArozSceneTest, TheControlsKeepClearOfTheBannerStripAndInsideTheScreen) {
    ExpectControlsClearOfTheStrip(
        [this] {
            // Four people give every seat to a person; the two buttons checked belong to seats 0
            // and 2, the lower quadrants.
            ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
        },
        {"KnockButton0", "KnockButton2", "Score0", "Score2", "TimeText"});
}

}  // namespace
