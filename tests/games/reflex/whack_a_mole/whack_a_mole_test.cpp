// Whack-a-mole: the hole filter, the chance and the computer's choice as tables; then played
// headless through the hub contract by two people on their cursors at once (and the mouse) and by
// an idle person against the computer; moles in the count-down, second whacks, shrinking moles
// and the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "games/reflex/whack_a_mole/MiceManager.h"
#include "games/reflex/whack_a_mole/SceneValues.h"
#include "games/reflex/whack_a_mole/rules/WhackRules.h"
#include "games/reflex/whack_a_mole/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::WhackAMole;

namespace {

TEST(WhackRules, HolesInsideTheViewAndAboveTheFloorAreKept) {
    struct Case {
        engine::Vector2 pos;
        float screenHeight;
        bool kept;
    } cases[] = {{{0, -2.39f}, 960, true},  {{0, -2.41f}, 960, false}, {{2.8f, 0}, 960, true},  {{2.82f, 0}, 960, false},
                 {{-2.82f, 0}, 960, false}, {{0, 5}, 960, true},       {{0, 5.01f}, 960, false}, {{0, 0}, 500, true},
                 {{0, -0.01f}, 500, false}};
    for (const Case& c : cases)
        EXPECT_EQ(WhackRules::HoleKept(c.pos, 5.625f, 10, c.screenHeight), c.kept) << c.pos.x << ", " << c.pos.y << " at " << c.screenHeight;
}

TEST(WhackRules, TheChanceGrowsAsElevenOverTheHoles) {
    EXPECT_FLOAT_EQ(WhackRules::ScaledProbability(0.05f, 11), 0.05f);
    EXPECT_FLOAT_EQ(WhackRules::ScaledProbability(0.05f, 8), 0.06875f);
    EXPECT_FLOAT_EQ(WhackRules::ScaledProbability(0.05f, 1), 0.55f);
    EXPECT_FLOAT_EQ(WhackRules::ScaledProbability(0.05f, 0), 0.05f);
}

TEST(WhackRules, TheComputerTakesTheFirstUnscoredMoleOfItsColour) {
    using H = WhackRules::HoleState;
    const std::vector<H> holes = {{true, true, false}, {false, true, true}, {true, false, true}, {true, true, true}, {true, true, true}};
    EXPECT_EQ(WhackRules::ComputerPick(holes, true), 3) << "spent and empty holes are passed";
    EXPECT_EQ(WhackRules::ComputerPick(holes, false), 2);
    EXPECT_EQ(WhackRules::ComputerPick({{true, true, false}}, true), -1);
}

class WhackScene : public ::testing::Test {
protected:
    void SetUp() override {
        reflextest::Boot(driver);
        engine::Physics2D::Install();
        RegisterWhackAMole();
    }
    void Load(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
    }
    void Start(LevelMode mode) {
        Load(mode);
        driver->Step(1);
        ASSERT_NE(M(), nullptr);
    }
    static MiceManager* M() { return MiceManager::instance.get(); }
    static bool Over() { return GameManager::lastResult().has_value(); }
    engine::Vector2 ScreenOf(const HoleController* h) const {
        const engine::Vector3 p = h->transform()->position();
        return driver->WorldToScreen(p);
    }
    // A hole whose mole of that colour has not scored yet, nearest to `from`.
    static HoleController* Scoring(bool red, engine::Vector2 from, const WhackScene* self) {
        HoleController* best = nullptr;
        float bestD = 1e9f;
        for (auto& h : M()->holeControllers) {
            if (!h || !h->mole || !h->gainScore || h->isPlayer2 != red) continue;
            const engine::Vector2 s = self->ScreenOf(h.get());
            const float d = std::hypot(s.x - from.x, s.y - from.y);
            if (d < bestD) bestD = d, best = h.get();
        }
        return best;
    }
    static void Key(engine::KeyCode k, bool down, testsupport::Driver& d) { down ? d.KeyDown(k) : d.KeyUp(k); }
    // One frame of a seat steering its marker to the nearest mole of its colour and whacking it.
    void SeatFrame(int seat, bool& pressed) {
        const bool red = seat == 1;
        const engine::Vector2 at = *engine::SeatKeys::CursorOf(seat);
        HoleController* target = Scoring(red, at, this);
        const float dx = target ? ScreenOf(target).x - at.x : 0, dy = target ? ScreenOf(target).y - at.y : 0;
        constexpr float kNear = 18;
        Key(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Right), target && dx > kNear, *driver);
        Key(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Left), target && dx < -kNear, *driver);
        Key(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Up), target && dy > kNear, *driver);
        Key(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Down), target && dy < -kNear, *driver);
        const bool whack = !pressed && target && std::fabs(dx) <= kNear && std::fabs(dy) <= kNear;
        Key(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action), whack, *driver);
        pressed = whack;
    }
    std::optional<testsupport::Driver> driver;
};

// Holes out of the view or in the lowest 250 pixels go before play; the rest are kept in order
// and the chance per attempt grows with fewer of them.
TEST_F(WhackScene, HolesOffTheScreenAreRemovedAndTheChanceGrows) {
    struct Case {
        int width, height;
    } cases[] = {{540, 960}, {540, 500}};
    for (const Case& c : cases) {
        SetUp();
        driver->SetScreen(c.width, c.height);
        Start(LevelMode::TWO_PLAYER);
        // a field of its own: the scene's holes and two more, one under the foot of the screen,
        // one beyond its side
        engine::GameObject* mgr = engine::GameObject::Create("OtherField");
        std::vector<engine::Vector2> spots(std::begin(SceneValues::kHoles), std::end(SceneValues::kHoles));
        spots.push_back({0, -4.5f});
        spots.push_back({6, 0});
        std::vector<engine::Ref<engine::GameObject>> extra;
        for (size_t i = 0; i < spots.size(); ++i) {
            engine::GameObject* g = engine::GameObject::Create(i < 11 ? "Hole" : "ExtraHole", mgr->transform());
            g->transform()->SetPosition({spots[i].x, spots[i].y, 0});
            g->SetLayer(SceneValues::kCharactersLayer);
            g->AddComponent<engine::CircleCollider2D>()->SetRadius(SceneValues::kHoleRadius);
            g->AddComponent<HoleController>();
            if (i >= 11) extra.emplace_back(g);
        }
        MiceManager* first = M();
        auto* other = mgr->AddComponent<MiceManager>();
        other->blueMole = first->blueMole;
        other->redMole = first->redMole;
        driver->Step(2);
        const float h = 10, w = h * static_cast<float>(c.width) / static_cast<float>(c.height);
        size_t kept = 0;
        for (engine::Vector2 p : SceneValues::kHoles) kept += WhackRules::HoleKept(p, w, h, static_cast<float>(c.height)) ? 1 : 0;
        EXPECT_EQ(M()->holeControllers.size(), kept) << c.height;
        if (c.height == 960) {
            EXPECT_EQ(kept, 11u) << "every hole at the default window size";
        } else {
            EXPECT_LT(kept, 11u);
        }
        EXPECT_FLOAT_EQ(M()->probability, 0.05f * 11 / static_cast<float>(kept));
        for (auto& g : extra) EXPECT_FALSE(g) << "removed";
        for (auto& hole : M()->holeControllers) EXPECT_NE(hole->gameObject()->name(), "ExtraHole");
    }
}

// Two people at once on their markers, each chasing its own colour, and the mouse: moles up in
// the count-down cannot be whacked; blue whacking a red mole scores for red; second whacks and
// whacks on a shrinking mole score nothing; a pause holds everything; 30 wins at once.
TEST_F(WhackScene, TwoPeopleOnTheirMarkersAtOnceToThirty) {
    Start(LevelMode::TWO_PLAYER);
    HoleController* early = nullptr;
    ASSERT_TRUE(driver->WaitUntil(
        [&] {
            for (auto& h : M()->holeControllers)
                if (h->mole && h->gainScore) early = h.get();
            return early != nullptr;
        },
        200));
    ASSERT_FALSE(GameManager::IsPlaying()) << "moles come up during the count-down";
    driver->Click(ScreenOf(early));
    driver->Step(1);
    EXPECT_EQ(M()->p1Score + M()->p2Score, 0);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));

    // the mouse on a red mole: red's point, then nothing more from it
    HoleController* red = nullptr;
    ASSERT_TRUE(driver->WaitUntil([&] { return (red = Scoring(true, {0, 0}, this)) != nullptr; }, 300));
    driver->Click(ScreenOf(red));
    driver->Step(1);
    EXPECT_EQ(M()->p2Score, 1);
    EXPECT_EQ(M()->p1Score, 0);
    EXPECT_TRUE(red->mole->GetComponent<MoleController>()->beingHit) << "stunned";
    driver->Click(ScreenOf(red));
    driver->Step(1);
    EXPECT_EQ(M()->p2Score, 1) << "a second whack";
    // a shrinking mole cannot be whacked: catch one going down unwhacked
    HoleController* going = nullptr;
    engine::Ref<engine::GameObject> goingMole;
    std::vector<std::pair<HoleController*, engine::Ref<engine::GameObject>>> up;
    ASSERT_TRUE(driver->WaitUntil(
        [&] {
            for (auto& [h, m] : up)
                if (!h->mole && m && m->transform()->localScale().x > 0 && h->gainScore) {
                    going = h;
                    goingMole = m;
                    return true;
                }
            up.clear();
            for (auto& h : M()->holeControllers)
                if (h->mole && h->gainScore) up.emplace_back(h.get(), h->mole);
            return false;
        },
        600));
    const int before = M()->p1Score + M()->p2Score;
    driver->Click(ScreenOf(going));
    driver->Step(1);
    EXPECT_EQ(M()->p1Score + M()->p2Score, before) << "the mole is on its way down";

    bool pressed[2] = {false, false};
    bool paused = false;
    for (int frame = 0; frame < 30 * 180 && !Over(); ++frame) {
        SeatFrame(0, pressed[0]);
        SeatFrame(1, pressed[1]);
        driver->Step(1);
        if (!paused && M()->p1Score + M()->p2Score >= 10) {
            paused = true;
            reflextest::OpenPause(*driver);
            std::vector<float> scales;
            for (auto& h : M()->holeControllers) scales.push_back(h->mole ? h->mole->transform()->localScale().x : -1);
            const int p1 = M()->p1Score, p2 = M()->p2Score;
            driver->StepSeconds(3);
            for (size_t i = 0; i < scales.size(); ++i) {
                auto& h = M()->holeControllers[i];
                EXPECT_EQ(h->mole ? h->mole->transform()->localScale().x : -1, scales[i]) << "hole " << i;
            }
            EXPECT_EQ(M()->p1Score, p1);
            EXPECT_EQ(M()->p2Score, p2);
            reflextest::ClosePause(*driver);
        }
    }
    ASSERT_TRUE(Over());
    EXPECT_TRUE(paused);
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(std::max(r.scores[0], r.scores[1]), 30);
    EXPECT_EQ(r.winner, r.scores[0] == 30 ? Player::PLAYER_1 : Player::PLAYER_2);
    EXPECT_EQ(r.scores[0], M()->p1Score);
    EXPECT_EQ(r.scores[1], M()->p2Score);
    EXPECT_GT(std::min(r.scores[0], r.scores[1]), 5) << "both played";
    EXPECT_EQ(r.delay, -1);
    gameovertest::ExpectGameOverDialog(*driver);
}

// Against the computer an idle person loses: red whacks from the end of the count-down on, a
// pause holds it, and it reaches 30.
TEST_F(WhackScene, AgainstTheComputerAnIdlePersonLoses) {
    Start(LevelMode::VS_COMPUTER);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 300));
    EXPECT_EQ(M()->p2Score, 0) << "the computer waits for the count-down";
    ASSERT_TRUE(driver->WaitUntil([] { return M()->p2Score >= 3; }, 30 * 20));
    reflextest::OpenPause(*driver);
    const int held = M()->p2Score;
    driver->StepSeconds(3);
    EXPECT_EQ(M()->p2Score, held);
    reflextest::ClosePause(*driver);
    ASSERT_TRUE(driver->WaitUntilSeconds(Over, 120));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_2);
    EXPECT_EQ(r.scores[1], 30);
    EXPECT_EQ(r.scores[0], M()->p1Score);
    EXPECT_LT(r.scores[0], 10) << "blue only from the computer's rare blue choices";
    EXPECT_EQ(r.delay, -1);
    gameovertest::ExpectGameOverDialog(*driver);
}

}  // namespace
