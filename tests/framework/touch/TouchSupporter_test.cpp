/*
 * Drives the tap and swipe recognizers with simulated fingers and checks which results reach the
 * callback, and in which frame. A registration hands back a key and runs a first pass at once;
 * after that, one shared routine passes over the handlers once a frame until none are left. The
 * handlers are static, so each test begins and ends with Clear. The driver advances time in frames
 * of 1/30 s, which the duration checks rely on. The last tests register and stop handlers from
 * inside callbacks, where a second routine would show up as extra calls.
 */
#include "framework/touch/TouchSupporter.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/support/Driver.h"

using Info = Orvex::TouchSupporter::TouchResultInfo;
using Orvex::TouchSupporter;
using V2 = engine::Vector2;

namespace {

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Handlers are shared by the whole process, so leftovers from another test would take part
        // in this one.
        TouchSupporter::Clear();
        engine::SceneRegistry::Register("TouchA", [](engine::Scene&) {});
        engine::SceneRegistry::Register("TouchB", [](engine::Scene&) {});
        ASSERT_TRUE(driver.LoadScene("TouchA"));
    }
    // The recorded callbacks hold a pointer to this fixture and must be dropped before it is
    // destroyed.
    void TearDown() override { TouchSupporter::Clear(); }
    // Gives a callback that appends each result to calls. It captures this, so it may be used only
    // while the fixture lives.
    TouchSupporter::Act Record() {
        return [this](const Info& i) { calls.push_back(i); };
    }
    testsupport::Driver driver;  // 1080 x 1920
    std::vector<Info> calls;
};

TEST_F(TouchTest, TapOnceThenGone) {
    // The first number limits the reports per frame, the second the reports in total. With a total
    // of 1, the handler ends itself after its first report.
    auto key = TouchSupporter::RecognizeTap(Record(), 1, 1);
    ASSERT_TRUE(key);
    // Local keys have 16 characters and global ones 17; StopHandler picks the group to search by
    // that length.
    EXPECT_EQ(key->size(), 16u);
    driver.TouchDown(0, {100, 200});
    driver.Step(1);
    driver.TouchUp(0, {100, 200});
    driver.Step(2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].startPoint.x, 100);
    EXPECT_EQ(calls[0].endPoint.y, 200);
    // A tap is reported from a single frame, so its start and end times are equal.
    EXPECT_EQ(calls[0].duration(), 0);
    EXPECT_EQ(TouchSupporter::LocalCount(), 0u);
    EXPECT_FALSE(TouchSupporter::IsUpdating());
    engine::LogCapture log;
    // The key belongs to a handler that has already ended, so stopping it has to pass without a
    // stop message.
    TouchSupporter::StopHandler(*key);
    EXPECT_FALSE(log.Contains("Stopping TouchSupporterHandler"));
}

TEST_F(TouchTest, HeldFingerIsReportedEveryFrameWhateverItsPhase) {
    TouchSupporter::RecognizeTap(Record(), 1, INT_MAX);
    driver.TouchDown(0, {300, 300});
    driver.Step(10);
    // One report for each of the 10 frames: the per-frame limit is 1 and the total is practically
    // unlimited.
    EXPECT_EQ(calls.size(), 10u);
    driver.TouchUp(0, {300, 300});
    driver.Step(1);  // the frame the finger lifts still counts
    EXPECT_EQ(calls.size(), 11u);
    driver.Step(3);
    EXPECT_EQ(calls.size(), 11u);
}

TEST_F(TouchTest, PerFrameLimitWithTwoFingers) {
    struct Case { int maxFrame; size_t expected; };
    // With two fingers down, a limit of 2 reports both in order of finger index, 1 reports only
    // finger 0, and 0 reports nothing.
    for (const Case& c : {Case{2, 2}, Case{1, 1}, Case{0, 0}}) {
        TouchSupporter::Clear();
        calls.clear();
        auto key = TouchSupporter::RecognizeTap(Record(), c.maxFrame, INT_MAX);
        driver.TouchDown(0, {100, 100});
        driver.TouchDown(1, {900, 1800});
        driver.Step(1);
        ASSERT_EQ(calls.size(), c.expected) << c.maxFrame;
        if (c.expected > 0) {
            EXPECT_EQ(calls[0].startPoint.x, 100);
        }
        if (c.expected > 1) {
            EXPECT_EQ(calls[1].startPoint.x, 900);
        }
        EXPECT_EQ(TouchSupporter::LocalCount(), 1u);  // never stopped by a limit of 0
        driver.TouchUp(0, {100, 100});
        driver.TouchUp(1, {900, 1800});
        // Lets the lifted fingers disappear before the next case, since all cases share one
        // driver.
        driver.Step(2);
        TouchSupporter::StopHandler(*key);
    }
}

TEST_F(TouchTest, ZonesIncludeTheirBordersAndFixReversedBounds) {
    struct Case { float minY, maxY; V2 point; bool seen; };
    const float nan = TouchSupporter::NaN;
    // The true passed below makes the bounds fractions of the screen: 0.5 of 1920 is 960, and a
    // touch exactly on 960 counts as inside. Bounds of 1 and 0.5 are swapped into 960 to 1920, so
    // 959 is out. NaN leaves x to the screen itself, which is why x = 1081 on a width of 1080 is
    // not seen.
    for (const Case& c : {Case{0, 0.5f, {500, 400}, true}, Case{0, 0.5f, {500, 1500}, false},
                          Case{0, 0.5f, {500, 960}, true}, Case{1, 0.5f, {500, 960}, true},
                          Case{1, 0.5f, {500, 1500}, true}, Case{1, 0.5f, {500, 959}, false},
                          Case{0, 0.5f, {0, 0}, true}, Case{0, 0.5f, {1081, 10}, false}}) {
        TouchSupporter::Clear();
        calls.clear();
        TouchSupporter::RecognizeTap(Record(), 1, INT_MAX, true, nan, nan, c.minY, c.maxY);
        driver.TouchDown(0, c.point);
        driver.Step(1);
        EXPECT_EQ(calls.size(), c.seen ? 1u : 0u) << c.minY << ".." << c.maxY << " at " << c.point.y;
        driver.TouchUp(0, c.point);
        driver.Step(2);
    }
}

TEST_F(TouchTest, SwipeAtTheDistanceThreshold) {
    struct Case { float move; bool reported; };
    // The threshold is 100 pixels and is inclusive: 100 is reported, 99 is not.
    for (const Case& c : {Case{150, true}, Case{100, true}, Case{99, false}}) {
        TouchSupporter::Clear();
        calls.clear();
        TouchSupporter::RecognizeSwipe(Record(), 1, INT_MAX, false, 100);
        driver.TouchDown(0, {500, 500});
        driver.Step(1);
        // Half the way stays below the threshold in each case (75, 50 and 49.5), so a report can
        // come only from the second move. It also shows that the distance is measured from the
        // start, not from frame to frame.
        driver.TouchMove(0, {500 + c.move / 2, 500});
        driver.Step(1);
        driver.TouchMove(0, {500 + c.move, 500});
        driver.Step(1);
        ASSERT_EQ(calls.size(), c.reported ? 1u : 0u) << c.move;
        if (c.reported) {
            EXPECT_EQ(calls[0].startPoint.x, 500);
            EXPECT_EQ(calls[0].endPoint.x, 500 + c.move);
            // Two frames passed between the touch and the second move: 2/30 s, about 0.067.
            EXPECT_NEAR(calls[0].duration(), 2.0 / 30, 1e-4);
            EXPECT_NEAR(calls[0].direction().x, 1, 1e-6);
        }
        driver.TouchUp(0, {500 + c.move, 500});
        driver.Step(2);
    }
}

TEST_F(TouchTest, SwipeWaitsForTheZoneToEmptyBeforeTheNextGesture) {
    TouchSupporter::RecognizeSwipe(Record(), 1, INT_MAX, false, 100);
    driver.TouchDown(0, {100, 500});
    driver.Step(1);
    // The finger travels 700 pixels in steps of 100. The first step already reaches the threshold;
    // if the handler started anew with the finger still down, the later steps would add reports.
    for (int x = 200; x <= 800; x += 100) {
        driver.TouchMove(0, {static_cast<float>(x), 500});
        driver.Step(1);
    }
    EXPECT_EQ(calls.size(), 1u);
    driver.TouchUp(0, {800, 500});
    // These frames let the handler see the zone empty, which makes it ready for the next gesture.
    driver.Step(2);
    driver.TouchDown(0, {100, 500});
    driver.Step(1);
    driver.TouchMove(0, {300, 500});
    driver.Step(1);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TouchTest, SwipeStartsAtTheMeanOfTheFingers) {
    TouchSupporter::RecognizeSwipe(Record(), 1, INT_MAX, false, 100);
    driver.TouchDown(0, {100, 500});
    driver.TouchDown(1, {300, 700});
    driver.Step(1);
    driver.TouchMove(0, {300, 500});
    driver.TouchMove(1, {500, 700});
    driver.Step(1);
    ASSERT_EQ(calls.size(), 1u);
    // The mean of x 100 and 300 is 200, and of y 500 and 700 is 600. Both fingers then move 200 to
    // the right, so the mean ends at x 400.
    EXPECT_EQ(calls[0].startPoint.x, 200);
    EXPECT_EQ(calls[0].startPoint.y, 600);
    EXPECT_EQ(calls[0].endPoint.x, 400);
}

TEST_F(TouchTest, RestingFingerIsReportedAtTheTimeLimit) {
    TouchSupporter::RecognizeSwipe(Record(), 1, INT_MAX);
    driver.TouchDown(0, {500, 500});
    driver.Step(1);
    driver.Step(14);  // 14/30 s: not yet
    EXPECT_EQ(calls.size(), 0u);
    // The limit is half a second. The 15th frame lands right on it, where rounding could go either
    // way, so the test runs to the 16th: 16/30 is about 0.53 s.
    driver.Step(2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_GE(calls[0].duration(), 0.5f - 1e-4f);
    // A finger that didn't move has no direction; the result is a zero vector, not a division by a
    // zero length.
    EXPECT_EQ(calls[0].direction().x, 0);
    EXPECT_EQ(calls[0].direction().y, 0);
    EXPECT_EQ(calls[0].velocity().x, 0);
}

TEST_F(TouchTest, FingerLeavingTheSwipeZoneCancels) {
    const float nan = TouchSupporter::NaN;
    // The last two numbers bound x to 0 to 540 pixels, since the flag before the distance is
    // false.
    TouchSupporter::RecognizeSwipe(Record(), 1, INT_MAX, false, 100, nan, 0, 540);
    driver.TouchDown(0, {500, 500});
    driver.Step(1);
    // At 560 the finger has moved 60 of the 100 pixels needed and is already past 540.
    driver.TouchMove(0, {560, 500});  // outside before the distance is reached
    driver.Step(1);
    driver.TouchMove(0, {700, 500});
    // The finger is now 200 pixels from its start, yet the cancelled gesture doesn't resume. The
    // 30 frames also give a late report time to appear.
    driver.Step(30);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TouchTest, ResultDerivedValues) {
    // A move of about a millionth of a unit counts as none, and the difference of 5 in z gives no
    // direction either.
    Info tiny({1, 1, 5}, {1.000001f, 1, 0}, 0, 1);
    EXPECT_EQ(tiny.direction().x, 0);
    Info instant({0, 0, 0}, {30, 40, 0}, 2, 2);
    // Start and end time are equal, so velocity falls back to zero instead of dividing by zero.
    // The direction needs no time: 30 / 50 = 0.6.
    EXPECT_EQ(instant.velocity().x, 0);
    EXPECT_NEAR(instant.direction().x, 0.6, 1e-6);
    Info timed({0, 0, 0}, {30, 40, 0}, 1, 3);
    // 40 units over 3 - 1 = 2 seconds gives 20 a second.
    EXPECT_NEAR(timed.velocity().y, 20, 1e-5);
}

TEST_F(TouchTest, StopHandlerKeyLengths) {
    auto local = TouchSupporter::RecognizeTap(Record(), 1, INT_MAX);
    // The final true makes this handler global, which also gives it the longer key.
    auto global = TouchSupporter::RecognizeTap(Record(), 1, INT_MAX, false, TouchSupporter::NaN, TouchSupporter::NaN,
                                               TouchSupporter::NaN, TouchSupporter::NaN, true);
    ASSERT_TRUE(local && global);
    EXPECT_EQ(global->size(), 17u);
    {
        engine::LogCapture log;
        TouchSupporter::StopHandler("abcdefghij");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 "Can't find the suitable handlers that supports the key length 10. StopHandler aborted"));
        TouchSupporter::StopHandler("");
        // A key of a known length that matches no handler is passed over silently, so the log
        // keeps just the one warning about length 10.
        TouchSupporter::StopHandler("0123456789abcdef");
        EXPECT_EQ(log.Entries().size(), 1u);
    }
    TouchSupporter::StopHandler(*local);
    TouchSupporter::StopHandler(*global);
    // Gives the routine one more pass, in which it can find nothing left to do and end.
    driver.Step(1);
    EXPECT_EQ(TouchSupporter::LocalCount() + TouchSupporter::GlobalCount(), 0u);
    EXPECT_FALSE(TouchSupporter::IsUpdating());
}

TEST_F(TouchTest, SceneUnloadDropsLocalHandlersOnly) {
    std::vector<Info> globalCalls;
    TouchSupporter::RecognizeTap(Record(), 1, INT_MAX);
    // Global handlers outlive a scene change, so this one must still answer after the load while
    // the local one is gone.
    TouchSupporter::RecognizeTap([&](const Info& i) { globalCalls.push_back(i); }, 1, INT_MAX, false,
                                 TouchSupporter::NaN, TouchSupporter::NaN, TouchSupporter::NaN, TouchSupporter::NaN,
                                 true);
    engine::LogCapture log;
    ASSERT_TRUE(driver.LoadScene("TouchB"));
    EXPECT_TRUE(log.Contains("TouchSupporter reset. All 1 local handlers were cleared. All 1 global handlers were untouched."));
    calls.clear();
    globalCalls.clear();
    driver.TouchDown(0, {10, 10});
    driver.Step(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(globalCalls.size(), 1u);
}

TEST_F(TouchTest, MouseButtonActsAsOneTouch) {
    TouchSupporter::RecognizeTap(Record(), 1, INT_MAX);
    driver.MouseMove({42, 24});
    driver.MouseButton(0, true);
    driver.Step(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].startPoint.x, 42);
    EXPECT_EQ(calls[0].startPoint.y, 24);
    driver.MouseButton(0, false);
}

// The finger is already down when the handler registers. No frame is run afterwards, so the one
// report can come only from the pass inside the registration, which also uses up the total of 1.
TEST_F(TouchTest, FirstPassRunsInsideRegistration) {
    driver.TouchDown(0, {50, 50});
    driver.Step(1);
    TouchSupporter::RecognizeTap(Record(), 1, 1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(TouchSupporter::IsUpdating());
}

TEST_F(TouchTest, ThrowingCallbackKillsOnlyItsHandler) {
    TouchSupporter::RecognizeTap([](const Info&) { throw std::runtime_error("boom"); }, 1, INT_MAX);
    // Registered after the throwing handler, so it also shows that the exception doesn't cut the
    // pass short for those behind it.
    TouchSupporter::RecognizeTap(Record(), 1, INT_MAX);
    engine::LogCapture log;
    driver.TouchDown(0, {50, 50});
    driver.Step(2);
    EXPECT_TRUE(log.Contains("Cannot invoke act from TouchSupporter handler. Killing the handler. Verbose message: boom"));
    // Two frames, two reports; the handler that threw is the one missing from the count below.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(TouchSupporter::LocalCount(), 1u);
}

TEST_F(TouchTest, NoCallbackRegistersNothing) {
    EXPECT_FALSE(TouchSupporter::RecognizeTap(nullptr, 1, 1));
    EXPECT_FALSE(TouchSupporter::RecognizeSwipe(nullptr, 1, 1));
    EXPECT_EQ(TouchSupporter::LocalCount(), 0u);
}

// Registrations and stops made inside the first pass (which runs inside the registering call)
// must leave exactly one routine: never a second one, never one nobody can stop.
TEST_F(TouchTest, RegisteringInsideTheFirstPassKeepsOneRoutine) {
    driver.TouchDown(0, {50, 50});
    driver.Step(1);
    int inner = 0;
    std::optional<std::string> innerKey;
    TouchSupporter::RecognizeTap(
        [&](const Info&) {
            // Runs inside the outer handler's first pass. The outer handler has a total of 1 and
            // ends there, so the routine has to go on for the inner one alone.
            innerKey = TouchSupporter::RecognizeTap([&](const Info&) { ++inner; }, 1, INT_MAX);
        },
        1, 1);
    ASSERT_TRUE(innerKey);
    EXPECT_TRUE(TouchSupporter::IsUpdating());
    driver.Step(5);
    // Exactly 5 also means that the nested registration made no pass of its own, since that would
    // have given a sixth call.
    EXPECT_EQ(inner, 5);  // one pass a frame, so the per-frame limit of 1 holds
    TouchSupporter::StopHandler(*innerKey);
    driver.Step(1);
    EXPECT_EQ(TouchSupporter::LocalCount(), 0u);
    EXPECT_FALSE(TouchSupporter::IsUpdating());
    // a fresh handler afterwards is passed once a frame too: no routine was left behind
    int later = 0;
    TouchSupporter::RecognizeTap([&](const Info&) { ++later; }, 1, INT_MAX);
    driver.Step(4);
    EXPECT_EQ(later, 5);  // the pass inside the registration, then one per frame
}

TEST_F(TouchTest, StopAndRegisterInsideAPassKeepsOneRoutine) {
    driver.TouchDown(0, {50, 50});
    driver.Step(1);
    // the first handler ends in its first pass; the one it registers from there is stopped and
    // replaced from inside a later pass, as a game does when a turn changes
    std::optional<std::string> current;
    int calls2 = 0;
    // A std::function, because a lambda held in auto can't name itself, and relay has to register
    // itself again.
    std::function<void(const Info&)> relay = [&](const Info&) {
        ++calls2;
        // On the first call there is no key yet; that handler ends through its own total of 1.
        // Later calls stop the handler they are running in before putting a new one in its place.
        if (current) TouchSupporter::StopHandler(*current);
        current = TouchSupporter::RecognizeTap(relay, 1, INT_MAX);
    };
    TouchSupporter::RecognizeTap(relay, 1, 1);
    driver.Step(6);
    // the handler registered in a pass is first seen in the next one: one call a frame
    EXPECT_EQ(calls2, 7);
    TouchSupporter::StopHandler(*current);
    driver.Step(1);
    EXPECT_FALSE(TouchSupporter::IsUpdating());
    int later = 0;
    TouchSupporter::RecognizeTap([&](const Info&) { ++later; }, 1, INT_MAX);
    driver.Step(3);
    // One pass in the registration plus 3 frames. More would mean that a routine from the relay
    // was still running.
    EXPECT_EQ(later, 4);
}

}  // namespace
