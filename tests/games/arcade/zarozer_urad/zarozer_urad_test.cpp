// The boulder game played headless through its joysticks and the seats' keys, and observed
// through the hub's game contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/RectTransform.h"
#include "games/arcade/zarozer_urad/BoulderPieces.h"
#include "games/arcade/zarozer_urad/SceneValues.h"
#include "games/arcade/zarozer_urad/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/arcade/ArcadeSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace BriskoGames::ZarozerUrad;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using engine::Vector2;

namespace {

// Load fills the score and spawner pointers that the tests use. The frame rate and the development
// flag belong to the whole process, so each test puts them back when it ends.
class ZarozerUradSceneTest : public arcadetest::ArcadeSceneTest {
protected:
    void SetUp() override {
        ArcadeSceneTest::SetUp();
        RegisterZarozerUrad();
    }
    void TearDown() override {
        ArcadeSceneTest::TearDown();
        engine::Time::targetFrameRate = 30;  // the game sets it for the whole process
        engine::Application::isDevelopmentBuild = developmentBuild;
    }
    void Load(LevelMode mode) {
        // The instances are fetched again after each load, because the ones from an earlier scene
        // no longer count.
        ASSERT_NO_FATAL_FAILURE(LoadScene(SceneValues::kSceneName, mode));
        score = ScoreBoulder::instance.get();
        spawner = SpawnMachineZarozerUrad::instance.get();
        ASSERT_NE(score, nullptr);
        ASSERT_NE(spawner, nullptr);
    }
    // Seat n's runner in the yard (the person's or the computer's), held weakly: a runner out of
    // hearts is destroyed.
    engine::Ref<RunnerZarozerUrad> Runner(int seat) {
        // A seat can have a person's and a computer's runner with the same index, so the active
        // one is the one in play.
        for (auto* r : engine::FindObjectsOfType<RunnerZarozerUrad>())
            if (r->myIndex == seat && r->gameObject()->activeInHierarchy()) return engine::Ref<RunnerZarozerUrad>(r);
        // An empty reference reads as false, so callers can use the result directly as a
        // condition.
        return {};
    }
    int FlyingRocks() {
        int n = 0;
        for (auto* r : engine::FindObjectsOfType<ARockZarozerUrad>()) n += r->gameObject()->activeInHierarchy() ? 1 : 0;
        return n;
    }
    // The handler is called directly with only the rock filled in, so a hit needs no real contact
    // and happens at a chosen moment.
    void Collide(RunnerZarozerUrad* runner, engine::GameObject* rock) {
        engine::Collision2D c;
        c.gameObject = rock;
        c.transform = rock->transform();
        runner->OnCollisionEnter2D(c);
    }
    float LimitX() { return engine::GameObject::Find("Limit")->transform()->position().x; }

    ScoreBoulder* score = nullptr;
    SpawnMachineZarozerUrad* spawner = nullptr;
    // The member is initialised before any test code runs, so it holds the value from before a
    // test changes the flag.
    const bool developmentBuild = engine::Application::isDevelopmentBuild;
};

TEST_F(ZarozerUradSceneTest, EveryModePlaysToTheLastRunnerStanding) {
    struct Case { LevelMode mode; std::vector<int> people; };
    const Case cases[] = {{LevelMode::VS_COMPUTER, {0}}, {LevelMode::TWO_PLAYER, {0, 1}}, {LevelMode::THREE_PLAYER, {0, 1, 3}},
                          {LevelMode::FOUR_PLAYER, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.people.size());
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(c.mode));
        driver.Step(1);
        EXPECT_TRUE(GameManager::IsPlaying()) << "the game starts with its scene";
        EXPECT_EQ(engine::Time::targetFrameRate, 40);
        // Size times two times aspect is the full width of the view, and the limit lies a sixth of
        // it right of the centre: a view 18 units wide puts it at x = 3.
        EXPECT_FLOAT_EQ(LimitX(), engine::Camera::main()->orthographicSize * 2 * engine::Camera::main()->aspect() / 6);
        for (int seat = 0; seat < kSeats; ++seat) {
            const bool person = std::count(c.people.begin(), c.people.end(), seat) > 0;
            ASSERT_TRUE(Runner(seat)) << seat;
            // Both kinds of runner share a base class, so the cast is what tells a person's runner
            // from a computer's.
            EXPECT_EQ(dynamic_cast<PlayerMoveZarozerUrad*>(Runner(seat).get()) != nullptr, person) << seat;
            EXPECT_EQ(score->joystick[static_cast<size_t>(seat)]->activeSelf(), person) << seat;
        }
        // the first rock comes at 2 s, inside the count-down
        const double start = engine::Time::time;
        // At 40 frames a second 200 frames are 5 s, which leaves ample room for a rock due at 2 s.
        ASSERT_TRUE(driver.WaitUntil([this] { return FlyingRocks() > 0; }, 200));
        // The clock was read after one frame had already run, so the tolerance has to cover a few
        // frames.
        EXPECT_NEAR(engine::Time::time - start, 2, 0.1);
        ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 40 * 600));
        const auto& r = *GameManager::lastResult();
        const int winner = static_cast<int>(r.winner);
        // The hearts keep the last seat still in, and the game has to report that same seat.
        EXPECT_EQ(winner, score->hearts.lastPeople);
        for (int seat = 0; seat < kSeats; ++seat) {
            // The reported scores are the hearts left at the end.
            EXPECT_EQ(r.scores[static_cast<size_t>(seat)], score->hearts.playerHeart[static_cast<size_t>(seat)]);
            if (seat == winner) {
                EXPECT_GT(r.scores[static_cast<size_t>(seat)], 0);
            } else {
                EXPECT_LE(r.scores[static_cast<size_t>(seat)], 0) << seat;
            }
        }
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_TRUE(r.force4Player);
        EXPECT_TRUE(Runner(winner)) << "the winner still runs";
        ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
    }
}

TEST_F(ZarozerUradSceneTest, TheSameRockTwiceTakesOneHeartAndTheLastHeartRemovesTheRunner) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.Step(1);
    engine::Ref<RunnerZarozerUrad> blue = Runner(0);
    // Two rocks are needed, because a runner remembers which rock hit it last.
    engine::GameObject* first = spawner->GetRock({-5, 4});
    engine::GameObject* second = spawner->GetRock({-5, 3});
    ASSERT_TRUE(first && second);
    Collide(blue.get(), first);
    Collide(blue.get(), first);
    // The repeat came from the same rock and cost nothing, so only one heart is gone.
    EXPECT_EQ(score->hearts.playerHeart[0], SceneValues::kHearts - 1);
    EXPECT_TRUE(blue->isStunning);
    EXPECT_EQ(score->heartText[0]->text, std::to_string(SceneValues::kHearts - 1));
    // the stun holds the runner until the knock-back has died out
    driver.StepSeconds(SceneValues::kStunTime + 0.1);
    EXPECT_FALSE(blue->isStunning);
    // The knock-back has to be spent by the time the stun ends, or the runner would slide on while
    // it is free to move.
    EXPECT_LT(blue->rb2->velocity().magnitude(), 0.1f);
    // This hit and the next fall in the same frame without a step between them, so neither the
    // stun nor the time holds back a different rock. With the first hit that makes three, and the
    // hearts are empty.
    Collide(blue.get(), second);
    Collide(blue.get(), first);
    EXPECT_EQ(score->hearts.playerHeart[0], 0) << "a different rock in between lets the first hit again";
    // The runner is not gone within the handler itself; the frames let its removal take effect
    // before the reference is read.
    driver.Step(2);
    EXPECT_FALSE(blue) << "out of hearts: gone";
    EXPECT_FALSE(score->joystick[0]->activeSelf());
    EXPECT_FALSE(GameManager::lastResult()) << "three runners are still in";
}

TEST_F(ZarozerUradSceneTest, NobodyPassesTheLimit) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    driver.Step(2);
    for (int k = 0; k < 4; ++k) driver.KeyDown(engine::SeatKeys::KeyFor(k, engine::SeatKey::Right));
    // The limit is checked after each of the 120 frames and not just at the end, so that a brief
    // overshoot is caught too.
    for (int frame = 0; frame < 40 * 3; ++frame) {
        driver.Step(1);
        for (int seat = 0; seat < kSeats; ++seat)
            if (auto r = Runner(seat)) {
                // A runner may be gone by now, so only those still found are checked; the small
                // slack absorbs rounding.
                ASSERT_LE(r->transform()->position().x, LimitX() + 1e-3f) << seat;
            }
    }
    for (int k = 0; k < 4; ++k) driver.KeyUp(engine::SeatKeys::KeyFor(k, engine::SeatKey::Right));
    // every seat's keys moved its own runner right at once (a rock may have knocked it back since)
    for (int seat = 0; seat < kSeats; ++seat)
        if (auto r = Runner(seat)) {
            EXPECT_GT(r->transform()->position().x, SceneValues::kRunnerStart[static_cast<size_t>(seat)].x + 1.5f) << seat;
        }
    // a knock-back over the limit comes back at once
    if (auto r = Runner(0)) {
        // The body is put two units past the limit by hand, which key movement alone would not do.
        r->rb2->SetPosition({LimitX() + 2, r->rb2->position().y});
        driver.Step(2);
        EXPECT_LE(r->transform()->position().x, LimitX() + 1e-3f);
    }
}

TEST_F(ZarozerUradSceneTest, RocksShakeOnceTogetherGoBackOnceAndThePoolGrows) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    driver.StepSeconds(1);
    // After one second no rock has been launched yet, as the first comes at 2 s, so the pool is
    // still full.
    ASSERT_EQ(spawner->rockPool.size(), 20u);
    engine::GameObject* a = spawner->GetRock({-2, 0});
    engine::GameObject* b = spawner->GetRock({-2, 2});
    // An empty collision is enough here, as the call only has to set off the shake and the rock's
    // death.
    a->GetComponent<ARockZarozerUrad>()->OnCollisionEnter2D({});
    // The time of the last shake is static and shared by all rocks, which is what lets one rock
    // keep another from shaking the camera.
    const float shook = ARockZarozerUrad::lastTimeShake;
    EXPECT_FLOAT_EQ(shook, engine::Time::timeF());
    // Two frames are far less than 0.25 s, so the second collision falls inside the wait.
    driver.Step(2);
    b->GetComponent<ARockZarozerUrad>()->OnCollisionEnter2D({});
    EXPECT_FLOAT_EQ(ARockZarozerUrad::lastTimeShake, shook) << "the second rock within 0.25 s shakes nothing";
    // two deaths ending together put the rock back once
    auto* rock = b->GetComponent<ARockZarozerUrad>();
    // This rock has already had its collision, so a second death with no wait now runs on top of
    // it.
    rock->StartCoroutine(rock->Dead(0));
    driver.StepSeconds(0.5);
    EXPECT_FALSE(b->activeSelf());
    // Pool entries are compared by address: a rock listed twice could be handed out again while it
    // is still flying.
    EXPECT_EQ(std::count_if(spawner->rockPool.begin(), spawner->rockPool.end(), [b](const auto& r) { return r.get() == b; }), 1);
    // empty the pool: new rocks are made and join it when they die
    for (int i = 0; i < 30; ++i) ASSERT_NE(spawner->GetRock({-2, static_cast<float>(i % 7) - 3}), nullptr);
    // The pool held at most 20 rocks, so thirty requests in a row cannot be met without making new
    // ones.
    EXPECT_GT(spawner->rocksMade(), 20);
    driver.StepSeconds(7);
    // A rock that has been made is either in the pool or flying, so a smaller sum would mean that
    // one was lost on the way back.
    EXPECT_GE(static_cast<int>(spawner->rockPool.size()) + FlyingRocks(), spawner->rocksMade());
}

TEST_F(ZarozerUradSceneTest, TheRKeyLaunchesARockOnlyInADevelopmentBuild) {
    for (bool development : {false, true}) {
        SCOPED_TRACE(development);
        GameManager::Reset();
        // The flag is set before the load, so the scene runs under it from its first frame.
        engine::Application::isDevelopmentBuild = development;
        ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
        driver.Step(2);
        // Two frames in, the launcher has not started on its own, so a change in the pool can only
        // come from the key.
        const size_t pooled = spawner->rockPool.size();
        driver.PressKey(engine::KeyCode::R);
        EXPECT_EQ(spawner->rockPool.size(), development ? pooled - 1 : pooled);
    }
}

TEST_F(ZarozerUradSceneTest, WithTwoPeopleTheSecondJoystickSitsTopRightAndThePauseHoldsTheRocks) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    driver.Step(2);
    auto* stick = static_cast<engine::RectTransform*>(score->joystick[1]->transform());
    // The anchor (1, 1) is the parent's top right corner, so the negative offsets below lead
    // inwards from it.
    EXPECT_EQ(stick->anchorMin(), Vector2(1, 1));
    EXPECT_EQ(stick->anchoredPosition(), Vector2(-200, -200));
    EXPECT_TRUE(engine::SeatKeys::HasLayout(0));
    EXPECT_TRUE(engine::SeatKeys::HasLayout(1));
    driver.PressKey(engine::KeyCode::F1);
    EXPECT_TRUE(engine::SeatKeys::helpShown);
    // Five seconds take the game past the first launch, so the pause has rocks to hold.
    driver.StepSeconds(5);
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(1);
    ASSERT_TRUE(MultiplayerGames::PauseDialog::IsOpen());
    // The hearts are copied, not referenced, so that later changes would show in the comparison.
    const auto hearts = score->hearts.playerHeart;
    const size_t pooled = spawner->rockPool.size();
    driver.StepSeconds(10);
    EXPECT_EQ(score->hearts.playerHeart, hearts);
    // The same pool size means that no rock was launched and none came back while the dialog was
    // open.
    EXPECT_EQ(spawner->rockPool.size(), pooled);
    MultiplayerGames::PauseDialog::Instance->Resume();
    // Playing on to a result shows that the launcher and the runners pick up again after the
    // pause.
    ASSERT_TRUE(driver.WaitUntil([] { return GameManager::lastResult().has_value(); }, 40 * 600));
}

TEST_F(ZarozerUradSceneTest, TheControlsKeepClearOfTheBannerStripAndInsideTheScreen) {
    ExpectControlsClearOfTheStrip([this] { ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER)); },
                                  {"Joystick0", "Joystick1", "Joystick2", "Joystick3", "Hearts0", "Hearts1", "Hearts2", "Hearts3"});
}

}  // namespace
