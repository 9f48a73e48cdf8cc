/*
 * Checks owner-bound timers, the shuffle and the cached wait objects by stepping a simulated
 * engine frame by frame. The fixture loads an empty scene and creates one owner component; a test
 * hands callbacks to that owner, advances the driver and then reads counters or timestamps the
 * callbacks left in local variables. One driver step is 1/30 s of real time, and of game time too
 * while the time scale is 1, so the step counts below are durations times 30. The shuffle and
 * cache tests at the end mostly need no scene and run without the fixture.
 */
#include "framework/scheduling/Commons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/scheduling/WaitForSecondsCache.h"
#include "tests/support/Driver.h"

using engine::Time;
using Orvex::Commons;

namespace {

struct Owner : engine::Component {};

class CommonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneRegistry::Register("CommonsScene", [](engine::Scene&) {});
        ASSERT_TRUE(driver.LoadScene("CommonsScene"));
        owner = engine::GameObject::Create("owner")->AddComponent<Owner>();
    }
    // The time scale is a global that outlives the fixture, so a test that froze it at 0 would
    // otherwise stall the game-time waits of the next one.
    void TearDown() override { Time::timeScale = 1; }
    testsupport::Driver driver;
    Owner* owner = nullptr;
};

TEST_F(CommonsTest, SetTimeoutUsesRealTimeAndFiresAtTimeScaleZero) {
    Time::timeScale = 0;
    double start = Time::realtimeSinceStartup;
    double scaledStart = Time::time;
    // A negative value marks "not fired yet", since a real firing stores an elapsed time of zero
    // or more.
    double firedAt = -1;
    Commons::SetTimeout(owner, [&] { firedAt = Time::realtimeSinceStartup - start; }, 3);
    // 3 s at 30 steps per second is 90 frames, so the callback must still be pending after 89 and
    // run in the next one.
    driver.Step(89);
    EXPECT_LT(firedAt, 0);
    driver.Step(1);
    EXPECT_NEAR(firedAt, 3.0, 1e-6);
    EXPECT_EQ(Time::time, scaledStart);  // game time stood still meanwhile
}

TEST_F(CommonsTest, SetTimeoutAlwaysWaitsAtLeastOneFrame) {
    int runs = 0;
    Commons::SetTimeout(owner, [&] { ++runs; }, 0);
    EXPECT_EQ(runs, 0);
    driver.Step(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(CommonsTest, TimerEndsWithItsOwnerWithoutCalling) {
    int runs = 0;
    Commons::SetTimeout(owner, [&] { ++runs; }, 0.5f);
    Commons::SetInterval(owner, [&] { ++runs; }, 0.1f);
    // Both timers are pending here, and 60 further frames (2 s) would be ample for 0.5 s and 0.1 s
    // if they outlived the owner.
    engine::Destroy(owner->gameObject());
    driver.Step(60);
    EXPECT_EQ(runs, 0);
    engine::LogCapture cap;
    // A null owner is refused with a null handle and exactly one log entry instead of a crash.
    EXPECT_EQ(Commons::SetTimeout(nullptr, [] {}, 1), nullptr);
    EXPECT_EQ(cap.Entries().size(), 1u);
}

TEST_F(CommonsTest, TimerEndsWhenItsOwnerIsDeactivated) {
    int runs = 0;
    Commons::SetTimeout(owner, [&] { ++runs; }, 0.2f);
    // Deactivation ends the timer for good rather than pausing it: after reactivation another full
    // second passes and the 0.2 s timeout still does not run.
    owner->gameObject()->SetActive(false);
    driver.Step(30);
    owner->gameObject()->SetActive(true);
    driver.Step(30);
    EXPECT_EQ(runs, 0);
}

TEST_F(CommonsTest, SetIntervalCallsAfterEachDelayOfGameTimeNotAtZero) {
    std::vector<double> times;
    double t0 = Time::time;
    Commons::SetInterval(owner, [&] { times.push_back(Time::time - t0); }, 1);
    EXPECT_TRUE(times.empty());
    // 92 frames are about 3.07 s, which leaves two spare frames for the third call while the
    // fourth, due near 4 s, is far off.
    driver.Step(92);
    ASSERT_EQ(times.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(times[i], static_cast<double>(i + 1), 2.5 / 30);
    Time::timeScale = 0;
    driver.Step(60);
    EXPECT_EQ(times.size(), 3u);
}

TEST_F(CommonsTest, WaitUntilTestsAtOnceThenEachFrame) {
    int runs = 0;
    Commons::WaitUntil(owner, [&] { ++runs; }, [] { return true; });
    EXPECT_EQ(runs, 1);
    int tests = 0;
    Commons::WaitUntil(owner, [&] { ++runs; }, [&] { return ++tests < 0; });
    // The condition is tested once inside the call and once in each of the 10 frames, which gives
    // 11; it stays false because the counter only grows.
    driver.Step(10);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(tests, 11);  // one test per frame
    bool flag = false;
    Commons::WaitUntil(owner, [&] { ++runs; }, [&] { return flag; });
    driver.Step(2);
    flag = true;
    driver.Step(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(CommonsTest, WaitEndFrameCallsAtTheEndOfTheCurrentFrame) {
    int runs = 0;
    Commons::WaitEndFrame(owner, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    driver.Step(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(CommonsTest, ThrowingCallbackEndsOnlyItsOwnTimer) {
    int other = 0;
    Commons::SetInterval(owner, [] { throw std::runtime_error("unguarded"); }, 0.1f);
    Commons::SetInterval(owner, [&] { ++other; }, 0.1f);
    // 31 frames at 3 frames per 0.1 s allow about 10 calls; asking for 9 leaves room for rounding
    // at frame borders.
    driver.Step(31);
    EXPECT_GE(other, 9);
}

TEST_F(CommonsTest, SetActiveWithCheckerComparesTheOwnFlag) {
    auto* parent = engine::GameObject::Create("p");
    auto* child = engine::GameObject::Create("c", parent->transform());
    // An inactive parent makes the child inactive in the hierarchy but leaves the child's own flag
    // true, and that own flag is what the helper has to compare.
    parent->SetActive(false);
    Commons::SetActiveWithChecker(child, true);  // own flag already true
    EXPECT_TRUE(child->activeSelf());
    Commons::SetActiveWithChecker(child, false);
    EXPECT_FALSE(child->activeSelf());
    Commons::SetActiveWithChecker(nullptr, true);
}

TEST(ShuffleTest, SmallListsStayAndTwoElementsSwapAboutHalfTheTime) {
    engine::Random::InitState(7);
    std::vector<int> empty, one{5};
    Commons::Shuffle(empty);
    Commons::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
    int swapped = 0;
    for (int i = 0; i < 2000; ++i) {
        std::vector<int> v{1, 2};
        Commons::Shuffle(v);
        // The comparison adds 1 when the pair came out reversed and 0 otherwise.
        swapped += v[0] == 2;
    }
    // For 2000 fair swaps the standard deviation is about 22, so a margin of 120 exceeds five
    // deviations, and the fixed seed makes the result repeatable.
    EXPECT_NEAR(swapped, 1000, 120);
    std::vector<int> many{1, 2, 3, 4, 5, 6};
    Commons::Shuffle(many);
    // Sorting removes the random order, so equality proves that no element was lost or duplicated.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(WaitForSecondsCacheTest, SameDurationGivesTheSameObject) {
    EXPECT_EQ(&Orvex::WaitForSecondsCache::Get(0.5f), &Orvex::WaitForSecondsCache::Get(0.5f));
    EXPECT_NE(&Orvex::WaitForSecondsCache::Get(0.5f), &Orvex::WaitForSecondsCache::Get(0.25f));
    EXPECT_EQ(&Orvex::WaitForSecondsCache::GetRealTime(2), &Orvex::WaitForSecondsCache::GetRealTime(2));
    EXPECT_FLOAT_EQ(Orvex::WaitForSecondsCache::Get(0.5f).seconds, 0.5f);
    EXPECT_FLOAT_EQ(Orvex::WaitForSecondsCache::WAIT_TWO.seconds, 2);
    EXPECT_FLOAT_EQ(Orvex::WaitForSecondsCache::WAIT_REAL_ONE.seconds, 1);
}

// NaN compares unequal even to itself, so it cannot work as a lookup key; the cache must answer it
// with a zero wait and keep earlier entries at their addresses.
TEST(WaitForSecondsCacheTest, NanIsRefusedAndLeavesTheOtherDurationsIntact) {
    using Orvex::WaitForSecondsCache;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float keys[] = {0.75f, 3.5f, 1.25f, 2.75f};
    std::vector<const engine::WaitForSeconds*> scaled;
    std::vector<const engine::WaitForSecondsRealtime*> real;
    for (float k : keys) {
        scaled.push_back(&WaitForSecondsCache::Get(k));
        real.push_back(&WaitForSecondsCache::GetRealTime(k));
    }
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(WaitForSecondsCache::Get(nan).seconds, 0.f);
        EXPECT_EQ(WaitForSecondsCache::GetRealTime(nan).seconds, 0.f);
    }
    // Three rounds with one scaled and one real-time request each give six messages, so a repeated
    // NaN is reported again.
    EXPECT_EQ(log.Count("NaN is not a duration"), 6u);
    for (size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(&WaitForSecondsCache::Get(keys[i]), scaled[i]);
        EXPECT_EQ(WaitForSecondsCache::Get(keys[i]).seconds, keys[i]);
        EXPECT_EQ(&WaitForSecondsCache::GetRealTime(keys[i]), real[i]);
    }
}

TEST_F(CommonsTest, CachedAndOwnWaitsWorkInsideRoutines) {
    std::vector<double> marks;
    double t0 = Time::time;
    owner->StartCoroutine([&]() -> engine::Routine {
        co_await Orvex::WaitForSecondsCache::Get(0.5f);
        marks.push_back(Time::time - t0);
        co_await Orvex::MyWaitForSeconds(1.0f);
        marks.push_back(Time::time - t0);
    });
    driver.Step(60);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[0], 0.5, 1.5 / 30);
    // The second wait starts only when the first has ended, so its mark lies near 0.5 + 1.0 s and
    // its tolerance is one frame wider to absorb the overshoot of both.
    EXPECT_NEAR(marks[1], 1.5, 2.5 / 30);
}

}  // namespace
