/*
 * Checks how coroutines started on a component advance: at once up to their first wait, then from
 * frame to frame as the driver steps. The routines report through variables and vectors of the
 * test, which therefore have to outlive them. Further tests cover what ends a routine (stopping
 * it, deactivation, destruction, an exception) and how results from worker threads reach the main
 * thread. Counts in the tests include the step that runs inside StartCoroutine, so n frames give n
 * + 1 steps.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Routine.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "tests/support/Driver.h"

using namespace engine;

namespace {
struct Host : Component {};

// Leaves one number per step, so the vector's length shows how far the routine has come.
Routine Steps(std::vector<int>* out) {
    out->push_back(1);
    co_await NextFrame{};
    out->push_back(2);
    co_await NextFrame{};
    out->push_back(3);
}

Routine Child(std::vector<int>* out) {
    out->push_back(10);
    co_await NextFrame{};
    out->push_back(11);
}

// The child's first step runs within the parent's, and the parent goes on in the same frame in
// which the child ends. The numbers come as 1, 10 at the start and 11, 2 one frame later, with no
// frame lost between them.
Routine Parent(std::vector<int>* out) {
    out->push_back(1);
    co_await Child(out);
    out->push_back(2);
}

// Takes the task by value so that the coroutine keeps its own handle across the wait; Get is
// called only once the task is done.
Routine AwaitTask(Task<int> t, int* out) {
    co_await t;
    *out = t.Get();
}

// Waits a frame first, so the exception comes out while a frame resumes the routine and not inside
// StartCoroutine.
Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine failure");
}
}  // namespace

class Routines_ : public ::testing::Test {
protected:
    testsupport::Driver driver;
    // Members are built in the order they are declared, so the driver is in place before this
    // object is created. Keep this line below it.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(Routines_, FirstStepRunsInsideStartThenOncePerFrame) {
    std::vector<int> out;
    auto c = host->StartCoroutine(Steps(&out));
    EXPECT_EQ(out, std::vector<int>{1});
    driver.Step(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    driver.Step(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(c->IsDone());
}

TEST_F(Routines_, NestedRoutineRunsInsideItsParent) {
    std::vector<int> out;
    host->StartCoroutine(Parent(&out));
    EXPECT_EQ(out, (std::vector<int>{1, 10}));
    driver.Step(1);
    EXPECT_EQ(out, (std::vector<int>{1, 10, 11, 2}));
}

TEST_F(Routines_, DeactivationAndRemovalEndRoutines) {
    int ticks = 0;
    auto loop = [&ticks]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    // The lambda itself is handed over, not its result. It captures ticks by reference, which is
    // why ticks has to stay alive while the routine can run.
    host->StartCoroutine(loop);
    driver.Step(2);
    // One step at the start plus one in each of the two frames.
    EXPECT_EQ(ticks, 3);
    // Off and on again with no frame between, so the routine must end in the SetActive call
    // itself; a check once per frame would see an active object and go on.
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    driver.Step(3);
    EXPECT_EQ(ticks, 3) << "deactivation ends the routine for good";

    auto* other = GameObject::Create("other")->AddComponent<Host>();
    int t2 = 0;
    other->StartCoroutine([&t2]() -> Routine {
        for (;;) {
            ++t2;
            co_await NextFrame{};
        }
    });
    Destroy(other);
    driver.Step(3);
    EXPECT_EQ(t2, 2) << "one more step in the frame of the Destroy call, none after";
}

TEST_F(Routines_, ScaledWaitsStopAtTimeScaleZeroRealWaitsGoOn) {
    bool scaled = false, real = false;
    host->StartCoroutine([&]() -> Routine {
        co_await WaitForSeconds{1};
        scaled = true;
    });
    host->StartCoroutine([&]() -> Routine {
        co_await WaitForSecondsRealtime{1};
        real = true;
    });
    Time::timeScale = 0;
    driver.StepSeconds(2);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::timeScale = 1;
    // None of the scaled second passed while the time scale was 0, so all of it is still to come.
    // The extra 0.05 s leaves room for the last frame.
    driver.StepSeconds(1.05);
    EXPECT_TRUE(scaled);
}

TEST_F(Routines_, ScaledWaitResumesInTheFirstFrameAtOrPastTheDelay) {
    int frame = -1;
    int startFrame = Time::frameCount;
    host->StartCoroutine([&]() -> Routine {
        co_await WaitForSeconds{1};
        frame = Time::frameCount;
    });
    driver.StepSeconds(2);
    EXPECT_EQ(frame - startFrame, 30);  // 1 s at 30 frames per second
}

TEST_F(Routines_, WaitUntilTestsAtOnceThenPerFrame) {
    bool flag = true;
    bool ran = false;
    host->StartCoroutine([&]() -> Routine {
        co_await WaitUntil{[&] { return flag; }};
        ran = true;
    });
    EXPECT_TRUE(ran) << "a condition that already holds does not wait";
    flag = false;
    ran = false;
    host->StartCoroutine([&]() -> Routine {
        co_await WaitUntil{[&] { return flag; }};
        ran = true;
    });
    driver.Step(3);
    EXPECT_FALSE(ran);
    flag = true;
    driver.Step(1);
    EXPECT_TRUE(ran);
}

TEST_F(Routines_, EndOfFrameRunsAfterUpdateAndStopWorks) {
    bool eof = false;
    host->StartCoroutine([&]() -> Routine {
        co_await EndOfFrame{};
        eof = true;
    });
    EXPECT_FALSE(eof);
    // No frame has run yet, and unlike WaitUntil with a true condition, this wait never ends
    // inside StartCoroutine.
    driver.Step(1);
    EXPECT_TRUE(eof);
    int n = 0;
    auto c = host->StartCoroutine([&]() -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    });
    // The first step has already run, so n stays at 1 however many frames follow.
    host->StopCoroutine(c);
    driver.Step(2);
    EXPECT_EQ(n, 1);
}

TEST_F(Routines_, ExceptionEndsOnlyThatRoutine) {
    LogCapture log;
    int n = 0;
    host->StartCoroutine(Throws());
    host->StartCoroutine([&]() -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    });
    driver.Step(3);
    // One step at the start and one in each of three frames, although the other routine threw in
    // the first of them.
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine failure"));
}

TEST_F(Routines_, InactiveObjectRefusesToStartARoutine) {
    LogCapture log;
    host->gameObject()->SetActive(false);
    std::vector<int> out;
    // The refusal comes before the first step, so Steps has not pushed even its 1 and the caller
    // gets null instead of a handle.
    EXPECT_EQ(host->StartCoroutine(Steps(&out)), nullptr);  // frame destroyed by the refusal
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(log.Contains("is inactive"));
}

TEST_F(Routines_, ParallelResultsReachTheMainThreadAtTheDrainPoint) {
    std::vector<int> squares(64);
    // Each index writes only its own element, so the threads need no lock, and the call returns
    // when all of them are done: the results are read on the next line.
    Tasks::ParallelFor(0, 64, [&](int i) { squares[static_cast<size_t>(i)] = i * i; });
    EXPECT_EQ(squares[63], 63 * 63);

    std::atomic<bool> workerDone{false};
    int delivered = -1;
    // workerDone is set before the value is returned and posted, so seeing it true does not yet
    // mean that something is queued. The bounded wait below covers that gap.
    Tasks::RunThenOnMain([&] { workerDone = true; return 42; }, [&](int v) { delivered = v; });
    while (!workerDone) std::this_thread::yield();
    // posted from a worker, delivered only when the frame drains the queue
    for (int i = 0; i < 200 && MainThread::Pending() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(delivered, -1);
    driver.Step(1);
    EXPECT_EQ(delivered, 42);

    std::atomic<bool> release{false};
    // The task spins until release is set, so it cannot finish early and the check for 0 does not
    // depend on thread timing.
    auto t = Tasks::Run([&release] {
        while (!release) std::this_thread::yield();
        return 7;
    });
    int got = 0;
    host->StartCoroutine(AwaitTask(t, &got));
    driver.Step(3);
    EXPECT_EQ(got, 0) << "the routine waits for the task";
    release = true;
    // Without this wait the step could run before the worker has returned its 7, and the routine
    // would still be waiting.
    t.Wait();
    driver.Step(1);
    EXPECT_EQ(got, 7);
}
