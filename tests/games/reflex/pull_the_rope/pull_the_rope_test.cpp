// Pull the rope played headless through the hub contract: two people on their action keys at
// once and a person on the mouse against the computer; the lines, the middle, the count-down,
// the computer's rhythm per difficulty and the pause.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics3d/Physics3D.h"
#include "games/reflex/pull_the_rope/PullTheRope.h"
#include "games/reflex/pull_the_rope/SceneValues.h"
#include "games/reflex/pull_the_rope/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;

namespace {

// Holds one driver per test. A test calls Start to choose the mode and load the scene, then
// WaitForPull before it expects the rope to move, because loading leaves the game in its
// count-down.
class RopeScene : public ::testing::Test {
protected:
    void SetUp() override {
        reflextest::Boot(driver);
        engine::Physics::Install();
        PullTheRopeScene::RegisterPullTheRope();
    }
    // The difficulty is set through a static call, so it is put back here: a failed ASSERT in a
    // test returns early and would skip a reset at the test's end.
    void TearDown() override { GameManager::ChangeAIDifficulty(AIDifficulty::HARD); }
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(PullTheRopeScene::SceneValues::kSceneName));
        driver->Step(1);
        ASSERT_NE(Game(), nullptr);
    }
    void WaitForPull() { ASSERT_TRUE(driver->WaitUntil([] { return Game()->isStartGame; }, 300)); }
    // Looked up by name on each call instead of being kept, since a test may load the scene again.
    // Gives null when the object is missing, which Start checks for.
    static PullTheRope* Game() {
        engine::GameObject* g = engine::GameObject::Find("PullTheRope");
        return g ? g->GetComponent<PullTheRope>() : nullptr;
    }
    static bool Over() { return GameManager::lastResult().has_value(); }
    std::optional<testsupport::Driver> driver;
};

// From the middle in steps of 0.1: 16 blue pulls pass -1.6, 15 do not; 14 red pulls pass 1.4.
TEST_F(RopeScene, PullsFromTheMiddleScoreAtTheirLines) {
    Start(LevelMode::TWO_PLAYER);
    WaitForPull();
    struct Case {
        bool blue;
        int pulls;
        bool scores;
    } cases[] = {{true, 15, false}, {true, 16, true}, {false, 13, false}, {false, 14, true}};
    // The cases share one match. Blue and red each score once, so neither gets to three and the
    // match stays open to the last case.
    for (const Case& c : cases) {
        PullTheRope* g = Game();
        // A case that does not score leaves the rope off the middle, about -1.5 after 15 blue
        // pulls, and the next count of pulls must start from 0.
        g->pos = 0;
        const int before = c.blue ? g->p1Score : g->p2Score;
        for (int i = 0; i < c.pulls; ++i) c.blue ? g->P1Move() : g->P2Move();
        // The pulls are direct calls with no frame between them, so time has to run before the
        // score is read.
        driver->StepSeconds(0.15);
        EXPECT_EQ((c.blue ? g->p1Score : g->p2Score) - before, c.scores ? 1 : 0) << c.pulls << (c.blue ? " blue" : " red");
        if (c.scores) {
            EXPECT_EQ(g->pos, 0) << "back to the middle";
            EXPECT_FALSE(g->isStartGame) << "a count-down first";
            WaitForPull();
        }
    }
}

TEST_F(RopeScene, TwoPeopleOnTheirActionKeysAtOnceAndThreeWinsAtOnce) {
    Start(LevelMode::TWO_PLAYER);
    // during the count-down taps move nothing
    driver->Tap(reflextest::Half(false));
    driver->Step(4);
    EXPECT_EQ(Game()->pos, 0);
    WaitForPull();
    // a tap on the middle line pulls for blue
    driver->Tap({static_cast<float>(engine::Screen::width) / 2, static_cast<float>(engine::Screen::height) / 2});
    driver->Step(1);
    EXPECT_FLOAT_EQ(Game()->pos, -0.1f);
    // both press together; blue presses twice as often, so blue wins the pulls
    for (int i = 0; i < 3000 && !Over(); ++i) {
        // Each point brings the count-down back. No key is pressed until it ends, though these
        // passes still count towards the 3000.
        if (!Game()->isStartGame) {
            driver->Step(1);
            continue;
        }
        driver->KeyDown(engine::KeyCode::Space);
        // Blue pulls on every pass and red on even ones, so two passes move the rope by -0.2 + 0.1
        // = -0.1, towards blue's line.
        if (i % 2 == 0) driver->KeyDown(engine::KeyCode::Return);
        driver->Step(1);
        // Both keys go up for a frame so that the next KeyDown is a new press and not a held key.
        driver->KeyUp(engine::KeyCode::Space);
        driver->KeyUp(engine::KeyCode::Return);
        driver->Step(1);
        if (i == 30) {
            // a pause: nothing moves
            reflextest::OpenPause(*driver);
            // Read once the pause is open, so movement in the frames before it does not count.
            const float pos = Game()->pos;
            driver->KeyDown(engine::KeyCode::Space);
            driver->StepSeconds(2);
            driver->KeyUp(engine::KeyCode::Space);
            EXPECT_EQ(Game()->pos, pos);
            reflextest::ClosePause(*driver);
        }
    }
    ASSERT_TRUE(Over());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores[0], 3);
    // Red's points are not fixed in advance, so the result is compared with the live score.
    EXPECT_EQ(r.scores[1], Game()->p2Score);
    EXPECT_EQ(r.delay, -1);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(RopeScene, AgainstTheComputerTheUpperStickIsNotThePersonsAndTheComputerWins) {
    Start(LevelMode::VS_COMPUTER);
    driver->StepSeconds(1);
    ASSERT_FALSE(Game()->isStartGame);
    EXPECT_EQ(Game()->pos, 0) << "the computer waits for the count-down too";
    WaitForPull();
    driver->Step(1);
    const float pos = Game()->pos;
    driver->Tap(reflextest::Half(true));
    driver->Step(1);
    // Red's pulls raise pos by 0.1. The bound lets one through and fails on two, which would give
    // 0.2.
    EXPECT_LE(Game()->pos, pos + 0.15f) << "at most the computer's own pull";
    EXPECT_GE(Game()->pos, pos);
    // a pause holds the computer
    reflextest::OpenPause(*driver);
    const float held = Game()->pos;
    driver->StepSeconds(2);
    EXPECT_EQ(Game()->pos, held);
    reflextest::ClosePause(*driver);
    // the person on the mouse, slower than the computer
    for (int i = 0; i < 30 * 120 && !Over(); ++i) {
        // The button is down for one frame in twenty (0, 20, 40 and so on) and up for the other
        // nineteen, so each press is separate.
        driver->MouseButton(0, i % 20 == 0);
        driver->Step(1);
    }
    ASSERT_TRUE(Over());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2);
    EXPECT_EQ(GameManager::lastResult()->scores[1], 3);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(RopeScene, TheComputersIntervalsFollowTheDifficulty) {
    // The three ranges do not overlap, so an interval drawn for the wrong difficulty falls outside
    // its case.
    struct Case {
        AIDifficulty d;
        float lo, hi;
    } cases[] = {{AIDifficulty::EASY, 0.7f, 0.8f}, {AIDifficulty::MEDIUM, 0.5f, 0.6f}, {AIDifficulty::HARD, 0.3f, 0.4f}};
    for (const Case& c : cases) {
        reflextest::Boot(driver);
        engine::Physics::Install();
        PullTheRopeScene::RegisterPullTheRope();
        // Set before Start, so the scene loads with this difficulty already in place.
        GameManager::ChangeAIDifficulty(c.d);
        Start(LevelMode::VS_COMPUTER);
        WaitForPull();
        driver->Step(2);
        for (int i = 0; i < 10; ++i) {
            // This is the length of a wait in seconds, not a moment on a clock, so it can be held
            // against the range directly.
            const float next = Game()->nextMoveTime;
            EXPECT_GE(next, c.lo - 1e-4f);
            EXPECT_LE(next, c.hi + 1e-4f);
            // A changed value marks the computer's next draw, so the ten passes check ten
            // successive intervals.
            ASSERT_TRUE(driver->WaitUntil([&] { return Game()->nextMoveTime != next; }, 30));
        }
    }
}

}  // namespace
