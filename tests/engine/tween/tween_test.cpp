// Timing, loops, control and lifetime of single tweens.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/core/GameHold.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace tweentest {
namespace {

using namespace engine;

using TweenTiming = TweenTest;

// A one second tween takes exactly 30 frames of the test clock. The end value is compared exactly,
// so the last update has to write the target itself and not a sum of rounded steps.
TEST_F(TweenTiming, MoveReachesItsEndOnTheFrameOfItsDuration) {
    Transform* t = NewTransform();
    Calls calls;
    TweenPtr tw = DOMove(t, {3, 0, 0}, 1)->SetEase(Ease::Linear);
    calls.Watch(tw);
    Step(29);
    EXPECT_NEAR(t->position().x, 2.9f, 1e-4f);
    EXPECT_EQ(calls.complete, 0);
    EXPECT_TRUE(tw->IsPlaying());
    Step(1);
    EXPECT_EQ(t->position(), Vector3(3, 0, 0));
    EXPECT_EQ(calls.start, 1);
    // The final frame counts as an update too, and step, complete and kill all follow within it.
    EXPECT_EQ(calls.update, 30);
    EXPECT_EQ(calls.step, 1);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);
    // The tween is killed once it completes, but the pointer held here can still be asked for its
    // state.
    EXPECT_FALSE(tw->IsActive());
    EXPECT_TRUE(tw->IsDone());
    Step(5);
    EXPECT_EQ(calls.update, 30);
}

TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
    Transform* t = NewTransform();
    DOMoveX(t, 10, 1);
    Step(15);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, hence 7.5 of 10.
    EXPECT_NEAR(t->position().x, 7.5f, 1e-4f);
}

TEST_F(TweenTiming, CustomCurve) {
    Transform* t = NewTransform();
    DOMoveX(t, 10, 1)->SetEase([](float x) { return x * x; });
    // The function receives the fraction of time, so 0.5 becomes 0.25 and x is 2.5.
    Step(15);
    EXPECT_NEAR(t->position().x, 2.5f, 1e-4f);
}

TEST_F(TweenTiming, DelayWaitsAndTheStartIsReadWhenItEnds) {
    Transform* t = NewTransform();
    Calls calls;
    TweenPtr tw = DOMoveX(t, 10, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    calls.Watch(tw);
    Step(10);
    EXPECT_EQ(calls.start, 0);
    // The delay does not count as elapsed time.
    EXPECT_EQ(tw->Elapsed(), 0.f);
    t->SetPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    // The 15th frame ends the delay. The start is read now, so the tween begins at 4 without a
    // jump back to 0.
    Step(5);
    EXPECT_EQ(calls.start, 1);
    EXPECT_NEAR(t->position().x, 4, 1e-4f);
    Step(15);
    EXPECT_NEAR(t->position().x, 10, 1e-5f);
    EXPECT_EQ(calls.complete, 1);
}

TEST_F(TweenTiming, ZeroDurationCompletesOnTheFirstUpdate) {
    Transform* t = NewTransform();
    Calls calls;
    calls.Watch(DOMoveX(t, 1.5f, 0));
    // Creating the tween moves nothing, even with no duration. The value is written by the first
    // update.
    EXPECT_EQ(t->position().x, 0);
    Step(1);
    EXPECT_EQ(t->position().x, 1.5f);
    EXPECT_EQ(calls.complete, 1);
}

// The given value is an offset from the start, so the end is (1, 2, 0) + (2, 0, 0).
TEST_F(TweenTiming, RelativeAddsToTheStart) {
    Transform* t = NewTransform();
    t->SetPosition({1, 2, 0});
    DOMove(t, {2, 0, 0}, 0.5f)->SetRelative();
    Step(15);
    EXPECT_EQ(t->position(), Vector3(3, 2, 0));
}

TEST_F(TweenTiming, FromJumpsToTheGivenValueAndReturns) {
    Transform* t = NewTransform();
    t->SetPosition({1, 0, 0});
    DOMoveX(t, 5, 0.5f)->From();
    // The jump happens in the call itself, with no frame in between. The position held before, 1,
    // becomes the end.
    EXPECT_EQ(t->position().x, 5);
    Step(15);
    EXPECT_NEAR(t->position().x, 1, 1e-5f);
    // With true the given value is an offset: 1 + 2 = 3.
    DOMoveX(t, 2, 0.5f)->From(true);
    EXPECT_EQ(t->position().x, 3);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    int frames;  // 30 frames a loop
    float expected;
    // Finished loops, which is how often OnStepComplete has to fire.
    int steps;
    bool complete;
};

// Yoyo counts back on each second loop: frame 40 is 1.333 s, so x is at 2 - 1.333 = 0.667 of the
// way. Incremental adds the whole distance per loop, so two and a half loops give 25. After ten
// loops of the endless yoyo the target is back at 0.
TEST_F(TweenTiming, LoopsTable) {
    const LoopCase cases[] = {
        {"yoyo twice ends at the start", 2, LoopType::Yoyo, 60, 0, 2, true},
        {"yoyo three times ends at the end", 3, LoopType::Yoyo, 90, 10, 3, true},
        {"yoyo back half way", 2, LoopType::Yoyo, 45, 5, 1, false},
        {"yoyo back a third", 2, LoopType::Yoyo, 40, 10 * 2.f / 3, 1, false},
        {"restart three times", 3, LoopType::Restart, 90, 10, 3, true},
        {"restart mid second loop", 3, LoopType::Restart, 45, 5, 1, false},
        {"incremental three times", 3, LoopType::Incremental, 90, 30, 3, true},
        {"incremental mid third loop", 3, LoopType::Incremental, 75, 25, 2, false},
        {"endless yoyo", -1, LoopType::Yoyo, 300, 0, 10, false},
        {"zero loops count as one", 0, LoopType::Yoyo, 30, 10, 1, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        tween::Reset();
        Transform* t = NewTransform();
        Calls calls;
        TweenPtr tw = DOMoveX(t, 10, 1)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
        calls.Watch(tw);
        Step(c.frames);
        EXPECT_NEAR(t->position().x, c.expected, 1e-4f);
        EXPECT_EQ(calls.step, c.steps);
        EXPECT_EQ(tw->CompletedLoops(), c.steps);
        EXPECT_EQ(calls.complete, c.complete ? 1 : 0);
        // These tweens are killed on completing, so being active is just the opposite of being
        // complete.
        EXPECT_EQ(tw->IsActive(), !c.complete);
    }
}

// The way back plays the same curve in reverse. Easing it afresh would be 0.8 into the return at
// 1.8 s and give 10 - 6.4 = 3.6 instead of 0.4.
TEST_F(TweenTiming, YoyoRunsTheEaseMirrored) {
    Transform* t = NewTransform();
    DOMoveX(t, 10, 1)->SetEase(Ease::InQuad)->SetLoops(2, LoopType::Yoyo);
    Step(6);  // 0.2 s forward: InQuad(0.2) = 0.04
    EXPECT_NEAR(t->position().x, 0.4f, 1e-4f);
    Step(48);  // 1.8 s: back at 0.2 of the way, mirrored
    EXPECT_NEAR(t->position().x, 0.4f, 1e-4f);
}

TEST_F(TweenTiming, TimeScaleZeroStopsScaledTweensOnly) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    DOMoveX(a, 10, 1)->SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween run on unscaled time.
    DOMoveX(b, 10, 1)->SetEase(Ease::Linear)->SetUpdate(true);
    Time::timeScale = 0;
    Step(15);
    EXPECT_EQ(a->position().x, 0);
    EXPECT_NEAR(b->position().x, 5, 1e-4f);
    Time::timeScale = 2;
    // At double speed five frames move a by ten frames' worth, 10/3, while b gets just five more
    // and reaches 20/30 of its way.
    Step(5);
    EXPECT_NEAR(a->position().x, 10 / 3.f, 1e-4f);
    EXPECT_NEAR(b->position().x, 5 + 10 / 6.f, 1e-4f);
}

// Unscaled time alone does not carry a tween through a hold. The component on the dialog exempts
// the objects below it as well: the tween here runs on a child that does not have the component
// itself.
TEST_F(TweenTiming, AHeldGameStopsItsUnscaledTweensNotADialogs) {
    Transform* game = NewTransform("game");
    GameObject* dialog = GameObject::Create("dialog");
    dialog->AddComponent<KeepsTrueTime>();
    Transform* inDialog = GameObject::Create("card", dialog->transform())->transform();
    DOMoveX(game, 10, 1)->SetEase(Ease::Linear)->SetUpdate(true);
    DOMoveX(inDialog, 10, 1)->SetEase(Ease::Linear)->SetUpdate(true);
    Step(6);
    GameHold::Hold();
    // The game's tween stays at its 6 frames, which is x = 2. The card goes on to 15 frames, x =
    // 5.
    Step(9);
    EXPECT_NEAR(game->position().x, 2, 1e-4f);
    EXPECT_NEAR(inDialog->position().x, 5, 1e-4f);
    GameHold::Release();
    Step(3);
    EXPECT_NEAR(game->position().x, 3, 1e-4f);
}

TEST_F(TweenTiming, DurationAndElapsed) {
    Transform* t = NewTransform();
    TweenPtr tw = DOMoveX(t, 1, 0.5f)->SetLoops(3)->SetDelay(1);
    // The total covers all loops but not the delay. With false it is the length of a single loop.
    EXPECT_FLOAT_EQ(tw->Duration(), 1.5f);
    EXPECT_FLOAT_EQ(tw->Duration(false), 0.5f);
    EXPECT_EQ(tw->Delay(), 1.f);
    // 52 frames are 1.733 s. Less the delay of 1 s that leaves 0.733 s, which is one loop of 0.5 s
    // and 0.233 s of the next.
    Step(52);
    EXPECT_NEAR(tw->Elapsed(), 0.7333333f, 1e-4f);
    EXPECT_NEAR(tw->Elapsed(false), 0.2333333f, 1e-4f);
    EXPECT_EQ(tw->CompletedLoops(), 1);
    EXPECT_EQ(DOMoveX(t, 1, 0.5f)->SetLoops(-1)->Duration(), std::numeric_limits<float>::infinity());
}

using TweenControl = TweenTest;

// Kill stops the tween where it is and reports only the kill. A second call on the dead tween must
// not report it again.
TEST_F(TweenControl, KillLeavesTheValueWithoutCompleting) {
    Transform* t = NewTransform();
    Calls calls;
    TweenPtr tw = DOMoveX(t, 10, 1)->SetEase(Ease::Linear);
    calls.Watch(tw);
    Step(15);
    tw->Kill();
    EXPECT_NEAR(t->position().x, 5, 1e-4f);
    EXPECT_EQ(calls.complete, 0);
    EXPECT_EQ(calls.kill, 1);
    EXPECT_FALSE(tw->IsActive());
    Step(30);
    EXPECT_NEAR(t->position().x, 5, 1e-4f);
    tw->Kill();  // twice is harmless
    EXPECT_EQ(calls.kill, 1);
}

// The end is that of the last loop and not simply the target value: two yoyo loops finish at the
// start, and three incremental ones at three times the distance.
TEST_F(TweenControl, KillWithCompleteJumpsToTheEnd) {
    const struct {
        int loops;
        LoopType type;
        float end;
    } cases[] = {{1, LoopType::Restart, 10}, {2, LoopType::Yoyo, 0}, {3, LoopType::Incremental, 30}};
    for (auto c : cases) {
        Transform* t = NewTransform();
        Calls calls;
        TweenPtr tw = DOMoveX(t, 10, 1)->SetLoops(c.loops, c.type);
        calls.Watch(tw);
        Step(10);
        tw->Kill(true);
        EXPECT_NEAR(t->position().x, c.end, 1e-4f);
        EXPECT_EQ(calls.complete, 1);
        EXPECT_EQ(calls.kill, 1);
        EXPECT_FALSE(tw->IsActive());
    }
}

// An endless tween has no last value to jump to, so Complete leaves it running, and Kill(true)
// acts like a plain Kill and leaves x at 5.
TEST_F(TweenControl, CompleteIsIgnoredForEndlessLoops) {
    Transform* t = NewTransform();
    Calls calls;
    TweenPtr tw = DOMoveX(t, 10, 1)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
    calls.Watch(tw);
    Step(15);
    tw->Complete();
    EXPECT_TRUE(tw->IsPlaying());
    EXPECT_EQ(calls.complete, 0);
    tw->Kill(true);  // nothing to complete: just stops
    EXPECT_NEAR(t->position().x, 5, 1e-4f);
    EXPECT_EQ(calls.complete, 0);
    EXPECT_EQ(calls.kill, 1);
}

TEST_F(TweenControl, CompleteBeforeTheStartReadsTheStartFirst) {
    Transform* t = NewTransform();
    t->SetPosition({1, 0, 0});
    Calls calls;
    TweenPtr tw = DOMoveX(t, 2, 1)->SetRelative()->SetDelay(5);
    calls.Watch(tw);
    // The tween has not yet read its start and is still in its delay. Complete has to skip the
    // delay and read the start, 1, before it can work out the relative end of 3. That is also why
    // the start callback fires.
    tw->Complete();
    EXPECT_EQ(t->position().x, 3);
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_FALSE(tw->IsActive());
}

TEST_F(TweenControl, PauseAndPlay) {
    Transform* t = NewTransform();
    TweenPtr tw = DOMoveX(t, 10, 1)->SetEase(Ease::Linear);
    Step(6);
    tw->Pause();
    EXPECT_FALSE(tw->IsPlaying());
    // Time spent paused is not caught up later: after Play, six more frames add just 2.
    Step(30);
    EXPECT_NEAR(t->position().x, 2, 1e-4f);
    tw->Play();
    Step(6);
    EXPECT_NEAR(t->position().x, 4, 1e-4f);
}

TEST_F(TweenControl, KeptTweenRestartsAndCompletesAgain) {
    Transform* t = NewTransform();
    Calls calls;
    // A kept tween stays active after completing, so complete and playing are separate states here
    // and no kill is reported yet.
    TweenPtr tw = DOMoveX(t, 10, 0.5f)->SetEase(Ease::Linear)->SetAutoKill(false);
    calls.Watch(tw);
    Step(15);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_TRUE(tw->IsActive());
    EXPECT_TRUE(tw->IsComplete());
    EXPECT_FALSE(tw->IsPlaying());
    EXPECT_EQ(calls.kill, 0);
    // Moves the target away to show that Restart goes back to the start read the first time, 0,
    // and does not read a new one.
    t->SetPosition({20, 0, 0});
    tw->Restart();  // from the start it read first
    EXPECT_EQ(t->position().x, 0);
    EXPECT_TRUE(tw->IsPlaying());
    Step(6);
    EXPECT_NEAR(t->position().x, 4, 1e-4f);
    Step(9);
    EXPECT_EQ(calls.complete, 2);
    // The start callback belongs to the first run only, while completion is reported for each run.
    EXPECT_EQ(calls.start, 1);
    EXPECT_EQ(t->position().x, 10);
    // Rewind goes to the start like Restart but stays paused, so the next ten frames change
    // nothing until Play is called.
    tw->Rewind();
    EXPECT_EQ(t->position().x, 0);
    Step(10);
    EXPECT_EQ(t->position().x, 0);
    tw->Play();
    Step(15);
    EXPECT_EQ(calls.complete, 3);
    tw->Kill();
    EXPECT_EQ(calls.kill, 1);
}

TEST_F(TweenControl, RestartWaitsTheDelayAgainUnlessTold) {
    Transform* t = NewTransform();
    TweenPtr tw = DOMoveX(t, 10, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.5f)->SetAutoKill(false);
    Step(30);
    EXPECT_EQ(t->position().x, 10);
    // The value goes back to the start at once, and then the 0.5 s delay runs again, so it takes
    // another 30 frames to reach the end.
    tw->Restart();
    EXPECT_EQ(t->position().x, 0);
    Step(15);
    EXPECT_NEAR(t->position().x, 0, 1e-4f);
    Step(15);
    EXPECT_EQ(t->position().x, 10);
    // With false the delay is skipped, so the move alone needs 15 frames.
    tw->Restart(false);
    Step(15);
    EXPECT_EQ(t->position().x, 10);
}

TEST_F(TweenControl, ChainedFromOnCompleteStartsWhereTheFirstEnded) {
    Transform* t = NewTransform();
    DOMoveX(t, 5, 0.5f)->SetEase(Ease::Linear)->OnComplete([t] { DOMoveX(t, 0, 0.5f)->SetEase(Ease::Linear); });
    Step(15);
    // The tween created inside the callback must not advance in the same frame, or x would already
    // be below 5. Its first step comes in the next frame.
    EXPECT_EQ(t->position().x, 5);
    Step(1);
    EXPECT_NEAR(t->position().x, 5 - 5 / 15.f, 1e-4f);
    Step(14);
    EXPECT_NEAR(t->position().x, 0, 1e-5f);
}

// The update callback throws in each of the 6 frames. The exception must not leave the update or
// stop the tween, which still writes its end value and completes.
TEST_F(TweenControl, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    Transform* t = NewTransform();
    LogCapture log;
    int completes = 0;
    DOMoveX(t, 1, 0.2f)->OnUpdate([] { throw std::runtime_error("boom"); })->OnComplete([&completes] { ++completes; });
    Step(6);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A tween callback failed: boom"));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t->position().x, 1);
}

// The result is a dead tween and not a null pointer, so the chained setters work without a check.
// They have no effect: no frame ever calls the completion.
TEST_F(TweenControl, MissingTargetGivesAKilledTween) {
    LogCapture log;
    int calls = 0;
    TweenPtr tw = DOMove(nullptr, {1, 1, 1}, 1)->SetEase(Ease::OutBack)->OnComplete([&calls] { ++calls; });
    ASSERT_TRUE(tw);
    EXPECT_FALSE(tw->IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DOMove: the target is missing"));
    Step(40);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(DOFade(nullptr, 0, 1)->IsActive(), false);
}

TEST_F(TweenControl, ARoutineCanWaitForATween) {
    // A bare component, needed only as the owner of the coroutine.
    struct Mover : Component {};
    GameObject* go = GameObject::Create("mover");
    Mover* m = go->AddComponent<Mover>();
    int frameDone = -1;
    Transform* t = go->transform();
    m->StartCoroutine([t, &frameDone]() -> Routine {
        co_await DOMoveX(t, 1, 0.5f);
        frameDone = Time::frameCount;
    });
    Step(20);
    EXPECT_EQ(frameDone, 16);  // done in frame 15's tween pass, seen by the routine the next frame
}

using TweenLifetime = TweenTest;

// Losing the target differs from Kill: not even the kill callback fires, since it might use the
// object that is gone.
TEST_F(TweenLifetime, DestroyedTargetKillsItsTweensSilently) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        GameObject* go = GameObject::Create("doomed");
        Calls calls;
        TweenPtr tw = DOMoveX(go->transform(), 10, 1);
        calls.Watch(tw);
        Step(5);
        int updates = calls.update;
        if (immediate) {
            DestroyImmediate(go);
        } else {
            Destroy(go);
            Step(1);  // the destroy takes effect at the end of this frame
            // Destroy leaves the object in place for the rest of the frame, so one more update may
            // run. The count is taken again here, and after that it must not grow.
            updates = calls.update;
        }
        Step(40);
        EXPECT_EQ(calls.update, updates);
        EXPECT_EQ(calls.complete, 0);
        EXPECT_EQ(calls.kill, 0);
        EXPECT_FALSE(tw->IsActive());
        EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    }
}

TEST_F(TweenLifetime, TargetDestroyedByItsOwnCallbackIsNotTouchedAgain) {
    GameObject* go = GameObject::Create("self");
    Calls calls;
    TweenPtr tw = DOMoveX(go->transform(), 10, 1)->SetLoops(3);
    calls.Watch(tw);
    // Fires at the end of the first of three loops, in the middle of the tween's own update. The
    // update has to notice that the target is gone, and neither write to it nor go on with the
    // other loops.
    tw->OnStepComplete([go] { DestroyImmediate(go); });
    Step(40);
    EXPECT_FALSE(tw->IsActive());
    EXPECT_EQ(calls.complete, 0);
    EXPECT_EQ(calls.kill, 0);
}

// The object is gone before the tween exists, so the first read through the reference fails. The
// setter does nothing, which leaves the getter as the only possible cause. The failure is logged
// and ends the tween, and must not escape from Step.
TEST_F(TweenLifetime, DeadReferenceInAGetterKillsTheTween) {
    GameObject* go = GameObject::Create("held");
    Ref<Transform> ref(go->transform());
    DestroyImmediate(go);
    LogCapture log;
    TweenPtr tw = DOTween::To([ref] { return ref->position().x; }, [ref](float) {}, 1.f, 1);
    Step(2);
    EXPECT_FALSE(tw->IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A tween's target failed"));
}

}  // namespace
}  // namespace tweentest
