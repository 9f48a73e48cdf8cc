/*
 * Pins down the animator's state machine: which state it is in, when a transition is taken, how
 * time turns into poses and when clip events fire. A test builds a controller from parameters,
 * states and transitions, gives it to an Animator on a new object, then sets parameters and steps
 * the driver. Setting a parameter only records it, and transitions are weighed in the animation
 * pass of the next step, whereas Play switches at once. TimeClip moves local x in step with clip
 * time, so x shows which time was sampled. Steps last 1/30 s, so expected times are step counts
 * divided by 30.
 */
#include "engine/core/Log.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace {

using namespace engine;
using namespace animtest;
using Mode = AnimatorConditionMode;
using PT = AnimatorControllerParameterType;

class AnimatorTest : public AnimTest {
protected:
    // The animator is in the controller's default state as soon as SetController returns, so a
    // test may read the state before the first step. Controllers are shared pointers, and one can
    // serve several animators.
    Animator* NewAnimator(AnimatorControllerPtr c, const std::string& name = "Figure") {
        auto* a = GameObject::Create(name)->AddComponent<Animator>();
        a->SetController(std::move(c));
        return a;
    }
    // Reads layer 0. During a blend this is still the state being left; the target is reported by
    // GetNextAnimatorStateInfo.
    std::string State(Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }
};

// Idle <-> Run on a bool, Jump by trigger from any state, back to Idle on exit time.
AnimatorControllerPtr Figure() {
    auto c = std::make_shared<AnimatorController>("Figure");
    c->AddParameter("Run", PT::Bool);
    c->AddParameter("jump", PT::Trigger);
    // No default state is named anywhere, so the first one added takes that role. Moving this line
    // below the others would change where the figure starts.
    c->AddState("Idle", TimeClip("idle", 1, WrapMode::Loop));
    c->AddState("Run", TimeClip("run", 0.5f, WrapMode::Loop));
    c->AddState("Jump", TimeClip("jump", 0.6f));
    c->AddTransition("Idle", "Run").AddCondition(Mode::If, 0, "Run");
    c->AddTransition("Run", "Idle").AddCondition(Mode::IfNot, 0, "Run");
    // An any-state transition also applies while Jump itself is running. Without
    // canTransitionToSelf = false, a second trigger would restart the jump in mid-air.
    c->AddAnyStateTransition("Jump").AddCondition(Mode::If, 0, "jump").canTransitionToSelf = false;
    auto& back = c->AddTransition("Jump", "Idle");
    // The way back has no condition, so the exit time alone releases it. It is counted in clip
    // lengths: 1 means one full pass, here 0.6 s.
    back.hasExitTime = true;
    back.exitTime = 1;
    return c;
}

// ---------------------------------------------------------------- transitions

TEST_F(AnimatorTest, StartsInTheDefaultState) {
    auto* a = NewAnimator(Figure());
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A state answers to its short name and to the name with its layer in front.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_FALSE(a->IsInTransition(0));
}

TEST_F(AnimatorTest, BoolMovesBetweenStates) {
    auto* a = NewAnimator(Figure());
    a->SetBool("Run", true);
    EXPECT_EQ(State(a), "Idle");  // taken in the frame's animation pass
    driver.Step();
    EXPECT_EQ(State(a), "Run");
    EXPECT_TRUE(a->GetBool("Run"));
    driver.Step(5);
    EXPECT_EQ(State(a), "Run");
    a->SetBool("Run", false);
    driver.Step();
    EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimatorTest, TriggerFiresOnceAndIsConsumed) {
    auto* a = NewAnimator(Figure());
    a->SetTrigger("jump");
    driver.Step();
    EXPECT_EQ(State(a), "Jump");
    EXPECT_FALSE(a->GetBool("jump"));  // consumed
    driver.Step(5);
    // The step that enters Jump adds no time to it, so only the five later steps count: 5/30 s of
    // a 0.6 s clip is about 0.278. A restart would have given a smaller value.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 5 / 30.f / 0.6f, 1e-4f);  // not restarted
    a->SetTrigger("jump");  // a jump cannot restart itself
    driver.Step();
    EXPECT_EQ(State(a), "Jump");
    // A trigger is used up by the transition that takes it. As none may be taken here, it stays
    // set until ResetTrigger clears it, and would otherwise start another jump after the return to
    // Idle.
    EXPECT_TRUE(a->GetBool("jump"));  // waits, unconsumed
    a->ResetTrigger("jump");
    EXPECT_FALSE(a->GetBool("jump"));
}

TEST_F(AnimatorTest, ExitTimeReturnsWhenTheClipHasPlayed) {
    auto* a = NewAnimator(Figure());
    a->SetTrigger("jump");
    driver.Step();
    int frames = 0;
    // The limit of 100 steps turns an exit that never comes into a failed check instead of an
    // endless loop.
    while (State(a) == "Jump" && frames < 100) {
        driver.Step();
        ++frames;
    }
    EXPECT_EQ(State(a), "Idle");
    EXPECT_EQ(frames, 18);  // 0.6 s at 30 frames a second
}

TEST_F(AnimatorTest, ExitTimeBelowOneIsCheckedEveryLoop) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("go", PT::Bool);
    c->AddState("Loop", TimeClip("loop", 1, WrapMode::Loop));
    c->AddState("Out");
    auto& t = c->AddTransition("Loop", "Out").AddCondition(Mode::If, 0, "go");
    t.hasExitTime = true;
    // In a looping state the exit point comes round again in each pass, at 0.5, 1.5, 2.5 and so
    // on. The condition must hold in the step that passes such a point; turning it on between two
    // points means waiting for the next.
    t.exitTime = 0.5f;
    auto* a = NewAnimator(c);
    driver.Step(20);  // 0.667: the point of this loop has passed while "go" was off
    a->SetBool("go", true);
    driver.Step(14);  // up to 1.133
    EXPECT_EQ(State(a), "Loop");
    driver.Step(11);  // 1.5 is passed in frame 45
    EXPECT_EQ(State(a), "Out");
}

// One row sets a single parameter and says whether the A to B transition follows. The threshold
// has no part in If and IfNot, and value is converted to the parameter's type; a trigger row
// simply sets the trigger.
struct ConditionCase {
    PT type;
    Mode mode;
    float threshold;
    float value;
    bool taken;
};

TEST_F(AnimatorTest, ConditionModes) {
    // Greater and Less are strict: with a threshold of 0.5, a value of 0.6 passes Greater and 0.5
    // passes neither. The equal-value rows guard that border.
    const ConditionCase cases[] = {
        {PT::Float, Mode::Greater, 0.5f, 0.6f, true}, {PT::Float, Mode::Greater, 0.5f, 0.5f, false},
        {PT::Float, Mode::Less, 0.5f, 0.4f, true},    {PT::Float, Mode::Less, 0.5f, 0.5f, false},
        {PT::Int, Mode::Equals, 3, 3, true},          {PT::Int, Mode::Equals, 3, 2, false},
        {PT::Int, Mode::NotEqual, 3, 2, true},        {PT::Int, Mode::NotEqual, 3, 3, false},
        {PT::Int, Mode::Greater, 1, 2, true},         {PT::Int, Mode::Less, 1, 1, false},
        {PT::Bool, Mode::If, 0, 1, true},             {PT::Bool, Mode::IfNot, 0, 1, false},
        {PT::Bool, Mode::IfNot, 0, 0, true},          {PT::Trigger, Mode::If, 0, 1, true},
    };
    for (const auto& k : cases) {
        // A new controller and animator for each row keep a parameter or state left by one row
        // from deciding the next.
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("p", k.type);
        c->AddState("A");
        c->AddState("B");
        c->AddTransition("A", "B").AddCondition(k.mode, k.threshold, "p");
        auto* a = NewAnimator(c);
        switch (k.type) {
            case PT::Float: a->SetFloat("p", k.value); break;
            case PT::Int: a->SetInteger("p", static_cast<int>(k.value)); break;
            case PT::Bool: a->SetBool("p", k.value != 0); break;
            case PT::Trigger: a->SetTrigger("p"); break;
        }
        driver.Step();
        EXPECT_EQ(State(a), k.taken ? "B" : "A") << static_cast<int>(k.type) << " " << static_cast<int>(k.mode) << " " << k.value;
    }
}

TEST_F(AnimatorTest, AllConditionsMustHold) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Run", PT::Bool);
    c->AddParameter("Speed", PT::Float);
    c->AddState("A");
    c->AddState("B");
    // AddCondition returns the transition, so conditions can be chained, and they are joined by
    // "and". Run alone leaves the figure in A until Speed also rises above 0.1.
    c->AddTransition("A", "B").AddCondition(Mode::If, 0, "Run").AddCondition(Mode::Greater, 0.1f, "Speed");
    auto* a = NewAnimator(c);
    a->SetBool("Run", true);
    driver.Step();
    EXPECT_EQ(State(a), "A");
    a->SetFloat("Speed", 1);
    driver.Step();
    EXPECT_EQ(State(a), "B");
}

TEST_F(AnimatorTest, TransitionWithoutConditionsOrExitTimeIsNeverTaken) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("A");
    c->AddState("B");
    // An empty condition list does not count as fulfilled. If it did, the figure would leave A in
    // the first step; 40 steps leave ample room for that to show.
    c->AddTransition("A", "B");
    auto* a = NewAnimator(c);
    driver.Step(40);
    EXPECT_EQ(State(a), "A");
}

TEST_F(AnimatorTest, BlendDurationCrossFadesValues) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("go", PT::Trigger);
    auto stay0 = AnimationClip::Create("zero");
    // With constant curves of 0 and 10, y is simply ten times the weight of B, whatever time
    // either clip has reached.
    stay0->SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Constant(0, 1, 0));
    auto stay10 = AnimationClip::Create("ten");
    stay10->SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Constant(0, 1, 10));
    c->AddState("A", stay0);
    c->AddState("B", stay10);
    auto& t = c->AddTransition("A", "B").AddCondition(Mode::If, 0, "go");
    // The blend takes 0.2 s, six steps. After three of them the weight is 0.1/0.2 = 0.5 and y is
    // 5; after six, B becomes the current state and y is 10.
    t.duration = 0.2f;
    auto* a = NewAnimator(c);
    a->SetTrigger("go");
    driver.Step();  // the transition begins
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_EQ(State(a), "A");
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("B"));
    driver.Step(3);  // 0.1 s into 0.2
    EXPECT_NEAR(a->transform()->localPosition().y, 5, 0.01f);
    driver.Step(3);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_EQ(State(a), "B");
    EXPECT_NEAR(a->transform()->localPosition().y, 10, 1e-5f);
}

TEST_F(AnimatorTest, UnknownStatesInTransitionsAreReported) {
    auto c = std::make_shared<AnimatorController>("C");
    c->AddState("A");
    LogCapture log;
    // A transition with an unknown end is logged and left out of the state's list, yet the call
    // still returns something a condition can be added to, so the chained call works. The two bad
    // calls give one message each.
    c->AddTransition("A", "Missing").AddCondition(Mode::If, 0, "x");
    c->AddAnyStateTransition("Nowhere");
    EXPECT_EQ(log.Count("no state"), 2u);
    EXPECT_TRUE(c->FindState("A")->transitions.empty());
}

// ---------------------------------------------------------------- play, speed, info

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndDoesNotRestartTheSameState) {
    auto* a = NewAnimator(Figure());
    a->SetBool("Run", true);  // else Run goes back to Idle
    a->Play("Run");
    EXPECT_EQ(State(a), "Run");
    driver.Step(6);
    const float n = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_NEAR(n, 6 / 30.f / 0.5f, 1e-4f);
    // Play without a time on the state already running changes nothing, so callers may repeat it
    // each frame without pinning the clip to its start.
    a->Play("Run");  // every frame, as the figures do
    driver.Step();
    EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, n);
    a->Play("Run", 0, 0);  // an explicit time restarts
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    // The time is a fraction of the clip, so 0.5 is its middle. Layer -1 reaches the same state as
    // layer 0 did above.
    a->Play("Run", -1, 0.5f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, PlayUnknownStateWarnsAndKeepsTheState) {
    auto* a = NewAnimator(Figure());
    LogCapture log;
    // An unknown name is a warning and not an error, and the figure goes on in the state it was
    // in.
    a->Play("Fly");
    EXPECT_EQ(State(a), "Idle");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state \"Fly\""));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarn) {
    auto* a = NewAnimator(Figure());
    // The calls are kept as closures so that setters with different argument types fit in one
    // table.
    struct Case { std::function<void()> call; const char* text; };
    const Case cases[] = {
        {[&] { a->SetBool("Fly", true); }, "no bool parameter \"Fly\""},
        {[&] { a->SetFloat("Run", 1); }, "no float parameter \"Run\""},
        {[&] { a->SetTrigger("Run"); }, "no trigger parameter \"Run\""},
        {[&] { a->SetInteger("jump", 2); }, "no int parameter \"jump\""},
    };
    for (const auto& k : cases) {
        // The capture is made anew for each call, so a warning from the call before cannot satisfy
        // this check.
        LogCapture log;
        k.call();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, k.text)) << k.text;
    }
    // The refused setters left Run at its default, and reading an unknown float gives 0.
    EXPECT_FALSE(a->GetBool("Run"));
    EXPECT_EQ(a->GetFloat("Fly"), 0);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndInfoReportsLength) {
    auto c = std::make_shared<AnimatorController>();
    // The state's speed multiplies the animator's own. It also shortens the reported length, while
    // the animator's speed is still 1 at this point.
    c->AddState("Walk", TimeClip("walk", 2, WrapMode::Loop)).speed = 2;
    auto* a = NewAnimator(c);
    auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 1);  // 2 s of clip at twice the speed
    EXPECT_TRUE(info.loop);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Walk"));
    a->speed = 0.5f;
    driver.Step(15);  // 0.5 s x 0.5 x 2 = 0.5 s of clip
    // Normalized time is measured against the clip: 0.5 s of a 2 s clip is 0.25.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
    EXPECT_NEAR(a->transform()->localPosition().x, 0.5f, 1e-4f);
    // Speed 0 freezes the state where it is; it neither rewinds nor leaves it.
    a->speed = 0;
    driver.Step(10);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
}

TEST_F(AnimatorTest, OnePassStateKeepsCountingAndHoldsItsLastPose) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Roll", TimeClip("roll", 0.5f));
    auto* a = NewAnimator(c);
    driver.Step(30);
    // Normalized time is not capped at the end of a clip that plays once: 1 s of a 0.5 s clip
    // reads 2. The pose is capped, so x stays at 0.5.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2, 1e-3f);
    EXPECT_NEAR(a->transform()->localPosition().x, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsAndRestartsWhenEnabledAgain) {
    auto* a = NewAnimator(Figure());
    a->SetBool("Run", true);
    driver.Step(3);
    EXPECT_EQ(State(a), "Run");
    a->SetEnabled(false);
    const float n = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    driver.Step(5);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, n);
    // The reset happens inside SetEnabled, before any step, so parameters set earlier must be set
    // again afterwards.
    a->SetEnabled(true);  // starts over, parameters back to their defaults
    EXPECT_EQ(State(a), "Idle");
    EXPECT_FALSE(a->GetBool("Run"));
}

TEST_F(AnimatorTest, NoControllerDoesNothing) {
    auto* a = GameObject::Create("Bare")->AddComponent<Animator>();
    LogCapture log;
    driver.Step(2);
    // Without a controller the state info is still readable, with an empty name, and Play answers
    // with a warning.
    EXPECT_EQ(State(a), "");
    a->Play("Any");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator.Play"));
}

TEST_F(AnimatorTest, ClipDrivesAColliderThroughAState) {
    // a keeper's dive: the clip moves the keeper and widens its collider
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Left", PT::Trigger);
    auto dive = AnimationClip::Create("DiveLeft");
    // Paths start at the animator's object: the empty path is the keeper itself and "Hands" is its
    // child of that name.
    dive->SetLocalPosition("", {{0, {0, 0, 0}}, {0.5f, {-2, 0, 0}}});
    dive->SetBoxSize("Hands", {{0, {1, 1}}, {0.5f, {2, 1}}});
    c->AddState("Idle");
    c->AddState("Left", dive);
    c->AddTransition("Idle", "Left").AddCondition(Mode::If, 0, "Left");
    auto* keeper = GameObject::Create("Keeper");
    auto* hands = GameObject::Create("Hands", keeper->transform())->AddComponent<BoxCollider2D>();
    auto* a = keeper->AddComponent<Animator>();
    a->SetController(c);
    a->SetTrigger("Left");
    driver.Step();  // enters Left at 0
    EXPECT_NEAR(keeper->transform()->localPosition().x, 0, 1e-5f);
    // Six steps after entry the clip is at 0.2 of 0.5 s, a share of 0.4: x is -2 * 0.4 = -0.8 and
    // the width 1 + 0.4 = 1.4.
    driver.Step(6);  // 0.2 s
    EXPECT_NEAR(keeper->transform()->localPosition().x, -0.8f, 1e-4f);
    EXPECT_NEAR(hands->size().x, 1.4f, 1e-4f);
    // These steps run well past the end of the clip, so both values must rest on their last keys.
    driver.Step(30);
    EXPECT_NEAR(keeper->transform()->localPosition().x, -2, 1e-5f);
    EXPECT_NEAR(hands->size().x, 2, 1e-5f);
}

// ---------------------------------------------------------------- events

TEST_F(AnimatorTest, EventsFireOncePerLoopAtTheirTimes) {
    auto clip = TimeClip("walk", 1, WrapMode::Loop);
    std::vector<int> atStart, atQuarter;
    clip->AddEvent({0, "", [&] { atStart.push_back(Time::frameCount); }});
    clip->AddEvent({0.25f, "", [&] { atQuarter.push_back(Time::frameCount); }});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Walk", clip);
    NewAnimator(c);
    // Time::frameCount is still that of the last finished step, so the next step will carry this
    // number.
    const int first = Time::frameCount + 1;
    driver.Step(85);  // 2.83 s: three loops begun
    // frame k of the run ends at k/30 s: 0.25 is passed in frame 8, 1.25 in 38, 2.25 in 68
    EXPECT_EQ(atQuarter, (std::vector<int>{first + 7, first + 37, first + 67}));
    ASSERT_EQ(atStart.size(), 3u);
    // An event at time 0 belongs to the first step of the state. It does not fire when the
    // controller is set.
    EXPECT_EQ(atStart[0], first);  // the first pass of the state
}

TEST_F(AnimatorTest, OnePassClipFiresItsEventsOnce) {
    auto clip = TimeClip("hit", 0.5f);
    int n = 0;
    clip->AddEvent({0.4f, "", [&] { ++n; }});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Hit", clip);
    NewAnimator(c);
    // Two seconds are four clip lengths, so an event tied to normalized time wrapping round would
    // fire more than once.
    driver.Step(60);
    EXPECT_EQ(n, 1);
}

// Stands in for a game script that handles clip events. Name and parameter are joined into one
// string, so a single comparison checks both and, through the vector, how often the event came.
struct Receiver : Component, AnimationEventReceiver {
    std::vector<std::string> got;
    void OnAnimationEvent(const AnimationEvent& e) override { got.push_back(e.functionName + ":" + e.stringParameter); }
};

TEST_F(AnimatorTest, NamedEventsGoToReceiversOrWarn) {
    auto clip = TimeClip("slap", 0.5f);
    AnimationEvent e;
    e.time = 0.1f;
    e.functionName = "Hit";
    e.stringParameter = "red";
    clip->AddEvent(e);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Slap", clip);
    auto* a = NewAnimator(c, "Hand");
    auto* r = a->gameObject()->AddComponent<Receiver>();
    // The event at 0.1 s is due in the third step, so five steps are enough for it.
    driver.Step(5);
    EXPECT_EQ(r->got, (std::vector<std::string>{"Hit:red"}));
    auto* lonely = NewAnimator(c, "Lonely");
    // The first animator has already passed its event and its clip does not loop, so the warning
    // can only come from the object without a receiver.
    LogCapture log;
    driver.Step(5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Hit'"));
    (void)lonely;
}

TEST_F(AnimatorTest, EventThatDestroysItsObjectEndsThePass) {
    auto clip = TimeClip("boom", 1, WrapMode::Loop);
    // The clip needs its event before the object exists, so the closure holds the variable by
    // reference and go is filled in below, before the first step.
    GameObject* go = nullptr;
    int after = 0;
    clip->AddEvent({0.1f, "", [&] { DestroyImmediate(go); }});
    // Both events fall due in the same step. Once the first has destroyed the object, the animator
    // must stop handing out events rather than go on with the second.
    clip->AddEvent({0.1f, "", [&] { ++after; }});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Boom", clip);
    go = NewAnimator(c)->gameObject();
    driver.Step(10);
    EXPECT_EQ(after, 0);
}

}  // namespace
