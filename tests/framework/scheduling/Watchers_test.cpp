/*
 * Runs the scene-bound scheduler LWatcher and the persistent OrvexWatcher through simulated frames
 * and checks when scheduled work runs, what ends it and what is logged. A table of function
 * pointers sends both schedulers through the same cases where their behaviour must match; the
 * remaining tests cover scene changes, duplicate components, carried objects, background time and
 * frame rate. Callbacks write into locals of the test, which then steps the driver and compares
 * frame numbers or game times. Both schedulers keep their state in statics, so the fixture resets
 * what the tests depend on before each run. A driver step lasts 1/30 s.
 */
#include "framework/scheduling/Watchers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/resets/FrameworkResets.h"
#include "framework/scheduling/FrameCounter.h"
#include "framework/scheduling/SchedulerHooks.h"
#include "tests/support/Driver.h"

using engine::Time;
using Orvex::LWatcher;
using Orvex::OrvexWatcher;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Calls `onUpdate` in its Update and records the order of its per-frame calls.
struct Probe : engine::Component {
    // May stay empty; Update tests it first because calling an empty std::function throws.
    std::function<void()> onUpdate;
    // Not owned; null switches the recording off, and a set vector has to outlive the frames in
    // which the probe runs.
    std::vector<std::string>* trace = nullptr;
    void Update() override {
        // Recorded before the callback, so whatever the callback appends to the same trace comes
        // after this frame's Update entry.
        if (trace) trace->push_back("Update" + std::to_string(Time::frameCount));
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (trace) trace->push_back("LateUpdate" + std::to_string(Time::frameCount));
    }
};

class WatchersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Done before the scene load, so the framework's resets are already registered when the
        // first scene of the test comes up.
        Orvex::RegisterFrameworkResets();
        engine::SceneRegistry::Register("WatchersA", [](engine::Scene&) {});
        engine::SceneRegistry::Register("WatchersB", [](engine::Scene&) {});
        ASSERT_TRUE(driver.LoadScene("WatchersA"));
        // These statics carry over from one test to the next, and the background test compares the
        // total with exact sums that start at zero.
        OrvexWatcher::isInBackground = false;
        OrvexWatcher::backgroundStartTime = 0;
        OrvexWatcher::backgroundTotalTime = 0;
    }
    // The wake hook may hold a lambda that refers to a test's local counter, so it is cleared
    // before a later scheduler call could reach a dead variable.
    void TearDown() override { Orvex::SchedulerHooks::onWake = nullptr; }
    testsupport::Driver driver;
};

// Each scheduler, run through the same cases.
struct Front {
    const char* name;
    engine::Coroutine (*schedule)(Orvex::Action, float);
    engine::Coroutine (*frames)(Orvex::Action, int);
    engine::Coroutine (*next)(Orvex::Action);
    engine::Coroutine (*endOfFrame)(Orvex::Action);
    engine::Coroutine (*everyFrames)(Orvex::Action, int, bool);
    engine::Coroutine (*everySeconds)(Orvex::Action, float, bool);
    void (*stop)(const engine::Coroutine&);
};
const Front kFronts[] = {
    {"LWatcher", &LWatcher::Schedule, &LWatcher::ScheduleFrames, &LWatcher::ScheduleNextFrame, &LWatcher::ScheduleEndOfFrame,
     &LWatcher::RunMeEveryNFrames, &LWatcher::RunMeEveryNSeconds, &LWatcher::StopLocalCoroutine},
    {"OrvexWatcher", &OrvexWatcher::Schedule, &OrvexWatcher::ScheduleFrames, &OrvexWatcher::ScheduleNextFrame,
     &OrvexWatcher::ScheduleEndOfFrame, &OrvexWatcher::RunMeEveryNFrames, &OrvexWatcher::RunMeEveryNSeconds,
     &OrvexWatcher::StopAlwaysAliveCoroutine},
};

// A delay that is already over must not cost a frame: the action runs before the call returns, and
// the caller still receives a non-null handle, which is already done.
TEST_F(WatchersTest, ZeroOrNegativeDelayRunsInsideTheCall) {
    for (const auto& f : kFronts) {
        for (float delay : {0.0f, -1.0f, -kInf}) {
            int runs = 0;
            auto h = f.schedule([&] { ++runs; }, delay);
            EXPECT_EQ(runs, 1) << f.name << " " << delay;
            ASSERT_TRUE(h) << f.name;
            EXPECT_TRUE(h->IsDone());
        }
        int runs = 0;
        f.frames([&] { ++runs; }, 0);
        f.frames([&] { ++runs; }, -3);
        EXPECT_EQ(runs, 2) << f.name;
    }
}

TEST_F(WatchersTest, DelayRunsInTheFirstFrameAtOrAfterItAndNeverForInfinity) {
    for (const auto& f : kFronts) {
        int frame = -1, never = 0;
        int start = Time::frameCount;
        f.schedule([&] { frame = Time::frameCount; }, 1.0f);
        f.schedule([&] { ++never; }, kInf);
        // One second equals 30 frames, so nothing may have run after 29 and the action has to land
        // exactly on frame start + 30.
        driver.Step(29);
        EXPECT_EQ(frame, -1) << f.name;
        driver.Step(1);
        EXPECT_EQ(frame, start + 30) << f.name;
        // The infinite delay is still pending after 130 frames in total, and it neither runs nor
        // disturbs the finite one.
        driver.Step(100);
        EXPECT_EQ(never, 0);
    }
}

// Every ordered comparison with NaN is false, so a check such as "delay <= 0" does not catch it;
// the schedulers refuse it with a null handle and an error.
TEST_F(WatchersTest, NaNDelayIsRefusedWithAnError) {
    for (const auto& f : kFronts) {
        int runs = 0;
        engine::LogCapture cap;
        EXPECT_EQ(f.schedule([&] { ++runs; }, kNaN), nullptr);
        driver.Step(3);
        EXPECT_EQ(runs, 0);
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Unexpected behavior: waitTime is NaN. Aborting WaitAndDo."));
    }
}

TEST_F(WatchersTest, NextFrameFromAnUpdateRunsInTheFollowingFrame) {
    for (const auto& f : kFronts) {
        auto* probe = engine::GameObject::Create("probe")->AddComponent<Probe>();
        int scheduledAt = -1, ranAt = -1;
        // The table entry is captured by value while the locals are captured by reference; the
        // probe is destroyed at the end of the round, before those locals go away.
        probe->onUpdate = [&, f] {
            // Update runs every frame, so this guard keeps the scheduling to the first one and
            // leaves scheduledAt fixed for the comparison.
            if (scheduledAt >= 0) return;
            scheduledAt = Time::frameCount;
            f.next([&] { ranAt = Time::frameCount; });
        };
        driver.Step(3);
        // Work scheduled during a frame's Update must not slip into the same frame, even if the
        // scheduler is updated after the probe.
        EXPECT_EQ(ranAt, scheduledAt + 1) << f.name;
        int ran3 = -1;
        // Scheduling from outside a frame counts the same way: from the current frame number,
        // three steps later.
        int from = Time::frameCount;
        f.frames([&] { ran3 = Time::frameCount; }, 3);
        driver.Step(2);
        EXPECT_EQ(ran3, -1);
        driver.Step(1);
        EXPECT_EQ(ran3, from + 3) << f.name;
        engine::Destroy(probe->gameObject());
        // Gives the destruction a frame to take effect before the next scheduler gets its own
        // probe.
        driver.Step(1);
    }
}

TEST_F(WatchersTest, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> trace;
    auto* probe = engine::GameObject::Create("probe")->AddComponent<Probe>();
    probe->trace = &trace;
    bool done = false;
    probe->onUpdate = [&] {
        // Both actions are scheduled in the first frame only, so the second frame shows the bare
        // Update and LateUpdate pair.
        if (done) return;
        done = true;
        LWatcher::ScheduleEndOfFrame([&] { trace.push_back("L-end" + std::to_string(Time::frameCount)); });
        OrvexWatcher::ScheduleEndOfFrame([&] { trace.push_back("O-end" + std::to_string(Time::frameCount)); });
    };
    driver.Step(2);
    // Two frames were stepped, so the first of them, in which the scheduling happened, is the
    // current number minus one.
    int f = Time::frameCount - 1;
    // Within one frame the end-of-frame actions follow LateUpdate and keep the order in which they
    // were scheduled, across both schedulers.
    std::vector<std::string> expected{"Update" + std::to_string(f),     "LateUpdate" + std::to_string(f),
                                      "L-end" + std::to_string(f),      "O-end" + std::to_string(f),
                                      "Update" + std::to_string(f + 1), "LateUpdate" + std::to_string(f + 1)};
    EXPECT_EQ(trace, expected);
}

TEST_F(WatchersTest, SecondsRepetitionRunsNowThenEverySecondAndHoldsAtTimeScaleZero) {
    for (const auto& f : kFronts) {
        std::vector<double> times;
        double t0 = Time::time;
        auto h = f.everySeconds([&] { times.push_back(Time::time - t0); }, 1.0f, true);
        ASSERT_EQ(times.size(), 1u) << f.name;
        // The immediate run happens inside the call, before game time can move, hence an exact
        // zero.
        EXPECT_EQ(times[0], 0.0);
        // The calls fall near 0, 1, 2 and 3 s, which makes four; the next is due at 4 s.
        driver.Step(95);  // ~3.17 s
        ASSERT_EQ(times.size(), 4u) << f.name;
        // Each call is measured against its ideal time i with a fixed margin of 0.05 s, so
        // lateness must not add up from one repetition to the next.
        for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i], static_cast<double>(i), 1.5 / 30) << i;
        Time::timeScale = 0;
        driver.Step(120);
        EXPECT_EQ(times.size(), 4u) << "nothing runs while the time scale is 0";
        Time::timeScale = 1;
        // Game time stood at about 3.17 s during the freeze; 31 more frames bring it to about 4.2
        // s, past the fifth call at 4 s but not the sixth.
        driver.Step(31);
        EXPECT_EQ(times.size(), 5u);
        f.stop(h);
        driver.Step(60);
        EXPECT_EQ(times.size(), 5u);
    }
}

// A frame of 1/30 s spans over 300 intervals of 0.0001 s, yet missed repetitions are dropped
// rather than made up, so 10 frames give 10 runs.
TEST_F(WatchersTest, TinySecondsIntervalRunsOncePerFrameWithoutCatchingUp) {
    int runs = 0;
    LWatcher::RunMeEveryNSeconds([&] { ++runs; }, 0.0001f, false);
    driver.Step(10);
    EXPECT_EQ(runs, 10);
}

TEST_F(WatchersTest, FramesRepetitionRunsEveryIntervalFrames) {
    std::vector<int> frames;
    int start = Time::frameCount;
    // Without the immediate run the first call comes after a full interval: frames 3, 6 and 9 of
    // the 10 stepped.
    LWatcher::RunMeEveryNFrames([&] { frames.push_back(Time::frameCount - start); }, 3, false);
    driver.Step(10);
    EXPECT_EQ(frames, (std::vector<int>{3, 6, 9}));
    int every = 0;
    // The flag is omitted here, and its default includes the immediate run.
    LWatcher::RunMeEveryNFrames([&] { ++every; }, 1);
    driver.Step(4);
    EXPECT_EQ(every, 5);  // run now, then each frame
}

TEST_F(WatchersTest, RefusedRepetitionsLogTheirMessages) {
    // One refused call per row with the level and text it must log: a zero or negative interval is
    // a warning, NaN an error, and each returns a null handle.
    struct Case {
        std::function<engine::Coroutine()> call;
        engine::LogLevel level;
        const char* text;
    } cases[] = {
        {[] { return LWatcher::RunMeEveryNFrames([] {}, 0); }, engine::LogLevel::Warning,
         "Parameter error. frameInterval is less than or equal to 0. Aborting RunEveryNFrames."},
        {[] { return OrvexWatcher::RunMeEveryNFrames([] {}, -2); }, engine::LogLevel::Warning,
         "Parameter error. frameInterval is less than or equal to 0. Aborting RunEveryNFrames."},
        {[] { return LWatcher::RunMeEveryNSeconds([] {}, kNaN); }, engine::LogLevel::Error,
         "Unexpected behavior: secondInterval is NaN. Aborting RunEveryNSeconds."},
        {[] { return OrvexWatcher::RunMeEveryNSeconds([] {}, 0); }, engine::LogLevel::Warning,
         "Parameter error: secondInterval is less than or equal to zero. Aborting RunEveryNSeconds."},
        {[] { return LWatcher::RunMeEveryNSeconds([] {}, -1); }, engine::LogLevel::Warning,
         "Parameter error: secondInterval is less than or equal to zero. Aborting RunEveryNSeconds."},
    };
    for (auto& c : cases) {
        engine::LogCapture cap;
        EXPECT_EQ(c.call(), nullptr) << c.text;
        EXPECT_TRUE(cap.Contains(c.level, c.text)) << c.text;
    }
}

TEST_F(WatchersTest, ThrowingRepetitionEndsButItsSiblingGoesOn) {
    int runs = 0, sibling = 0;
    engine::LogCapture cap;
    LWatcher::RunMeEveryNFrames(
        [&] {
            // The counter rises before the throw, so it stops at 3 and shows that the repetition
            // got no fourth turn.
            if (++runs == 3) throw std::runtime_error("third");
        },
        1, false);
    LWatcher::RunMeEveryNFrames([&] { ++sibling; }, 1, false);
    driver.Step(6);
    EXPECT_EQ(runs, 3);
    // The sibling runs in all 6 frames, including the one in which the other repetition threw.
    EXPECT_EQ(sibling, 6);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "Orvex stopped a Coroutine because of this Exception: third. Stack trace: "));
}

TEST_F(WatchersTest, ThrowingOrMissingOneTimeActionIsLoggedAndOver) {
    engine::LogCapture cap;
    int after = 0;
    // With delay 0 the action runs inside this call, so the scheduler itself has to catch the
    // exception or it would end the test here.
    OrvexWatcher::Schedule([] { throw std::runtime_error("boom"); }, 0);
    LWatcher::ScheduleNextFrame(Orvex::Action{});
    LWatcher::Schedule([&] { ++after; }, 0);
    driver.Step(2);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning,
                             "Orvex couldn't conduct a scheduled action due to the exception: boom. Stack trace: "));
    // One message comes from the throwing action and one from the empty one, which fails only when
    // its turn comes in the next frame.
    EXPECT_EQ(cap.Count("Orvex couldn't conduct a scheduled action due to the exception: "), 2u);
}

TEST_F(WatchersTest, ActionOnADestroyedObjectFailsCatchablyAndIsLogged) {
    engine::Ref<engine::GameObject> target = engine::GameObject::Create("target");
    engine::Destroy(target.get());
    driver.Step(1);
    engine::LogCapture cap;
    // The captured Ref does not keep the object alive; using it after the destruction raises an
    // exception the scheduler can catch and log, where a raw pointer would be undefined behaviour.
    LWatcher::ScheduleNextFrame([target] { target->SetActive(false); });
    driver.Step(1);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "Orvex couldn't conduct a scheduled action due to the exception: "));
}

TEST_F(WatchersTest, SceneWorkEndsWithItsSceneWhilePersistentWorkGoesOn) {
    int local = 0, persistent = 0, localRepeat = 0;
    LWatcher::Schedule([&] { ++local; }, 0.5f);
    LWatcher::RunMeEveryNFrames([&] { ++localRepeat; }, 1, false);
    OrvexWatcher::Schedule([&] { ++persistent; }, 0.5f);
    // by id: the new one may well take the old one's freed memory
    const int oldScene = LWatcher::instance->GetInstanceID();
    auto oldHandle = LWatcher::ScheduleFrames([] {}, 1000);
    engine::SceneManager::LoadScene("WatchersB");
    driver.Step(1);
    // The scheduler belonged to the unloaded scene, and a reference to a destroyed object tests as
    // false.
    EXPECT_FALSE(LWatcher::instance);
    int repeatsAtSwitch = localRepeat;
    // 31 frames after the load cover the 0.5 s delay (15 frames), so the persistent action has run
    // once while the scene's own timers stay silent.
    driver.Step(30);
    EXPECT_EQ(local, 0);
    EXPECT_EQ(localRepeat, repeatsAtSwitch);
    EXPECT_EQ(persistent, 1);
    LWatcher::StopLocalCoroutine(oldHandle);  // a handle of the earlier scene stops nothing
    LWatcher::StopLocalCoroutine(nullptr);
    // The reference was empty before the two stop calls, so even a stop creates a scheduler for
    // the new scene.
    EXPECT_TRUE(LWatcher::instance);
    EXPECT_NE(LWatcher::instance->GetInstanceID(), oldScene);
    EXPECT_EQ(LWatcher::instance->gameObject()->name(), "LWatcher");
    EXPECT_EQ(OrvexWatcher::instance->gameObject()->name(), "OrvexWatcher");
}

TEST_F(WatchersTest, ASecondSchedulerComponentDestroysItself) {
    LWatcher::ScheduleNextFrame([] {});
    OrvexWatcher::ScheduleNextFrame([] {});
    auto firstL = LWatcher::instance;
    auto firstO = OrvexWatcher::instance;
    engine::LogCapture cap;
    // The extra components take themselves and their game objects away, while the static instances
    // keep pointing at the first ones.
    auto* l2 = engine::GameObject::Create("another")->AddComponent<LWatcher>();
    auto* o2 = engine::GameObject::Create("another2")->AddComponent<OrvexWatcher>();
    engine::Ref<engine::GameObject> g1 = l2->gameObject(), g2 = o2->gameObject();
    driver.Step(1);
    EXPECT_FALSE(g1);
    EXPECT_FALSE(g2);
    EXPECT_EQ(LWatcher::instance, firstL);
    EXPECT_EQ(OrvexWatcher::instance, firstO);
    // The two duplicates together leave a single log entry with this text, not one each.
    EXPECT_EQ(cap.Count("CallInit"), 1u);
}

TEST_F(WatchersTest, StopOperationsEndTheirRoutines) {
    int a = 0, b = 0;
    auto ha = LWatcher::RunMeEveryNFrames([&] { ++a; }, 1, false);
    LWatcher::RunMeEveryNFrames([&] { ++b; }, 1, false);
    driver.Step(2);
    LWatcher::StopLocalCoroutine(ha);
    driver.Step(2);
    // The first repetition ran in the 2 frames before its stop; the second went on to 4 because
    // stopping by handle touches one routine only.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    LWatcher::StopAllLocalCoroutines();
    driver.Step(2);
    EXPECT_EQ(b, 4);
    int o = 0;
    OrvexWatcher::RunMeEveryNFrames([&] { ++o; }, 1, false);
    OrvexWatcher::StopAllAlwaysAliveCoroutines();
    driver.Step(2);
    // Stopped before any frame passed and started without the immediate run, so it has had no turn
    // at all.
    EXPECT_EQ(o, 0);
}

TEST_F(WatchersTest, StartLocalCoroutineRunsTheFirstStepInsideTheCall) {
    std::vector<int> steps;
    LWatcher::StartLocalCoroutine([&steps]() -> engine::Routine {
        steps.push_back(Time::frameCount);
        co_await engine::NextFrame{};
        steps.push_back(Time::frameCount);
    });
    // The part before the first co_await has already run when the start call returns, without a
    // driver step.
    ASSERT_EQ(steps.size(), 1u);
    driver.Step(1);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1], steps[0] + 1);
}

TEST_F(WatchersTest, EveryOperationWakesTheAdManager) {
    int wakes = 0;
    Orvex::SchedulerHooks::onWake = [&] { ++wakes; };
    LWatcher::Get();  // creation wakes as well: once by the new component, once by the operation
    EXPECT_EQ(wakes, 2);
    wakes = 0;
    // Four calls, four wakes: the hook also fires for a null handle, a lookup that finds nothing
    // and a repetition refused for its NaN interval.
    LWatcher::Schedule([] {}, 0);
    LWatcher::StopLocalCoroutine(nullptr);
    OrvexWatcher::GetCarriedTransform("x");
    OrvexWatcher::RunMeEveryNSeconds([] {}, kNaN);
    EXPECT_EQ(wakes, 4);
}

// The first object offered under a key wins: it is detached from its parent and kept across scene
// loads, and a later one is destroyed and told so by false. The key becomes free again once the
// carried object is gone.
TEST_F(WatchersTest, CarryOrDestroyMeKeepsTheFirstUntilItIsGone) {
    auto* parent = engine::GameObject::Create("parent");
    auto* first = engine::GameObject::Create("first", parent->transform());
    auto* second = engine::GameObject::Create("second");
    engine::Ref<engine::GameObject> r1 = first, r2 = second;
    EXPECT_TRUE(OrvexWatcher::CarryOrDestroyMe("Ad", first->transform()));
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_TRUE(OrvexWatcher::CarryOrDestroyMe("Ad", first->transform()));  // offered again: still carried
    EXPECT_FALSE(OrvexWatcher::CarryOrDestroyMe("Ad", second->transform()));
    driver.Step(1);
    EXPECT_TRUE(r1);
    EXPECT_FALSE(r2);
    EXPECT_EQ(OrvexWatcher::GetCarriedGameObject("Ad"), first);
    engine::SceneManager::LoadScene("WatchersB");
    driver.Step(1);
    EXPECT_TRUE(r1) << "carried objects survive scene loads";
    engine::Destroy(first);
    driver.Step(1);
    // A destroyed object must read as null rather than as a stale pointer, and this is also what
    // lets the third object take the key.
    EXPECT_EQ(OrvexWatcher::GetCarriedGameObject("Ad"), nullptr);
    auto* third = engine::GameObject::Create("third");
    EXPECT_TRUE(OrvexWatcher::CarryOrDestroyMe("Ad", third->transform()));
    EXPECT_EQ(OrvexWatcher::GetComponentInCarriedTransform<engine::Transform>("Ad"), third->transform());
    EXPECT_FALSE(OrvexWatcher::GetCarriedTransform(""));
    EXPECT_FALSE(OrvexWatcher::GetCarriedTransform("unknown"));
}

// The opposite policy to CarryOrDestroyMe: the newcomer is accepted every time and the earlier
// holder of the key is destroyed.
TEST_F(WatchersTest, CarryMeAndDestroyOthersLeavesOnlyTheNewest) {
    auto* a = engine::GameObject::Create("indicator1");
    auto* b = engine::GameObject::Create("indicator2");
    engine::Ref<engine::GameObject> ra = a, rb = b;
    EXPECT_TRUE(OrvexWatcher::CarryMeAndDestroyOthers("LoadingIndicator", a->transform()));
    EXPECT_TRUE(OrvexWatcher::CarryMeAndDestroyOthers("LoadingIndicator", b->transform()));
    driver.Step(1);
    EXPECT_FALSE(ra);
    EXPECT_TRUE(rb);
    EXPECT_EQ(OrvexWatcher::GetCarriedGameObject("LoadingIndicator"), b);
}

TEST_F(WatchersTest, BackgroundTimeAddsEachPauseAndIgnoresAResumeWithoutOne) {
    // Scheduling anything brings the persistent scheduler into being, so that it is there to
    // receive the pause and resume events.
    OrvexWatcher::ScheduleNextFrame([] {});
    engine::LogCapture cap;
    driver.PauseApp(4);
    EXPECT_FLOAT_EQ(OrvexWatcher::backgroundTotalTime, 4);
    EXPECT_FALSE(OrvexWatcher::isInBackground);
    // The first number is the pause just ended and the second the running total; after a single
    // pause both are 4.
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info,
                             "Ứng dụng đã ở chế độ nền: 4 giây. Tổng thời gian ứng dụng ở chế độ nền: 4 giây."));
    // Without a preceding pause the 10 s must not be added, so the total stays at 4 and the next
    // pause makes it 4 + 2.5 = 6.5.
    engine::Runtime::Resume(10);  // no pause before it
    EXPECT_FLOAT_EQ(OrvexWatcher::backgroundTotalTime, 4);
    driver.PauseApp(2.5);
    EXPECT_FLOAT_EQ(OrvexWatcher::backgroundTotalTime, 6.5f);
}

TEST_F(WatchersTest, FrameCounterCountsFromTheNextFrameAndTargeterSetsTheRate) {
    Orvex::FrameCounter::frameIndex = 0;
    Orvex::FrameCounter::StartFrameCounter();
    // Starting the counter does not count the current frame; the five frames that follow give
    // exactly 5.
    EXPECT_EQ(Orvex::FrameCounter::frameIndex, 0);
    driver.Step(5);
    EXPECT_EQ(Orvex::FrameCounter::frameIndex, 5);

    int saved = Time::targetFrameRate;
    auto* t = engine::GameObject::Create("fps")->AddComponent<Orvex::FramerateTargeter>();
    EXPECT_EQ(t->targetFramerate, 90);
    driver.Step(1);
    EXPECT_EQ(Time::targetFrameRate, 90);
    auto* t2 = engine::GameObject::Create("fps2")->AddComponent<Orvex::FramerateTargeter>();
    t2->targetFramerate = 1;
    driver.Step(1);
    EXPECT_EQ(Time::targetFrameRate, 90);
    // The target frame rate is global, so the earlier value goes back for the tests that run
    // afterwards.
    Time::targetFrameRate = saved;
}

}  // namespace

namespace {

// Uses its own driver without the fixture, so no scene has been loaded when the builder below
// first asks for a scheduler.
TEST(WatchersBuildTest, SchedulingFromASceneBuilderWorksBeforeAwakeRuns) {
    testsupport::Driver driver;
    int ran = 0, inline0 = 0;
    engine::SceneRegistry::Register("WatchersBuilt", [&](engine::Scene&) {
        // A zero delay is carried out while the scene is still being built, whereas the next-frame
        // action has to wait for the step after the load.
        LWatcher::Schedule([&] { ++inline0; }, 0);
        LWatcher::ScheduleNextFrame([&] { ++ran; });
    });
    ASSERT_TRUE(driver.LoadScene("WatchersBuilt"));
    driver.Step(1);
    EXPECT_EQ(inline0, 1);
    EXPECT_EQ(ran, 1);
    ASSERT_TRUE(LWatcher::instance);
    // The scheduler made during the build must be the one that stays; a second component appearing
    // later would show up in this count.
    EXPECT_EQ(engine::FindObjectsOfType<LWatcher>().size(), 1u);
}

}  // namespace
