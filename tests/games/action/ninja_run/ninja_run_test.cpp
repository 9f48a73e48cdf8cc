// Ninja run: the seats, the stuck flip and the camera as rules, then the scene played headless
// through the hub contract: a tapped runner winning past walls and shurikens with one to four
// people, the draw when nobody is left, the goal before play, every seat's key at once, the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "framework/settings/AudioAgent.h"
#include "games/action/ninja_run/NinjaRunLM.h"
#include "games/action/ninja_run/PlayerController.h"
#include "games/action/ninja_run/SceneValues.h"
#include "games/action/ninja_run/Track.h"
#include "games/action/ninja_run/rules/NinjaRules.h"
#include "games/action/ninja_run/scene.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Buttons.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::NinjaRun;

namespace {

TEST(NinjaRunRules, TheComputerTakesTheSeatsNobodyPlays) {
    using Seats = std::array<bool, kSeats>;
    EXPECT_EQ(MachineSeats(LevelMode::VS_COMPUTER), (Seats{false, true, true, true}));
    EXPECT_EQ(MachineSeats(LevelMode::TWO_PLAYER), (Seats{false, false, true, true}));
    EXPECT_EQ(MachineSeats(LevelMode::THREE_PLAYER), (Seats{false, false, false, true}));
    EXPECT_EQ(MachineSeats(LevelMode::FOUR_PLAYER), (Seats{false, false, false, false}));
    EXPECT_EQ(MachineSeats(static_cast<LevelMode>(3)), std::nullopt);
}

TEST(NinjaRunRules, AComputerRunnerStandingStillFlipsAfterThreeQuartersOfASecond) {
    const float dt = 1.f / 30;
    StuckWatch w;
    w.curPos = 0;
    float x = 0, t = 0;
    // running: never a flip
    for (int i = 0; i < 60; ++i) EXPECT_FALSE(w.Update(x += 0.2f, t += dt));
    // against a wall: x grows by less than 0.05 a frame
    int flips = 0, frames = 0;
    while (flips == 0 && frames < 100) {
        flips += w.Update(x += 0.01f, t += dt) ? 1 : 0;
        ++frames;
    }
    EXPECT_EQ(frames, 23) << "the first frame more than 0.75 s after it was last seen moving";
    // it counts as moving again: the next flip comes only after another 0.75 s
    for (int i = 0; i < 22; ++i) EXPECT_FALSE(w.Update(x, t += dt));
    EXPECT_TRUE(w.Update(x, t += dt));

    EXPECT_EQ(CameraX(5, {1, 7, 3}), 7);
    EXPECT_EQ(CameraX(9, {1, 7, 3}), 9) << "never back";
    EXPECT_EQ(CameraX(9, {}), 9);
}

class NinjaRunScene : public actiontest::DuelScene {
protected:
    NinjaRunScene() : DuelScene(3) {}
    void SetUp() override {
        DuelScene::SetUp();
        RegisterNinjaRun();
    }
    void Start(LevelMode mode, bool waitForPlay = true) {
        Load(kSceneName, mode);
        m = NinjaRunLM::instance.get();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->players.size(), 4u);
        if (waitForPlay) {
            ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 30 * 6));
        }
    }
    PlayerController* P(int seat) const { return m->players[static_cast<size_t>(seat)].get(); }
    // The nearest wall or shuriken ahead of the runner: its x and whether it stands on the floor.
    static std::optional<std::pair<float, bool>> NextObstacle(const PlayerController* p) {
        const float x = p->transform()->position().x;
        std::optional<std::pair<float, bool>> best;
        for (engine::Transform* t : engine::GameObject::Find("Track")->transform()->children()) {
            engine::GameObject* g = t->gameObject();
            if (g->name() != "Wall" && g->name() != "Shuriken") continue;
            const engine::Vector3 at = g->transform()->position();
            if (at.x + 0.5f < x - 0.3f) continue;
            if (!best || at.x < best->first) best = std::pair{at.x, at.y < 0};
        }
        return best;
    }
    // A person's runner: flip to the free side when the next obstacle ahead is on its own.
    bool WantsFlip(const PlayerController* p) const {
        const auto next = NextObstacle(p);
        if (!next || next->first - p->transform()->position().x > 3.5f) return false;
        return next->second == p->down;
    }
    // Every person presses its seat's key when its runner should flip, and waits for the flip
    // before pressing again; to the result.
    void PlayToTheEnd(int people, int maxSeconds) {
        std::array<int, kSeats> wait{};
        for (int guard = 0; guard < 30 * maxSeconds && !GameManager::lastResult(); ++guard) {
            std::array<bool, kSeats> pressed{};
            for (int seat = 0; seat < people; ++seat) {
                PlayerController* p = P(seat);
                if (wait[static_cast<size_t>(seat)] > 0) --wait[static_cast<size_t>(seat)];
                else if (p && !p->destroyed && WantsFlip(p)) pressed[static_cast<size_t>(seat)] = true;
                if (pressed[static_cast<size_t>(seat)]) {
                    driver->KeyDown(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action));
                    wait[static_cast<size_t>(seat)] = 4;
                }
            }
            driver->Step(1);
            for (int seat = 0; seat < people; ++seat)
                if (pressed[static_cast<size_t>(seat)]) driver->KeyUp(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action));
        }
    }

    NinjaRunLM* m = nullptr;
};

TEST_F(NinjaRunScene, EachModeSeatsItsPeopleAndATappedRunnerWinsPastWallsAndShurikens) {
    struct Case {
        LevelMode mode;
        int people;
    };
    for (const Case c : {Case{LevelMode::VS_COMPUTER, 1}, Case{LevelMode::TWO_PLAYER, 2}, Case{LevelMode::THREE_PLAYER, 3},
                         Case{LevelMode::FOUR_PLAYER, 4}}) {
        SCOPED_TRACE(std::to_string(c.people) + " people");
        actiontest::Boot(driver, 3 + static_cast<unsigned>(c.people));
        RegisterNinjaRun();
        Start(c.mode);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(P(seat)->index, seat);
            EXPECT_EQ(P(seat)->machineControlled, seat >= c.people);
            EXPECT_EQ(P(seat)->tapButton->gameObject()->activeSelf(), seat < c.people) << "computer seats hide their buttons";
            EXPECT_EQ(engine::SeatKeys::HasLayout(seat), seat < c.people);
            if (seat >= c.people) {
                EXPECT_FALSE(P(seat)->down) << "a computer runner starts on the ceiling";
            }
        }
        PlayToTheEnd(c.people, 60);
        ASSERT_TRUE(GameManager::lastResult());
        const GameResult r = *GameManager::lastResult();
        ASSERT_FALSE(r.isDraw);
        const int winner = static_cast<int>(r.winner);
        EXPECT_LT(winner, c.people) << "the people's runners never stand at a wall";
        for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(r.scores[static_cast<size_t>(seat)], seat == winner ? 1 : 0);
        EXPECT_TRUE(r.force4Player);
        EXPECT_FLOAT_EQ(r.delay, kResultDelay);
    }
}

// On an open track the computer's runners flip every two to three seconds, upside down on the
// ceiling.
TEST_F(NinjaRunScene, ComputerRunnersFlipOnTheirOwnAndFlippedRunnersAreUpsideDown) {
    Start(LevelMode::VS_COMPUTER);
    // an open track: only the timer flips them
    for (engine::Transform* t : engine::GameObject::Find("Track")->transform()->children())
        if (t->gameObject()->name() != "Floor" && t->gameObject()->name() != "Ceiling") t->gameObject()->SetActive(false);
    PlayerController* red = P(1);
    int flips = 0;
    bool was = red->down;
    double last = 0, shortest = 99, longest = 0;
    for (int i = 0; i < 30 * 12 && !red->destroyed; ++i) {
        driver->Step(1);
        if (red->destroyed) break;
        if (red->down != was) {
            ++flips;
            if (flips > 1) {
                shortest = std::min(shortest, engine::Time::time - last);
                longest = std::max(longest, engine::Time::time - last);
            }
            last = engine::Time::time;
            was = red->down;
            EXPECT_EQ(red->look->localRotation() == engine::Quaternion::identity(), red->down);
        }
    }
    EXPECT_GE(flips, 4);
    EXPECT_GE(shortest, 2 - 0.04);
    EXPECT_LE(longest, 3 + 0.04);
}

// Runner after runner meets a shuriken: while any is left the race goes on; with none left it is
// a draw on the four-seat board a second later.
TEST_F(NinjaRunScene, WhenEveryRunnerIsDestroyedTheRaceIsADraw) {
    Start(LevelMode::TWO_PLAYER);
    engine::GameObject* shuriken = engine::GameObject::Find("Shuriken");
    ASSERT_NE(shuriken, nullptr);
    for (int seat = 0; seat < 4; ++seat) {
        ASSERT_FALSE(GameManager::lastResult());
        P(seat)->transform()->SetPosition(shuriken->transform()->position());
        driver->Step(2);
        EXPECT_TRUE(P(seat) == nullptr || P(seat)->destroyed);
        EXPECT_GT(actiontest::ShownEffects(), 0) << "a destroyed runner bursts";
        if (seat < 3) {
            EXPECT_FALSE(GameManager::lastResult()) << "runners are left";
        }
    }
    ASSERT_TRUE(GameManager::lastResult());
    const GameResult r = *GameManager::lastResult();
    EXPECT_TRUE(r.isDraw);
    EXPECT_TRUE(r.force4Player);
    EXPECT_FLOAT_EQ(r.delay, kResultDelay);
    EXPECT_EQ(r.scores, (std::array<int, 4>{0, 0, 0, 0}));
}

// A runner at the goal during the count-down wins nothing and the race goes on; the camera
// follows the leader and never goes back.
TEST_F(NinjaRunScene, TheGoalBeforePlayWinsNothingAndTheCameraNeverGoesBack) {
    Start(LevelMode::TWO_PLAYER, false);
    ASSERT_FALSE(GameManager::IsPlaying());
    engine::Transform* cam = engine::Camera::main()->transform();
    const float start = cam->position().x;
    driver->Step(10);
    EXPECT_GT(cam->position().x, start) << "runners run during the count-down, the camera with them";
    P(0)->transform()->SetPosition({kGoalX - 0.5f, 0, 0});
    driver->Step(10);
    EXPECT_FALSE(GameManager::lastResult());
    const float far = cam->position().x;
    EXPECT_NEAR(far, P(0)->transform()->position().x, 0.5f);
    P(0)->transform()->SetPosition({0, -1, 0});
    driver->Step(5);
    EXPECT_GE(cam->position().x, far) << "the camera never goes back";
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 30 * 6));
    EXPECT_FALSE(GameManager::lastResult());
}

// All four seats' keys at once flip all four runners; a button press springs its face.
TEST_F(NinjaRunScene, EverySeatsKeyAtOnceFlipsItsOwnRunner) {
    Start(LevelMode::FOUR_PLAYER);
    for (int seat = 0; seat < 4; ++seat) driver->KeyDown(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action));
    driver->Step(1);
    for (int seat = 0; seat < 4; ++seat) driver->KeyUp(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action));
    driver->Step(2);  // a button clicks as the finger lifts
    for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(P(seat)->down) << "seat " << seat;
    driver->Step(20);
    for (int seat = 0; seat < 4; ++seat) EXPECT_GT(P(seat)->transform()->position().y, 0) << "on the ceiling, seat " << seat;
    // the mouse works any seat's button too
    ASSERT_TRUE(driver->ClickUI("GreenButton"));
    driver->Step(1);
    EXPECT_TRUE(P(3)->down);
}

// Paused mid-race nothing moves; resumed, the race plays on to its result.
TEST_F(NinjaRunScene, PausedMidRaceNothingMovesAndThenItPlaysOnToTheEnd) {
    Start(LevelMode::TWO_PLAYER);
    driver->Step(15);
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(*driver));
    std::vector<engine::Vector3> at;
    for (int seat = 0; seat < 4; ++seat) at.push_back(P(seat)->transform()->position());
    const bool redDown = P(2)->down;
    driver->StepSeconds(4);
    for (int seat = 0; seat < 4; ++seat)
        if (!P(seat)->destroyed) {
            EXPECT_EQ(P(seat)->transform()->position(), at[static_cast<size_t>(seat)]) << "seat " << seat;
        }
    EXPECT_EQ(P(2)->down, redDown) << "the computer waits too";
    actiontest::ClosePause(*driver);
    PlayToTheEnd(2, 60);
    ASSERT_TRUE(GameManager::lastResult());
}

}  // namespace
