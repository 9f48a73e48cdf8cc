/*
 * Drives the loading curtain through simulated time and checks when it closes, waits, opens and is
 * forced open. Locks are held by key: the first starts the fade-in and its callback waits until
 * the curtain is opaque, later ones join it, and releasing the last starts the way out. The lock
 * state is static, so it is cleared around the tests. Most time checks come in pairs on either
 * side of a limit: about 0.5 seconds to close, 1 second to open after the last release and 10
 * seconds until a held lock is forced.
 */
#include "framework/sceneflow/LoadingNewConcept.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/Driver.h"

using Orvex::LoadingNewConcept;

namespace {

class CurtainTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadingNewConcept::Clear();
        engine::SceneRegistry::Register("CurtainScene", [](engine::Scene&) {});
        ASSERT_TRUE(driver.LoadScene("CurtainScene"));
        engine::BuildScope scope;
        curtain = engine::GameObject::Create("Curtain")->AddComponent<LoadingNewConcept>();
    }
    void TearDown() override { LoadingNewConcept::Clear(); }
    testsupport::Driver driver;  // 30 frames per second
    LoadingNewConcept* curtain = nullptr;
};

TEST_F(CurtainTest, StartsHidden) {
    driver.Step(1);
    EXPECT_FALSE(LoadingNewConcept::IsLoading());
    // The hidden curtain is already registered as the instance, which lets a later lock find it.
    EXPECT_EQ(LoadingNewConcept::Instance.get(), curtain);
}

// Shown for the first time by something else than a lock: nothing to cover, so it hides again;
// shown by a lock it stays.
TEST_F(CurtainTest, FirstShownWithoutALockHidesAgain) {
    curtain->canvasGroupAlpha = 1;
    curtain->gameObject()->SetActive(true);
    driver.Step(1);
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
    EXPECT_EQ(curtain->canvasGroupAlpha, 0);
    EXPECT_FALSE(LoadingNewConcept::IsLoading());
    int animated = 0;
    // Hiding itself was a matter of the first showing only: a lock now brings the curtain back,
    // keeps it up and runs its callback once.
    LoadingNewConcept::Lock([&] { ++animated; }, "a");
    driver.StepSeconds(1);
    EXPECT_TRUE(LoadingNewConcept::IsLoading());
    EXPECT_EQ(animated, 1);
    EXPECT_EQ(curtain->canvasGroupAlpha, 1);
}

TEST_F(CurtainTest, FirstShownByALockStays) {
    int animated = 0;
    LoadingNewConcept::Lock([&] { ++animated; }, "a");
    // The curtain's first frames pass with the lock already held, so it must not take itself for
    // shown by accident and hide.
    driver.Step(2);
    EXPECT_TRUE(LoadingNewConcept::IsLoading());
    driver.StepSeconds(1);
    EXPECT_EQ(animated, 1);
}

TEST_F(CurtainTest, TwoLocksInOneFrame) {
    int first = 0, second = 0;
    LoadingNewConcept::Lock([&] { ++first; }, "a");
    LoadingNewConcept::Lock([&] { ++second; }, "b");
    EXPECT_TRUE(LoadingNewConcept::IsLoading());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);  // the curtain is closing: at once
    // The fade-in takes 0.5 seconds: at 0.45 the first callback must still wait, and at 0.55 it
    // has run.
    driver.StepSeconds(0.45);
    EXPECT_EQ(first, 0);
    driver.StepSeconds(0.1);
    EXPECT_EQ(first, 1);
    EXPECT_FLOAT_EQ(curtain->canvasGroupAlpha, 1);
    LoadingNewConcept::Unlock("a");
    LoadingNewConcept::Unlock("zzz");  // not held: nothing
    driver.StepSeconds(2);
    EXPECT_TRUE(LoadingNewConcept::IsLoading());
    // Progress is measured against the highest number of locks held together. With one of two
    // released it is (2 - 1) / 2 = 0.5.
    EXPECT_EQ(curtain->maxLock, 2);
    EXPECT_FLOAT_EQ(curtain->currentProgress, 0.5f);
    LoadingNewConcept::Unlock("b");
    // The curtain needs about a second from the last release until it is gone, so it still counts
    // as loading after 0.9 seconds and no longer after 1.1.
    driver.StepSeconds(0.9);
    EXPECT_TRUE(LoadingNewConcept::IsLoading());
    driver.StepSeconds(0.2);
    EXPECT_FALSE(LoadingNewConcept::IsLoading());
    EXPECT_EQ(first, 1);
}

TEST_F(CurtainTest, SameKeyTwiceIsIgnoredWithItsCallback) {
    int calls = 0;
    LoadingNewConcept::Lock([&] { ++calls; }, "loading");
    // A key that is already held drops the whole call, so a caller who reuses it never hears back
    // through this callback.
    LoadingNewConcept::Lock([&] { ++calls; }, "loading");
    driver.StepSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CurtainTest, HeldTooLongIsForcedOpenAtTheTimeout) {
    LoadingNewConcept::Lock(nullptr, "loading");
    driver.StepSeconds(9.9);
    EXPECT_TRUE(LoadingNewConcept::IsLockingBy("loading"));
    driver.StepSeconds(0.2);
    EXPECT_FALSE(LoadingNewConcept::IsLockingBy("loading"));
    // A forced release still goes through the usual way out, so the curtain needs another second
    // or so before it is gone.
    driver.StepSeconds(1.1);
    EXPECT_FALSE(LoadingNewConcept::IsLoading());
    LoadingNewConcept::Unlock("loading");  // at 12 s: nothing left to release
    driver.Step(2);
    EXPECT_FALSE(LoadingNewConcept::IsLoading());
}

TEST_F(CurtainTest, LaterLockMovesTheForcedTime) {
    LoadingNewConcept::Lock(nullptr, "a");
    driver.StepSeconds(8);
    // The second lock restarts the 10 seconds for both keys, so "a" outlives its own limit and
    // both are forced at about 18 seconds.
    LoadingNewConcept::Lock(nullptr, "b");
    driver.StepSeconds(9.9);  // 17.9 s after the first lock
    EXPECT_TRUE(LoadingNewConcept::IsLockingBy("a"));
    driver.StepSeconds(0.2);
    EXPECT_FALSE(LoadingNewConcept::IsLockingBy("a"));
    EXPECT_FALSE(LoadingNewConcept::IsLockingBy("b"));
}

TEST_F(CurtainTest, NewFirstLockCancelsAPendingFadeOut) {
    LoadingNewConcept::Lock(nullptr, "a");
    driver.StepSeconds(0.6);
    LoadingNewConcept::Unlock("a");
    driver.StepSeconds(0.3);  // waiting before the fade-out
    int calls = 0;
    // The way out has been triggered but has not finished. The new lock has to cancel it, or the
    // curtain would open while "b" is held.
    LoadingNewConcept::Lock([&] { ++calls; }, "b");
    driver.StepSeconds(2);
    EXPECT_TRUE(LoadingNewConcept::IsLoading());
    EXPECT_FLOAT_EQ(curtain->canvasGroupAlpha, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CurtainTest, NormalReleaseForcesNothingLater) {
    LoadingNewConcept::Lock(nullptr, "a");
    driver.StepSeconds(1);
    LoadingNewConcept::Unlock("a");
    driver.StepSeconds(2);
    EXPECT_FALSE(LoadingNewConcept::IsLoading());
    LoadingNewConcept::Lock(nullptr, "b");  // 3 s in; the old timer must not cut this one short
    // It is now 12 seconds since "a" was locked, past its limit, but only 9 since "b" was.
    driver.StepSeconds(9);
    EXPECT_TRUE(LoadingNewConcept::IsLockingBy("b"));
}

TEST(CurtainWithoutInstance, LockDoesNotBlockLaterChanges) {
    testsupport::Driver driver;
    LoadingNewConcept::Clear();
    engine::SceneRegistry::Register("NoCurtain", [](engine::Scene&) {});
    ASSERT_TRUE(driver.LoadScene("NoCurtain"));
    int calls = 0;
    LoadingNewConcept::Lock([&] { ++calls; }, "loading");
    // With no curtain in the scene there is no fade to wait for, so the callback runs within the
    // call. The key is still recorded, and it must be released before the same key is accepted
    // again.
    EXPECT_EQ(calls, 1);
    LoadingNewConcept::Unlock("loading");
    LoadingNewConcept::Lock([&] { ++calls; }, "loading");
    EXPECT_EQ(calls, 2);
    // a holder that never releases is still forced open
    driver.StepSeconds(10.2);
    EXPECT_FALSE(LoadingNewConcept::IsLockingBy("loading"));
    LoadingNewConcept::Clear();
}

}  // namespace
