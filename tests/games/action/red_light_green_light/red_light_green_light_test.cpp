// Red light green light played headless through its joysticks and the seats' keys, and observed
// through the hub's game contract.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tasks.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/navmesh/NavMesh.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widgets.h"
#include "games/action/common/SeatStick.h"
#include "games/action/red_light_green_light/RedGreenLightController.h"
#include "games/action/red_light_green_light/SceneValues.h"
#include "games/action/red_light_green_light/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/BannerStrip.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using engine::Vector2;
using engine::Vector3;
namespace V = MultiplayerGames::RedGreenScene::SceneValues;

namespace {

// Runs the real scene frame by frame, feeding it stick, key and mouse input and reading the
// outcome from the controller, the sound play counts and GameManager. Load starts a match and
// fills c, which the fixture's other helpers read, so it has to come before them. WaitForRound
// then carries a test from a scored point to the next map's first green, and WayTo gives a stick
// direction that leads round the obstacles. Mesh building runs inline for the length of each test,
// which keeps runs repeatable.
class RedGreenSceneTest : public actiontest::ActionSceneTest {
protected:
    void SetUp() override {
        ActionSceneTest::SetUp();
        // the computer's mesh is built where its build is asked for, so every run plays the same
        engine::Tasks::SetInline(true);
        RedGreenScene::RegisterRedLightGreenLight();
    }
    void TearDown() override {
        // The switch is static and would outlive this test, so it is put back before the base
        // fixture tears down.
        engine::Tasks::SetInline(false);
        ActionSceneTest::TearDown();
    }

    void Load(LevelMode mode) {
        ASSERT_NO_FATAL_FAILURE(LoadScene(V::kSceneName, mode));
        // A raw pointer to the controller of the scene just loaded; it has to be fetched again
        // after another load.
        c = RedGreenLightController::Instance.get();
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->players.size(), 2u);
        // Input tests need the match running, so this waits up to 5 s for play to begin.
        ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    }
    HumanRedGreen* Runner(int slot) const { return c->players[static_cast<size_t>(slot)].get(); }
    Vector2 Pos(int slot) const {
        const Vector3 p = Runner(slot)->transform()->position();
        return {p.x, p.y};
    }
    // Judged by the sprite on show, so it follows what a player would see and not a timer.
    bool Green() const { return c->lightSprite->sprite == c->greenLight; }
    int Turn() const { return c->rounds.turnCount(); }
    // A running total for both soldiers over the whole match; tests of a single round have to
    // compare it with an earlier reading.
    int Shots() const { return c->soliderLeft->shots + c->soliderRight->shots; }
    // The way from the runner toward `goal` round the map's traps and bombs.
    Vector2 WayTo(int slot, Vector2 goal) {
        // The mesh is built only when there is none, so a mesh left from an earlier map would be
        // used as it is.
        if (!engine::NavMesh::hasData()) c->navMeshSurface->BuildNavMesh();
        std::vector<Vector3> corners;
        const Vector2 at = Pos(slot);
        // Without a path the stick points straight at the goal, so the caller still gets a
        // direction.
        if (!engine::NavMesh::CalculatePath({at.x, at.y, 0}, {goal.x, goal.y, 0}, corners)) return goal - at;
        // Corners within 0.05 of the runner are skipped, since the one it already stands on would
        // give a direction of almost zero length. The first corner beyond that is the next to
        // steer for.
        for (const Vector3& k : corners)
            if ((Vector2{k.x, k.y} - at).magnitude() > 0.05f) return Vector2{k.x, k.y} - at;
        return goal - at;
    }
    // Waits for the next round's map, then for its first green.
    void WaitForRound(int turn) {
        // The turn count rises as soon as a point is given, so the flag has to clear as well
        // before the new round can be taken as open.
        ASSERT_TRUE(driver.WaitUntilSeconds([&] { return Turn() == turn && !c->isIncreaseScored; }, 10));
        ASSERT_TRUE(c->listMap[static_cast<size_t>(turn)]->activeSelf());
        // Exactly one map may be active; a second one would add its own traps and bombs to the
        // course.
        for (size_t m = 0; m < c->listMap.size(); ++m)
            if (static_cast<int>(m) != turn) {
                EXPECT_FALSE(c->listMap[m]->activeSelf()) << m;
            }
        // Drops the mesh of the previous map, so that the next WayTo builds one from the map now
        // active.
        engine::NavMesh::RemoveAllNavMeshData();
        ASSERT_TRUE(driver.WaitUntilSeconds([&] { return Green(); }, 6));
    }

    RedGreenLightController* c = nullptr;
};

TEST_F(RedGreenSceneTest, TwoPeopleOverThreeMapsAShotATrapAndAFinish) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    EXPECT_FALSE(Runner(0)->machineControlled);
    EXPECT_FALSE(Runner(1)->machineControlled);
    EXPECT_TRUE(Runner(0)->isPlayer1);
    EXPECT_FALSE(Runner(1)->isPlayer1);
    EXPECT_EQ(c->doll->sprite, c->showSprite) << "the game starts on red with the doll watching";
    EXPECT_FALSE(Green());

    // round 1: blue steps over the start line on red and stands; the soldiers shoot it anyway
    const float songPlaysBefore = static_cast<float>(plays[c->audioCountdown.get()]);
    // The stick is pushed anew on each frame until the runner is over the line, and the wait fails
    // after 3 s.
    ASSERT_TRUE(driver.WaitUntilSeconds(
        [&] {
            if (Runner(0)->isPassStartLine) return true;
            PushStick(0, {0, 1});
            return false;
        },
        3));
    LiftStick(0);
    driver.Step(2);
    // The light has to be red still, or the death below would not show that crossing on red is
    // what gets a runner shot.
    ASSERT_FALSE(Green()) << "the first green comes 2 to 4 s after the count-down";
    EXPECT_LT(Runner(0)->rigidbody2D->velocity().magnitude(), 1e-4f);
    EXPECT_TRUE(c->soliderLeft->aiming->activeSelf());
    // A killed runner is deactivated, which is how these tests recognise a death.
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return !Runner(0)->gameObject()->activeSelf(); }, 3));
    // Only one shot is certain at this moment, because the second soldier may not have fired yet;
    // the exact count is checked after the wait below.
    EXPECT_GE(Shots(), 1);
    EXPECT_GE(plays[c->shot.get()], 1);
    EXPECT_EQ(c->rounds.scoreRed(), 1);
    EXPECT_EQ(c->rounds.scoreBlue(), 0);
    EXPECT_GE(static_cast<float>(plays[c->audioCountdown.get()]), songPlaysBefore);
    // the second soldier's bullet finds its target gone and goes too
    driver.StepSeconds(2.5);
    EXPECT_EQ(Shots(), 2) << "both soldiers fire; the point stops the light, not their shots";
    EXPECT_EQ(engine::GameObject::Find("Bullet(Clone)"), nullptr);
    EXPECT_EQ(c->rounds.scoreRed() + c->rounds.scoreBlue(), 1) << "a late bullet gives no point";

    // round 2, map 2: red runs on green into a trap
    ASSERT_NO_FATAL_FAILURE(WaitForRound(1));
    // The runner shot in round 1 has to be back, as a round starts with both.
    EXPECT_TRUE(Runner(0)->gameObject()->activeSelf());
    EXPECT_TRUE(c->soliderLeft->idle->activeSelf());
    const Vector2 trap = V::kMaps[1].traps[0].at;
    ASSERT_TRUE(driver.WaitUntilSeconds(
        [&] {
            if (!Runner(1)->gameObject()->activeSelf()) return true;
            // Aims straight at the trap from the runner's current position on each frame; WayTo
            // would lead round it.
            PushStick(1, trap - Pos(1));
            return false;
        },
        4));
    LiftStick(1);
    EXPECT_TRUE(Green()) << "the trap, not the soldiers";
    EXPECT_EQ(c->rounds.scoreBlue(), 1);
    EXPECT_FALSE(c->finishLine->GetComponent<engine::BoxCollider2D>()->enabled()) << "a death closes the finish";

    // round 3, map 3: blue walks on green, stands while the light blinks and on red, and finishes
    ASSERT_NO_FATAL_FAILURE(WaitForRound(2));
    // Round 1 already left two shots in the total, so only a change from here on matters.
    const int shotsBefore = Shots();
    bool blinked = false;
    // The target lies 0.3 beyond the finish line, so the runner crosses the line and does not halt
    // in front of it.
    const Vector2 goal{-0.3f, V::kFinishLineY + 0.3f};
    ASSERT_TRUE(driver.WaitUntilSeconds(
        [&] {
            if (GameManager::lastResult()) return true;
            const bool blinking = c->lightAnim && c->lightAnim->IsActive();
            // Latches once the light is seen partly faded; an active tween alone would not prove
            // that anything changed on screen.
            blinked = blinked || (blinking && c->lightSprite->color.a < 0.99f);
            // Stopping at the first blink leaves the runner the whole warning to come to rest
            // before red.
            if (Green() && !blinking) PushStick(0, WayTo(0, goal));
            else LiftStick(0);
            return false;
        },
        60));
    LiftStick(0);
    EXPECT_TRUE(blinked);
    EXPECT_EQ(Shots(), shotsBefore) << "standing on red is safe";
    EXPECT_GE(plays[c->audioFinish.get()], 1);
    const auto& r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    // Blue scored from red's trap in round 2 and its own finish in round 3; red scored from the
    // shot in round 1. The last two seats are unused.
    EXPECT_EQ(r.scores, (std::array<int, 4>{2, 1, 0, 0}));
    EXPECT_FLOAT_EQ(r.delay, 1);
    EXPECT_FALSE(r.force4Player);
    // Longer than the result's delay of 1 s, so what follows the delay has happened by the checks
    // below.
    driver.StepSeconds(1.5);
    EXPECT_FALSE(Runner(0)->gameObject()->activeSelf()) << "both runners leave after the result";
    EXPECT_FALSE(Runner(1)->gameObject()->activeSelf());
    ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
    // Counted after the dialog is up, so a second declaration during the delay would show here
    // too.
    EXPECT_EQ(GameManager::declarations().size(), 1u);
}

TEST_F(RedGreenSceneTest, TheComputerStopsOnRedIsNeverShotAndFinishesEveryRound) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    HumanRedGreen* red = Runner(1);
    EXPECT_TRUE(red->machineControlled);
    EXPECT_FALSE(red->isPlayer1);
    ASSERT_TRUE(red->agent);
    EXPECT_FALSE(red->joystick->gameObject()->activeSelf()) << "the computer's stick is hidden";
    EXPECT_FALSE(Runner(0)->agent) << "a person's runner walks without an agent";
    int reds = 0, greens = 0, blinks = 0;
    // Starting from false makes the first green count as a change, which the comparison of songs
    // with greens relies on.
    bool wasGreen = false, sawBlink = false;
    float greenSeconds = 0, redSeconds = 0;
    // Plays made before the loop are subtracted later, so only songs heard while greens are
    // counted matter.
    const int songs = plays[c->audioCountdown.get()];
    ASSERT_TRUE(driver.WaitUntilSeconds(
        [&] {
            if (GameManager::lastResult()) return true;
            const bool green = Green();
            if (green && !wasGreen) {
                ++greens;
                sawBlink = false;
            }
            if (green) {
                // Adds one frame of 1/30 s, so the measured time moves in steps of about 0.033 s.
                // The 0.07 tolerance on the blink's start is therefore about two frames.
                greenSeconds += 1.f / 30;
                // the warning blink: 15 fades of 0.1 s from 1.5 s before red
                const bool blinking = c->lightAnim && c->lightAnim->IsActive();
                // Only the first blinking frame of a green is measured; sawBlink is cleared when
                // the next green begins.
                if (blinking && !sawBlink) {
                    sawBlink = true;
                    ++blinks;
                    EXPECT_NEAR(greenSeconds, c->greenTime - 1.5f, 0.07f);
                    EXPECT_NEAR(c->lightAnim->Duration(), 1.5f, 1e-4f);
                }
                // Leaves 0.1 s of slack before the expected start: with a green time of 4 s the
                // blink is due at 2.5 s and is ruled out up to 2.4 s.
                if (greenSeconds < c->greenTime - 1.6f) {
                    EXPECT_FALSE(blinking);
                }
                EXPECT_LE(greenSeconds, c->greenTime + 0.1f);
                // The same relation as the Pitch rule, read here from the playing source: clip
                // length over green time makes the song fill the green.
                EXPECT_NEAR(c->audioCountdown->pitch(), c->audioLength / c->greenTime, 1e-4f);
                if (red->AgentOn()) {
                    EXPECT_FLOAT_EQ(red->agent->speed, 1);
                }
            }
            // Counts a red only when no point is being handled, because a scored point also stops
            // the light and is no test of the computer's braking.
            if (wasGreen && !green && !c->isIncreaseScored) {
                ++reds;
                EXPECT_FLOAT_EQ(red->agent->speed, 0) << "the computer stops as the light turns red";
            }
            if (!green) {
                greenSeconds = 0;
                redSeconds += 1.f / 30;
            } else {
                redSeconds = 0;
            }
            wasGreen = green;
            // Speed 0 does not halt the agent at once, so leftover movement is allowed for under
            // 0.2 s, about six frames.
            if (!green && red->AgentOn() && red->agent->velocity().magnitude() > 0.05f) {
                // it brakes within a few frames of the red light
                EXPECT_LT(redSeconds, 0.2f);
            }
            return false;
        },
        240));
    EXPECT_GE(reds, 1);
    // Blinks may outnumber reds, since a finish during the warning ends the green without a
    // counted red.
    EXPECT_GE(blinks, reds) << "every red is warned";
    EXPECT_EQ(plays[c->audioCountdown.get()] - songs, greens) << "the song plays with every green";
    EXPECT_EQ(Shots(), 0) << "never shot";
    const auto& r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_2);
    // Nobody moves blue, so all three points come from red's finishes, which the three plays of
    // the finish sound confirm.
    EXPECT_EQ(r.scores, (std::array<int, 4>{0, 3, 0, 0}));
    EXPECT_FLOAT_EQ(r.delay, 1);
    EXPECT_FALSE(r.force4Player);
    EXPECT_EQ(plays[c->audioFinish.get()], 3);
    EXPECT_EQ(plays[c->shot.get()], 0);
}

TEST_F(RedGreenSceneTest, ABombKillsItsRunnerWithABangAndGivesThePointToTheOtherSide) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return Green(); }, 6));
    engine::GameObject* bomb = nullptr;
    // Takes the first direct child of map 1 tagged as a bomb; bombs nested deeper would not be
    // found.
    for (int i = 0; i < c->listMap[0]->transform()->childCount(); ++i)
        if (c->listMap[0]->transform()->GetChild(i)->gameObject()->CompareTag("Bomb")) {
            bomb = c->listMap[0]->transform()->GetChild(i)->gameObject();
            break;
        }
    ASSERT_NE(bomb, nullptr);
    // Copied before the run, so that steering does not depend on the bomb object once it has gone
    // off.
    const Vector2 at{bomb->transform()->position().x, bomb->transform()->position().y};
    ASSERT_TRUE(driver.WaitUntilSeconds(
        [&] {
            if (!Runner(1)->gameObject()->activeSelf()) return true;
            PushStick(1, at - Pos(1));
            return false;
        },
        3));
    LiftStick(1);
    EXPECT_FALSE(bomb->activeSelf());
    EXPECT_EQ(plays[c->audioExplosion.get()], 1);
    EXPECT_NE(engine::GameObject::Find("Explosion(Clone)"), nullptr);
    EXPECT_EQ(c->rounds.scoreBlue(), 1);
    EXPECT_EQ(c->rounds.scoreRed(), 0);
    // Rules out a bullet as the cause of death, which would also have given blue the point.
    EXPECT_EQ(Shots(), 0);
}

TEST_F(RedGreenSceneTest, BothSeatsRunOnTheirKeysAtOnceAndF1ShowsThem) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    EXPECT_EQ(engine::SeatKeys::HelpLines().size(), 3u) << "a title and two people's keys";
    const std::array<Vector2, 2> from{Pos(0), Pos(1)};
    // before the start line moving on red is safe
    for (int s = 0; s < 2; ++s) driver.KeyDown(engine::SeatKeys::KeyFor(s, engine::SeatKey::Right));
    driver.StepSeconds(0.3);
    for (int s = 0; s < 2; ++s) {
        EXPECT_NEAR(Runner(s)->rigidbody2D->velocity().x, HumanRedGreen::kSpeed, 0.05f) << s;
        EXPECT_GT(Pos(s).x, from[static_cast<size_t>(s)].x + 0.2f) << s;
    }
    for (int s = 0; s < 2; ++s) driver.KeyUp(engine::SeatKeys::KeyFor(s, engine::SeatKey::Right));
    // The release needs frames to pass through the stick to the body before the speed can be read.
    driver.Step(2);
    for (int s = 0; s < 2; ++s) EXPECT_LT(Runner(s)->rigidbody2D->velocity().magnitude(), 1e-4f) << s;
    EXPECT_EQ(Shots(), 0);
    driver.PressKey(engine::KeyCode::F1);
    EXPECT_TRUE(engine::SeatKeys::helpShown);
    // one person with the mouse works either stick
    for (int s = 0; s < 2; ++s) {
        const Vector2 centre = StickCentre(s);
        driver.MouseMove(centre);
        driver.MouseButton(0, true);
        // A drag of half the stick's size from its centre is enough for full speed to the left.
        driver.MouseMove(centre + Vector2{-RunnerControls::kJoystickSize / 2, 0});
        driver.Step(2);
        EXPECT_NEAR(Runner(s)->rigidbody2D->velocity().x, -HumanRedGreen::kSpeed, 0.05f) << s;
        driver.MouseButton(0, false);
        // There is one mouse for both sticks, so the release has to take effect before the next
        // seat's drag begins.
        driver.Step(2);
        EXPECT_LT(Runner(s)->rigidbody2D->velocity().magnitude(), 1e-4f) << s;
    }
}

TEST_F(RedGreenSceneTest, ThePauseHoldsTheRunnersAndTheLightAndTheGamePlaysOn) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return Green(); }, 6));
    driver.StepSeconds(0.5);
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(driver));
    const Vector2 at = Pos(1);
    const float green = c->greenTime;
    // The stick is held through the whole pause, so a runner that still read its input would leave
    // its start.
    PushStick(0, {0, 1});
    driver.StepSeconds(8);
    EXPECT_LT((Pos(1) - at).magnitude(), 1e-4f) << "the computer stands under the dialog";
    EXPECT_LT((Pos(0) - Vector2{V::kStart[0].x, V::kStart[0].y}).magnitude(), 1e-3f) << "and so does the person";
    EXPECT_TRUE(Green()) << "the light's clock stands too";
    EXPECT_FLOAT_EQ(c->greenTime, green);
    EXPECT_EQ(Turn(), 0);
    // Let go before the dialog closes, or blue would run off as soon as play resumes.
    LiftStick(0);
    ASSERT_NO_FATAL_FAILURE(actiontest::ClosePause(driver));
    // the green goes on with the time it had left
    ASSERT_TRUE(driver.WaitUntilSeconds([&] { return !Green(); }, green));
    driver.StepSeconds(0.1);
    // The computer's runner has to have moved since the pause, which shows that its agent was
    // released again and not only the light.
    EXPECT_GT((Pos(1) - at).magnitude(), 0.05f);
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::lastResult().has_value(); }, 240));
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2);
}

// Both sticks stand clear of the course's walls and of both scores, inside the screen, on the
// window's shape and on phones (where the course and the sticks scale with the width alike).
TEST_F(RedGreenSceneTest, TheSticksStandClearOfTheCourseWallsAndTheScores) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{720, 1600}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Three matches are loaded within one test, so the hub's state is cleared before each of
        // them.
        GameManager::Reset();
        driver.SetScreen(w, h);
        ASSERT_NO_FATAL_FAILURE(LoadScene(V::kSceneName, LevelMode::TWO_PLAYER));
        // One frame is stepped before any box is measured, so the layout can settle for this
        // screen.
        driver.Step(1);
        std::vector<std::pair<std::string, engine::Rect>> others;
        for (const engine::Renderer* r : engine::FindObjectsOfType<engine::Renderer>())
            if (r->gameObject()->name() == "Wall") others.emplace_back("a wall", testsupport::ScreenBoxOf(r));
        // Guards the overlap checks below: if the walls were not found by name, there would be
        // nothing to touch and the test would pass emptily.
        ASSERT_EQ(others.size(), 4u);
        for (const char* name : {"player1Score", "player2Score", "PauseButton"}) {
            const engine::GameObject* go = engine::GameObject::Find(name);
            ASSERT_NE(go, nullptr) << name;
            others.emplace_back(name, testsupport::ScreenBoxOf(static_cast<const engine::RectTransform*>(go->transform())));
        }
        for (int seat = 0; seat < 2; ++seat) {
            const std::string name = "Joystick" + std::to_string(seat);
            const engine::GameObject* go = engine::GameObject::Find(name);
            ASSERT_NE(go, nullptr) << name;
            const engine::Rect ring = testsupport::ScreenBoxOf(static_cast<const engine::RectTransform*>(go->transform()));
            EXPECT_TRUE(testsupport::InsideScreen(name, ring));
            // The boxes are all in screen space, which lets a wall of the world be compared with a
            // stick of the interface.
            for (const auto& [what, box] : others) EXPECT_FALSE(ring.Overlaps(box)) << name << " touches " << what;
        }
    }
    driver.SetScreen(540, 960);
}

}  // namespace
