// Asteroids: the shield's growth, drain and residue and the winner check as rules, then the scene
// played headless through the hub contract: each side winning against a friend, against the
// computer, a ship below 0 that loses only once a shield is up, both seats' keys at once, and
// the pause.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/platform/Platform.h"
#include "engine/tween/DOTween.h"
#include "framework/settings/AudioAgent.h"
#include "games/action/asteroids/AsteroidsGenerator.h"
#include "games/action/asteroids/AsteroidsLM.h"
#include "games/action/asteroids/ObstacleController.h"
#include "games/action/asteroids/SceneValues.h"
#include "games/action/asteroids/SpaceShipController.h"
#include "games/action/asteroids/rules/ShieldDuel.h"
#include "games/action/asteroids/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Asteroids;

namespace {

TEST(AsteroidsRules, TheShieldGrowsCappedShrinksWithAResidueAndTheWinnerIsCheckedBlueFirst) {
    const float dt = 1.f / 30;
    struct Case {
        float scale;
        bool shielding;
        float after;
    };
    const Case cases[] = {
        {0, true, 0.15f},       {0.85f, true, 1.0f},     // 0.85 + 0.15 reaches 1 exactly
        {0.9f, true, 0.9f},     // the step would pass 1: it stays
        {0.5f, false, 0.5f - 1.4f / 30}, {0.04f, false, 0.04f},  // less than one step left stays
        {0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + (c.shielding ? " up" : " down"));
        EXPECT_NEAR(StepShieldScale(c.scale, c.shielding, dt), c.after, 1e-5f);
    }

    struct Result {
        float h1, h2;
        std::optional<Player> winner;
        int s1, s2;
    };
    const Result results[] = {
        {0.5f, 0.5f, std::nullopt, 0, 0},    {-0.01f, 0.73f, Player::PLAYER_2, 0, 36},
        {0.73f, -0.2f, Player::PLAYER_1, 36, 0}, {-0.1f, -0.1f, Player::PLAYER_2, 0, -5},  // blue is looked at first
        {0, 0, std::nullopt, 0, 0},          // 0 is not below 0
    };
    for (const Result& r : results) {
        SCOPED_TRACE(std::to_string(r.h1) + " / " + std::to_string(r.h2));
        const auto o = WinnerOf(r.h1, r.h2);
        ASSERT_EQ(o.has_value(), r.winner.has_value());
        if (!o) continue;
        EXPECT_EQ(o->winner, *r.winner);
        EXPECT_EQ(o->score1, r.s1);
        EXPECT_EQ(o->score2, r.s2);
    }
    EXPECT_EQ(ScoreOf(0.999f), 49);
    EXPECT_EQ(ScoreOf(1), 50);
}

class AsteroidsScene : public actiontest::DuelScene {
protected:
    AsteroidsScene() : DuelScene(11) {}
    void SetUp() override {
        DuelScene::SetUp();
        RegisterAsteroids();
    }
    void Start(LevelMode mode) {
        Load(kSceneName, mode);
        m = AsteroidsLM::instance.get();
        ASSERT_NE(m, nullptr);
        blue = engine::GameObject::Find("BlueShip")->GetComponent<SpaceShipController>();
        red = engine::GameObject::Find("RedShip")->GetComponent<SpaceShipController>();
        generator = engine::GameObject::Find("AsteroidsGenerator")->GetComponent<AsteroidsGenerator>();
        EXPECT_TRUE(GameManager::IsPlaying()) << "no count-down";
    }
    bool WaitForResult(int seconds) { return driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * seconds); }

    AsteroidsLM* m = nullptr;
    SpaceShipController *blue = nullptr, *red = nullptr;
    AsteroidsGenerator* generator = nullptr;
};

// Blue holds its key the whole game: its shield stays up, stops every asteroid and drains 0.02
// a second; red's bare ship is struck until its health is below 0. Blue wins with its health x 50.
TEST_F(AsteroidsScene, TwoPeopleBlueHoldsItsShieldWithItsKeyAndWins) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_TRUE(engine::SeatKeys::HasLayout(0));
    EXPECT_TRUE(engine::SeatKeys::HasLayout(1));
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->Step(10);
    EXPECT_GT(blue->shieldScale, 0.8f);
    EXPECT_EQ(red->shieldScale, 0);
    bool redKnocked = false, burst = false;
    for (int guard = 0; guard < 30 * 90 && !GameManager::lastResult(); ++guard) {
        driver->Step(1);
        redKnocked = redKnocked || red->hitTween != nullptr;
        burst = burst || actiontest::ShownEffects() > 0;
        ASSERT_EQ(m->health1 > 0.9f || blue->shieldScale > 0.8f, true);
    }
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    ASSERT_TRUE(GameManager::lastResult());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_LT(m->health2, 0);
    EXPECT_EQ(r.scores[0], static_cast<int>(m->health1 * 50));
    EXPECT_EQ(r.scores[1], 0);
    EXPECT_FLOAT_EQ(r.delay, kResultDelay);
    EXPECT_FALSE(r.force4Player);
    // the drain alone: 0.02 a second for the whole game, no asteroid got through the shield
    EXPECT_NEAR(m->health1, 1 - 0.02f * static_cast<float>(engine::Time::time), 0.02f);
    EXPECT_TRUE(redKnocked) << "a struck ship is knocked back";
    EXPECT_TRUE(burst) << "an exploding asteroid shows an effect";
    EXPECT_GE(sounds, 2 * 10 - 1) << "ten hits sink red; every asteroid explodes with a sound, on a ship or on a shield";
    EXPECT_FLOAT_EQ(m->healthUI2->fillAmount(), 0);
}

// Red's person holds a finger on the top half; blue's ship takes the hits and red wins.
TEST_F(AsteroidsScene, TwoPeopleRedHoldsAFingerOnItsHalfAndWins) {
    Start(LevelMode::TWO_PLAYER);
    driver->TouchDown(0, Half(true));
    ASSERT_TRUE(WaitForResult(90));
    driver->TouchUp(0, Half(true));
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_2);
    EXPECT_EQ(r.scores[0], 0);
    EXPECT_EQ(r.scores[1], static_cast<int>(m->health2 * 50));
    EXPECT_GT(r.scores[1], 0);
    EXPECT_EQ(blue->shieldScale, 0);
}

// Against the computer, which raises its shield for 0.8 to 2 s and lowers it for 1 to 4 s; the
// person holds the mouse on the lower half. The game ends either way.
TEST_F(AsteroidsScene, AgainstTheComputerItsShieldGoesUpAndDownOnItsOwn) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1)) << "the computer's seat has no keys";
    driver->MouseMove(Half(false));
    driver->MouseButton(0, true);
    int toggles = 0;
    double since = engine::Time::time, shortestUp = 99, longestUp = 0;
    bool up = red->shielding;
    for (int guard = 0; guard < 30 * 120 && !GameManager::lastResult(); ++guard) {
        driver->Step(1);
        if (red->shielding == up) continue;
        const double held = engine::Time::time - since;
        if (up && toggles > 0) {
            shortestUp = std::min(shortestUp, held);
            longestUp = std::max(longestUp, held);
        }
        up = red->shielding;
        since = engine::Time::time;
        ++toggles;
    }
    driver->MouseButton(0, false);
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_GT(toggles, 4);
    EXPECT_GE(shortestUp, 0.8 - 0.04);
    EXPECT_LE(longestUp, 2 + 0.04);
    EXPECT_GT(blue->shieldScale, 0.8f) << "the held mouse keeps blue's shield up";
}

// A ship below 0 loses only at the next frame with a shield up, whoever's it is.
TEST_F(AsteroidsScene, AShipBelowZeroLosesOnlyOnceAShieldIsUp) {
    Start(LevelMode::TWO_PLAYER);
    m->health1 = 0.05f;
    m->Hit(false);
    EXPECT_FLOAT_EQ(m->healthUI1->fillAmount(), 0) << "an empty bar";
    driver->Step(60);
    EXPECT_FALSE(GameManager::lastResult()) << "no shield, no winner check";
    m->health2 = 2;  // red survives whatever comes meanwhile
    driver->TouchDown(0, Half(true));
    driver->Step(1);
    driver->TouchUp(0, Half(true));
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2);
}

// Both seats' keys at once raise both shields; let go, each shrinks at 1.4 a second.
TEST_F(AsteroidsScene, BothSeatsKeysAtOnceRaiseBothShields) {
    Start(LevelMode::TWO_PLAYER);
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->Step(8);
    EXPECT_GT(blue->shieldScale, 0.8f);
    EXPECT_GT(red->shieldScale, 0.8f);
    EXPECT_GT(blue->blurA, 0.2f);
    EXPECT_NEAR(blue->shieldSound->volume(), 0.3f * blue->shieldScale, 1e-5f) << "the shield hums as loud as it is big";
    EXPECT_NEAR(blue->shield->localScale().x, blue->shieldScale, 1e-5f);
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyUp(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->Step(2);
    const float at = blue->shieldScale;
    driver->Step(3);
    EXPECT_NEAR(blue->shieldScale, at - 3 * 1.4f / 30, 1e-4f);
    EXPECT_NEAR(red->shieldScale, blue->shieldScale, 1e-4f);
}

// Paused with asteroids in flight: nothing moves, nobody's health changes, the computer's shield
// holds; resumed, the game plays on to its result.
TEST_F(AsteroidsScene, PausedMidPlayNothingMovesAndThenItPlaysOnToTheEnd) {
    Start(LevelMode::VS_COMPUTER);
    ASSERT_TRUE(driver->WaitUntil([&] { return generator->launches > 0; }, 30 * 5));
    driver->Step(5);
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->Step(2);
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(*driver));
    const float h1 = m->health1, h2 = m->health2;
    engine::Transform* stars = engine::GameObject::Find("Stars")->transform();
    const engine::Vector3 starsAt = stars->position(), shipAt = blue->transform()->position();
    const int launched = generator->launches;
    const bool computerUp = red->shielding;
    driver->StepSeconds(5);
    EXPECT_EQ(m->health1, h1);
    EXPECT_EQ(m->health2, h2);
    EXPECT_EQ(stars->position(), starsAt);
    EXPECT_EQ(blue->transform()->position(), shipAt);
    EXPECT_EQ(generator->launches, launched);
    EXPECT_EQ(red->shielding, computerUp);
    actiontest::ClosePause(*driver);
    driver->Step(5);
    EXPECT_LT(m->health1, h1) << "the held key drains blue's health again";
    ASSERT_TRUE(WaitForResult(120));
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
}

}  // namespace
