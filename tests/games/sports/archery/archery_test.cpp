// Archery played headless through the hub contract: rounds of aimed shots by two people to a
// winner and to a draw, against the computer at each difficulty, arrows through several
// targets, both seats' keys at once and the mouse, and the pause mid-round.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "games/sports/archery/AimArranger.h"
#include "games/sports/archery/ArcheryLevelManager.h"
#include "games/sports/archery/BowController.h"
#include "games/sports/archery/SceneValues.h"
#include "games/sports/archery/StationaryController.h"
#include "games/sports/archery/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/sports/SceneTestSupport.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::Archery;
namespace SV = MultiplayerGames::Archery::SceneValues;

namespace {

class ArcheryScene : public ::testing::Test {
protected:
    void SetUp() override { sportstest::Boot(driver, RegisterArchery); }

    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SV::kSceneName));
        ASSERT_NE(LM(), nullptr);
        startFrame = engine::Time::frameCount;
    }
    static ArcheryLevelManager* LM() { return ArcheryLevelManager::instance.get(); }
    static AimArranger* Arranger() { return AimArranger::instance.get(); }
    static BowController* Bow(bool red) { return (red ? LM()->bow2 : LM()->bow1).get(); }
    static bool Over() { return GameManager::lastResult().has_value(); }
    static float W() { return static_cast<float>(engine::Screen::width); }
    static float H() { return static_cast<float>(engine::Screen::height); }

    static std::vector<engine::Vector3> Standing() {
        std::vector<engine::Vector3> out;
        for (const auto& a : Arranger()->aims)
            if (a && a->activeSelf()) out.push_back(a->transform()->position());
        return out;
    }
    // The targets hold still, so an aimed arrow meets the one it was aimed at.
    static void HoldTargets() {
        if (Arranger()->t) Arranger()->t->Kill();
    }
    // The finger's x that turns a bow toward `at`: its up axis is turned by z from straight up.
    static float AimX(bool red, engine::Vector3 at) {
        const engine::Vector3 from = Bow(red)->transform()->position();
        const float z = std::atan2(-(at.x - from.x), at.y - from.y);
        return W() / 2 + std::sin(z) * W() / 2;
    }
    static engine::Vector2 ZonePoint(bool red, float x) { return {x, red ? H() - 40 : 40}; }
    void WaitArrowOn(bool red) {
        ASSERT_TRUE(driver->WaitUntilSeconds([red] { return Bow(red)->arrow && Bow(red)->allowRotating; }, 4));
        driver->StepSeconds(0.35);  // laid on
    }
    // A finger draws the bow, aims at x and lifts.
    void Shoot(bool red, float x, int finger) {
        driver->TouchDown(finger, ZonePoint(red, W() / 2));
        driver->Step(2);
        driver->TouchMove(finger, ZonePoint(red, x));
        driver->StepSeconds(0.35);
        driver->TouchUp(finger, ZonePoint(red, x));
        driver->Step(3);
    }
    // One round of both people aiming at standing targets (or, with `blueMiss` / `redMiss`, out
    // to the side), each arrow after the last; returns when the next round is laid out or the
    // game is over.
    void PlayRound(bool blueMiss, bool redMiss) {
        const int before = roundsSeen;
        while (!Over() && !HasFatalFailure() && roundsSeen == before) {
            HoldTargets();
            bool shot = false;
            for (bool red : {false, true}) {
                if (!Bow(red)->arrow || !Bow(red)->allowRotating) continue;
                const auto targets = Standing();
                const float x = (red ? redMiss : blueMiss) || targets.empty() ? 0 : AimX(red, targets.front());
                driver->StepSeconds(0.35);
                Shoot(red, x, red ? 1 : 0);
                shot = true;
            }
            if (!shot) driver->Step(1);
            TrackRounds();
        }
    }
    // A new round destroys the last round's arrows: the last of blue's set marks the round (it
    // leaves the set last, and the round is over within seconds after).
    void TrackRounds() {
        ASSERT_LT(engine::Time::frameCount - startFrame, 30 * 600) << "the game should have ended long ago";
        const auto& arrows = LM()->stationary1->arrows;
        if (arrows.empty() || !arrows.back()) return;
        if (roundMarker.get() != arrows.back().get()) {
            if (hadMarker) ++roundsSeen;
            roundMarker = arrows.back();
            hadMarker = true;
        }
    }
    void ExpectResult(std::optional<Player> winner) {
        ASSERT_TRUE(Over());
        if (!winner) {
            const GameResult r = *GameManager::lastResult();
            EXPECT_TRUE(r.isDraw);
            EXPECT_EQ(r.scores[0], LM()->blueScore);
            EXPECT_EQ(r.scores[1], LM()->redScore);
            EXPECT_FLOAT_EQ(r.delay, kResultDelay);
            return;
        }
        sportstest::ExpectTwoSeatResult(*driver, winner, LM()->blueScore, LM()->redScore, kResultDelay);
    }

    std::optional<testsupport::Driver> driver;
    int roundsSeen = 0;
    int startFrame = 0;
    engine::Ref<engine::GameObject> roundMarker;
    bool hadMarker = false;
};

TEST_F(ArcheryScene, TwoPeopleShootRoundsUntilOneHasThePassScoreAndWins) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 6));
    int rounds = 0;
    // blue aims, red shoots wide: blue gathers the points round after round
    while (!Over() && !HasFatalFailure() && rounds < 12) {
        PlayRound(false, true);
        ++rounds;
    }
    ASSERT_TRUE(Over());
    EXPECT_GE(rounds, 2) << "20 points take more than one round";
    EXPECT_GE(LM()->blueScore, kPassScore);
    EXPECT_EQ(LM()->redScore, 0);
    ExpectResult(Player::PLAYER_1);
}

TEST_F(ArcheryScene, EqualScoresAtThePassScoreAfterARoundDraw) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 6));
    PlayRound(false, false);
    ASSERT_FALSE(Over());
    EXPECT_GT(LM()->blueScore + LM()->redScore, 0) << "aimed arrows hit";
    // the round under way ends with both at 22 and every arrow wide (once any aimed one has landed)
    driver->StepSeconds(1);
    LM()->blueScore = 22;
    LM()->redScore = 22;
    PlayRound(true, true);
    ExpectResult(std::nullopt);
    EXPECT_EQ(LM()->blueScore, 22);
}

TEST_F(ArcheryScene, ARoundEndsAtItsLastTargetWithArrowsLeftAndANewOneLaysFreshArrowsOnTheBows) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 6));
    WaitArrowOn(false);
    WaitArrowOn(true);
    const engine::Ref<engine::GameObject> onBlue = Bow(false)->arrow;
    HoldTargets();
    // every target but one falls to no arrow (as if hit); the last falls to blue's aimed arrow
    auto targets = Standing();
    ASSERT_GE(targets.size(), 4u);
    for (const auto& a : Arranger()->aims)
        if (a && a->activeSelf() && Standing().size() > 1) {
            a->SetActive(false);
            Arranger()->HitOne();
        }
    ASSERT_EQ(Standing().size(), 1u);
    Shoot(false, AimX(false, Standing().front()), 0);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return LM()->resetAwait; }, 2));
    EXPECT_GT(LM()->rem1, 0) << "arrows were left";
    EXPECT_GT(LM()->rem2, 0);
    // red's arrow still on its bow is gone with the round, and each bow gets a fresh one
    const engine::Ref<engine::GameObject> onRed = Bow(true)->arrow;
    ASSERT_TRUE(onRed);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return !LM()->resetAwait; }, 2));
    driver->Step(1);
    EXPECT_FALSE(onRed);
    EXPECT_FALSE(Bow(true)->arrow) << "the bow holds no destroyed arrow";
    WaitArrowOn(true);
    EXPECT_EQ(LM()->rem2, SV::kArrowsPerSet);
    (void)onBlue;
}

// A shot just after the round's last target fell: the new round lays the bow's arrow on before
// the bow has turned back, and it can still be aimed and shot, by a person and by the computer.
TEST_F(ArcheryScene, ABowStillTurningBackWhenTheNextRoundLaysOnItsArrowShootsAgain) {
    for (LevelMode mode : {LevelMode::TWO_PLAYER, LevelMode::VS_COMPUTER}) {
        SCOPED_TRACE(static_cast<int>(mode));
        sportstest::Boot(driver, RegisterArchery);
        Start(mode);
        ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 6));
        WaitArrowOn(false);
        HoldTargets();
        for (const auto& a : Arranger()->aims)
            if (a && a->activeSelf() && Standing().size() > 1) {
                a->SetActive(false);
                Arranger()->HitOne();
            }
        Shoot(false, AimX(false, Standing().front()), 0);
        ASSERT_TRUE(driver->WaitUntilSeconds([] { return LM()->resetAwait; }, 2));
        // red looses 0.7 s into the second before the next round
        if (mode == LevelMode::TWO_PLAYER) {
            ASSERT_TRUE(Bow(true)->arrow);
            driver->StepSeconds(0.3);
            Shoot(true, 0, 1);
        } else {
            ASSERT_TRUE(driver->WaitUntilSeconds([] { return !Bow(true)->arrow; }, 1)) << "the computer shoots within a second";
        }
        ASSERT_TRUE(driver->WaitUntilSeconds([] { return !LM()->resetAwait; }, 2));
        driver->StepSeconds(1);  // past the turn back
        ASSERT_TRUE(driver->WaitUntilSeconds([] { return Bow(true)->arrow && Bow(true)->allowRotating; }, 3)) << "red can aim again";
        const int rem2 = LM()->rem2;
        if (mode == LevelMode::TWO_PLAYER) {
            driver->StepSeconds(0.35);
            Shoot(true, 0, 1);
        }
        ASSERT_TRUE(driver->WaitUntilSeconds([rem2] { return LM()->rem2 == rem2 - 1; }, 4)) << "and shoots";
    }
}

TEST_F(ArcheryScene, AnArrowThroughThreeTargetsScoresThree) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 6));
    WaitArrowOn(false);
    HoldTargets();
    // three of the round's targets stood in a column above blue's bow, the rest aside
    std::vector<engine::GameObject*> live;
    for (const auto& a : Arranger()->aims)
        if (a && a->activeSelf()) live.push_back(a.get());
    ASSERT_GE(live.size(), 4u);
    for (size_t i = 0; i < live.size(); ++i)
        live[i]->transform()->SetPosition(i < 3 ? engine::Vector3{0, -1.5f + 1.2f * static_cast<float>(i), 0}
                                                : engine::Vector3{-2.5f + 0.15f * static_cast<float>(i), 4.5f, 0});
    Shoot(false, W() / 2, 0);
    driver->StepSeconds(0.8);
    EXPECT_EQ(LM()->blueScore, 3);
    EXPECT_EQ(static_cast<int>(Standing().size()), static_cast<int>(live.size()) - 3);
    EXPECT_EQ(Arranger()->l, static_cast<int>(live.size()) - 3);
}

TEST_F(ArcheryScene, ALiftBeforeTheGamePlaysRelaxesTheBowAndAFingerOutsideTheZonesDoesNothing) {
    Start(LevelMode::TWO_PLAYER);
    WaitArrowOn(false);
    ASSERT_FALSE(GameManager::IsPlaying());
    // the middle of the screen belongs to no bow
    driver->TouchDown(0, {W() * 0.9f, H() / 2});
    driver->Step(3);
    EXPECT_FALSE(Bow(false)->touched);
    EXPECT_FALSE(Bow(true)->touched);
    driver->TouchUp(0, {W() * 0.9f, H() / 2});
    driver->Step(1);
    Shoot(false, W() * 0.75f, 0);
    EXPECT_FALSE(Bow(false)->touched);
    EXPECT_TRUE(Bow(false)->arrow) << "nothing was shot";
    EXPECT_EQ(LM()->rem1, SV::kArrowsPerSet);
    EXPECT_NEAR(Bow(false)->v, 30, 0.5f);
}

TEST_F(ArcheryScene, AgainstTheComputerRedShootsOnItsOwnAtEachDifficulty) {
    for (AIDifficulty d : {AIDifficulty::EASY, AIDifficulty::MEDIUM, AIDifficulty::HARD}) {
        SCOPED_TRACE(static_cast<int>(d));
        sportstest::Boot(driver, RegisterArchery);
        roundsSeen = 0;
        hadMarker = false;
        roundMarker = nullptr;
        GameManager::ChangeAIDifficulty(d);
        Start(LevelMode::VS_COMPUTER);
        EXPECT_TRUE(Bow(true)->IsMachineControlled());
        EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
        ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 6));
        // within its row's spread (the turn may still be under way when it looses)
        const float spread = AimFor(d == AIDifficulty::EASY ? Difficulty::EASY : d == AIDifficulty::MEDIUM ? Difficulty::MEDIUM : Difficulty::HARD).spread;
        ASSERT_TRUE(driver->WaitUntilSeconds([] { return LM()->rem2 < SV::kArrowsPerSet; }, 8)) << "the computer shot";
        float z = Bow(true)->transform()->eulerAngles().z;
        EXPECT_LE(std::fabs(z - 180), spread + 0.5f);
        // blue aims until a side has the pass score
        while (!Over() && !HasFatalFailure() && roundsSeen < 12) {
            const int before = roundsSeen;
            while (!Over() && !HasFatalFailure() && roundsSeen == before) {
                HoldTargets();
                if (Bow(false)->arrow && Bow(false)->allowRotating && !Standing().empty()) {
                    driver->StepSeconds(0.35);
                    Shoot(false, AimX(false, Standing().front()), 0);
                }
                driver->Step(1);
                TrackRounds();
            }
        }
        ASSERT_TRUE(Over());
        const GameResult r = *GameManager::lastResult();
        EXPECT_EQ(r.scores[0], LM()->blueScore);
        EXPECT_EQ(r.scores[1], LM()->redScore);
        if (r.isDraw) {
            EXPECT_EQ(LM()->blueScore, LM()->redScore);
        } else {
            EXPECT_EQ(r.winner, LM()->blueScore > LM()->redScore ? Player::PLAYER_1 : Player::PLAYER_2);
        }
        z = 0;
    }
}

TEST_F(ArcheryScene, BothSeatsKeysDrawAimAndLooseAtOnceAndTheMouseShootsToo) {
    Start(LevelMode::TWO_PLAYER);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 6));
    WaitArrowOn(false);
    WaitArrowOn(true);
    using engine::SeatKey;
    using engine::SeatKeys;
    driver->KeyDown(SeatKeys::KeyFor(0, SeatKey::Action));
    driver->KeyDown(SeatKeys::KeyFor(1, SeatKey::Action));
    driver->Step(2);
    EXPECT_TRUE(Bow(false)->touched);
    EXPECT_TRUE(Bow(true)->touched);
    driver->KeyDown(SeatKeys::KeyFor(0, SeatKey::Right));
    driver->KeyDown(SeatKeys::KeyFor(1, SeatKey::Left));
    driver->StepSeconds(0.3);
    driver->KeyUp(SeatKeys::KeyFor(0, SeatKey::Right));
    driver->KeyUp(SeatKeys::KeyFor(1, SeatKey::Left));
    EXPECT_GT(Bow(false)->v, 10) << "blue's finger moved right";
    EXPECT_GT(Bow(true)->v, 10) << "red's finger moved left, which is red's right";
    driver->KeyUp(SeatKeys::KeyFor(0, SeatKey::Action));
    driver->KeyUp(SeatKeys::KeyFor(1, SeatKey::Action));
    driver->Step(4);
    EXPECT_FALSE(Bow(false)->arrow);
    EXPECT_FALSE(Bow(true)->arrow);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return LM()->rem1 == SV::kArrowsPerSet - 1 && LM()->rem2 == SV::kArrowsPerSet - 1; }, 2));
    // the mouse draws blue's bow from its fifth
    WaitArrowOn(false);
    driver->MouseMove(ZonePoint(false, W() / 2));
    driver->MouseButton(0, true);
    driver->Step(2);
    driver->MouseMove(ZonePoint(false, W() / 4));
    driver->StepSeconds(0.3);
    driver->MouseButton(0, false);
    driver->Step(2);
    EXPECT_NEAR(Bow(false)->v, -30, 0.5f);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return LM()->rem1 == SV::kArrowsPerSet - 2; }, 2));
}

TEST_F(ArcheryScene, PausedMidRoundItHoldsThenPlaysOnToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 6));
    WaitArrowOn(false);
    Shoot(false, W() / 2, 0);
    driver->Step(3);
    sportstest::OpenPause(*driver);
    const int rem2 = LM()->rem2;
    const engine::Vector3 bow = Bow(true)->transform()->eulerAngles();
    driver->StepSeconds(4);
    EXPECT_EQ(LM()->rem2, rem2) << "the computer holds its shot";
    EXPECT_EQ(Bow(true)->transform()->eulerAngles(), bow);
    sportstest::ClosePause(*driver);
    ASSERT_TRUE(GameManager::IsPlaying());
    LM()->blueScore = kPassScore;
    LM()->redScore = 3;
    // the round plays out, blue's arrows wide
    while (!Over() && !HasFatalFailure() && roundsSeen < 2) {
        if (Bow(false)->arrow && Bow(false)->allowRotating) {
            driver->StepSeconds(0.35);
            Shoot(false, 0, 0);
        }
        driver->Step(1);
        TrackRounds();
    }
    ASSERT_TRUE(Over());
    EXPECT_EQ(GameManager::lastResult()->winner, LM()->redScore >= kPassScore && LM()->redScore > LM()->blueScore ? Player::PLAYER_2 : Player::PLAYER_1);
}

}  // namespace
