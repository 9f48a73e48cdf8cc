// Ship battle: the hit window, the computer's pace by difficulty, the shield's tilt, reach and
// aim as rules; then the scene played headless through the hub contract against a friend (both
// seats' keys at once and the mouse) and against the computer at each difficulty, the shield's
// drag rules, and the pause.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/action/ship_battle/Guns.h"
#include "games/action/ship_battle/SceneValues.h"
#include "games/action/ship_battle/Scenery.h"
#include "games/action/ship_battle/ShieldController.h"
#include "games/action/ship_battle/ShipBattleLevelManager.h"
#include "games/action/ship_battle/rules/ShipRules.h"
#include "games/action/ship_battle/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Labels.h"
#include "tests/games/action/ActionSceneTest.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::ShipBattle;

namespace {

TEST(ShipBattleRules, TheFirstHitCountsAndOnlyAGapOfMoreThanOneSecondCountsAgain) {
    struct Case {
        float now, last;
        bool counts;
    };
    const Case cases[] = {{0, kNeverHit, true}, {5, 4.5f, false}, {5, 4, false}, {5.0001f, 4, true}, {12, 3, true}};
    for (const Case& c : cases) EXPECT_EQ(HitCounts(c.now, c.last), c.counts) << c.now << " after " << c.last;
}

TEST(ShipBattleRules, TheComputersShieldKeepsThePaceOfItsDifficulty) {
    struct Case {
        AIDifficulty d;
        ReAim rhythm;
        float seconds, follow;
    };
    const Case cases[] = {{AIDifficulty::HARD, ReAim::EveryFrame, 0, 11},
                          {AIDifficulty::MEDIUM, ReAim::EverySeconds, 0.1f, 9},
                          {AIDifficulty::EASY, ReAim::EverySeconds, 0.2f, 7}};
    for (const Case& c : cases) {
        const ShieldPace p = PaceFor(c.d);
        EXPECT_EQ(p.rhythm, c.rhythm);
        EXPECT_FLOAT_EQ(p.seconds, c.seconds);
        EXPECT_FLOAT_EQ(p.follow, c.follow);
    }
    EXPECT_FLOAT_EQ(kHumanFollow, 7);
}

TEST(ShipBattleRules, TheShieldTiltsTowardTheDragTurnedRoundForRedAndStaysInTheMiddleThreeQuarters) {
    struct Tilt {
        float point, shield, org, angle;
    };
    const Tilt tilts[] = {{-1, 0, 0, 10}, {1, 0, 0, -10}, {0, 0, 0, 0}, {-1, 0, 180, 170}, {1, 0, 180, 190}, {2, 2, 180, 180}};
    for (const Tilt& t : tilts) EXPECT_FLOAT_EQ(ShieldAngle(t.point, t.shield, t.org), t.angle) << t.point << " " << t.org;
    const float left = -2.8f, right = 2.8f;
    EXPECT_FLOAT_EQ(ShieldX(-9, left, right), -2.1f);
    EXPECT_FLOAT_EQ(ShieldX(9, left, right), 2.1f);
    EXPECT_FLOAT_EQ(ShieldX(1.5f, left, right), 1.5f);
}

TEST(ShipBattleRules, TheComputerAimsAtTheNearestBulletBelowElseTheMiddleAndKeepsItsAimWithoutBullets) {
    using engine::Vector3;
    const Vector3 shield{0, 2.5f, 0};
    EXPECT_FALSE(MachineAim({}, shield));
    EXPECT_EQ(*MachineAim({{1, 3, 0}, {-1, 4, 0}}, shield), Vector3(0, 0, 0)) << "bullets in play, none below: home";
    EXPECT_EQ(*MachineAim({{2, 0, 0}, {1, 3, 0}, {-1, 1, 0}}, shield), Vector3(-1, 1, 0));
    EXPECT_EQ(NearestBelow({{1, 1.5f, 0}, {-1, 1.5f, 0}}, shield), 0u) << "the first of two as near";
    EXPECT_FALSE(NearestBelow({{0, 2.5f, 0}}, shield)) << "level is not below";
}

class ShipBattleScene : public actiontest::DuelScene {
protected:
    ShipBattleScene() : DuelScene(17) {}
    void SetUp() override {
        DuelScene::SetUp();
        RegisterShipBattle();
    }
    void TearDown() override {
        GameManager::ChangeAIDifficulty(AIDifficulty::HARD);
        DuelScene::TearDown();
    }
    void Start(LevelMode mode) {
        Load(kSceneName, mode);
        m = ShipBattleLevelManager::instance.get();
        ASSERT_NE(m, nullptr);
        blue = engine::GameObject::Find("BlueShield")->GetComponent<ShieldController>();
        red = engine::GameObject::Find("RedShield")->GetComponent<ShieldController>();
        EXPECT_TRUE(GameManager::IsPlaying()) << "no count-down";
        EXPECT_TRUE(BulletController::activeBullets.empty()) << "no bullet of an earlier scene is looked at";
    }
    bool WaitForResult(int seconds) { return driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 30 * seconds); }
    static int LiveBullets() {
        int n = 0;
        for (const auto& b : BulletController::activeBullets) n += b && b->gameObject()->activeInHierarchy() ? 1 : 0;
        return n;
    }
    void ExpectResult() {
        ASSERT_TRUE(GameManager::lastResult());
        const GameResult r = *GameManager::lastResult();
        EXPECT_EQ(r.winner, m->player2Score <= 0 ? Player::PLAYER_1 : Player::PLAYER_2);
        EXPECT_EQ(r.scores[0], m->player1Score);
        EXPECT_EQ(r.scores[1], m->player2Score);
        EXPECT_EQ(r.scores[2], 0);
        EXPECT_EQ(r.scores[3], 0);
        EXPECT_FLOAT_EQ(r.delay, -1);
        EXPECT_FALSE(r.force4Player);
        EXPECT_GE(engine::Vibration::Count(), 1) << "the sinking ship vibrates";
    }

    ShipBattleLevelManager* m = nullptr;
    ShieldController *blue = nullptr, *red = nullptr;
};

// The view zooms from 7 to 5 in a second and only then gets its four walls, just off screen.
TEST_F(ShipBattleScene, TheViewZoomsInAndThenWallsItIn) {
    Start(LevelMode::TWO_PLAYER);
    auto* bounds = engine::GameObject::Find("Bounds")->GetComponent<BoundsController>();
    EXPECT_NEAR(engine::Camera::main()->orthographicSize, 7, 0.3f);
    EXPECT_FALSE(bounds->walled);
    driver->Step(1);
    ASSERT_TRUE(UIScoreboard::instance && UIScoreboard::instance->player1Score);
    EXPECT_EQ(UIScoreboard::instance->player1Score->text, "10") << "the health shows before the first hit";
    EXPECT_EQ(UIScoreboard::instance->player2Score->text, "10");
    driver->StepSeconds(1.2);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 5);
    ASSERT_TRUE(bounds->walled);
    EXPECT_NEAR(bounds->topleft.y - bounds->bottomleft.y, 10, 1e-3f);
    EXPECT_EQ(bounds->gameObject()->GetComponents<engine::BoxCollider2D>().size(), 4u);
}

// Both seats' keys at once: each takes hold of its shield and drags it, the shield tilting
// toward the drag (red's turned round) and never passing three quarters of the half width.
// Then blue's person uses the mouse on blue's shield, and the game plays to its result.
TEST_F(ShipBattleScene, TwoPeopleDragTheirShieldsWithTheirKeysAndTheMouseAndPlayToAResult) {
    Start(LevelMode::TWO_PLAYER);
    driver->StepSeconds(1.1);  // the zoom moves every point on the screen
    ASSERT_TRUE(engine::SeatKeys::HasLayout(0));
    ASSERT_TRUE(engine::SeatKeys::HasLayout(1));
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Action));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Action));
    driver->Step(1);
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Left));
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Right));
    driver->Step(10);
    EXPECT_TRUE(blue->pickedUp);
    EXPECT_TRUE(red->pickedUp);
    EXPECT_NEAR(blue->destRotation.eulerAngles().z, 10, 0.01f);
    EXPECT_NEAR(red->destRotation.eulerAngles().z, 190, 0.01f) << "red's tilt is turned round";
    driver->Step(50);
    EXPECT_NEAR(blue->transform()->position().x, 0.75f * blue->leftX, 0.05f);
    EXPECT_NEAR(red->transform()->position().x, 0.75f * red->rightX, 0.05f);
    for (int seat : {0, 1}) {
        driver->KeyUp(engine::SeatKeys::KeyFor(seat, engine::SeatKey::Action));
        driver->KeyUp(engine::SeatKeys::KeyFor(seat, seat == 0 ? engine::SeatKey::Left : engine::SeatKey::Right));
    }
    driver->Step(2);

    // the mouse takes blue's shield back to the middle
    driver->MouseMove(driver->WorldToScreen(blue->transform()->position()));
    driver->MouseButton(0, true);
    driver->Step(1);
    driver->MouseMove(driver->WorldToScreen({0, blue->orgY, 0}));
    driver->Step(30);
    driver->MouseButton(0, false);
    EXPECT_LT(std::abs(blue->destPosition.x), 0.1f);

    bool shook = false;
    for (int guard = 0; guard < 30 * 240 && !GameManager::lastResult(); ++guard) {
        driver->Step(1);
        shook = shook || m->shakeTween != nullptr;
    }
    ASSERT_NO_FATAL_FAILURE(ExpectResult());
    EXPECT_TRUE(shook) << "a hit shakes the camera";
    EXPECT_GT(plays[m->explosionSound.get()], 9);
    const auto* gun = engine::GameObject::Find("LeftGun")->GetComponent<GunController>();
    EXPECT_GT(plays[gun->canonSound.get()], 3);
}

// Against the computer at each difficulty: blue's person leaves its shield, the computer's
// follows its bullets at its pace; the game ends at a health of 0.
TEST_F(ShipBattleScene, AgainstTheComputerAtEachDifficultyTheGamePlaysToAResult) {
    for (AIDifficulty d : {AIDifficulty::EASY, AIDifficulty::MEDIUM, AIDifficulty::HARD}) {
        SCOPED_TRACE(static_cast<int>(d));
        GameManager::Reset();
        GameManager::ChangeAIDifficulty(d);
        engine::Vibration::ResetRecord();
        Start(LevelMode::VS_COMPUTER);
        EXPECT_FALSE(engine::SeatKeys::HasLayout(1)) << "the computer's seat has no keys";
        EXPECT_FLOAT_EQ(red->follow, PaceFor(d).follow);
        EXPECT_TRUE(red->IsMachineControlled());
        EXPECT_FALSE(blue->IsMachineControlled());
        float redReach = 0;
        for (int guard = 0; guard < 30 * 300 && !GameManager::lastResult(); ++guard) {
            driver->Step(1);
            redReach = std::max(redReach, std::abs(red->transform()->position().x));
        }
        ASSERT_NO_FATAL_FAILURE(ExpectResult());
        EXPECT_GT(redReach, 0.2f) << "the computer's shield moves to meet bullets";
        EXPECT_LE(redReach, 0.75f * red->rightX + 1e-3f);
    }
}

// The computer's shield follows the nearest bullet below it, and goes home to the middle when
// bullets fly but none is below; F1's help names what each person's keys do.
TEST_F(ShipBattleScene, TheComputersShieldMeetsTheBulletBelowItAndGoesHomeWhenNoneIs) {
    GameManager::ChangeAIDifficulty(AIDifficulty::HARD);
    Start(LevelMode::VS_COMPUTER);
    bool named = false;
    for (const std::string& line : engine::SeatKeys::HelpLines()) named = named || line.find("hold the shield") != std::string::npos;
    EXPECT_TRUE(named);
    engine::GameObject* b = Orvex::ObjectPooler::GetNextGameObject(kBulletPaths[0]);
    ASSERT_NE(b, nullptr);
    b->transform()->SetPosition({1.5f, 0, 0});
    b->SetActive(true);
    b->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0.5f});
    driver->Step(20);
    EXPECT_NEAR(red->destPosition.x, b->transform()->position().x, 0.05f);
    EXPECT_GT(red->transform()->position().x, 1);
    b->GetComponent<engine::Rigidbody2D>()->SetPosition({1.5f, 3.6f});
    b->transform()->SetPosition({1.5f, 3.6f, 0});
    driver->Step(30);
    EXPECT_FLOAT_EQ(red->destPosition.x, 0) << "above the shield: home to the middle";
    EXPECT_LT(std::abs(red->transform()->position().x), 0.1f);
}

// The window after a hit, in the scene: the first hit costs a point, another within a second
// costs nothing but restarts the window, exactly a second later still nothing.
TEST_F(ShipBattleScene, AHitCostsAPointOnlyWhenThePreviousOneIsMoreThanASecondBack) {
    Start(LevelMode::TWO_PLAYER);
    m->Hit(true);
    EXPECT_EQ(m->player2Score, 9);
    driver->StepSeconds(0.5);
    m->Hit(true);
    EXPECT_EQ(m->player2Score, 9);
    m->lastHit2 = engine::Time::timeF() - 1;
    m->Hit(true);
    EXPECT_EQ(m->player2Score, 9) << "exactly one second does not count";
    m->lastHit2 = engine::Time::timeF() - 1.05f;
    m->Hit(true);
    EXPECT_EQ(m->player2Score, 8);
    EXPECT_EQ(m->player1Score, 10);
}

// A press on the other half, or one beside the shield, moves nothing.
TEST_F(ShipBattleScene, OnlyADragBegunOnTheShieldInItsOwnHalfMovesIt) {
    Start(LevelMode::TWO_PLAYER);
    driver->StepSeconds(1.1);
    const engine::Vector2 onRed = driver->WorldToScreen(red->transform()->position());
    const engine::Vector2 beside = driver->WorldToScreen(blue->transform()->position() + engine::Vector3{1.5f, 0, 0});
    blue->PointerDown(onRed);
    EXPECT_FALSE(blue->pickedUp) << "the other half";
    blue->PointerDown(beside);
    EXPECT_FALSE(blue->pickedUp) << "beside the shield";
    driver->TouchDown(0, beside);
    driver->Step(1);
    driver->TouchMove(0, beside + engine::Vector2{-150, 0});
    driver->Step(20);
    driver->TouchUp(0, beside);
    EXPECT_NEAR(blue->transform()->position().x, 0, 1e-4f);
    red->PointerDown(onRed);
    EXPECT_TRUE(red->pickedUp);
}

// Paused with bullets in flight: nothing moves, fires or scores; resumed, it plays on to the end.
TEST_F(ShipBattleScene, PausedMidPlayNothingMovesFiresOrScoresAndThenItPlaysOnToTheEnd) {
    Start(LevelMode::VS_COMPUTER);
    ASSERT_TRUE(driver->WaitUntil([] { return LiveBullets() >= 2; }, 30 * 8));
    ASSERT_NO_FATAL_FAILURE(actiontest::OpenPause(*driver));
    const int fired = sounds, s1 = m->player1Score, s2 = m->player2Score, live = LiveBullets();
    std::vector<engine::Vector3> at;
    for (const auto& b : BulletController::activeBullets)
        if (b) at.push_back(b->transform()->position());
    const engine::Vector3 shieldAt = red->transform()->position();
    driver->StepSeconds(6);
    EXPECT_EQ(sounds, fired) << "no gun fires";
    EXPECT_EQ(m->player1Score, s1);
    EXPECT_EQ(m->player2Score, s2);
    EXPECT_EQ(LiveBullets(), live);
    size_t i = 0;
    for (const auto& b : BulletController::activeBullets) {
        if (b && i < at.size()) {
            EXPECT_EQ(b->transform()->position(), at[i++]);
        }
    }
    EXPECT_EQ(red->transform()->position(), shieldAt);
    actiontest::ClosePause(*driver);
    ASSERT_TRUE(WaitForResult(300));
    ASSERT_NO_FATAL_FAILURE(ExpectResult());
}

}  // namespace
