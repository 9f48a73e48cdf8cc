// The snake duel's rules: the wrap at each edge, the body walk on a known trail, the crash flags
// a round is decided by, the dissolve waits and the background's tiles.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/action/snake/rules/SnakeRules.h"

using namespace MultiplayerGames::Snake;
using engine::Vector3;

namespace {

TEST(SnakeRules, AHeadPastAnEdgeComesBackThroughTheCentre) {
    struct Case {
        Vector3 at, step, to;
    };
    // a 10 x 16 arena
    const Case cases[] = {
        {{4.9f, 2, 0}, {0.2f, 0, 0}, {-4.7f, -2, 0}},   // right edge: the mirrored height, not the same
        {{-4.9f, 2, 0}, {-0.2f, 0, 0}, {4.7f, -2, 0}},  // left
        {{1, 7.9f, 0}, {0, 0.2f, 0}, {-1, -7.7f, 0}},   // top
        {{1, -7.9f, 0}, {0, -0.2f, 0}, {-1, 7.7f, 0}},  // bottom
        {{1, 1, 0}, {0.1f, 0.1f, 0}, {1.1f, 1.1f, 0}},   // inside: on by the step
    };
    for (const Case& c : cases) {
        const Vector3 got = NextHeadPosition(c.at, c.step, 10, 16);
        EXPECT_NEAR(got.x, c.to.x, 1e-5f);
        EXPECT_NEAR(got.y, c.to.y, 1e-5f);
    }
}

TEST(SnakeRules, TheBodyWalksTheTrailFromOneAnchorWithASharedIndex) {
    // a head moving right by 0.5 a sample: x = 0, 0.5, ... 5 (newest last)
    Trail trail(4);
    for (int k = 0; k <= 10; ++k) trail.Enqueue({0.5f * static_cast<float>(k), 0, 0});
    EXPECT_GE(trail.capacity(), 11) << "the trail doubles when full";
    std::array<Vector3, 3> nodes{};
    WalkBody(trail, {5, 0, 0}, 1.25f, nodes);
    // from x = 5: 4.5 (0.5) and 4 (1.0 more, sum 1.5) -> 4; from 4: 3.5 (0.5), 3 (1, sum 1.5) -> 3
    EXPECT_FLOAT_EQ(nodes[0].x, 4);
    EXPECT_FLOAT_EQ(nodes[1].x, 3);
    EXPECT_FLOAT_EQ(nodes[2].x, 2);

    // a short trail: the nodes past its end stack on the last placed one
    Trail fresh;
    fresh.Enqueue({1, 0, 0});
    fresh.Enqueue({1.5f, 0, 0});
    WalkBody(fresh, {1.5f, 0, 0}, 1.25f, nodes);
    EXPECT_FLOAT_EQ(nodes[0].x, 1);
    EXPECT_FLOAT_EQ(nodes[1].x, 1);
    EXPECT_FLOAT_EQ(nodes[2].x, 1);
    Trail justTheHead;
    justTheHead.Enqueue({2, 2, 0});
    WalkBody(justTheHead, {2, 2, 0}, 1.25f, nodes);
    for (const Vector3& n : nodes) EXPECT_FLOAT_EQ(n.y, 2) << "all on the head right after a reset";
}

TEST(SnakeRules, ACrashInEitherStepOfAFrameDecidesTheRoundAndTwoAreADraw) {
    struct Case {
        std::vector<const char*> crashes;  // over one frame's physics steps
        RoundOutcome outcome;
    };
    const Case cases[] = {
        {{}, RoundOutcome::Undecided},
        {{"Player2"}, RoundOutcome::Snake1Won},
        {{"Player1"}, RoundOutcome::Snake2Won},
        {{"Player1", "Player2"}, RoundOutcome::Draw},  // head-on: nobody scores
        {{"Neither"}, RoundOutcome::Undecided},
    };
    for (const Case& c : cases) {
        CrashFlags flags;
        for (const char* tag : c.crashes) flags.ReportCrash(tag);
        EXPECT_EQ(flags.Read(), c.outcome);
        EXPECT_EQ(flags.Read(), RoundOutcome::Undecided) << "read once, the flags are set again";
    }
}

TEST(SnakeRules, ABodyDissolvesFromTheTailWithinASecond) {
    EXPECT_EQ(DissolveWaits(4), (std::vector<float>{0, 0.25f, 0.5f}));
    EXPECT_TRUE(DissolveWaits(1).empty()) << "a head alone has no body";
    const std::vector<float> long40 = DissolveWaits(40);
    ASSERT_EQ(long40.size(), 39u);
    EXPECT_LT(long40.back(), 1.f);
}

TEST(SnakeRules, NeighbouringHexagonsNeverShareATile) {
    // odd rows sit half a tile to the left: a tile's neighbours are (c +- 1, r) and, in the rows
    // above and below, (c, r +- 1) and (c + 1 for an even row else c - 1, r +- 1)
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 12; ++r) {
            const int t = TileIndex(c, r);
            EXPECT_GE(t, 0);
            EXPECT_LT(t, 3);
            EXPECT_NE(t, TileIndex(c + 1, r));
            EXPECT_NE(t, TileIndex(c, r + 1));
            EXPECT_NE(t, TileIndex(r % 2 == 0 ? c - 1 : c + 1, r + 1)) << c << "," << r;
        }
}

}  // namespace

// ---- the scene, headless, through the joysticks ----

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widgets.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/action/snake/SceneValues.h"
#include "games/action/snake/SnakeController.h"
#include "games/action/snake/SnakeLevelManager.h"
#include "games/action/snake/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/WidgetTemplates.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/support/Driver.h"

namespace {

using namespace MultiplayerGames;
using MultiplayerGames::Snake::SnakeController;
using MultiplayerGames::Snake::SnakeLevelManager;

class SnakeScene : public ::testing::Test {
protected:
    void SetUp() override {
        actiontest::Boot(driver, 3);
        MultiplayerGames::Snake::RegisterSnake();
    }
    void TearDown() override { GameManager::Reset(); }
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        GameManager::levelName = MultiplayerGames::Snake::kSceneName;
        ASSERT_TRUE(driver->LoadScene(MultiplayerGames::Snake::kSceneName));
        m = SnakeLevelManager::instance.get();
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(GameManager::IsPlaying()) << "the hub's game runs from the scene start";
    }
    static SnakeController* Head(const char* name) {
        return engine::GameObject::Find(name)->GetComponent<SnakeController>();
    }
    bool WaitForRound() { return driver->WaitUntil([&] { return m->roundPlaying || GameManager::lastResult(); }, 30 * 8); }
    // A finger on `stick` pushes it toward `dir` (screen directions, as the world's here).
    void Push(int finger, const std::string& stick, engine::Vector3 dir, bool& down) {
        const auto centre = testsupport::Driver::UIScreenCenter(stick);
        ASSERT_TRUE(centre);
        const engine::Vector3 d = dir.normalized();
        const engine::Vector2 at{centre->x + d.x * 50, centre->y + d.y * 50};
        if (!down) {
            driver->TouchDown(finger, *centre);
            down = true;
        }
        driver->TouchMove(finger, at);
    }
    // One round played to its decision: `chaser`'s person steers its head at the other snake's
    // neck (and so loses the round), the other's holds its joystick to the right.
    void ChaseRound(const char* chaser, const char* runner, bool runnerSteers) {
        ASSERT_TRUE(WaitForRound());
        const int decided = m->roundsDecided;
        bool chaserDown = false, runnerDown = false;
        for (int f = 0; f < 30 * 30 && m->roundsDecided == decided; ++f) {
            SnakeController* other = Head(runner);
            const auto nodes = other->snake->Nodes();
            ASSERT_FALSE(nodes.empty());
            const engine::Vector3 target = nodes.size() > 1 && nodes[1] ? nodes[1]->position() : other->transform()->position();
            Push(0, std::string("Joystick") + chaser, target - Head(chaser)->transform()->position(), chaserDown);
            if (runnerSteers) Push(1, std::string("Joystick") + runner, {1, 0, 0}, runnerDown);
            driver->Step(1);
        }
        if (chaserDown) driver->TouchUp(0, {0, 0});
        if (runnerDown) driver->TouchUp(1, {0, 0});
        driver->Step(1);
        ASSERT_GT(m->roundsDecided, decided) << "the chase ended the round";
    }

    std::optional<testsupport::Driver> driver;
    SnakeLevelManager* m = nullptr;
};

// Left alone the snakes meet head-on: a draw that keeps the scores; then red runs into blue's
// neck three rounds running, and blue wins 3 - 0.
TEST_F(SnakeScene, TwoPeoplePlayThreeRoundsAfterAHeadOnDraw) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_TRUE(engine::SeatKeys::HasLayout(0));
    EXPECT_TRUE(engine::SeatKeys::HasLayout(1));
    ASSERT_TRUE(WaitForRound());
    ASSERT_TRUE(driver->WaitUntil([&] { return m->roundsDecided == 1; }, 30 * 10));
    EXPECT_EQ(m->draws, 1);
    EXPECT_EQ(m->player1Score, 0);
    EXPECT_EQ(m->player2Score, 0);
    EXPECT_EQ(engine::Vibration::Count(), 1);
    for (int round = 0; round < 3; ++round) ChaseRound(MultiplayerGames::Snake::kRedName, MultiplayerGames::Snake::kBlueName, true);
    ASSERT_TRUE(GameManager::lastResult());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores[0], 3);
    EXPECT_EQ(r.scores[1], 0);
    EXPECT_FLOAT_EQ(r.delay, 1);
}

// Against the computer, whose joystick is hidden: the person runs blue into red's neck, and the
// computer wins.
TEST_F(SnakeScene, AgainstTheComputerItsSnakeWanders) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
    ASSERT_TRUE(WaitForRound());
    EXPECT_FALSE(Head(MultiplayerGames::Snake::kRedName)->joystick->gameObject()->activeSelf());
    for (int round = 0; round < 8 && !GameManager::lastResult(); ++round)
        ChaseRound(MultiplayerGames::Snake::kBlueName, MultiplayerGames::Snake::kRedName, false);
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(std::max(GameManager::lastResult()->scores[0], GameManager::lastResult()->scores[1]), 3);
}

// Paused mid-round nothing moves and nobody scores; resumed, the game plays on to its result.
TEST_F(SnakeScene, PausedMidRoundNothingMovesThenThePlayGoesOn) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(WaitForRound());
    driver->Step(10);
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(*driver));
    const engine::Vector3 blueAt = Head(MultiplayerGames::Snake::kBlueName)->transform()->position();
    const int nodes = Head(MultiplayerGames::Snake::kBlueName)->snake->count;
    driver->StepSeconds(4);
    EXPECT_EQ(Head(MultiplayerGames::Snake::kBlueName)->transform()->position(), blueAt);
    EXPECT_EQ(Head(MultiplayerGames::Snake::kBlueName)->snake->count, nodes) << "no growth while paused";
    EXPECT_EQ(m->roundsDecided, 0);
    actiontest::ClosePause(*driver);
    for (int round = 0; round < 6 && !GameManager::lastResult(); ++round)
        ChaseRound(MultiplayerGames::Snake::kRedName, MultiplayerGames::Snake::kBlueName, true);
    ASSERT_TRUE(GameManager::lastResult());
}

}  // namespace
