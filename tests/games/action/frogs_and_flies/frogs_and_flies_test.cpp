// Frogs and flies: the tongue's cool-down, the pad's spin, the dragonflies' destinations and the
// winning score as rules; then the pond played headless through the seats' halves by two people
// and against the computer to 15, a held finger, a single catch, and the pause.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/platform/Platform.h"
#include "games/action/frogs_and_flies/Dragonfly.h"
#include "games/action/frogs_and_flies/FrogsAndFliesLM.h"
#include "games/action/frogs_and_flies/Hunter.h"
#include "games/action/frogs_and_flies/Lentil.h"
#include "games/action/frogs_and_flies/SceneValues.h"
#include "games/action/frogs_and_flies/rules/FrogsAndFliesRules.h"
#include "games/action/frogs_and_flies/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "tests/games/action/ActionSceneTest.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::FrogsAndFlies;

namespace {

TEST(FrogsAndFliesRules, ShotsMoreThanHalfASecondApartAndTheSlowedSpin) {
    struct Case {
        double now, last;
        bool can;
    };
    const Case cases[] = {{0, -100000, true}, {10.5, 10, false}, {10.51, 10, true}, {10.2, 10, false}};
    for (const Case& c : cases) EXPECT_EQ(CanShoot(c.now, c.last), c.can) << c.now << " after " << c.last;
    EXPECT_FLOAT_EQ(SpunAngle(10, 60, 1, 0.5f, false), 40);
    EXPECT_FLOAT_EQ(SpunAngle(10, 60, -1, 0.5f, true), 4) << "a fifth of the speed while the tongue is out";
}

TEST(FrogsAndFliesRules, DestinationsKeepMoreThanAUnitFromTheFrogsAndFifteenWins) {
    const engine::Vector3 f1{0, 3, 0}, f2{0, -3, 0};
    struct Case {
        engine::Vector3 p;
        bool ok;
    };
    const Case cases[] = {{{0, 0, 0}, true}, {{0, 2.5f, 0}, false}, {{0, 2, 0}, false}, {{0, 1.99f, 0}, true},
                          {{0.75f, -3.75f, 0}, true}, {{0.5f, -3.5f, 0}, false}};
    for (const Case& c : cases) EXPECT_EQ(AcceptsDestination(c.p, f1, f2), c.ok) << c.p.x << ", " << c.p.y;
    EXPECT_EQ(RedWins(14, 14), std::nullopt);
    EXPECT_EQ(RedWins(15, 3), false);
    EXPECT_EQ(RedWins(17, 3), false) << "an overshoot wins too";
    EXPECT_EQ(RedWins(2, 15), true);
}

class FrogsAndFliesScene : public actiontest::DuelScene {
protected:
    FrogsAndFliesScene() : DuelScene(3) {}
    void SetUp() override {
        DuelScene::SetUp();
        RegisterFrogsAndFlies();
    }

    // Loads the pond with the dragonflies of chance gone (a test sets its own) and plays through
    // the count-down.
    void Start(LevelMode mode) {
        Load(kSceneName, mode);
        lm = FrogsAndFliesLM::instance.get();
        ASSERT_NE(lm, nullptr);
        engine::Destroy(engine::GameObject::Find("DragonflyGenerator"));
        // the first one was already sent out, off its pool
        for (Dragonfly* fly : engine::FindObjectsOfType<Dragonfly>(true)) engine::Destroy(fly->gameObject());
        blue = engine::GameObject::Find("BlueFrog")->GetComponent<Hunter>();
        red = engine::GameObject::Find("RedFrog")->GetComponent<Hunter>();
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 30 * 6));
    }
    Hunter* Frog(bool isRed) const { return isRed ? red : blue; }
    // The seat's person holds its half until its tongue starts out (blue by its key, red by the
    // mouse), then lets go. False when no shot came.
    bool Shoot(bool isRed) {
        Hunter* h = Frog(isRed);
        const double before = h->lastShoot;
        const engine::KeyCode key = engine::SeatKeys::KeyFor(0, engine::SeatKey::Action);
        if (isRed) {
            driver->MouseMove(Half(true));
            driver->MouseButton(0, true);
        } else {
            driver->KeyDown(key);
        }
        const bool shot = driver->WaitUntil([&] { return h->lastShoot != before; }, 6);
        if (isRed) driver->MouseButton(0, false);
        else driver->KeyUp(key);
        return shot;
    }
    // A dragonfly of `kind` hovering where the frog's tongue is heading.
    Dragonfly* FlyAhead(bool isRed, int kind) {
        engine::GameObject* go = engine::Instantiate(engine::Templates::Get(kDragonflyPaths[kind]));
        engine::Transform* frog = Frog(isRed)->transform();
        go->transform()->SetPosition(frog->position() + frog->up() * (kTongueLength * 0.75f));
        auto* fly = go->GetComponent<Dragonfly>();
        fly->posSpeed = 0;
        return fly;
    }
    // A shot with a dragonfly put in its way: the catch's reward for that side.
    int Catch(bool isRed, int kind) {
        const int before = isRed ? lm->p2Score : lm->p1Score;
        EXPECT_TRUE(driver->WaitUntil([&] { return engine::Time::time - Frog(isRed)->lastShoot > 0.6; }, 30));
        if (!Shoot(isRed)) return -1;
        FlyAhead(isRed, kind);
        driver->Step(8);
        return (isRed ? lm->p2Score : lm->p1Score) - before;
    }

    FrogsAndFliesLM* lm = nullptr;
    Hunter* blue = nullptr;
    Hunter* red = nullptr;
};

// Blue by its key, red by the mouse: each shot reverses the shooter's pad and slows it while the
// tongue is out; blue's big catches and a small one take it from 12 past 15 to 16, the full
// score reaching the hub.
TEST_F(FrogsAndFliesScene, TwoPeoplePlayToFifteenWithARewardOvershootingIt) {
    Start(LevelMode::TWO_PLAYER);
    Lentil* pad = blue->lentil.get();
    ASSERT_NE(pad, nullptr);
    const float dir = pad->dir;
    ASSERT_TRUE(Shoot(false));
    driver->Step(2);
    EXPECT_GT(blue->body->localScale().x, 1) << "the frog puffs up as it shoots";
    EXPECT_EQ(pad->dir, -dir);
    EXPECT_TRUE(pad->slowed);
    driver->StepSeconds(0.2);
    EXPECT_TRUE(pad->slowed);
    driver->StepSeconds(0.1);
    EXPECT_FALSE(pad->slowed) << "back to full speed once the tongue is in";
    EXPECT_NEAR(blue->tongue->localScale().y, 0, 1e-4f);

    for (int i = 0; i < 4; ++i) ASSERT_EQ(Catch(false, 0), kRewards[0]) << "big catch " << i;
    EXPECT_GE(plays[blue->cloakingSound.get()], 4);
    ASSERT_EQ(Catch(true, 1), kRewards[1]);
    ASSERT_EQ(Catch(false, 1), kRewards[1]);
    EXPECT_EQ(lm->p1Score, 13);
    EXPECT_FALSE(GameManager::lastResult());
    ASSERT_EQ(Catch(false, 0), kRewards[0]);
    ASSERT_TRUE(GameManager::lastResult());
    const GameResult r = *GameManager::lastResult();
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    EXPECT_EQ(r.scores, (std::array<int, 4>{16, 1, 0, 0}));
    EXPECT_EQ(r.delay, 1);
    EXPECT_EQ(engine::Vibration::Count(), 1);
    driver->StepSeconds(1);
    EXPECT_FALSE(Shoot(false)) << "no shots after the result";
}

// A held key shoots every 0.53 s at 30 frames a second, four times in 2 s, reversing the pad each
// time; a dragonfly touched twice, or by both sides, scores once.
TEST_F(FrogsAndFliesScene, AHeldFingerShootsAboutTwiceASecondAndADragonflyScoresOnce) {
    Start(LevelMode::TWO_PLAYER);
    const engine::KeyCode key = engine::SeatKeys::KeyFor(0, engine::SeatKey::Action);
    const engine::KeyCode redKey = engine::SeatKeys::KeyFor(1, engine::SeatKey::Action);
    int shots = 0, redShots = 0;
    double last = blue->lastShoot, redLast = red->lastShoot;
    driver->KeyDown(key);
    driver->KeyDown(redKey);
    for (int f = 0; f < 60; ++f) {
        driver->Step();
        if (blue->lastShoot != last) ++shots, last = blue->lastShoot;
        if (red->lastShoot != redLast) ++redShots, redLast = red->lastShoot;
    }
    driver->KeyUp(key);
    driver->KeyUp(redKey);
    EXPECT_EQ(shots, 4);
    EXPECT_EQ(redShots, 4) << "both seats' keys at once";

    Dragonfly* fly = FlyAhead(false, 0);
    driver->Step();
    fly->Catch(false);
    fly->Catch(false);
    fly->Catch(true);
    EXPECT_EQ(lm->p1Score, kRewards[0]);
    EXPECT_EQ(lm->p2Score, 0);
}

// Against the computer: red's half takes no touches, and red shoots on its own every 0.8 to 3 s.
// Blue's five big catches make exactly 15.
TEST_F(FrogsAndFliesScene, AgainstTheComputerBlueReachesFifteen) {
    Start(LevelMode::VS_COMPUTER);
    const double first = red->lastShoot;
    driver->MouseMove(Half(true));
    driver->MouseButton(0, true);
    driver->Step(2);
    driver->MouseButton(0, false);
    EXPECT_EQ(red->lastShoot, first) << "the computer's half takes no touches";
    ASSERT_TRUE(driver->WaitUntil([&] { return red->lastShoot != first; }, 30 * 4)) << "the computer shoots by itself";
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Catch(false, 0), kRewards[0]) << "catch " << i;
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
    EXPECT_EQ(GameManager::lastResult()->scores[0], 15);
}

// The computer catches what flies before it; blue never shoots and loses.
TEST_F(FrogsAndFliesScene, AgainstTheComputerItsCatchesWinForRed) {
    Start(LevelMode::VS_COMPUTER);
    for (int i = 0; i < 5; ++i) {
        const double last = red->lastShoot;
        ASSERT_TRUE(driver->WaitUntil([&] { return red->lastShoot != last; }, 30 * 4)) << i << " " << lm->p2Score << " " << GameManager::IsPlaying();
        FlyAhead(true, 0);
        driver->Step(8);
    }
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2);
    EXPECT_EQ(GameManager::lastResult()->scores, (std::array<int, 4>{0, 15, 0, 0}));
}

// Under the pause dialog a held key shoots nothing, the pads and a flying dragonfly stand still
// and the computer waits; after the resume the game plays on to its result.
TEST_F(FrogsAndFliesScene, UnderThePauseDialogNothingMovesOrShoots) {
    Start(LevelMode::VS_COMPUTER);
    engine::GameObject* go = engine::Instantiate(engine::Templates::Get(kDragonflyPaths[1]));
    go->transform()->SetPosition({3, 0, 0});
    driver->Step(5);
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(*driver));
    const engine::Vector3 at = go->transform()->position();
    engine::Transform* ripple = engine::GameObject::Find("Wave0")->transform();
    const engine::Vector3 rippleAt = ripple->position();
    const float z = blue->lentil->z, redZ = red->lentil->z;
    const double last = blue->lastShoot, redLast = red->lastShoot;
    const engine::KeyCode key = engine::SeatKeys::KeyFor(0, engine::SeatKey::Action);
    driver->KeyDown(key);
    driver->StepSeconds(4);
    driver->KeyUp(key);
    EXPECT_EQ(blue->lastShoot, last);
    EXPECT_EQ(red->lastShoot, redLast);
    EXPECT_EQ(blue->lentil->z, z);
    EXPECT_EQ(red->lentil->z, redZ);
    EXPECT_EQ(go->transform()->position(), at);
    EXPECT_EQ(ripple->position(), rippleAt);
    actiontest::ClosePause(*driver);
    driver->Step(5);
    EXPECT_NE(go->transform()->position(), at);
    EXPECT_NE(ripple->position(), rippleAt) << "the ripples drift on";
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Catch(false, 0), kRewards[0]) << "catch " << i;
    ASSERT_TRUE(GameManager::lastResult());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_1);
}

}  // namespace
