// Jetpack: the scores, halves, the computer's faster coins and the coin groups as rules, then the
// scene played headless through the hub contract to 50 by two people (one on its key, one on a
// finger) and against the computer, obstacles and rockets costing points, and the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/AudioAgent.h"
#include "games/action/jetpack/CharacterController.h"
#include "games/action/jetpack/JetpackLM.h"
#include "games/action/jetpack/SceneValues.h"
#include "games/action/jetpack/Sliders.h"
#include "games/action/jetpack/rules/JetpackRules.h"
#include "games/action/jetpack/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Jetpack;

namespace {

TEST(JetpackRules, ScoresClampAtZeroFiftyWinsAndTheMiddleLineIsBlues) {
    struct Score {
        int score, increase, after;
    };
    // The first case gives 2 - 6 = -4, which is held at 0, while 5 - 3 = 2 passes unchanged: a
    // penalty takes what is there and leaves no debt.
    for (const Score s : {Score{2, -6, 0}, Score{5, -3, 2}, Score{0, -3, 0}, Score{49, 1, 50}, Score{7, 1, 8}}) {
        SCOPED_TRACE(std::to_string(s.score) + " + " + std::to_string(s.increase));
        EXPECT_EQ(AddToScore(s.score, s.increase), s.after);
    }
    EXPECT_EQ(WinnerOf(49, 49), std::nullopt);
    EXPECT_EQ(WinnerOf(50, 12), Player::PLAYER_1);
    // The test is for at least fifty, so 51 wins too. When both have reached it, the first player
    // is asked first and takes the win.
    EXPECT_EQ(WinnerOf(3, 51), Player::PLAYER_2);
    EXPECT_EQ(WinnerOf(50, 50), Player::PLAYER_1);

    // Half of 960 is 480, and red needs strictly more. With a height of 961 the middle moves to
    // 480.5, so the touch that was red's a line earlier is blue's.
    EXPECT_FALSE(IsRedsHalf(480, 960)) << "the middle line fires blue";
    EXPECT_TRUE(IsRedsHalf(480.5f, 960));
    EXPECT_FALSE(IsRedsHalf(480.5f, 961));
    EXPECT_TRUE(IsRedsHalf(900, 960));

    struct Cheat {
        bool allow;
        LevelMode mode;
        float multiplier;
    };
    // The flag and the computer mode are both needed for 0.67; either one alone leaves the
    // multiplier at 1.
    for (const Cheat c : {Cheat{true, LevelMode::VS_COMPUTER, 0.67f}, Cheat{true, LevelMode::TWO_PLAYER, 1},
                          Cheat{false, LevelMode::VS_COMPUTER, 1}, Cheat{false, LevelMode::TWO_PLAYER, 1}}) {
        EXPECT_FLOAT_EQ(SpawnMultiplier(c.allow, c.mode), c.multiplier);
    }

    // coin groups run level or downward, one unit per step
    for (const auto& [u, v] : {std::pair{-1.f, 0.f}, std::pair{1.f, -1.f}, std::pair{0.f, -0.3f}, std::pair{0.f, 0.f}}) {
        const engine::Vector3 d = CoinDirection(u, v);
        EXPECT_LE(d.y, 0);
        EXPECT_NEAR(d.magnitude(), 1, 1e-5f);
    }
    // Heights -4 and 4 give the same offset, because the top lane's sign is rotated by half a turn
    // and that carries it to the other side.
    EXPECT_FLOAT_EQ(AlertY(-4, 16), -480);
    EXPECT_FLOAT_EQ(AlertY(4, 16), -480) << "the top half's sign is turned, not moved";
}

// Drives the race from outside: Start loads the scene and finds both characters, WantsThrust
// decides from the coins in a lane whether to fire, and PlayToTheEnd turns those decisions into
// key and finger presses. The pointers belong to the loaded scene, so Start has to come before
// anything that uses m, blue or red.
class JetpackScene : public actiontest::DuelScene {
protected:
    JetpackScene() : DuelScene(5) {}
    void SetUp() override {
        DuelScene::SetUp();
        // Registered ahead of Start, which loads the scene by its name.
        RegisterJetpack();
    }
    void Start(LevelMode mode) {
        Load(kSceneName, mode);
        m = JetpackLM::instance.get();
        ASSERT_NE(m, nullptr);
        blue = engine::GameObject::Find("BlueCharacter")->GetComponent<CharacterController>();
        red = engine::GameObject::Find("RedCharacter")->GetComponent<CharacterController>();
        // Returns with the game already playing, so a test can press at once; 180 steps is the
        // longest wait.
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 30 * 6));
    }
    // Whether a seat's player wants thrust: toward the next coin of its lane ahead of it.
    static bool WantsThrust(const CharacterController* c) {
        const engine::Vector3 at = c->transform()->position();
        engine::Transform* lane = engine::GameObject::Find(c->isPlayer2 ? "RedLane" : "BlueLane")->transform();
        // The target starts at the character's own height, so with no coin ahead neither
        // comparison below holds and the character does not fire.
        float best = 1e9f, target = at.y;
        for (engine::Transform* t : lane->children()) {
            engine::GameObject* g = t->gameObject();
            // Inactive coins and the lane's other objects are passed over.
            if (!g->activeSelf() || !g->CompareTag(kCoinTag)) continue;
            const float dx = t->position().x - at.x;
            // A coin up to 0.2 behind still counts, which keeps the aim steady while the character
            // passes through it. Of the rest, the one with the smallest lead wins.
            if (dx < -0.2f || dx > best) continue;
            best = dx;
            target = t->position().y;
        }
        // red's thrust points down the screen
        return c->isPlayer2 ? at.y > target + 0.1f : at.y < target - 0.1f;
    }
    // Blue holds its key, red a finger, whenever each wants thrust; to the result.
    void PlayToTheEnd(bool redIsAPerson, int maxSeconds) {
        const engine::KeyCode key = engine::SeatKeys::KeyFor(0, engine::SeatKey::Action);
        bool blueHeld = false, redHeld = false;
        // 900 seconds allow 27000 steps; after that the caller's check for a result fails instead
        // of the test hanging.
        for (int guard = 0; guard < 30 * maxSeconds && !GameManager::lastResult(); ++guard) {
            if (WantsThrust(blue) != blueHeld) {
                blueHeld = !blueHeld;
                blueHeld ? driver->KeyDown(key) : driver->KeyUp(key);
            }
            // Against the computer red's finger is left alone, so its thrust is the game's own.
            if (redIsAPerson && WantsThrust(red) != redHeld) {
                redHeld = !redHeld;
                redHeld ? driver->TouchDown(1, Half(true)) : driver->TouchUp(1, Half(true));
            }
            driver->Step(1);
        }
        // Whatever is still held at the result is released, and one more step lets the game take
        // in the release.
        if (blueHeld) driver->KeyUp(key);
        if (redHeld) driver->TouchUp(1, Half(true));
        driver->Step(1);
    }

    JetpackLM* m = nullptr;
    CharacterController *blue = nullptr, *red = nullptr;
};

TEST_F(JetpackScene, TwoPeopleRaceToFiftyOneOnItsKeyTheOtherOnAFinger) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_TRUE(engine::SeatKeys::HasLayout(0));
    EXPECT_TRUE(engine::SeatKeys::HasLayout(1));
    PlayToTheEnd(true, 900);
    ASSERT_TRUE(GameManager::lastResult());
    const GameResult r = *GameManager::lastResult();
    // The score has to stop exactly at the winning mark: the race ends with the coin that reaches
    // it, and nothing is added afterwards.
    EXPECT_EQ(std::max(r.scores[0], r.scores[1]), kWinningScore);
    EXPECT_EQ(r.winner, r.scores[0] >= kWinningScore ? Player::PLAYER_1 : Player::PLAYER_2);
    // Guards the test itself: if one of the two inputs did nothing, that side would hardly collect
    // and the race would prove little about it.
    EXPECT_GT(std::min(r.scores[0], r.scores[1]), 10) << "both people collect";
    EXPECT_EQ(r.scores[2], 0);
    EXPECT_FLOAT_EQ(r.delay, kResultDelay);
    EXPECT_FALSE(r.force4Player);
    // A lower bound, because points lost to obstacles had already sounded as coins, and other
    // sounds are counted too.
    EXPECT_GE(sounds, r.scores[0] + r.scores[1]) << "every coin rings";
    // With two people neither side gets the faster coins.
    for (const char* line : {"BlueCoinLine", "RedCoinLine"})
        EXPECT_FLOAT_EQ(engine::GameObject::Find(line)->GetComponent<CoinSlider>()->multiplier, 1) << line;
}

TEST_F(JetpackScene, AgainstTheComputerItsCoinsComeFasterAndTheGameEndsAtFifty) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1)) << "the computer's seat has no keys";
    // Only red's line, the computer's, is speeded up; blue's keeps its normal rate.
    EXPECT_FLOAT_EQ(engine::GameObject::Find("RedCoinLine")->GetComponent<CoinSlider>()->multiplier, 0.67f);
    EXPECT_FLOAT_EQ(engine::GameObject::Find("BlueCoinLine")->GetComponent<CoinSlider>()->multiplier, 1);
    // the computer's thrust goes on and off by itself
    int toggles = 0;
    bool was = red->tapping;
    // No input is given during these 300 steps, so every change of red's tapping comes from the
    // computer.
    for (int i = 0; i < 30 * 10; ++i) {
        driver->Step(1);
        if (red->tapping != was) ++toggles, was = red->tapping;
    }
    EXPECT_GE(toggles, 10);
    PlayToTheEnd(false, 900);
    ASSERT_TRUE(GameManager::lastResult());
    // Either side may win here; what matters is that the race stops at the winning score.
    EXPECT_EQ(std::max(GameManager::lastResult()->scores[0], GameManager::lastResult()->scores[1]), kWinningScore);
}

// An obstacle and a rocket placed in blue's way: the first costs 6 (never below 0), the second 3,
// each with its sound.
TEST_F(JetpackScene, ObstaclesAndRocketsCostPointsNeverBelowZero) {
    Start(LevelMode::TWO_PLAYER);
    const engine::Vector3 at = blue->transform()->position();
    // Eight points let one run show both cases: 8 - 6 = 2 is a plain loss, then 2 - 3 and 0 - 6
    // are both held at 0.
    m->score1 = 8;
    auto place = [&](const char* line) {
        engine::GameObject* o = engine::GameObject::Find(line)->GetComponent<ObstacleSlider>()->PlaceAnObstacle();
        // A plain expectation, since a fatal assertion cannot be used in a lambda that returns a
        // value.
        EXPECT_NE(o, nullptr);
        // Blue's height is read at the moment of placing, because it changes between collisions;
        // the distance of 1.5 ahead leaves the object to scroll into blue.
        if (o) o->transform()->SetPosition({at.x + 1.5f, blue->transform()->position().y, 0});
        return o;
    };
    engine::GameObject* obstacle = place("BlueObstacleLine");
    // The obstacle switches off when it is used up; the score checked next shows that it was the
    // hit that did it.
    ASSERT_TRUE(driver->WaitUntil([&] { return !obstacle->activeSelf(); }, 30 * 2));
    EXPECT_EQ(m->score1, 2);
    EXPECT_EQ(plays[blue->obstacleCollidingSound.get()], 1);
    EXPECT_GT(actiontest::ShownEffects(), 0) << "the crash shows an effect";
    engine::GameObject* rocket = place("BlueRocketLine");
    ASSERT_TRUE(driver->WaitUntil([&] { return !rocket->activeSelf(); }, 30 * 2));
    EXPECT_EQ(m->score1, 0) << "2 - 3 stops at 0";
    obstacle = place("BlueObstacleLine");
    ASSERT_TRUE(driver->WaitUntil([&] { return !obstacle->activeSelf(); }, 30 * 2));
    EXPECT_EQ(m->score1, 0);
    // The crash at zero points still sounds, so the effects of a hit do not depend on points being
    // taken.
    EXPECT_EQ(plays[blue->obstacleCollidingSound.get()], 2);
    EXPECT_EQ(plays[blue->rocketExplosionSound.get()], 1);
    EXPECT_NEAR(blue->transform()->position().x, at.x, 1e-4f) << "a character keeps its place in the race";
}

// An obstacle on an announced line shows a warning sign at its height for a second; in the top
// lane the sign is turned for red's seat.
TEST_F(JetpackScene, AnnouncedObstaclesShowASignAtTheirHeightForASecond) {
    Start(LevelMode::TWO_PLAYER);
    engine::Transform* alerts = engine::GameObject::Find("AlertSystem")->transform();
    auto shown = [&] {
        std::vector<engine::Transform*> on;
        for (engine::Transform* t : alerts->children())
            if (t->gameObject()->activeSelf()) on.push_back(t);
        return on;
    };
    driver->Step(1);
    // The scene may have announced obstacles of its own by now; hiding their signs makes the count
    // below start from none.
    for (engine::Transform* t : shown()) t->gameObject()->SetActive(false);
    for (const char* line : {"BlueObstacleLine", "RedObstacleLine"}) {
        SCOPED_TRACE(line);
        engine::GameObject* o = engine::GameObject::Find(line)->GetComponent<ObstacleSlider>()->PlaceAnObstacle();
        ASSERT_NE(o, nullptr);
        // Read without a step in between, so the sign has to appear within the placing itself.
        const auto on = shown();
        ASSERT_EQ(on.size(), 1u);
        const float y = o->transform()->position().y;
        auto* sign = static_cast<engine::RectTransform*>(on[0]->GetChild(0));
        // The sign's offset comes from the obstacle's world height and the full height of the
        // view, which is twice the orthographic size.
        EXPECT_FLOAT_EQ(sign->anchoredPosition().y, AlertY(y, 2 * kCameraOrthographicSize));
        // The absolute value accepts a half turn reported in either direction.
        EXPECT_NEAR(std::fabs(on[0]->localEulerAngles().z), y > 0 ? 180.f : 0.f, 0.01f);
        // 0.9 and then 0.2 more seconds bracket the one second: still shown before it, gone after
        // it. The sign must be gone before the next line is tried, which again expects exactly
        // one.
        driver->StepSeconds(0.9);
        EXPECT_EQ(shown().size(), 1u);
        driver->StepSeconds(0.2);
        EXPECT_TRUE(shown().empty()) << "gone after a second";
    }
}

// A touch on the middle line fires blue; two fingers, one on each half, fire both; firing shows
// the smoke and sounds the jetpack, letting go hides and silences them.
TEST_F(JetpackScene, TheMiddleLineFiresBlueAndTwoFingersFireBoth) {
    Start(LevelMode::TWO_PLAYER);
    const float middle = static_cast<float>(engine::Screen::height) / 2;
    // Exactly half the height, where the strict comparison in IsRedsHalf leaves the touch to blue.
    driver->TouchDown(0, {100, middle});
    driver->Step(1);
    EXPECT_TRUE(blue->Firing());
    EXPECT_FALSE(red->Firing());
    EXPECT_TRUE(blue->emission->emission.enabled);
    EXPECT_FALSE(blue->jetpackSound->mute) << "the jetpack is heard while it fires";
    EXPECT_TRUE(red->jetpackSound->mute);
    // The first finger stays down, so this shows that a second touch adds red's thrust without
    // ending blue's.
    driver->TouchDown(1, Half(true));
    driver->Step(1);
    EXPECT_TRUE(blue->Firing());
    EXPECT_TRUE(red->Firing());
    // Measured with both already firing, so the ten steps that follow show thrust alone, in
    // opposite directions on the screen.
    const float redY = red->transform()->position().y, blueY = blue->transform()->position().y;
    driver->Step(10);
    EXPECT_GT(blue->transform()->position().y, blueY) << "blue rises";
    EXPECT_LT(red->transform()->position().y, redY) << "red thrusts down toward the middle";
    driver->TouchUp(0, {100, middle});
    driver->TouchUp(1, Half(true));
    driver->Step(2);
    EXPECT_FALSE(blue->emission->emission.enabled);
    EXPECT_TRUE(blue->jetpackSound->mute);
}

// Paused mid-race: nothing scrolls, nobody rises or scores; resumed, the race plays on to 50.
TEST_F(JetpackScene, PausedMidRaceNothingMovesAndThenItPlaysOnToTheEnd) {
    Start(LevelMode::TWO_PLAYER);
    // Four seconds of racing put coins and scenery in motion before the pause.
    driver->StepSeconds(4);
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(*driver));
    engine::Transform* lane = engine::GameObject::Find("BlueLane")->transform();
    engine::Transform* stars = engine::GameObject::Find("Stars")->transform();
    // The lane, the stars and the character move by different means, so each is checked for
    // itself; the positions are taken once the dialog is open.
    const engine::Vector3 laneAt = lane->position(), starsAt = stars->position(), blueAt = blue->transform()->position();
    const int s1 = m->score1, s2 = m->score2;
    // Blue's key is held through the pause and must have no effect. It is released before the
    // dialog closes, because PlayToTheEnd assumes that nothing is held when it begins.
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->StepSeconds(4);
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    EXPECT_EQ(lane->position(), laneAt);
    EXPECT_EQ(stars->position(), starsAt);
    EXPECT_EQ(blue->transform()->position(), blueAt);
    EXPECT_EQ(m->score1, s1);
    EXPECT_EQ(m->score2, s2);
    actiontest::ClosePause(*driver);
    // Playing on to a result shows that the pause left scrolling, input and scoring able to carry
    // on.
    PlayToTheEnd(true, 900);
    ASSERT_TRUE(GameManager::lastResult());
}

}  // namespace
