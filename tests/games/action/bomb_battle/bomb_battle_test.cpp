// Bomb battle played headless through the joysticks, the seats' keys and the mouse, and observed
// through the hub's game contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/nav/GridPath.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widgets.h"
#include "games/action/bomb_battle/BombBattleManager.h"
#include "games/action/bomb_battle/SceneValues.h"
#include "games/action/bomb_battle/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames::BombBattle;
using MultiplayerGames::GameManager;
using MultiplayerGames::LevelMode;
using MultiplayerGames::Player;
using engine::Vector2;
using engine::Vector3;
namespace SV = MultiplayerGames::BombBattle::SceneValues;

namespace {

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

class BombBattleSceneTest : public actiontest::ActionSceneTest {
protected:
    void SetUp() override {
        ActionSceneTest::SetUp();
        RegisterBombBattle();
    }

    void Load(LevelMode mode) {
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(LoadScene(SV::kSceneName, mode));
        lm = BombBattleManager::Instances.get();
        ASSERT_NE(lm, nullptr);
    }
    engine::GameObject* Figure(int seat) const {
        const auto i = static_cast<size_t>(seat);
        return lm->players[i] ? lm->players[i].get() : lm->bots[i].get();
    }
    Vector2 Pos(int seat) const { return Flat(Figure(seat)->transform()->position()); }

    // The nearest live bomb or flame the seat's figure can walk to, as a path over the arena.
    std::vector<Vector3> PathToBlast(int seat) const {
        std::vector<Vector2> goals;
        for (auto* b : engine::FindObjectsOfType<BombController>()) goals.push_back(Flat(b->transform()->position()));
        for (auto* e : engine::FindObjectsOfType<Explosion>()) goals.push_back(Flat(e->transform()->position()));
        std::vector<Vector3> best;
        for (const Vector2& g : goals) {
            auto path = lm->graph.FindPath(Pos(seat), g);
            if (!path.empty() && (best.empty() || path.size() < best.size())) best = path;
        }
        return best;
    }
    // The way along a grid path: back onto the current cell's line first, so corners don't catch.
    Vector2 Along(int seat, const std::vector<Vector3>& path) const {
        const Vector2 me = Pos(seat);
        if (path.empty()) return {};
        const Vector2 c0 = Flat(path[0]);
        if (path.size() == 1) return (c0 - me).magnitude() > 0.05f ? (c0 - me).normalized() : Vector2{};
        const Vector2 c1 = Flat(path[1]);
        const Vector2 step = c1 - c0;
        const float off = std::abs(step.x) > std::abs(step.y) ? std::abs(me.y - c0.y) : std::abs(me.x - c0.x);
        return off > 0.08f ? (c0 - me).normalized() : (c1 - me).normalized();
    }
    // Each listed person walks their figure toward the nearest blast for a frame.
    void WalkIntoBlasts(const std::vector<int>& seats) {
        for (int s : seats) {
            if (!lm->players[static_cast<size_t>(s)]) {
                LiftStick(s);
                continue;
            }
            const Vector2 way = Along(s, PathToBlast(s));
            if (way.magnitude() < 0.5f) LiftStick(s);
            else PushStick(s, way);
        }
    }
    int Dead() const { return static_cast<int>(std::count(lm->deathPlayer.begin(), lm->deathPlayer.end(), true)); }

    BombBattleManager* lm = nullptr;
};

TEST_F(BombBattleSceneTest, EachModeSeatsItsPeopleAndPlaysToAResultWithTheirFiguresWalkedIntoBlasts) {
    struct Case {
        LevelMode mode;
        std::vector<int> people;
    };
    const Case cases[] = {{LevelMode::VS_COMPUTER, {0}},
                          {LevelMode::TWO_PLAYER, {0, 1}},
                          {LevelMode::THREE_PLAYER, {0, 1, 3}},
                          {LevelMode::FOUR_PLAYER, {0, 1, 2, 3}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        ASSERT_NO_FATAL_FAILURE(Load(k.mode));
        driver.Step(1);
        for (int s = 0; s < kSeats; ++s) {
            const bool person = std::find(k.people.begin(), k.people.end(), s) != k.people.end();
            const auto i = static_cast<size_t>(s);
            EXPECT_EQ(static_cast<bool>(lm->players[i]), person) << s;
            EXPECT_EQ(static_cast<bool>(lm->bots[i]), !person && s > 0) << s;
            ASSERT_NE(Figure(s), nullptr);
            EXPECT_TRUE(Figure(s)->activeSelf());
            EXPECT_FALSE(lm->joysticks[i]->gameObject()->activeSelf()) << "sticks wait for startIn";
            // drawn in the seat's hub colour
            auto* look = Figure(s)->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(look, nullptr);
        }
        EXPECT_EQ(lm->playerNumber, static_cast<int>(k.people.size()));
        // the computer wanders from the start, during the count-down
        std::array<Vector2, kSeats> at{};
        for (int s = 0; s < kSeats; ++s) at[static_cast<size_t>(s)] = Pos(s);
        driver.StepSeconds(1);
        for (int s = 1; s < kSeats; ++s)
            if (lm->bots[static_cast<size_t>(s)]) {
                EXPECT_GT((Pos(s) - at[static_cast<size_t>(s)]).magnitude(), 0.3f) << s;
            }
        EXPECT_FALSE(GameManager::IsPlaying());
        ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
        driver.StepSeconds(0.2);
        for (int s = 0; s < kSeats; ++s) {
            const bool person = std::find(k.people.begin(), k.people.end(), s) != k.people.end();
            EXPECT_EQ(lm->joysticks[static_cast<size_t>(s)]->gameObject()->activeSelf(), person) << s;
        }
        driver.Step(1);
        EXPECT_EQ(engine::SeatKeys::HelpLines().size(), k.people.size() + 1) << "a title and the people's keys";

        // four people: the last stays where it is, the others seek the blasts; with the computer
        // in play every person does, and SKIP ends the game once none is left
        const bool four = k.mode == LevelMode::FOUR_PLAYER;
        std::vector<int> seekers = k.people;
        if (four) seekers.pop_back();
        const int sounds = plays[static_cast<const engine::Component*>(lm->explosion.get())];
        for (int frame = 0; frame < 30 * 240 && !GameManager::lastResult(); ++frame) {
            WalkIntoBlasts(seekers);
            driver.Step(1);
            bool peopleLeft = false;
            for (int s : k.people) peopleLeft = peopleLeft || lm->players[static_cast<size_t>(s)];
            if (!peopleLeft && lm->skipButton->activeSelf()) {
                ASSERT_TRUE(driver.ClickUI("SkipButton"));
                break;
            }
        }
        for (int s = 0; s < kSeats; ++s) LiftStick(s);
        ASSERT_TRUE(GameManager::lastResult());
        const auto& r = *GameManager::lastResult();
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_TRUE(r.force4Player);
        std::array<int, 4> scores{};
        scores[static_cast<size_t>(r.winner)] = 1;
        EXPECT_EQ(r.scores, scores);
        EXPECT_GT(plays[static_cast<const engine::Component*>(lm->explosion.get())], sounds) << "each blast sounds";
        // the result came with the third death, or by SKIP with no person left
        int winnerSeat = -1;
        for (int s = 0; s < kSeats; ++s)
            if (SeatPlayer(s) == r.winner) winnerSeat = s;
        ASSERT_GE(winnerSeat, 0);
        if (lm->skipButton->activeSelf()) {
            for (int s : k.people) EXPECT_TRUE(lm->deathPlayer[static_cast<size_t>(s)]) << "walked into a blast: " << s;
            EXPECT_EQ(std::find(k.people.begin(), k.people.end(), winnerSeat), k.people.end()) << "a computer figure";
            EXPECT_NE(Figure(winnerSeat), nullptr);
        } else {
            // of the last two in one blast the second handled is declared, dead too
            EXPECT_GE(Dead(), 3);
            if (lm->deathPlayer[static_cast<size_t>(winnerSeat)]) {
                EXPECT_EQ(Dead(), 4);
            }
        }
        ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
    }
}

TEST_F(BombBattleSceneTest, EverySeatSteersWithItsOwnKeysAtOnceAndOnePersonWithTheMouse) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5));
    driver.StepSeconds(0.2);
    // from each corner along the border lane away from it: blue and green up, red and yellow down
    const engine::SeatKey way[4] = {engine::SeatKey::Up, engine::SeatKey::Down, engine::SeatKey::Up, engine::SeatKey::Down};
    std::array<Vector2, 4> from{};
    for (int s = 0; s < 4; ++s) from[static_cast<size_t>(s)] = Pos(s);
    for (int k = 0; k < 4; ++k) driver.KeyDown(engine::SeatKeys::KeyFor(k, way[k]));
    driver.StepSeconds(0.5);
    for (int s = 0; s < 4; ++s) {
        const Vector2 moved = Pos(s) - from[static_cast<size_t>(s)];
        EXPECT_GT(std::abs(moved.y), 0.5f) << s;
        EXPECT_EQ(moved.y > 0, way[s] == engine::SeatKey::Up) << s;
        EXPECT_LT(std::abs(moved.x), 0.1f) << s;
    }
    for (int k = 0; k < 4; ++k) driver.KeyUp(engine::SeatKeys::KeyFor(k, way[k]));
    driver.Step(2);
    for (int s = 0; s < 4; ++s) from[static_cast<size_t>(s)] = Pos(s);
    driver.Step(5);
    for (int s = 0; s < 4; ++s) EXPECT_LT((Pos(s) - from[static_cast<size_t>(s)]).magnitude(), 1e-3f) << "let go, it stands: " << s;
    // the mouse drags blue's stick back down its lane
    const Vector2 c = StickCentre(0);
    const Vector2 before = Pos(0);
    driver.MouseMove(c);
    driver.MouseButton(0, true);
    driver.Step(1);
    driver.MouseMove(c + Vector2{0, -MultiplayerGames::RunnerControls::kJoystickSize / 2});
    driver.StepSeconds(0.3);
    driver.MouseButton(0, false);
    driver.Step(1);
    EXPECT_LT(Pos(0).y - before.y, -0.3f);
    driver.PressKey(engine::KeyCode::F1);
    EXPECT_TRUE(engine::SeatKeys::helpShown);
}

}  // namespace
