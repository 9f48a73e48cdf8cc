// Traffic played headless through its joysticks and the seats' keys, and observed through the
// hub's game contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/action/traffic/SceneValues.h"
#include "games/action/traffic/TrafficManager.h"
#include "games/action/traffic/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
namespace Values = MultiplayerGames::TrafficScene::SceneValues;
using engine::Vector2;

namespace {

// Loads the crossing for a game mode and keeps two handles on it: the manager, and the four
// figures in their first order. The manager's own player list shrinks as figures go out, while an
// entry here keeps its index and turns false once its figure is gone. Tests call Load first, then
// wait for play, and may then move figures, drop cars on them or step time.
class TrafficSceneTest : public actiontest::ActionSceneTest {
protected:
    void SetUp() override {
        ActionSceneTest::SetUp();
        TrafficScene::RegisterTraffic();
    }
    void Load(LevelMode mode) {
        // A fatal assertion leaves just the function it stands in, so it is checked again here and
        // by Load's callers; otherwise they would go on with a null manager.
        ASSERT_NO_FATAL_FAILURE(LoadScene(Values::kSceneName, mode));
        m = TrafficManager::Instances.get();
        ASSERT_NE(m, nullptr);
        // A test may load several scenes in turn, and references to the previous scene's figures
        // would shift the indices.
        figures.clear();
        for (const auto& p : m->players) figures.emplace_back(p.get());
    }
    void WaitForPlay() { ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 5)); }
    // Puts figure f where no lane runs, standing.
    void ToCorner(int f) {
        const float c = Values::kFieldHalf - 0.6f;
        // Figures 0 and 1 go to the bottom corners and 2 and 3 to the top ones, even numbers on
        // the left.
        const Vector2 at{f % 2 ? c : -c, f < 2 ? -c : c};
        figures[static_cast<size_t>(f)]->rigidbody2D->SetPosition(at);
        // Both sources of movement are taken away, the computer's wandering and the stick, so the
        // figure stays out of the lanes.
        figures[static_cast<size_t>(f)]->machineControlled = false;
        figures[static_cast<size_t>(f)]->joystick.reset();
    }
    // A car of the first template dropped on figure f.
    engine::GameObject* CarOn(int f) {
        const engine::Vector3 at = figures[static_cast<size_t>(f)]->transform()->position();
        // The car becomes a child of the manager like those of a wave, so Carried counts it too.
        // The figure must still be alive, as its position is read here.
        return engine::Instantiate(m->listCar[0], at, engine::Quaternion::identity(), m->transform());
    }
    int Carried() const {
        int n = 0;
        for (int i = 0; i < m->transform()->childCount(); ++i)
            if (m->transform()->GetChild(i)->gameObject()->GetComponent<CarTrafficManager>()) ++n;
        return n;
    }

    TrafficManager* m = nullptr;
    std::vector<engine::Ref<HumanTrafficGame>> figures;
};

TEST_F(TrafficSceneTest, EveryModePlaysToItsLastFigure) {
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
        // A result left from the previous mode would end the play loop below before its first
        // frame.
        GameManager::Reset();
        ASSERT_NO_FATAL_FAILURE(Load(k.mode));
        // the camera shows the parked cars on every tall screen
        EXPECT_NEAR(engine::Camera::main()->orthographicSize * engine::Camera::main()->aspect(), Values::kCameraRatio, 0.01f);
        for (int f = 0; f < 4; ++f) {
            const bool person = std::find(k.people.begin(), k.people.end(), f) != k.people.end();
            EXPECT_EQ(figures[f]->machineControlled, !person) << f;
        }
        // With two people, figures 1 and 3 trade starting places, so figure 1 stands at start 3
        // and figure 3 at start 1.
        if (k.mode == LevelMode::TWO_PLAYER) {
            EXPECT_NEAR(figures[1]->transform()->position().y, Values::kStart[3].y, 1e-4f);
            EXPECT_NEAR(figures[3]->transform()->position().y, Values::kStart[1].y, 1e-4f);
        }
        driver.Step(1);
        for (int f = 0; f < 4; ++f) {
            const bool person = std::find(k.people.begin(), k.people.end(), f) != k.people.end();
            EXPECT_EQ(figures[f]->joystick->gameObject()->activeSelf(), person) << f;
        }
        EXPECT_EQ(engine::SeatKeys::HelpLines().size(), k.people.size() + 1);
        WaitForPlay();
        // the people stand; cars and the computers' wandering decide
        std::string last;
        // The result comes some time after the second to last figure is out, so the survivor's
        // name is noted on each frame until then. It is kept even if that figure is hit while the
        // check is pending. If the last two go out in one frame, no name is noted and the winner
        // is not compared.
        for (int frame = 0; frame < 30 * 400 && !GameManager::lastResult(); ++frame) {
            driver.Step(1);
            if (m->players.size() == 1 && m->players[0]) last = m->players[0]->gameObject()->name();
        }
        ASSERT_TRUE(GameManager::lastResult());
        const auto& r = *GameManager::lastResult();
        if (!last.empty()) {
            EXPECT_EQ(r.winner, TrafficRules::WinOf(last)->winner);
        }
        EXPECT_FLOAT_EQ(r.delay, 0.5f);
        EXPECT_TRUE(r.force4Player);
        // Even when nobody is left standing, exactly one figure gets the point.
        EXPECT_EQ(std::count(r.scores.begin(), r.scores.end(), 1), 1);
        EXPECT_GT(plays.size(), 0u) << "engines and crashes sounded";
        ASSERT_NO_FATAL_FAILURE(gameovertest::ExpectGameOverDialog(driver));
    }
}

TEST_F(TrafficSceneTest, AgainstTheComputerTheSkipButtonCrownsAComputerFigureAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::VS_COMPUTER));
    WaitForPlay();
    EXPECT_FALSE(m->skipToEnd->activeSelf());
    // The crash source is fetched before the hit and serves afterwards just as a key into the play
    // counts, so it does not matter whether the car still exists.
    const engine::Component* crash = CarOn(0)->GetComponent<CarTrafficManager>()->audioHit.get();
    driver.Step(2);
    EXPECT_FALSE(figures[0]) << "a parked or driving car puts a figure out";
    EXPECT_EQ(plays[crash], 1);
    ASSERT_TRUE(m->skipToEnd->activeSelf()) << "only computers are left";
    ASSERT_TRUE(driver.ClickUI("SkipButton"));
    driver.Step(1);
    ASSERT_TRUE(GameManager::lastResult());
    const auto& r = *GameManager::lastResult();
    // Three computer figures are left and any of them may be crowned, so the test rules out just
    // the person. The delay of -1 and the unset flag tell this ending from a normal one, which has
    // 0.5 and the flag set.
    EXPECT_NE(r.winner, Player::PLAYER_1);
    EXPECT_FLOAT_EQ(r.delay, -1);
    EXPECT_FALSE(r.force4Player);
}

TEST_F(TrafficSceneTest, AWaveLargerThanTheCrossingIsCutToItsPointsAndEveryCarCrosses) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    WaitForPlay();
    for (int f = 0; f < 4; ++f) ToCorner(f);
    // the first wave goes by
    ASSERT_TRUE(driver.WaitUntilSeconds([this] { return m->wave.currentTurn >= 2; }, 30));
    // The counts below expect exactly 20 cars and 20 lane entries, so no car of an earlier wave
    // may still be there when the big wave is placed.
    ASSERT_TRUE(driver.WaitUntilSeconds([this] { return Carried() == 0; }, 30));
    // a wave of 21 on 20 points
    m->HandleRandomSpawnCar(21);
    EXPECT_EQ(Carried(), 20);
    EXPECT_EQ(m->listRedLaneInMap.size(), 20u) << "every car its lane entry";
    // The sum of both counters marks the progress of the waves, so a rise in either one shows
    // below that the game moved on.
    const int turn = m->wave.currentTurn + m->wave.waitTurns;
    // These pointers outlive their cars. From here on they are used as map keys and are not
    // dereferenced.
    std::vector<const engine::Component*> engines;
    for (int i = 0; i < m->transform()->childCount(); ++i)
        if (auto* car = m->transform()->GetChild(i)->gameObject()->GetComponent<CarTrafficManager>()) engines.push_back(car->audioCar.get());
    // the gone cars of earlier waves may have left their counts at these places in memory
    std::map<const engine::Component*, int> before;
    for (const engine::Component* e : engines) before[e] = plays[e];
    // the lanes light up, then blink with their arrows while each group warns
    driver.StepSeconds(1);
    // Twenty cars light ten lanes, because top and bottom points share lanes 0 to 4 and left and
    // right points share 5 to 9.
    for (int lane = 0; lane < 10; ++lane) {
        EXPECT_TRUE(m->listRedLane[static_cast<size_t>(lane)]->activeSelf()) << lane;
    }
    // The start values are the wrong way round on purpose: if the arrow is never active, they stay
    // at 0 and 1 and both checks below fail.
    float brightest = 0, faintest = 1;
    for (int frame = 0; frame < 30; ++frame) {
        driver.Step(1);
        // Lane 5 belongs to the left edge's point 0, and the left group is the first to cross, so
        // its arrow is the one blinking now.
        auto* arrow = m->listRedLane[5]->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
        if (arrow->gameObject()->activeSelf()) {
            brightest = std::max(brightest, arrow->color.a);
            faintest = std::min(faintest, arrow->color.a);
        }
    }
    EXPECT_GT(brightest, 0.6f) << "the left group's arrows blink";
    EXPECT_LT(faintest, 0.3f);
    // four groups, each 1 s warning and 2 s crossing after the last: all gone, and the next wave comes
    ASSERT_TRUE(driver.WaitUntilSeconds([this] { return Carried() == 0; }, 15));
    // counted before the next wave's cars can take these places in memory
    for (const engine::Component* e : engines) EXPECT_EQ(plays[e] - before[e], 1) << "each car's engine sounds as it crosses";
    ASSERT_TRUE(driver.WaitUntilSeconds([this, turn] { return m->wave.currentTurn + m->wave.waitTurns > turn; }, 5))
        << "the waves go on";
    EXPECT_EQ(m->players.size(), 4u) << "no car touched a figure in a corner";
}

TEST_F(TrafficSceneTest, TheWinnerCheckRunsWhenTheCarIsGoneFirstAndTheLastHitWinsATie) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    WaitForPlay();
    for (int f = 0; f < 4; ++f) ToCorner(f);
    m->FigureHit(figures[0].get());
    m->FigureHit(figures[1].get());
    // The 0.6 s outlast the winner check that follows a hit. Two figures still stand, so the check
    // must declare nothing.
    driver.StepSeconds(0.6);
    ASSERT_FALSE(GameManager::lastResult());
    // yellow is hit by a car that is gone at once: green is still declared
    engine::GameObject* car = CarOn(2);
    driver.Step(2);
    ASSERT_FALSE(figures[2]);
    // The check is still pending when the car goes, so it must not depend on the car that caused
    // it. Figure 3 is the last one standing, hence PLAYER_4.
    engine::Destroy(car);
    driver.StepSeconds(0.6);
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_4);
    EXPECT_FLOAT_EQ(GameManager::lastResult()->delay, 0.5f);
    EXPECT_TRUE(GameManager::lastResult()->force4Player);

    // the last two hit within one check: the one hit last wins
    GameManager::Reset();
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    WaitForPlay();
    for (int f = 0; f < 4; ++f) ToCorner(f);
    m->FigureHit(figures[3].get());
    m->FigureHit(figures[0].get());
    driver.StepSeconds(0.6);
    CarOn(2);
    // The 0.2 s are shorter than the wait before the winner check, so figure 1 is hit while the
    // check for figure 2 is pending. When it runs, nobody is left, and the point goes to figure 1
    // as the later hit.
    driver.StepSeconds(0.2);
    CarOn(1);
    driver.StepSeconds(0.6);
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2);
    EXPECT_EQ(GameManager::lastResult()->scores, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_TRUE(GameManager::lastResult()->force4Player);
    // Two hits in one window must lead to one declaration, not one each.
    EXPECT_EQ(GameManager::declarations().size(), 1u);
}

TEST_F(TrafficSceneTest, EverySeatSteersItsFigureWithItsOwnKeysAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::FOUR_PLAYER));
    WaitForPlay();
    std::array<Vector2, 4> from{};
    for (int f = 0; f < 4; ++f) from[f] = figures[f]->rigidbody2D->position();
    // All four keys go down before the next step, so the seats must steer side by side without one
    // shutting out another.
    for (int s = 0; s < 4; ++s) driver.KeyDown(engine::SeatKeys::KeyFor(s, engine::SeatKey::Left));
    driver.StepSeconds(0.3);
    for (int f = 0; f < 4; ++f) {
        // Cars are already about, and one may have put this figure out during the 0.3 s.
        if (!figures[f]) continue;
        EXPECT_NEAR(figures[f]->rigidbody2D->velocity().x, -HumanTrafficGame::kSpeed, 0.05f) << f;
        EXPECT_LT(figures[f]->rigidbody2D->position().x, from[f].x - 0.2f) << f;
    }
    for (int s = 0; s < 4; ++s) driver.KeyUp(engine::SeatKeys::KeyFor(s, engine::SeatKey::Left));
}

TEST_F(TrafficSceneTest, ThePauseDialogHoldsTheCarsAndTheirClocksAndTheGamePlaysOn) {
    ASSERT_NO_FATAL_FAILURE(Load(LevelMode::TWO_PLAYER));
    WaitForPlay();
    ASSERT_TRUE(driver.WaitUntilSeconds([this] { return Carried() >= 1; }, 5));
    driver.StepSeconds(1.2);  // parked, the crossing not begun
    ASSERT_TRUE(driver.ClickUI("PauseButton"));
    driver.Step(1);
    ASSERT_TRUE(PauseDialog::IsOpen());
    std::vector<std::pair<engine::Transform*, engine::Vector3>> cars;
    for (int i = 0; i < m->transform()->childCount(); ++i)
        if (m->transform()->GetChild(i)->gameObject()->GetComponent<CarTrafficManager>())
            cars.emplace_back(m->transform()->GetChild(i), m->transform()->GetChild(i)->position());
    const size_t players = m->players.size();
    // Ten seconds are far longer than a parked car waits, so a clock that ran on during the pause
    // would show up as moved cars or lost figures.
    driver.StepSeconds(10);
    for (const auto& [t, at] : cars) EXPECT_LT((t->position() - at).magnitude(), 1e-4f);
    EXPECT_EQ(m->players.size(), players);
    PauseDialog::Instance->Resume();
    // on resuming the wave keeps its clock: the crossing starts 1.5 s after placing, not at once
    driver.StepSeconds(0.1);
    // About 1.2 s had passed before the pause and 0.1 s since, which makes 1.3 s and is still
    // short of the 1.5 s at which the crossing starts.
    for (const auto& [t, at] : cars) EXPECT_LT((t->position() - at).magnitude(), 0.05f);
    driver.StepSeconds(3);
    bool moved = false;
    // A car may have crossed and been destroyed within these 3 s, so its life is tested before its
    // position is read, and a gone car counts as moved.
    for (const auto& [t, at] : cars) moved = moved || !engine::IsAlive(t) || (t->position() - at).magnitude() > 0.5f;
    EXPECT_TRUE(moved);
    ASSERT_TRUE(driver.WaitUntilSeconds([] { return GameManager::lastResult().has_value(); }, 400));
}

}  // namespace
