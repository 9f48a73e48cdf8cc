// Generic value tweens, colours, timers, and the global operations by target, id, object and scene.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace tweentest {
namespace {

using namespace engine;

// A component with a colour, as sprites and images will be.
struct Tint : Component, IColorTarget {
    // Tests write this field directly between steps, so GetColor hands a running tween whatever
    // was stored last, by the tween or by the test.
    Color color = Color::white();
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

using ValueTweens = TweenTest;

// A step is 1/30 s, so Step(15) is the middle of a one-second tween. With a linear ease each type
// must then be halfway: opaque black towards (1, 1, 1, 0) gives 0.5 in all four channels.
TEST_F(ValueTweens, ToAnimatesEachValueType) {
    float f = 0;
    int n = 0;
    Vector2 v2;
    Vector3 v3;
    Color c = Color::black();
    // The lambdas hold references to the locals above, so these tweens must not be stepped once
    // the test's scope has ended.
    DOTween::To([&f] { return f; }, [&f](float x) { f = x; }, 10, 1)->SetEase(Ease::Linear);
    DOTween::To([&n] { return n; }, [&n](int x) { n = x; }, 100, 1)->SetEase(Ease::Linear);
    DOTween::To([&v2] { return v2; }, [&v2](Vector2 x) { v2 = x; }, Vector2(2, 4), 1)->SetEase(Ease::Linear);
    DOTween::To([&v3] { return v3; }, [&v3](Vector3 x) { v3 = x; }, Vector3(0, 0, -6), 1)->SetEase(Ease::Linear);
    DOTween::To([&c] { return c; }, [&c](Color x) { c = x; }, Color(1, 1, 1, 0), 1)->SetEase(Ease::Linear);
    Step(15);
    EXPECT_NEAR(f, 5, 1e-4f);
    EXPECT_EQ(n, 50);
    EXPECT_EQ(v2, Vector2(1, 2));
    EXPECT_EQ(v3, Vector3(0, 0, -3));
    EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 0.5f));
    Step(15);
    // Compared exactly, unlike the midpoint: the last update has to land on the end value itself.
    EXPECT_EQ(f, 10);
    EXPECT_EQ(n, 100);
    EXPECT_EQ(c, Color(1, 1, 1, 0));
}

TEST_F(ValueTweens, IntCountUpPassesEveryStepInOrder) {
    int shown = 0, last = 0;
    bool ordered = true;
    DOTween::To([&shown] { return shown; },
                [&](int v) {
                    // A repeated value passes; one drop clears the flag for good. At 60 over 2 s
                    // the count rises by about one a frame.
                    ordered = ordered && v >= last;
                    last = shown = v;
                },
                60, 2)
        ->SetEase(Ease::Linear);
    Step(60);
    EXPECT_TRUE(ordered);
    EXPECT_EQ(shown, 60);
}

TEST_F(ValueTweens, FadeChangesOnlyAlphaAndColorChangesAll) {
    GameObject* go = GameObject::Create("sprite");
    Tint* tint = go->AddComponent<Tint>();
    tint->color = Color(1, 0, 0, 1);
    DOFade(tint, 0, 1)->SetEase(Ease::Linear);
    Step(15);
    tint->color.g = 0.25f;  // someone else tints meanwhile: kept
    // The fade has to read the colour again on each update and replace only alpha; writing back a
    // colour stored at the start would undo the green set above.
    Step(1);
    EXPECT_NEAR(tint->color.a, 1 - 16 / 30.f, 1e-4f);
    EXPECT_EQ(tint->color.g, 0.25f);
    Step(14);
    EXPECT_EQ(tint->color, Color(1, 0.25f, 0, 0));
    DOColor(tint, Color(0, 0, 1, 1), 0.5f)->SetEase(Ease::Linear);
    Step(15);
    EXPECT_EQ(tint->color, Color(0, 0, 1, 1));
}

TEST_F(ValueTweens, FadePastOneOverZeroSecondsSetsAtOnce) {
    GameObject* go = GameObject::Create("light");
    Tint* tint = go->AddComponent<Tint>();
    tint->color.a = 0.2f;
    // Zero seconds still takes one step to apply, and the end value is not clamped to 1.
    DOFade(tint, 1.5f, 0);
    Step(1);
    EXPECT_EQ(tint->color.a, 1.5f);
}

TEST_F(ValueTweens, VirtualFloatAndDelayedCall) {
    // -1 lies outside the tween's 2 to 4, so seeing 2 later proves that the setter ran with the
    // start value.
    float seen = -1;
    DOVirtual::Float(2, 4, 1, [&seen](float v) { seen = v; })->SetEase(Ease::Linear);
    int calls = 0, scaledCalls = 0;
    DOVirtual::DelayedCall(0.5f, [&calls] { ++calls; });
    // The last argument, false, puts this call on scaled time, so it cannot advance while
    // timeScale is 0.
    DOVirtual::DelayedCall(0.5f, [&scaledCalls] { ++scaledCalls; }, false);
    Time::timeScale = 0;  // the default delayed call runs on unscaled time
    // 14 frames are 0.467 s, just short of the delay; the 15th reaches 0.5 s.
    Step(14);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(seen, 2);  // started on the first update, not moved
    Time::timeScale = 1;
    // Scaled time counts only from here: 15 frames complete the 0.5 s delay and bring the float
    // halfway from 2 to 4.
    Step(15);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_NEAR(seen, 3, 1e-4f);
    Step(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, 4);
}

TEST_F(ValueTweens, DelayedCallLoopsCallEachTime) {
    int calls = 0;
    // Each loop waits the full delay again: 0.1 s is 3 frames, so three loops take 9.
    DOVirtual::DelayedCall(0.1f, [&calls] { ++calls; })->SetLoops(3);
    Step(9);
    EXPECT_EQ(calls, 3);
}

TEST_F(ValueTweens, PropertyHookBindsToTheOwner) {
    GameObject* go = GameObject::Create("owner");
    Tint* owner = go->AddComponent<Tint>();
    float fill = 1;
    // The getter and setter touch only the local fill, never the owner. When fill stops changing
    // after the owner is destroyed, it is the binding to the owner that ended the tween.
    TweenPtr t = tween::Property(owner, [&fill] { return fill; }, [&fill](float v) { fill = v; }, 0.f, 1);
    EXPECT_TRUE(DOTween::IsTweening(owner));
    Step(5);
    DestroyImmediate(go);
    float at = fill;
    Step(5);
    EXPECT_EQ(fill, at);
    EXPECT_FALSE(t->IsActive());
    LogCapture log;
    // A null owner still returns a tween that can be queried, but it is inactive and an error is
    // logged.
    EXPECT_FALSE(tween::Property(static_cast<Tint*>(nullptr), [] { return 0.f; }, [](float) {}, 1.f, 1)->IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Property: the target is missing"));
}

using GlobalOps = TweenTest;

TEST_F(GlobalOps, KillByTargetIdAndObject) {
    GameObject* ga = GameObject::Create("a");
    GameObject* gb = GameObject::Create("b");
    Tint* tint = ga->AddComponent<Tint>();
    Transform* a = ga->transform();
    Transform* b = gb->transform();
    Calls ca, cb;
    ca.Watch(DOMoveX(a, 10, 1));
    DOScale(a, 2, 1);
    cb.Watch(DOMoveX(b, 10, 1)->SetId("b-move"));
    DOFade(tint, 0, 1)->SetId(7);
    Step(5);
    EXPECT_TRUE(DOTween::IsTweening(a));
    // Tint has two bases, so these two casts can yield different addresses; both must still find
    // the one fade.
    EXPECT_TRUE(DOTween::IsTweening(static_cast<IColorTarget*>(tint)));
    EXPECT_TRUE(DOTween::IsTweening(static_cast<Component*>(tint)));  // one object, one target
    EXPECT_TRUE(DOTween::IsTweening(7));
    EXPECT_TRUE(DOTween::IsTweening("b-move"));
    EXPECT_EQ(DOKill(a), 2);
    EXPECT_EQ(ca.kill, 1);
    EXPECT_EQ(ca.complete, 0);
    EXPECT_FALSE(DOTween::IsTweening(a));
    EXPECT_TRUE(DOTween::IsTweening(b));
    EXPECT_EQ(DOTween::Kill(7), 1);
    EXPECT_FALSE(DOTween::IsTweening(tint));
    // Passing true completes the tween before removing it: b jumps to 10 and its complete callback
    // fires, unlike the plain kill of a's tweens.
    EXPECT_EQ(DOTween::Kill("b-move", true), 1);
    EXPECT_EQ(b->position().x, 10);
    EXPECT_EQ(cb.complete, 1);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);

    DOMoveX(a, 1, 1);
    DOFade(tint, 1, 1);
    DOMoveX(b, 1, 1);
    // Killing by object covers tweens on its transform and on its other components, here one each;
    // b's move survives.
    EXPECT_EQ(DOTween::KillObject(ga), 2);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    // A null target matches nothing, even though one tween is still active.
    EXPECT_EQ(DOTween::Kill(static_cast<Transform*>(nullptr)), 0);
}

TEST_F(GlobalOps, IsTweeningCanAskForPlaying) {
    Transform* a = NewTransform();
    TweenPtr t = DOMoveX(a, 1, 1);
    // A paused tween still counts as tweening unless the second argument asks for playing ones
    // only.
    t->Pause();
    EXPECT_TRUE(DOTween::IsTweening(a));
    EXPECT_FALSE(DOTween::IsTweening(a, true));
    t->Play();
    EXPECT_TRUE(DOTween::IsTweening(a, true));
}

TEST_F(GlobalOps, KillAllPauseAllPlayAll) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    DOMoveX(a, 10, 1)->SetEase(Ease::Linear);
    DOMoveX(b, 10, 1)->SetEase(Ease::Linear);
    int virtualCalls = 0;
    DOVirtual::DelayedCall(5, [&virtualCalls] { ++virtualCalls; });
    Step(3);
    EXPECT_EQ(DOTween::PauseAll(), 3);
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
    // Paused frames add nothing: x stays at 1 (3 of 30 frames towards 10), and three more frames
    // after PlayAll bring it to 2.
    Step(10);
    EXPECT_NEAR(a->position().x, 1, 1e-4f);
    EXPECT_EQ(DOTween::PlayAll(), 3);
    Step(3);
    EXPECT_NEAR(a->position().x, 2, 1e-4f);
    // Completing also runs the delayed call's callback, long before its 5 s are up.
    EXPECT_EQ(DOTween::KillAll(true), 3);
    EXPECT_EQ(a->position().x, 10);
    EXPECT_EQ(b->position().x, 10);
    EXPECT_EQ(virtualCalls, 1);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(GlobalOps, KillingOtherTweensFromACallbackIsSafe) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    TweenPtr other = DOMoveX(b, 10, 1);
    // The callback removes every tween, its own included, while the update that called it is still
    // running.
    DOMoveX(a, 10, 1)->OnUpdate([] { DOTween::KillAll(); tween::Reset(); });
    Step(3);
    EXPECT_FALSE(other->IsActive());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

using SceneLifetime = TweenTest;

TEST_F(SceneLifetime, TweensWithoutAnObjectDieWithTheirScene) {
    // Registering only when the name is absent lets the test run again in the same process.
    if (!SceneRegistry::Has("TweenSceneA")) SceneRegistry::Register("TweenSceneA", [](Scene&) {});
    if (!SceneRegistry::Has("TweenSceneB")) SceneRegistry::Register("TweenSceneB", [](Scene&) {});
    ASSERT_TRUE(SceneManager::LoadNow("TweenSceneA"));
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    GameObject* local = GameObject::Create("local");
    Calls bound, keptCalls, localCalls, owned;
    bound.Watch(DOVirtual::Float(0, 1, 5, nullptr));
    keptCalls.Watch(DOMoveX(kept->transform(), 1, 5));
    localCalls.Watch(DOMoveX(local->transform(), 1, 5));
    float v = 0;
    // A tween made with To has no object of its own; SetTarget ties it to the kept transform, so
    // it outlives the scene.
    owned.Watch(DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 5)->SetTarget(kept->transform()));
    Step(2);
    ASSERT_TRUE(SceneManager::LoadNow("TweenSceneB"));
    EXPECT_EQ(DOTween::TotalActiveTweens(), 2);  // the kept object's two
    // 200 frames are about 6.7 s, enough for the 5 s tweens to finish. Those that went with the
    // scene report neither kill nor complete.
    Step(200);
    EXPECT_EQ(bound.kill + localCalls.kill, 0);
    EXPECT_EQ(bound.complete + localCalls.complete, 0);
    EXPECT_EQ(keptCalls.complete, 1);
    EXPECT_EQ(owned.complete, 1);
}

TEST_F(SceneLifetime, ARuntimeResetLeavesNoTweenBehind) {
    int calls = 0;
    DOVirtual::DelayedCall(0.1f, [&calls] { ++calls; }, false);
    Runtime::Reset(3);
    // Ten frames are well past the 3 the delayed call needed, so a surviving tween would have
    // fired.
    Step(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

}  // namespace
}  // namespace tweentest
