// Sequences: placement of items on the timeline, callbacks, loops and nested lifetimes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace tweentest {
namespace {

using namespace engine;

using SequenceTest = TweenTest;

// Linear easing keeps the expected values simple: position is distance times the fraction of time,
// so frame 7 of a one second move to 10 is at 7/3.
TweenPtr LinearX(Transform* t, float to, float d) { return DOMoveX(t, to, d)->SetEase(Ease::Linear); }

// Join starts together with the item appended last, and Insert takes an absolute time. The Append
// after the shorter Join still goes to 1 s, because the end of the timeline counts and not the end
// of b.
TEST_F(SequenceTest, AppendJoinInsertPlaceItemsOnTheTimeline) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    Transform* c = NewTransform("c");
    Transform* d = NewTransform("d");
    std::vector<std::string> fired;
    SequencePtr s = DOTween::Sequence();
    s->Append(LinearX(a, 10, 1))                                   // 0 .. 1
        ->Join(LinearX(b, 10, 0.5f))                               // 0 .. 0.5
        ->Append(LinearX(c, 10, 1))                                // 1 .. 2
        ->Insert(0.5f, LinearX(d, 10, 0.5f))                       // 0.5 .. 1
        ->InsertCallback(0.25f, [&fired] { fired.push_back("quarter"); })
        ->AppendCallback([&fired] { fired.push_back("end"); });
    int completes = 0;
    s->OnComplete([&completes] { ++completes; });
    // Callbacks take no time, so the one appended at 2 s does not lengthen the sequence.
    EXPECT_FLOAT_EQ(s->Duration(), 2);

    // Frames are counted from the start at 30 a second. The callback at 0.25 s lies between frame
    // 7 (0.233 s) and frame 8 (0.267 s), which is why the count changes there.
    const struct {
        int frame;
        float a, b, c, d;
        size_t fired;
    } checks[] = {
        {7, 7 / 3.f, 14 / 3.f, 0, 0, 0},
        {8, 8 / 3.f, 16 / 3.f, 0, 0, 1},
        {15, 5, 10, 0, 0, 1},
        {30, 10, 10, 0, 10, 1},
        {45, 10, 10, 5, 10, 1},
        {59, 10, 10, 10 * 29 / 30.f, 10, 1},
        {60, 10, 10, 10, 10, 2},
    };
    int frame = 0;
    for (auto& k : checks) {
        // Step takes a number of frames to advance, not a target frame, so the rows must stay in
        // ascending order.
        Step(k.frame - frame);
        frame = k.frame;
        SCOPED_TRACE(frame);
        EXPECT_NEAR(a->position().x, k.a, 1e-3f);
        EXPECT_NEAR(b->position().x, k.b, 1e-3f);
        EXPECT_NEAR(c->position().x, k.c, 1e-3f);
        EXPECT_NEAR(d->position().x, k.d, 1e-3f);
        EXPECT_EQ(fired.size(), k.fired);
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"quarter", "end"}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s->IsActive());
}

// Each prepend pushes back what is already placed: a moves from 0 to 0.5 s and then to 1 s, and b
// from 0 to 0.5 s. The appended interval stretches the end from 2 to 2.5 s.
TEST_F(SequenceTest, PrependAndIntervalsMoveLaterItems) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    SequencePtr s = DOTween::Sequence();
    s->Append(LinearX(a, 10, 1))->Prepend(LinearX(b, 10, 0.5f))->PrependInterval(0.5f)->AppendInterval(0.5f);
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    Step(15);  // interval
    EXPECT_NEAR(b->position().x, 0, 1e-3f);
    Step(15);  // b
    EXPECT_NEAR(b->position().x, 10, 1e-3f);
    EXPECT_NEAR(a->position().x, 0, 1e-3f);
    Step(15);
    EXPECT_NEAR(a->position().x, 5, 1e-3f);
    Step(15);
    EXPECT_NEAR(a->position().x, 10, 1e-3f);
    EXPECT_TRUE(s->IsActive());  // the last interval runs on
    Step(15);
    EXPECT_FALSE(s->IsActive());
}

// The second move reads its start value when its turn comes, not when the sequence is built. Read
// at build time it would run from 0 to 0 and a would never come back from 5 smoothly. At frame 22
// the expected value is 5 - 5 * 0.2333 / 0.5 = 2.667.
TEST_F(SequenceTest, ALaterTweenOfTheSameTargetStartsWhereTheEarlierEnded) {
    Transform* a = NewTransform();
    SequencePtr s = DOTween::Sequence();
    s->Append(LinearX(a, 5, 0.5f))->Append(LinearX(a, 0, 0.5f));
    Step(22);  // 0.7333 s: second move 0.2333 s in, from 5
    EXPECT_NEAR(a->position().x, 5 - 5 * (0.7333333f - 0.5f) / 0.5f, 1e-3f);
    Step(8);
    EXPECT_NEAR(a->position().x, 0, 1e-4f);
}

TEST_F(SequenceTest, NestedCallbacksAndDelaysRun) {
    Transform* a = NewTransform();
    Calls inner;
    TweenPtr move = LinearX(a, 10, 0.5f)->SetDelay(0.5f);
    inner.Watch(move);
    SequencePtr s = DOTween::Sequence();
    s->Append(move)->AppendCallback([] {});
    EXPECT_FLOAT_EQ(s->Duration(), 1);  // the delay is part of the span
    // 14 frames are 0.467 s, still inside the delay, so the nested tween has neither started nor
    // moved its target.
    Step(14);
    EXPECT_EQ(inner.start, 0);
    EXPECT_NEAR(a->position().x, 0, 1e-4f);
    // Frame 23 is 0.767 s, which is 0.267 s into the move: 10 * 0.267 / 0.5 = 5.33.
    Step(9);
    EXPECT_EQ(inner.start, 1);
    EXPECT_NEAR(a->position().x, 10 * (23 / 30.f - 0.5f) / 0.5f, 1e-3f);
    EXPECT_EQ(inner.kill, 0);
    Step(7);
    EXPECT_EQ(inner.complete, 1);
    EXPECT_FALSE(s->IsActive());
    EXPECT_EQ(inner.kill, 1);  // nested tweens are killed with their sequence
}

struct SeqLoopCase {
    const char* name;
    int loops;
    LoopType type;
    // The sequence lasts one second, so 30 frames make one loop.
    int frames;
    float expected;
    int callbackFires;  // of a callback at 0.75 s
};

// On the way back the timeline position is 2 s minus the elapsed time. Frame 52 is 1.733 s, so
// position 0.267 s in the first move, or 2.667. The callback at 0.75 s fires in both directions:
// the second time is at 1.25 s, between frames 37 and 38, so the row at frame 37 still counts one
// and the row at frame 52 counts two.
TEST_F(SequenceTest, LoopsTable) {
    // a: 0 -> 5 over 0.5 s, then 5 -> 0 over 0.5 s
    const SeqLoopCase cases[] = {
        {"restart, mid second loop", 2, LoopType::Restart, 37, 5 * (37 / 30.f - 1) / 0.5f, 1},
        {"restart, done", 2, LoopType::Restart, 60, 0, 2},
        {"yoyo, back through the second move", 2, LoopType::Yoyo, 37, 5 * (1 - (2 - 37 / 30.f - 0.5f) / 0.5f), 1},
        {"yoyo, back through the first move", 2, LoopType::Yoyo, 52, 5 * (2 - 52 / 30.f) / 0.5f, 2},
        {"yoyo, done", 2, LoopType::Yoyo, 60, 0, 2},
        {"endless restart", -1, LoopType::Restart, 157, 5 * (157 / 30.f - 5) / 0.5f, 5},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        tween::Reset();
        Transform* a = NewTransform();
        int fires = 0, steps = 0;
        SequencePtr s = DOTween::Sequence();
        s->Append(LinearX(a, 5, 0.5f))->Append(LinearX(a, 0, 0.5f))->InsertCallback(0.75f, [&fires] { ++fires; });
        s->SetLoops(c.loops, c.type)->OnStepComplete([&steps] { ++steps; });
        Step(c.frames);
        EXPECT_NEAR(a->position().x, c.expected, 1e-3f);
        EXPECT_EQ(fires, c.callbackFires);
        // A step completes once per finished loop, and the integer division counts those: 37
        // frames give 1, 60 give 2 and 157 give 5.
        EXPECT_EQ(steps, c.frames / 30);
    }
}

// The ease bends the time of the sequence, and the nested tween then applies its own. At half time
// InQuad gives 0.25, so the linear move stands at 2.5.
TEST_F(SequenceTest, SequenceEaseShapesTheWholeTimeline) {
    Transform* a = NewTransform();
    SequencePtr s = DOTween::Sequence();
    s->Append(LinearX(a, 10, 1))->SetEase(Ease::InQuad);
    Step(15);
    EXPECT_NEAR(a->position().x, 2.5f, 1e-3f);
}

TEST_F(SequenceTest, KillStopsEveryNestedTweenAndCompleteRunsThemToTheEnd) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    int completes = 0;
    SequencePtr s = DOTween::Sequence();
    s->Append(LinearX(a, 10, 1))->Append(LinearX(b, 10, 1))->OnComplete([&completes] { ++completes; });
    Step(15);
    s->Kill();
    Step(60);
    EXPECT_NEAR(a->position().x, 5, 1e-3f);
    // The kill came during the first item, so b was never started and must still be at its origin.
    EXPECT_EQ(b->position().x, 0);
    EXPECT_EQ(completes, 0);

    tween::Reset();
    // The first half left a at 5. It goes back to the origin so that the second sequence starts
    // like the first.
    a->SetPosition({});
    SequencePtr s2 = DOTween::Sequence();
    s2->Append(LinearX(a, 10, 1))->Append(LinearX(b, 20, 1))->OnComplete([&completes] { ++completes; });
    Step(15);
    // Completing must also run items that have not begun: at 0.5 s only a is moving, yet b has to
    // end on 20. The counter is shared by both halves, so a final 1 also shows that the plain kill
    // completed nothing.
    s2->Kill(true);
    EXPECT_EQ(a->position().x, 10);
    EXPECT_EQ(b->position().x, 20);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, RestartOfAKeptSequenceReplaysItsItems) {
    Transform* a = NewTransform();
    int fires = 0;
    SequencePtr s = DOTween::Sequence();
    s->AppendCallback([&fires] { ++fires; })->Append(LinearX(a, 5, 0.5f))->Append(LinearX(a, 0, 0.5f));
    // Without this the sequence would be killed on completing at 1 s, and there would be nothing
    // left to restart.
    s->SetAutoKill(false);
    Step(30);
    EXPECT_EQ(fires, 1);
    EXPECT_NEAR(a->position().x, 0, 1e-4f);
    s->Restart();
    Step(15);
    // The callback sits at time 0 and fires again in the replay. After 0.5 s the first move has
    // just ended, so a is at 5 again.
    EXPECT_EQ(fires, 2);
    EXPECT_NEAR(a->position().x, 5, 1e-3f);
}

// The target dies at frame 5, in the middle of its own move. The rest of the sequence carries on:
// b has arrived at frame 30 and completion is still reported.
TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesIsSkipped) {
    GameObject* doomed = GameObject::Create("doomed");
    Transform* b = NewTransform("b");
    int completes = 0;
    SequencePtr s = DOTween::Sequence();
    s->Append(LinearX(doomed->transform(), 10, 0.5f))->Append(LinearX(b, 10, 0.5f))->OnComplete([&completes] { ++completes; });
    Step(5);
    DestroyImmediate(doomed);
    Step(25);
    EXPECT_NEAR(b->position().x, 10, 1e-4f);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, MisuseIsLoggedAndIgnored) {
    Transform* a = NewTransform();
    LogCapture log;
    TweenPtr running = LinearX(a, 1, 1);
    Step(1);
    SequencePtr s = DOTween::Sequence();
    s->Append(running);  // already running on its own
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sequence Append"));
    EXPECT_FALSE(running->IsInSequence());
    // This tween has not run yet, so the sequence accepts it, unlike the one above.
    TweenPtr inner = LinearX(a, 2, 1);
    s->Append(inner);
    inner->Kill();  // controlled by the sequence
    EXPECT_TRUE(inner->IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "controlled by the sequence"));
    // The first update starts the sequence, and from then on its timeline is fixed. The interval
    // added below must leave the duration at 1, not 2.
    Step(1);
    s->AppendInterval(1);  // too late
    EXPECT_FLOAT_EQ(s->Duration(), 1);
    s->Append(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already started"));
}

// Join after an interval starts with that interval, so b runs from 0 to 0.5 s and the inner
// sequence from 0.5 to 1.5 s. Two loops take 3 s, which are the 90 frames stepped in total.
TEST_F(SequenceTest, SequencesNestAndJoinFollowsAnInterval) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    SequencePtr inner = DOTween::Sequence();
    inner->Append(LinearX(a, 5, 0.5f))->Append(LinearX(a, 0, 0.5f));
    SequencePtr outer = DOTween::Sequence();
    outer->AppendInterval(0.5f)->Join(LinearX(b, 10, 0.5f))->Append(inner)->SetLoops(2);
    // Passing false asks for the length of one loop.
    EXPECT_FLOAT_EQ(outer->Duration(false), 1.5f);
    Step(15);
    EXPECT_NEAR(b->position().x, 10, 1e-3f);
    EXPECT_NEAR(a->position().x, 0, 1e-3f);
    Step(15);
    EXPECT_NEAR(a->position().x, 5, 1e-3f);
    Step(21);  // 1.7 s: second loop, b replays from its start
    EXPECT_NEAR(b->position().x, 10 * 0.2f / 0.5f, 1e-3f);
    EXPECT_NEAR(a->position().x, 0, 1e-3f);
    Step(39);
    EXPECT_FALSE(outer->IsActive());
    EXPECT_NEAR(a->position().x, 0, 1e-4f);
}

// A sequence of zero length still waits for its first update, then fires its callback and
// completes in that same step. The test keeps no pointer to it, so the tween system must hold it
// until then.
TEST_F(SequenceTest, EmptySequenceWithACallbackCompletesAtOnce) {
    int fires = 0, completes = 0;
    DOTween::Sequence()->AppendCallback([&fires] { ++fires; })->OnComplete([&completes] { ++completes; });
    Step(1);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(completes, 1);
}

}  // namespace
}  // namespace tweentest
