// Camel race played headless through the hub contract: both launchers held by two people and
// one against the computer to the first camel past the line, the holes' owners, a held finger's
// one shot a second, both seats' keys at once and the mouse, and the pause mid-race.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/pooling/ObjectPooler.h"
#include "games/sports/camel_race/BulletController.h"
#include "games/sports/camel_race/CamelRaceLM.h"
#include "games/sports/camel_race/GunController.h"
#include "games/sports/camel_race/SceneValues.h"
#include "games/sports/camel_race/rules/CamelRules.h"
#include "games/sports/camel_race/scene.h"
#include "hub/game/GameManager.h"
#include "tests/games/sports/SceneTestSupport.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::CamelRace;
namespace SV = MultiplayerGames::CamelRace::SceneValues;

namespace {

// The fixture for the race tests. Start loads the scene and WaitPlaying lets the time before the
// race pass; after that, fingers, keys or the mouse hold the launchers. A ball in a hole adds
// running time to the hole's owner, whose camel moves while it lasts, and the race is over once a
// camel is past kFinishX.
class CamelRaceScene : public ::testing::Test {
protected:
    void SetUp() override { sportstest::Boot(driver, RegisterCamelRace); }

    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SV::kSceneName));
        ASSERT_NE(LM(), nullptr);
    }
    static CamelRaceLM* LM() { return CamelRaceLM::instance.get(); }
    // Found by name on each call, so no pointer is kept across a scene load; null when the
    // launcher isn't there.
    static GunController* Gun(bool red) {
        engine::GameObject* go = engine::GameObject::Find(red ? "RedLauncher" : "BlueLauncher");
        return go ? go->GetComponent<GunController>() : nullptr;
    }
    static bool Over() { return GameManager::lastResult().has_value(); }
    static float H() { return static_cast<float>(engine::Screen::height); }
    // Blue's launcher answers to the lower half of the screen and red's to the upper, so the point
    // lies in the middle of that half: at a height of 960, y is 240 for blue and 720 for red.
    static engine::Vector2 Half(bool red, float x = 100) { return {x, red ? H() * 0.75f : H() * 0.25f}; }
    void WaitPlaying() { ASSERT_TRUE(driver->WaitUntilSeconds([] { return GameManager::IsPlaying(); }, 6)); }
    void ExpectResult() {
        ASSERT_TRUE(Over());
        const float blueX = LM()->blueCamel->position().x, redX = LM()->redCamel->position().x;
        // Any race that blue hasn't won is put down to red, so the next check makes sure that a
        // camel did cross the line.
        const Player winner = blueX > SV::kFinishX ? Player::PLAYER_1 : Player::PLAYER_2;
        EXPECT_GT(std::max(blueX, redX), SV::kFinishX);
        sportstest::ExpectTwoSeatResult(*driver, winner, LM()->GetP1Score(), LM()->GetP2Score(), kResultDelay);
        EXPECT_EQ(winner == Player::PLAYER_1 ? LM()->GetP1Score() : LM()->GetP2Score(), kMaxScore);
    }
    // A ball of the pool put on a hole's centre.
    static BulletController* BallOn(engine::GameObject* hole) {
        // Taken from the pool that the launchers use, so the ball goes through the normal catch
        // and return.
        engine::GameObject* ball = Orvex::ObjectPooler::GetNextGameObject(GunController::kPoolName);
        ball->SetActive(true);
        const engine::Vector3 at = hole->transform()->position();
        // Transform and body are both placed, so the scene and the physics agree on where the ball
        // is from the first step.
        ball->transform()->SetPosition(at);
        ball->GetComponent<engine::Rigidbody2D>()->SetPosition({at.x, at.y});
        // Slow enough to stay on the hole: at 0.5 units a second, two frames move it about 0.03.
        ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0.5f});
        return ball->GetComponent<BulletController>();
    }

    std::optional<testsupport::Driver> driver;
};

TEST_F(CamelRaceScene, TwoPeopleHoldTheirLaunchersUntilACamelIsPastTheLine) {
    Start(LevelMode::TWO_PLAYER);
    WaitPlaying();
    driver->TouchDown(0, Half(false));
    driver->TouchDown(1, Half(true));
    // The clock starts after the wait for play, so the time before the race isn't part of its
    // length.
    const double start = engine::Time::time;
    // The limit lies well above the 150 s allowed below, so a slow race fails on its length and
    // only a stuck one fails here.
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Over(); }, 240));
    const double lasted = engine::Time::time - start;
    driver->TouchUp(0, Half(false));
    driver->TouchUp(1, Half(true));
    EXPECT_GT(lasted, 30) << "a race takes about a minute";
    EXPECT_LT(lasted, 150);
    ExpectResult();
}

TEST_F(CamelRaceScene, AgainstTheComputerItFiresOnItsOwnToAResult) {
    Start(LevelMode::VS_COMPUTER);
    EXPECT_TRUE(Gun(true)->IsMachineControlled());
    EXPECT_FALSE(engine::SeatKeys::HasLayout(1));
    driver->StepSeconds(1);
    // lastShoot is negative until a launcher's first shot, so its sign tells whether it has fired
    // at all.
    EXPECT_LT(Gun(true)->lastShoot, 0) << "no shot before the race";
    WaitPlaying();
    // Checked before any finger goes down, so the shot can only be the computer's own.
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Gun(true)->lastShoot > 0; }, 2));
    driver->TouchDown(0, Half(false));
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Over(); }, 240));
    driver->TouchUp(0, Half(false));
    ExpectResult();
}

TEST_F(CamelRaceScene, AHeldFingerFiresOnceASecondAndASecondFingerAddsNothing) {
    Start(LevelMode::TWO_PLAYER);
    WaitPlaying();
    int shots = 0;
    // Noted before the touch, so the first shot counts as a change too.
    float last = Gun(false)->lastShoot;
    driver->TouchDown(0, Half(false, 100));
    driver->TouchDown(2, Half(false, 400));
    // 140 frames are about 4.7 s. A shot at the touch and one after each full second, at 0, 1, 2,
    // 3 and 4 s, make five; the sixth would be due at 5 s, just after the loop. A second finger
    // that fired as well would push the count past five.
    for (int f = 0; f < 30 * 5 - 10; ++f) {
        driver->Step(1);
        if (Gun(false)->lastShoot != last) {
            ++shots;
            last = Gun(false)->lastShoot;
        }
    }
    driver->TouchUp(0, Half(false, 100));
    driver->TouchUp(2, Half(false, 400));
    EXPECT_EQ(shots, 5);
    EXPECT_LT(Gun(true)->lastShoot, 0) << "red's half was not touched";
}

TEST_F(CamelRaceScene, ABallBuysTimeForItsHolesOwnerWhoeverFiredIt) {
    Start(LevelMode::TWO_PLAYER);
    WaitPlaying();
    // blue's board holds red-owned holes: a ball there runs red's camel
    for (bool redOwned : {true, false}) {
        engine::GameObject* hole = nullptr;
        // Takes the first hole on blue's board with the wanted owner. The index in kHoles is also
        // the number in the object's name, so the two must keep the same order.
        for (int i = 0; i < static_cast<int>(SV::kHoles.size()) && !hole; ++i)
            if (SV::kHoles[static_cast<size_t>(i)].red == redOwned) hole = engine::GameObject::Find("BlueHole" + std::to_string(i));
        ASSERT_NE(hole, nullptr);
        auto* info = hole->GetComponent<HoleInformation>();
        ASSERT_EQ(info->isPlayer2, redOwned);
        // Both sides are noted, as the test must show that the owner gained and that the other
        // camel stayed where it was.
        const float red0 = LM()->p2Time, blue0 = LM()->p1Time;
        const float redX = LM()->redCamel->position().x, blueX = LM()->blueCamel->position().x;
        BulletController* ball = BallOn(hole);
        driver->Step(2);
        EXPECT_EQ(ball->dest.get(), info);
        // The hole's moveTime goes to its owner. Two frames, about 0.07 s, have passed by now,
        // which the tolerance of 0.1 covers.
        EXPECT_NEAR((redOwned ? LM()->p2Time : LM()->p1Time) - (redOwned ? red0 : blue0), info->moveTime, 0.1f);
        ASSERT_TRUE(driver->WaitUntilSeconds([ball] { return !ball->gameObject()->activeSelf(); }, 1)) << "it shrinks back to the pool";
        // Waits out the bought time and a little more, so the camel has stopped before its run is
        // measured and the next pass starts with both at rest.
        driver->StepSeconds(info->moveTime + 0.2);
        const float ran = (redOwned ? LM()->redCamel : LM()->blueCamel)->position().x - (redOwned ? redX : blueX);
        // The run is time multiplied by speed, so a hole worth twice the time carries the camel
        // twice as far.
        EXPECT_NEAR(ran, info->moveTime * LM()->velocity, 0.05f);
        // Compared exactly: the camel that doesn't own the hole may not move at all, though the
        // ball lay on blue's board in both passes.
        EXPECT_EQ((redOwned ? LM()->blueCamel : LM()->redCamel)->position().x, redOwned ? blueX : redX);
    }
}

TEST_F(CamelRaceScene, BothSeatsKeysHoldTheirLaunchersAtOnceAndTheMouseFiresRedsFromTheTopHalf) {
    Start(LevelMode::TWO_PLAYER);
    WaitPlaying();
    using engine::SeatKey;
    using engine::SeatKeys;
    driver->KeyDown(SeatKeys::KeyFor(0, SeatKey::Action));
    driver->KeyDown(SeatKeys::KeyFor(1, SeatKey::Action));
    driver->StepSeconds(2.1);
    driver->KeyUp(SeatKeys::KeyFor(0, SeatKey::Action));
    driver->KeyUp(SeatKeys::KeyFor(1, SeatKey::Action));
    driver->Step(3);
    EXPECT_GT(Gun(false)->lastShoot, 0);
    EXPECT_GT(Gun(true)->lastShoot, 0);
    // With the keys up nothing fires, and 1.5 s is more than the one second between shots, so the
    // click below can fire at once.
    driver->StepSeconds(1.5);
    const float red = Gun(true)->lastShoot, blue = Gun(false)->lastShoot;
    driver->MouseMove(Half(true));
    driver->MouseButton(0, true);
    driver->Step(2);
    driver->MouseButton(0, false);
    driver->Step(1);
    EXPECT_GT(Gun(true)->lastShoot, red);
    // The click in the upper half must leave blue's last shot as it was, so the pointer's place
    // alone picks the launcher.
    EXPECT_EQ(Gun(false)->lastShoot, blue);
}

TEST_F(CamelRaceScene, PausedMidRaceItHoldsThenPlaysOnToTheResult) {
    Start(LevelMode::VS_COMPUTER);
    WaitPlaying();
    driver->TouchDown(0, Half(false));
    // Long enough for shots to be fired and for the race to be under way when the dialog opens.
    driver->StepSeconds(8);
    sportstest::OpenPause(*driver);
    const float blue = LM()->blueCamel->position().x, red = LM()->redCamel->position().x, shot = Gun(true)->lastShoot;
    // Four seconds would hold several shots at one a second, so an unchanged lastShoot shows that
    // the computer's launcher is held as well as the camels.
    driver->StepSeconds(4);
    EXPECT_EQ(LM()->blueCamel->position().x, blue);
    EXPECT_EQ(LM()->redCamel->position().x, red);
    EXPECT_EQ(Gun(true)->lastShoot, shot);
    sportstest::ClosePause(*driver);
    // The race goes on from where it was held and must still reach a proper result, with blue's
    // finger lifted only after the end.
    ASSERT_TRUE(driver->WaitUntilSeconds([] { return Over(); }, 240));
    driver->TouchUp(0, Half(false));
    ExpectResult();
}

}  // namespace
