// Holding the game (what a pause dialog does): game objects' real-time waits, keys and seat
// fingers stand still and go on where they stood; dialogs and kept objects keep true time.
#include <gtest/gtest.h>

#include "engine/core/GameHold.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SeatKeys.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
// Has no hooks of its own; it exists so that a test has a component to start routines on.
struct Host : Component {};

// Records the frame-time at which a real-time wait of `seconds` ended, on `host`.
void TimeOut(Host* host, float seconds, double* firedAt) {
    // Both captures are by value because the routine resumes in later frames, when this function's
    // parameters are gone. What firedAt points at must live until the wait has ended.
    host->StartCoroutine([seconds, firedAt]() -> Routine {
        co_await WaitForSecondsRealtime{seconds};
        *firedAt = Time::realtimeSinceStartup;
    });
}
Routine NestedWait(double* firedAt) {
    co_await WaitForSecondsRealtime{1};
    *firedAt = Time::realtimeSinceStartup;
}
}  // namespace

class GameHold_ : public ::testing::Test {
protected:
    // Holds are static state shared by the whole process and they nest, so a test that stops at a
    // failed ASSERT could leave one or more behind. Releasing until none is held keeps the next
    // test from starting in a frozen game.
    void TearDown() override {
        while (GameHold::held()) GameHold::Release();
    }
    testsupport::Driver driver;
};

TEST_F(GameHold_, GameWaitsStandStillDialogAndKeptWaitsGoOn) {
    Host* game = GameObject::Create("game")->AddComponent<Host>();
    GameObject* dialog = GameObject::Create("dialog");
    // The marker sits on the dialog's root while the routine runs on a child button, so the test
    // also covers true time reaching down the hierarchy.
    dialog->AddComponent<KeepsTrueTime>();
    Host* inDialog = GameObject::Create("button", dialog->transform())->AddComponent<Host>();
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    Host* keptHost = kept->AddComponent<Host>();

    double gameAt = -1, nestedAt = -1, dialogAt = -1, keptAt = -1;
    const double start = Time::realtimeSinceStartup;
    TimeOut(game, 2, &gameAt);
    game->StartCoroutine([&nestedAt]() -> Routine {
        // This first second runs out as the hold begins, so the second that NestedWait asks for
        // falls almost wholly after the release: 1 + 5 held + 1 gives 7.
        co_await WaitForSecondsRealtime{1};
        co_await NestedWait(&nestedAt);  // a child routine waits on its owner's clock too
    });
    driver.StepSeconds(1);
    GameHold::Hold();
    EXPECT_EQ(Time::timeScale, 0);
    // Started at second 1 with one second to wait, these two must end at second 2, in the middle
    // of the five held seconds.
    TimeOut(inDialog, 1, &dialogAt);
    TimeOut(keptHost, 1, &keptAt);
    driver.StepSeconds(5);
    EXPECT_LT(gameAt, 0) << "a game's SetTimeout must not fire under the pause";
    EXPECT_LT(nestedAt, 0);
    EXPECT_NEAR(dialogAt - start, 2, 0.05);
    EXPECT_NEAR(keptAt - start, 2, 0.05);
    GameHold::Release();
    EXPECT_EQ(Time::timeScale, 1);
    // The game's wait of 2 s used one second before the hold, so one is left. 0.9 s falls short of
    // it and 0.2 s more passes it, which puts the end at 1 + 5 + 1 = 7 s after the start.
    driver.StepSeconds(0.9);
    EXPECT_LT(gameAt, 0) << "the wait had a second left when the hold began";
    driver.StepSeconds(0.2);
    EXPECT_NEAR(gameAt - start, 7, 0.05);
    EXPECT_NEAR(nestedAt - start, 7, 0.05);
}

TEST_F(GameHold_, HoldsNestAndPutBackTheTimeScaleTheFirstFound) {
    Time::timeScale = 0.5f;
    GameHold::Hold();
    // The second hold finds a time scale of 0. If it saved that value over the first one's 0.5,
    // the last release would leave the game frozen.
    GameHold::Hold();
    GameHold::Release();
    EXPECT_TRUE(GameHold::held());
    EXPECT_EQ(Time::timeScale, 0);
    const double clock = Time::gameRealtime;
    driver.StepSeconds(1);
    EXPECT_EQ(Time::gameRealtime, clock);
    GameHold::Release();
    GameHold::Release();  // one too many is harmless
    EXPECT_FALSE(GameHold::held());
    EXPECT_EQ(Time::timeScale, 0.5f);
    driver.StepSeconds(1);
    // The game's clock gains a full second although the time scale is 0.5: it leaves out held time
    // but is not scaled.
    EXPECT_NEAR(Time::gameRealtime - clock, 1, 1e-6);
}

TEST_F(GameHold_, KeysReadNothingWhileHeldAndGoOnWhereTheyStood) {
    driver.KeyDown(KeyCode::W);
    driver.Step(1);
    ASSERT_TRUE(Input::GetKey(KeyCode::W));
    GameHold::Hold();
    driver.Step(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    // Pressed during the hold and kept down past the release, unlike W, which was already down
    // when the hold began.
    driver.KeyDown(KeyCode::Space);
    driver.Step(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::anyKey());
    driver.Step(5);
    GameHold::Release();
    driver.Step(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::W)) << "held through the pause";
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W)) << "no second press";
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "pressed under the pause: counts from its next press";
    // Space is still physically down here, so it has to come up and go down again before the game
    // sees a press.
    driver.KeyUp(KeyCode::Space);
    driver.Step(1);
    driver.KeyDown(KeyCode::Space);
    driver.Step(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
}

TEST_F(GameHold_, SeatFingersStayAsTheyStoodUntilTheGameGoesOn) {
    SeatLayout layout;
    layout.taps.push_back({{200, 300}, SeatKey::Action});
    SeatKeys::SetLayout(0, layout);
    driver.KeyDown(KeyCode::Space);
    driver.Step(2);
    ASSERT_EQ(Input::touchCount(), 1);
    GameHold::Hold();
    driver.KeyUp(KeyCode::Space);
    // The up arrow goes down during the hold and stays down; the single touch after the release
    // shows that it brings no finger of its own.
    driver.KeyDown(KeyCode::UpArrow);
    driver.Step(3);
    EXPECT_EQ(Input::touchCount(), 0) << "the held game's touches are claimed";
    GameHold::Release();
    // The first frame after the release shows the finger unchanged, and the lift follows one frame
    // later. The game thus sees a full Stationary, Ended, gone sequence and not a touch that
    // vanishes.
    driver.Step(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary) << "held as it stood";
    driver.Step(1);  // the key released meanwhile lifts the finger the game saw go down
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    driver.Step(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // The layout was set through a static call and not through the driver, so the test takes it
    // away itself.
    SeatKeys::ClearAll();
}
