// Zombies: the swing, the charge and the shot's speed, the freeze, the walls' lines and the
// health floor as rules; then the scene played headless through the hub contract against a
// friend (both seats' keys at once and the mouse) and against the computer, each to a wall at 0
// with the result a second later, the bursts, and the pause.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/tween/DOTween.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/action/zombies/Guns.h"
#include "games/action/zombies/Horde.h"
#include "games/action/zombies/SceneValues.h"
#include "games/action/zombies/ZombiesLM.h"
#include "games/action/zombies/rules/ZombieRules.h"
#include "games/action/zombies/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Labels.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Zombies;

namespace {

TEST(ZombiesRules, TheGunSwingsBetweenFiftyDegreesEitherSideAtOneHundredFiftyASecond) {
    struct Case {
        Swing from;
        float dt;
        float z, dir;
    };
    const Case cases[] = {
        {{-50, 1}, 0.1f, -35, 1},  {{45, 1}, 0.1f, 60, -1},   // past the limit it turns back
        {{60, -1}, 0.1f, 45, -1},  {{-45, -1}, 0.1f, -60, 1},
        {{50, 1}, 0, 50, 1},       // at the limit, not past it, it goes on
    };
    for (const Case& c : cases) {
        const Swing s = StepSwing(c.from, c.dt);
        EXPECT_NEAR(s.z, c.z, 1e-4f) << c.from.z;
        EXPECT_EQ(s.dir, c.dir) << c.from.z;
    }
    // a full sweep there and back takes 100 / 150 s each way
    Swing s;
    int frames = 0;
    while (s.dir > 0 && frames < 1000) s = StepSwing(s, 1.f / 30), ++frames;
    EXPECT_NEAR(frames / 30.f, 100.f / 150, 0.05f);
}

TEST(ZombiesRules, TheChargeIsTheHoldUpToPointFourGivingUpToTwentyEightAndAFreezeOfOneSecond) {
    struct Case {
        float held, charge, drawBack, speed;
    };
    const Case cases[] = {{0, 0, 0, 0}, {0.02f, 0.02f, -0.03f, 1.4f}, {0.2f, 0.2f, -0.3f, 14}, {0.4f, 0.4f, -0.6f, 28}, {2, 0.4f, -0.6f, 28}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Charge(c.held), c.charge);
        EXPECT_NEAR(DrawBackY(Charge(c.held)), c.drawBack, 1e-5f);
        EXPECT_NEAR(ShotSpeed(Charge(c.held)), c.speed, 1e-4f);
    }
    EXPECT_LT(ShotSpeed(Charge(0.02f)), kBurstSpeed) << "a quick tap bursts at the muzzle";
    EXPECT_TRUE(Frozen(10.5f, 10));
    EXPECT_FALSE(Frozen(11, 10));
    EXPECT_FALSE(CanFire(11, 10)) << "exactly a second: not yet";
    EXPECT_TRUE(CanFire(11.01f, 10));
    EXPECT_TRUE(CanFire(0, -100000));
}

TEST(ZombiesRules, WallsLinesHealthNeverBelowZeroAndTheWinner) {
    EXPECT_TRUE(ReachedWall(true, -2.81f));
    EXPECT_FALSE(ReachedWall(true, -2.8f));
    EXPECT_TRUE(ReachedWall(false, 2.81f));
    EXPECT_FALSE(ReachedWall(false, -4));
    EXPECT_EQ(LowerHealth(20), 19);
    EXPECT_EQ(LowerHealth(0), 0);
    EXPECT_FALSE(WinnerOf(1, 1));
    EXPECT_EQ(WinnerOf(0, 5), Player::PLAYER_2);
    EXPECT_EQ(WinnerOf(5, 0), Player::PLAYER_1);
    EXPECT_EQ(WinnerOf(0, 0), Player::PLAYER_2) << "blue's wall is looked at first";
}

class ZombiesScene : public actiontest::DuelScene {
protected:
    ZombiesScene() : DuelScene(23) {}
    void SetUp() override {
        DuelScene::SetUp();
        RegisterZombies();
    }
    void Start(LevelMode mode) {
        Load(kSceneName, mode);
        m = ZombiesLM::instance.get();
        ASSERT_NE(m, nullptr);
        blue = engine::GameObject::Find("BlueGun")->GetComponent<GunController>();
        red = engine::GameObject::Find("RedGun")->GetComponent<GunController>();
        generator = engine::GameObject::Find("ZombieGenerator")->GetComponent<ZombieGenerator>();
    }
    void WaitPlaying() { ASSERT_TRUE(driver->WaitUntil([] { return GameManager::IsPlaying(); }, 30 * 6)); }
    static int Live(const char* side) {
        int n = 0;
        if (engine::GameObject* g = engine::GameObject::Find(side))
            for (engine::Transform* t : g->transform()->children()) n += t->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // A person's shot: held for `hold` seconds by the seat's key, then let go.
    void KeyShot(int seat, double hold) {
        driver->KeyDown(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action));
        driver->StepSeconds(hold);
        driver->KeyUp(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action));
        driver->Step(3);
    }
    void ExpectResultOneSecondLate() {
        ASSERT_TRUE(GameManager::lastResult());
        const GameResult r = *GameManager::lastResult();
        EXPECT_EQ(r.winner, m->p1Health <= 0 ? Player::PLAYER_2 : Player::PLAYER_1);
        EXPECT_EQ(r.scores[0], m->p1Health);
        EXPECT_EQ(r.scores[1], m->p2Health);
        EXPECT_EQ(r.scores[2], 0);
        EXPECT_EQ(r.scores[3], 0);
        EXPECT_FLOAT_EQ(r.delay, 1);
        EXPECT_FALSE(r.force4Player);
        EXPECT_TRUE(m->p1Health == 0 || m->p2Health == 0) << "never below 0";
    }

    ZombiesLM* m = nullptr;
    GunController *blue = nullptr, *red = nullptr;
    ZombieGenerator* generator = nullptr;
};

// Zombies walk from the scene's start, during the count-down; the guns wait for it, then show
// 20 each.
TEST_F(ZombiesScene, ZombiesWalkDuringTheCountDownAndTheGunsWaitForIt) {
    Start(LevelMode::TWO_PLAYER);
    EXPECT_FALSE(GameManager::IsPlaying());
    EXPECT_EQ(generator->waves, 1) << "the first pair at once";
    EXPECT_EQ(Live("Red"), 1);
    EXPECT_EQ(Live("Blue"), 1);
    engine::Transform* z = nullptr;
    for (engine::Transform* t : engine::GameObject::Find("Red")->transform()->children())
        if (t->gameObject()->activeSelf()) z = t;
    ASSERT_NE(z, nullptr);
    const float y = z->position().y, angle = blue->z;
    driver->Step(30);
    EXPECT_LT(z->position().y, y - 0.4f) << "a red zombie walks down";
    EXPECT_FLOAT_EQ(blue->z, angle) << "the gun waits";
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    driver->Step(2);
    EXPECT_EQ(UIScoreboard::instance->player1Score->text, "20");
    EXPECT_EQ(UIScoreboard::instance->player2Score->text, "20");
    driver->Step(3);
    EXPECT_NE(blue->z, angle) << "and then swings";
}

// A long hold draws the gun back 0.6 and gives 28 a second; the gun then rests a second; the
// bullet bursts once the drag has slowed it, with its sound and effect.
TEST_F(ZombiesScene, AFullChargeShotFliesFastBurstsWhenSlowAndTheGunRestsASecond) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->StepSeconds(0.7);
    EXPECT_TRUE(blue->holding);
    EXPECT_NEAR(blue->sprite->localPosition().y, -0.6f, 1e-4f);
    const float z = blue->z;
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->Step(3);  // a lifted finger still counts on the frame it ends
    ASSERT_EQ(blue->shots, 1);
    BulletController* shot = nullptr;
    for (engine::Transform* t : engine::GameObject::Find("Bullets")->transform()->children())
        if (t->gameObject()->activeSelf()) shot = t->GetComponent<BulletController>();
    ASSERT_NE(shot, nullptr);
    EXPECT_FALSE(shot->isShotByPlayer2);
    EXPECT_NEAR(shot->rigidbody2D->velocity().magnitude(), 28, 1.5f);
    EXPECT_EQ(plays[blue->popSound.get()], 1);
    // frozen: no swing and no new hold for a second
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->StepSeconds(0.8);
    EXPECT_FLOAT_EQ(blue->z, z);
    EXPECT_FALSE(blue->holding);
    ASSERT_TRUE(driver->WaitUntil([&] { return !shot->waiting; }, 30 * 4));
    EXPECT_EQ(plays[shot->explosionSound.get()], 1);
    EXPECT_GT(actiontest::ShownEffects(), 0);
    EXPECT_GT(shot->transform()->position().y, 2) << "a full shot reaches far into red's side";
    driver->StepSeconds(0.4);
    EXPECT_TRUE(blue->holding) << "after the rest the held key starts a new hold";
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
}

// A burst takes only the other side's zombies within 1 of it.
TEST_F(ZombiesScene, ABurstRemovesOnlyTheOtherSidesZombiesNearIt) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    engine::GameObject* redNear = Orvex::ObjectPooler::GetNextGameObject(generator->redKeys[0]);
    engine::GameObject* redFar = Orvex::ObjectPooler::GetNextGameObject(generator->redKeys[1]);
    engine::GameObject* blueNear = Orvex::ObjectPooler::GetNextGameObject(generator->blueKeys[0]);
    redNear->transform()->SetPosition({0.5f, 0, 0});
    redFar->transform()->SetPosition({1.8f, 0, 0});
    blueNear->transform()->SetPosition({-0.5f, 0, 0});
    for (engine::GameObject* g : {redNear, redFar, blueNear}) g->SetActive(true);
    engine::GameObject* bullet = Orvex::ObjectPooler::GetNextGameObject(kBulletPool);
    bullet->transform()->SetPosition({0, 0, 0});
    bullet->SetActive(true);
    bullet->GetComponent<BulletController>()->isShotByPlayer2 = false;
    driver->Step(1);
    EXPECT_FALSE(redNear->activeSelf());
    EXPECT_TRUE(redFar->activeSelf());
    EXPECT_TRUE(blueNear->activeSelf()) << "its own side's zombie is untouched";
    EXPECT_EQ(bullet->GetComponent<BulletController>()->cleared, 1);
}

// Two zombies at a wall in one frame cost two points; the wall shakes sideways only.
TEST_F(ZombiesScene, TwoZombiesAtAWallInOneFrameCostTwoAndTheWallShakesSideways) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    const int before = m->p1Health;
    const int vibrations = engine::Vibration::Count();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* z = Orvex::ObjectPooler::GetNextGameObject(generator->redKeys[static_cast<size_t>(i)]);
        z->transform()->SetPosition({static_cast<float>(i), -2.79f, 0});
        z->SetActive(true);
    }
    const engine::Vector3 wallAt = m->bottomWall->position();
    driver->Step(1);
    EXPECT_EQ(m->p1Health, before - 2);
    EXPECT_EQ(engine::Vibration::Count(), vibrations + 2);
    EXPECT_TRUE(engine::DOTween::IsTweening(m->bottomWall.get()));
    for (int i = 0; i < 5; ++i) {
        driver->Step(1);
        EXPECT_FLOAT_EQ(m->bottomWall->position().y, wallAt.y);
    }
    driver->StepSeconds(0.5);
    EXPECT_EQ(m->bottomWall->position(), wallAt);
}

// Two people: red fires with its key the whole game, blue also with the mouse; with both seats'
// keys at once both guns draw back. A wall reaches 0 and the result follows a second later.
TEST_F(ZombiesScene, TwoPeopleFireWithTheirKeysAndTheMouseUntilAWallIsDown) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->Step(3);
    EXPECT_TRUE(blue->holding);
    EXPECT_TRUE(red->holding);
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyUp(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->Step(3);
    EXPECT_EQ(blue->shots, 1);
    EXPECT_EQ(red->shots, 1);

    // the mouse on blue's half draws blue's gun, on red's half red's
    driver->StepSeconds(1.2);
    driver->MouseMove({static_cast<float>(engine::Screen::width) / 2, static_cast<float>(engine::Screen::height) * 0.8f});
    driver->MouseButton(0, true);
    driver->Step(5);
    EXPECT_TRUE(red->holding);
    EXPECT_FALSE(blue->holding);
    driver->MouseButton(0, false);
    driver->Step(1);
    EXPECT_EQ(red->shots, 2);

    for (int guard = 0; guard < 30 * 200 && !GameManager::lastResult(); ++guard) {
        if (guard % 45 == 0) KeyShot(1, 0.45);
        driver->Step(1);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectResultOneSecondLate());
    EXPECT_EQ(GameManager::lastResult()->winner, Player::PLAYER_2) << "red guarded its wall";
    EXPECT_GT(red->shots, 10);
}

// Against the computer, whose pretend finger presses for 0.05 to 0.4 s and rests 1 to 3 s; blue
// does not fire, and the game still ends at a wall.
TEST_F(ZombiesScene, AgainstTheComputerItFiresOnItsOwnAndTheGameEndsAtAWall) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1)) << "the computer's seat has no keys";
    EXPECT_TRUE(red->IsMachineControlled());
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 200));
    ASSERT_NO_FATAL_FAILURE(ExpectResultOneSecondLate());
    EXPECT_GT(red->shots, 5);
    EXPECT_EQ(blue->shots, 0);
    // the zombies go on behind the result and never take a wall below 0
    driver->StepSeconds(20);
    EXPECT_GE(m->p1Health, 0);
    EXPECT_GE(m->p2Health, 0);
}

// Paused mid-play: no zombie walks, no gun swings or fires, no health changes; resumed, it
// plays on to its result.
TEST_F(ZombiesScene, PausedMidPlayNothingMovesOrScoresAndThenItPlaysOnToTheEnd) {
    Start(LevelMode::VS_COMPUTER);
    ASSERT_NO_FATAL_FAILURE(WaitPlaying());
    driver->StepSeconds(6);
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->Step(2);
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(*driver));
    const int h1 = m->p1Health, h2 = m->p2Health, waves = generator->waves, shots = red->shots + blue->shots;
    const float z = red->z;
    std::vector<engine::Vector3> at;
    for (engine::Transform* t : engine::GameObject::Find("Red")->transform()->children()) at.push_back(t->position());
    driver->StepSeconds(8);
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->StepSeconds(1);
    EXPECT_EQ(m->p1Health, h1);
    EXPECT_EQ(m->p2Health, h2);
    EXPECT_EQ(generator->waves, waves);
    EXPECT_EQ(red->shots + blue->shots, shots);
    EXPECT_FLOAT_EQ(red->z, z);
    size_t i = 0;
    for (engine::Transform* t : engine::GameObject::Find("Red")->transform()->children()) EXPECT_EQ(t->position(), at[i++]);
    actiontest::ClosePause(*driver);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * 200));
    ASSERT_NO_FATAL_FAILURE(ExpectResultOneSecondLate());
}

}  // namespace
