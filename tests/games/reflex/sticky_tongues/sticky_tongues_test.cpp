// Sticky tongues played headless through the hub contract: two people and a person against the
// computer through both waves to the result, the catch rules, the joysticks' fingers and the pause.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/sticky_tongues/DragonflyController.h"
#include "games/reflex/sticky_tongues/FrogStickyTongues.h"
#include "games/reflex/sticky_tongues/SceneValues.h"
#include "games/reflex/sticky_tongues/StickyTonguesController.h"
#include "games/reflex/sticky_tongues/TimeStickyTongues.h"
#include "games/reflex/sticky_tongues/scene.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/ShellButtons.h"
#include "hub/widgets/UiBuild.h"
#include "hub/widgets/WidgetTemplates.h"
#include "hub/widgets/Widgets.h"
#include "tests/hub/widgets/GameOverCheck.h"
#include "tests/games/reflex/ReflexScene.h"
#include "tests/support/Driver.h"

using namespace MultiplayerGames;
using namespace MultiplayerGames::StickyTongues;

namespace {

// Plays the game headless through touches, keys and stepped time, then checks the scores, the
// frogs' state and the result the hub receives. Start picks the mode and loads the scene,
// WaitForWave runs through the count-down to a wave, and Catch waits until a catch is possible and
// taps once. The lookups fetch live objects on every call, because a caught dragonfly is replaced
// by another object. A test calls Start before any lookup, and WaitForWave before a tap that
// should score.
class StickyTonguesScene : public ::testing::Test {
protected:
    // Physics settings are global, so they are reset before the scene is registered and loaded.
    // The pause test calls this a second time within one test, so it has to work again on a used
    // fixture.
    void SetUp() override {
        reflextest::Boot(driver);
        engine::Physics2D::Install();
        engine::Physics2D::ResetSettings();
        RegisterStickyTongues();
    }
    // The scene raises the global frame rate to 60; without this the next test in the process
    // would inherit it.
    void TearDown() override { engine::Time::targetFrameRate = 30; }

    // The mode is set before the load, so the scene finds it when it starts. A failed ASSERT in
    // here leaves only this helper, not the test that called it.
    void Start(LevelMode mode) {
        GameManager::ChangeLevelMode(mode);
        ASSERT_TRUE(driver->LoadScene(SceneValues::kSceneName));
        ASSERT_NE(Controller(), nullptr);
        // The driver then steps 1/60 s a frame as well, so a limit written as 60 * 50 frames means
        // 50 seconds.
        EXPECT_EQ(engine::Time::targetFrameRate, 60);
        // the scene's own pace from here on
        driver->frameSeconds = 1.0 / 60;
    }
    static StickyTonguesController* Controller() { return StickyTonguesController::Instances.get(); }
    static TimeStickyTongues* Clock() { return TimeStickyTongues::Instances.get(); }
    // Null when the frog isn't found; most callers use the result unchecked, so call it only once
    // Start has loaded the scene.
    static FrogStickyTongues* Frog(bool red) {
        engine::GameObject* g = engine::GameObject::Find(red ? "RedFrog" : "BlueFrog");
        return g ? g->GetComponent<FrogStickyTongues>() : nullptr;
    }
    // Each frog holds the dragonfly it hunts, which has the other colour: Dragonfly(true), red's,
    // is read from the blue frog. Don't keep the pointer across a catch if the new dragonfly is
    // wanted.
    static engine::GameObject* Dragonfly(bool red) { return Frog(!red)->curruntPosDragonfly.get(); }
    // Turns count from 0, so wave 1 is turn 0. isStartMove must hold too, as it is still false
    // during the count-down. The 50 seconds have to cover what is left of the wave before.
    void WaitForWave(int turn) {
        ASSERT_TRUE(driver->WaitUntil([turn] { return Clock()->countTurn == turn && Controller()->isStartMove; }, 60 * 50));
    }
    // The frog of the wave taps the dragonfly it hunts, once both may (the new one catchable).
    void Catch(bool redFrog) {
        FrogStickyTongues* frog = Frog(redFrog);
        // Three things can spoil the tap: the frog still waiting, its tongue tween still playing,
        // or a dragonfly that is absent or has its collider off. The dragonfly is looked up anew
        // in every frame, since the new one may arrive during the wait.
        ASSERT_TRUE(driver->WaitUntil(
            [frog, redFrog] {
                engine::GameObject* fly = Dragonfly(!redFrog);
                auto* c = fly ? fly->GetComponent<engine::PolygonCollider2D>() : nullptr;
                return frog->canTap && !(frog->lick && frog->lick->IsPlaying()) && c && c->enabled();
            },
            60 * 5));
        StickyTonguesController* c = Controller();
        // The sum serves either frog and proves that one tap gives exactly one point; which side
        // got it is left to the test.
        const int before = c->scoreP1 + c->scoreP2;
        driver->TapWorld(Dragonfly(!redFrog)->transform()->position());
        ASSERT_EQ(c->scoreP1 + c->scoreP2, before + 1);
    }
    // The joystick must be showing: the result of Find is used unchecked, and a hidden joystick is
    // not found.
    engine::Vector2 JoystickCentre(const char* name) {
        auto* rt = dynamic_cast<engine::RectTransform*>(engine::GameObject::Find(name)->transform());
        return UiBuild::ScreenCenter(rt);
    }

    // Empty until Boot fills it in SetUp, which lets one test boot more than once.
    std::optional<testsupport::Driver> driver;
};

TEST_F(StickyTonguesScene, TwoPeopleBlueThreeInWaveOneRedTwoInWaveTwo) {
    Start(LevelMode::TWO_PLAYER);
    // The joystick on show belongs to the side that flies. Blue hunts in wave 1, so only red has
    // one, and in wave 2 they change over.
    EXPECT_FALSE(engine::GameObject::Find("BlueJoystick")) << "blue is wave 1's frog";
    EXPECT_TRUE(engine::GameObject::Find("RedJoystick"));
    WaitForWave(0);
    for (int i = 0; i < 3; ++i) Catch(false);
    EXPECT_EQ(Controller()->scoreP1, 3);
    WaitForWave(1);
    EXPECT_TRUE(engine::GameObject::Find("BlueJoystick"));
    EXPECT_FALSE(engine::GameObject::Find("RedJoystick"));
    for (int i = 0; i < 2; ++i) Catch(true);
    EXPECT_EQ(Controller()->scoreP1, 3) << "only the wave's frog scores";
    EXPECT_EQ(Controller()->scoreP2, 2);
    // Nobody plays on; the rest of wave 2 just runs out within the 40 seconds.
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 60 * 40));
    const GameResult r = *GameManager::lastResult();
    EXPECT_FALSE(r.isDraw);
    EXPECT_EQ(r.winner, Player::PLAYER_1);
    // Slot 0 is blue, player 1, and slot 1 is red, so 3 to 2 makes player 1 the winner.
    EXPECT_EQ(r.scores[0], 3);
    EXPECT_EQ(r.scores[1], 2);
    EXPECT_EQ(r.delay, -1);
    EXPECT_TRUE(Clock()->isEndGame);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(StickyTonguesScene, EqualScoresAreADraw) {
    Start(LevelMode::TWO_PLAYER);
    WaitForWave(0);
    // One catch for each side, each in its own wave, gives 1 to 1.
    Catch(false);
    WaitForWave(1);
    Catch(true);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 60 * 40));
    EXPECT_TRUE(GameManager::lastResult()->isDraw);
    EXPECT_EQ(GameManager::lastResult()->scores[0], 1);
    EXPECT_EQ(GameManager::lastResult()->scores[1], 1);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(StickyTonguesScene, AgainstTheComputerBlueFliesWaveTwoWhileTheComputerLicksEverySecond) {
    Start(LevelMode::VS_COMPUTER);
    driver->Step(2);
    EXPECT_FALSE(engine::GameObject::Find("BlueJoystick"));
    EXPECT_FALSE(engine::GameObject::Find("RedJoystick")) << "the computer flies wave 1 without a joystick";
    WaitForWave(0);
    // the computer's dragonfly moves on its own
    const engine::Vector3 from = Dragonfly(true)->transform()->position();
    // No finger or key is down in this half second, so any change of position is the computer's
    // doing.
    driver->StepSeconds(0.5);
    EXPECT_NE(Dragonfly(true)->transform()->position(), from);
    Catch(false);
    WaitForWave(1);
    ASSERT_TRUE(engine::GameObject::Find("BlueJoystick"));
    EXPECT_FALSE(engine::GameObject::Find("RedJoystick"));
    // blue flies with joystick 0: pushed right, its dragonfly goes right
    const engine::Vector2 stick = JoystickCentre("BlueJoystick");
    const float x = Dragonfly(false)->transform()->position().x;
    // Finger 0 stays down through the count of licks below, which is how the test shows that
    // blue's finger doesn't disturb the computer's frog.
    driver->TouchDown(0, stick);
    driver->TouchMove(0, stick + engine::Vector2{60, 0});
    driver->StepSeconds(0.5);
    EXPECT_GT(Dragonfly(false)->transform()->position().x, x + 0.5f);
    // the computer's frog licks once a second, whatever blue's finger does
    int licks = 0;
    bool tonguing = false;
    // A lick is counted when the tongue's height passes 0.01 after a frame in which it did not, so
    // a tongue that stays out counts once. At one lick a second 4 seconds give about 4; 3 to 5
    // allows for where the window begins and ends.
    for (int f = 0; f < 60 * 4; ++f) {
        driver->Step(1);
        const bool now = Frog(true)->tongue->size().y > 0.01f;
        if (now && !tonguing) ++licks;
        tonguing = now;
    }
    driver->TouchUp(0, stick + engine::Vector2{60, 0});
    EXPECT_GE(licks, 3);
    EXPECT_LE(licks, 5);
    ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 60 * 40));
    const GameResult r = *GameManager::lastResult();
    // The computer's catches are not scripted, so the result is compared with the controller's own
    // scores instead of fixed numbers.
    EXPECT_EQ(r.scores[0], Controller()->scoreP1);
    EXPECT_EQ(r.scores[1], Controller()->scoreP2);
    gameovertest::ExpectGameOverDialog(*driver);
}

TEST_F(StickyTonguesScene, AFingerHeldJustOutsideTheBandOverTheDragonflyScoresItOnce) {
    Start(LevelMode::TWO_PLAYER);
    WaitForWave(0);
    FrogStickyTongues* frog = Frog(false);
    // Kept to tell the caught dragonfly from the one that replaces it.
    engine::GameObject* fly = Dragonfly(true);
    // on the line of the tongue, so the pull starts under the finger
    fly->transform()->SetPosition({0, frog->clampedYMax, 0});
    driver->Step(1);
    // 0.15 above the band's upper end, yet still on the dragonfly, whose centre was just put on
    // that end.
    const engine::Vector3 at{0, frog->clampedYMax + 0.15f, 0};
    driver->TouchDown(0, driver->WorldToScreen(at));
    driver->Step(1);
    ASSERT_EQ(Controller()->scoreP1, 1);
    // caught: no longer catchable while it is pulled in
    EXPECT_FALSE(fly->GetComponent<engine::PolygonCollider2D>()->enabled());
    // Long enough for the pull, the new dragonfly and its first second, all with the finger still
    // down; the score must stay 1.
    driver->StepSeconds(3);
    driver->TouchUp(0, driver->WorldToScreen(at));
    EXPECT_EQ(Controller()->scoreP1, 1);
    EXPECT_TRUE(frog->canTap) << "no tongue and no wait outside the band";
    // the new dragonfly came back half transparent and is whole again a second later
    engine::GameObject* again = Dragonfly(true);
    ASSERT_NE(again, fly);
    EXPECT_TRUE(again->GetComponent<engine::PolygonCollider2D>()->enabled());
}

TEST_F(StickyTonguesScene, ANewDragonflyCannotBeCaughtInItsFirstSecond) {
    Start(LevelMode::TWO_PLAYER);
    WaitForWave(0);
    Catch(false);
    // Just after the catch the frog may still point at the caught dragonfly; an enabled controller
    // is taken as the sign that the new one is out.
    ASSERT_TRUE(driver->WaitUntil([] { return Dragonfly(true)->GetComponent<DragonflyController>()->enabled(); }, 60));
    engine::GameObject* fresh = Dragonfly(true);
    EXPECT_FLOAT_EQ(fresh->transform()->Find("Body")->GetComponent<engine::SpriteRenderer>()->color.a, 0.5f);
    // The frog has to be ready, or the tap could fail because of its own wait and prove nothing
    // about the dragonfly.
    ASSERT_TRUE(driver->WaitUntil([] { return Frog(false)->canTap; }, 60));
    driver->TapWorld(fresh->transform()->position());
    EXPECT_EQ(Controller()->scoreP1, 1);
    driver->StepSeconds(1);
    EXPECT_FLOAT_EQ(fresh->transform()->Find("Body")->GetComponent<engine::SpriteRenderer>()->color.a, 1);
}

TEST_F(StickyTonguesScene, JoystickFingersAreNeverLickedAtEvenWhenALowerFingerLifts) {
    Start(LevelMode::TWO_PLAYER);
    WaitForWave(0);
    FrogStickyTongues* frog = Frog(false);
    const engine::Vector2 stick = JoystickCentre("RedJoystick");
    // a finger on the pond first, then red's on its joystick
    driver->TouchDown(0, driver->WorldToScreen({-3, -3, 0}));
    // A frame apart, so the pond's finger is the first in the list and the joystick's the second.
    driver->Step(1);
    driver->TouchDown(1, stick);
    driver->Step(1);
    ASSERT_TRUE(engine::GameObject::Find("RedJoystick")->GetComponent<engine::Joystick>()->isHeld());
    driver->TouchUp(0, driver->WorldToScreen({-3, -3, 0}));
    // Lets the frog get over its lick at the pond's finger, so that a false canTap later can only
    // come from the joystick's finger.
    driver->StepSeconds(1.2);
    ASSERT_TRUE(frog->canTap);
    // only the joystick's finger is down now, the first in the list
    driver->StepSeconds(2);
    EXPECT_TRUE(frog->canTap) << "the joystick's finger was licked at";
    driver->TouchUp(1, stick);
}

TEST_F(StickyTonguesScene, LicksInTheCountDownDoNotCount) {
    Start(LevelMode::TWO_PLAYER);
    // No WaitForWave here: the tap has to fall inside the count-down. canTap still being true
    // afterwards shows that no lick began.
    ASSERT_FALSE(Controller()->isStartMove);
    driver->TapWorld(Dragonfly(true)->transform()->position());
    driver->Step(2);
    EXPECT_EQ(Controller()->scoreP1, 0);
    EXPECT_TRUE(Frog(false)->canTap);
}

TEST_F(StickyTonguesScene, ThePauseHoldsTheFliesTheFrogsAndTheClock) {
    // in both modes, and the game plays on to its result afterwards
    for (LevelMode mode : {LevelMode::VS_COMPUTER, LevelMode::TWO_PLAYER}) {
        // The framework sets up once per test, so each mode boots afresh here.
        SetUp();
        Start(mode);
        WaitForWave(0);
        driver->StepSeconds(1);
        // red's idle dragonfly waits beside the dialog's buttons, where a tap meets the pond
        if (mode == LevelMode::TWO_PLAYER) Dragonfly(true)->transform()->SetPosition({-3.5f, -3.5f, 0});
        driver->Step(1);
        reflextest::OpenPause(*driver);
        engine::GameObject* fly = Dragonfly(true);
        const engine::Vector3 at = fly->transform()->position();
        const std::string clock = Clock()->timeText->text;
        // The tap lands right on the dragonfly, so an unchanged score shows that the pause stops
        // the frog as well as the flight.
        driver->TapWorld(at);
        driver->StepSeconds(3);
        EXPECT_EQ(fly->transform()->position(), at);
        EXPECT_EQ(Controller()->scoreP1, 0);
        EXPECT_EQ(Clock()->timeText->text, clock);
        reflextest::ClosePause(*driver);
        // a catch, then the pause before the dragonfly comes back: it comes back only after it
        Catch(false);
        // Opened straight after the catch, while the replacement is still due. Three seconds of
        // pause must not bring it, yet it has to come within two seconds of play.
        reflextest::OpenPause(*driver);
        driver->StepSeconds(3);
        EXPECT_EQ(Dragonfly(true), fly) << "a new dragonfly came under the pause";
        reflextest::ClosePause(*driver);
        ASSERT_TRUE(driver->WaitUntil([fly] { return Dragonfly(true) != fly; }, 60 * 2));
        ASSERT_TRUE(driver->WaitUntil([] { return GameManager::lastResult().has_value(); }, 60 * 70));
    }
}

TEST_F(StickyTonguesScene, TheFlyerSteersWithItsKeysWhileTheFrogLicksWithTheMouse) {
    Start(LevelMode::TWO_PLAYER);
    WaitForWave(0);
    engine::GameObject* fly = Dragonfly(true);
    const float x = fly->transform()->position().x;
    // red flies wave 1 with its seat's keys; blue's keys push nothing (its joystick is hidden)
    driver->KeyDown(engine::SeatKeys::KeyFor(1, engine::SeatKey::Right));
    // Both seats' keys are held at once, so blue's, whose joystick is hidden, would show if they
    // disturbed red's flight.
    driver->KeyDown(engine::SeatKeys::KeyFor(0, engine::SeatKey::Right));
    driver->StepSeconds(0.5);
    EXPECT_GT(fly->transform()->position().x, x + 0.5f);
    // meanwhile blue's frog licks with the mouse
    driver->MouseMove(driver->WorldToScreen({-2, 2, 0}));
    driver->MouseButton(0, true);
    driver->Step(1);
    // The mouse counts as one touch and the held keys add none, so the frog has a single finger to
    // look at.
    EXPECT_EQ(engine::Input::touchCount(), 1);
    EXPECT_FALSE(Frog(false)->canTap) << "the mouse licked while the flyer's keys held its joystick";
    driver->MouseButton(0, false);
    driver->Step(1);
    driver->KeyUp(engine::SeatKeys::KeyFor(1, engine::SeatKey::Right));
    driver->KeyUp(engine::SeatKeys::KeyFor(0, engine::SeatKey::Right));
}

}  // namespace
