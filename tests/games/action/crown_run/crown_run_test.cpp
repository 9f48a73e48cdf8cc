// Crown run played headless through the hub contract: two people on their keys at once with
// pick-ups, bumps, water and the pause, and a person on the mouse against the computer, which
// walks its waypoint chain to the crown and carries it home.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "games/action/crown_run/CrownController.h"
#include "games/action/crown_run/CrownRunLM.h"
#include "games/action/crown_run/PlayerController.h"
#include "games/action/crown_run/SceneValues.h"
#include "games/action/crown_run/scene.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::CrownRun;

namespace {

class CrownRunTest : public actiontest::DuelScene {
protected:
    CrownRunTest() : DuelScene(5) {}
    void Start(LevelMode mode) {
        RegisterCrownRun();
        Load(SceneValues::kSceneName, mode);
        driver->Step(1);
        ASSERT_NE(Lm(), nullptr);
    }
    static CrownRunLM* Lm() { return CrownRunLM::instance.get(); }
    static PlayerController* Blue() { return Lm()->player1.get(); }
    static PlayerController* Red() { return Lm()->player2.get(); }
    static CrownController* Crown() { return Blue()->crownController.get(); }
    static bool Over() { return GameManager::lastResult().has_value(); }
    static void Put(PlayerController* p, engine::Vector2 at) {
        p->body()->SetPosition(at);
        p->body()->SetVelocity({});
    }
    static engine::Vector2 CrownAt() {
        const engine::Vector3 c = Blue()->crown->position();
        return {c.x, c.y};
    }
    void Keys(std::initializer_list<engine::KeyCode> keys, bool down) {
        for (auto k : keys) down ? driver->KeyDown(k) : driver->KeyUp(k);
    }
    void WaitForPlay() { ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300)); }
};

TEST_F(CrownRunTest, TwoPeopleOnTheirKeysTakeBumpAndWadeToThirty) {
    Start(LevelMode::TWO_PLAYER);
    const engine::Vector3 blue0 = Blue()->transform()->position();
    Keys({engine::KeyCode::W, engine::KeyCode::D, engine::KeyCode::DownArrow, engine::KeyCode::LeftArrow}, true);
    driver->StepSeconds(1);
    EXPECT_EQ(Blue()->transform()->position(), blue0) << "still through the count-down";
    WaitForPlay();
    EXPECT_TRUE(Blue()->crownGuide->activeSelf());
    driver->StepSeconds(0.4);
    Keys({engine::KeyCode::W, engine::KeyCode::D, engine::KeyCode::DownArrow, engine::KeyCode::LeftArrow}, false);
    // both ran at once, each towards the middle
    EXPECT_GT(Blue()->transform()->position().y, blue0.y + 0.3f);
    EXPECT_LT(Red()->transform()->position().y, SceneValues::kRedStart.y - 0.3f);
    EXPECT_NEAR(Blue()->transform()->up().x, std::sqrt(0.5f), 0.05f) << "blue faces the way it runs";
    driver->StepSeconds(0.5);

    // both on the crown at once: blue's step comes first
    Put(Blue(), CrownAt() + engine::Vector2{-0.1f, 0});
    Put(Red(), CrownAt() + engine::Vector2{0.1f, 0});
    driver->Step(3);
    ASSERT_TRUE(Blue()->hasCrown);
    EXPECT_FALSE(Red()->hasCrown);
    EXPECT_FALSE(Blue()->crownGuide->activeSelf()) << "the hint goes once a runner is near";
    engine::Transform* crown = Blue()->crown.get();
    EXPECT_EQ(crown->parent(), Blue()->transform());
    EXPECT_NEAR((crown->localPosition() - PlayerController::kCrownSeat).magnitude(), 0, 1e-4f);
    EXPECT_NEAR(std::fabs(crown->localEulerAngles().z), 180, 1e-3f);
    EXPECT_FALSE(Crown()->halo->gameObject()->activeSelf());
    EXPECT_FALSE(Blue()->arrow->gameObject()->activeSelf());
    // the bump of the take itself came within 0.25 s: the crown stays
    driver->StepSeconds(0.5);
    EXPECT_TRUE(Blue()->hasCrown);

    // red steps away and bumps again: blue drops the crown where it stands
    Put(Red(), {1.5f, 2});
    driver->StepSeconds(0.3);
    const float held = Blue()->score;
    EXPECT_EQ(Lm()->p1Score, static_cast<int>(std::floor(held)));
    Put(Red(), {Blue()->body()->position().x + 0.45f, Blue()->body()->position().y});
    Red()->body()->SetVelocity({-3, 0});
    driver->Step(3);
    ASSERT_FALSE(Blue()->hasCrown);
    EXPECT_EQ(crown->parent(), nullptr);
    EXPECT_TRUE(Crown()->halo->gameObject()->activeSelf());
    EXPECT_TRUE(Crown()->animating);
    // nobody takes it within 0.25 s; then blue, whose step is first, does
    driver->StepSeconds(0.15);
    EXPECT_FALSE(Blue()->hasCrown || Red()->hasCrown);
    Put(Red(), CrownAt() + engine::Vector2{0.15f, 0});
    Put(Blue(), CrownAt() + engine::Vector2{-0.15f, 0});
    driver->StepSeconds(0.3);
    ASSERT_TRUE(Blue()->hasCrown);
    EXPECT_GE(Blue()->score, held) << "the time held carries over";
    Put(Red(), {-1.5f, 2.2f});

    // in water with the crown blue runs at a third of its speed
    Put(Blue(), SceneValues::kPonds[1].centre);
    driver->KeyDown(engine::KeyCode::A);
    driver->StepSeconds(0.2);
    EXPECT_TRUE(Blue()->inWater);
    EXPECT_NEAR(Blue()->body()->velocity().magnitude(), 0.99f, 0.02f);
    driver->KeyUp(engine::KeyCode::A);
    driver->StepSeconds(0.5);
    Put(Blue(), {-1.5f, -2.2f});
    driver->StepSeconds(0.2);
    EXPECT_FALSE(Blue()->inWater);

    // a pause holds the score and the runners
    actiontest::OpenPause(*driver);
    const float score = Blue()->score;
    const engine::Vector3 at = Blue()->transform()->position();
    driver->KeyDown(engine::KeyCode::W);
    driver->StepSeconds(2);
    driver->KeyUp(engine::KeyCode::W);
    EXPECT_EQ(Blue()->score, score);
    EXPECT_EQ(Blue()->transform()->position(), at);
    actiontest::ClosePause(*driver);

    // blue keeps it to 30
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Over(); }, 40));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores[0], kWinScore);
    EXPECT_EQ(r.scores[1], 0);
    EXPECT_EQ(r.delay, CrownRunLM::kResultDelay);
    EXPECT_GT(plays[Crown()->popSound.get()], 2) << "each change of hands pops";
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(CrownRunTest, TheComputerWalksItsChainToTheCrownAndCarriesItHome) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(Red()->joystick->gameObject()->activeSelf()) << "the computer's joystick is hidden";
    EXPECT_NEAR(Red()->velocity, 2.4f, 1e-4f);
    WaitForPlay();
    // the person on the mouse pushes its joystick up for a moment
    const auto stick = testsupport::Driver::UIScreenCenter("Joystick0");
    ASSERT_TRUE(stick.has_value());
    const float y0 = Blue()->transform()->position().y;
    driver->MouseMove(*stick);
    driver->MouseButton(0, true);
    driver->Step(1);
    driver->MouseMove(*stick + engine::Vector2{0, 80});
    driver->StepSeconds(0.3);
    driver->MouseButton(0, false);
    driver->Step(1);
    EXPECT_GT(Blue()->transform()->position().y, y0 + 0.2f);
    Put(Blue(), {-2.2f, -2.7f});

    // the walk: one index at a time, standing still in each frame the index changes
    int changes = 0, last = Red()->currentIndex;
    for (int i = 0; i < 300 && !Red()->hasCrown; ++i) {
        driver->Step(1);
        const int now = Red()->currentIndex;
        if (last >= 0 && now != last) {
            EXPECT_EQ(std::abs(now - last), 1);
            ++changes;
        }
        last = now;
    }
    ASSERT_TRUE(Red()->hasCrown);
    EXPECT_GE(changes, 2);
    // with the crown it heads for the waypoint nearest its destination and stays there
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Red()->wanderingAround && Red()->finalIndex >= 0; }, 10));
    EXPECT_EQ(Red()->currentIndex, SceneValues::kWaypoints - 1);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Over(); }, 40));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_2);
    EXPECT_EQ(r.scores[1], kWinScore);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(CrownRunTest, TheComputerStandsStillInTheFrameItMovesOnToTheNextWaypoint) {
    Start(LevelMode::VS_COMPUTER);
    WaitForPlay();
    Put(Blue(), {-2.2f, -2.7f});
    int last = -1, checked = 0;
    for (int i = 0; i < 200 && !Red()->hasCrown; ++i) {
        driver->Step(1);
        const int now = Red()->currentIndex;
        if (last >= 0 && now != last) {
            // the index changed in this frame's step, which asked for no move: the body, moved
            // at the next physics step by each frame's ask, stays where it is
            const engine::Vector2 at = Red()->body()->position();
            driver->Step(1);
            EXPECT_NEAR((Red()->body()->position() - at).magnitude(), 0, 0.03f);
            ++checked;
        }
        last = Red()->currentIndex;
    }
    EXPECT_GE(checked, 1);
}

}  // namespace
