#pragma once
// Tweens: values animated over time, advanced once per frame after the routines.
//
//   DOMove(transform, {3, 0, 0}, 0.5f)->SetEase(Ease::OutBack)->OnComplete([this] { Land(); });
//   TweenPtr blink = DOFade(sprite, 0, 0.2f)->SetLoops(6, LoopType::Yoyo);
//
// Defaults, as the game code expects of its tween package:
//   - ease OutQuad (sequences: Linear); no delay; one loop; playing at once; killed when complete
//     (SetAutoKill(false) keeps it for Restart); scaled game time (SetUpdate(true): unscaled).
//   - A tween starts on its first update once its delay is over: its start value is read then,
//     so a tween started from another's OnComplete, or later in a sequence, begins where the
//     earlier one ended. A tween created during a frame's tween pass first moves in the next one.
//   - Callbacks run in this order within one update: OnStart (once), OnUpdate, OnStepComplete
//     (once per finished loop), OnComplete, then OnKill when the tween is killed.
//   - Lifetime: a tween whose target is an Object (a Transform, any component, a GameObject)
//     lives as long as that object; once it is destroyed the tween is killed silently (no
//     callbacks) and never touches it again. A tween without an Object target (DOTween::To,
//     DOVirtual, a plain Sequence) belongs to the scene that was active when it was made and dies
//     silently when that scene unloads; SetTarget(owner) binds it to an owner object instead.
//   - Control calls on a killed tween, or on one placed in a sequence, do nothing.
// Chainable setters return the tween's pointer, so a chain can be stored as it is.
// A routine can wait for a tween: co_await tweenPtr (done once complete or killed).
// Main thread only, like the objects tweens animate.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every second loop runs backwards (the ease mirrored)
    Incremental,  // each loop goes on from where the last ended, adding the same change again
};

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;
using TweenCallback = std::function<void()>;

// Who a tween animates: `key` identifies it for Kill/IsTweening, `life` ends the tween with the
// object, `owner` is the GameObject of a component target (kill by object).
struct TweenTarget {
    const void* key = nullptr;
    const void* owner = nullptr;
    std::shared_ptr<ObjectLife> life;
};

namespace tween_detail {
// The identity of a target: the address of the whole object, so a sprite passed as a colour
// target and as a component is the same target.
template <class T>
const void* KeyOf(const T* p) {
    if constexpr (std::is_polymorphic_v<T>)
        return p ? dynamic_cast<const void*>(p) : nullptr;
    else
        return static_cast<const void*>(p);
}
template <class T>
const Object* ObjectOf(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>)
        return p;
    else if constexpr (std::is_polymorphic_v<T>)
        return p ? dynamic_cast<const Object*>(p) : nullptr;
    else
        return nullptr;
}
TweenTarget MakeTarget(const void* key, const Object* object);
}  // namespace tween_detail

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings (delay, loops, relative and From only before the tween starts) ----
    TweenPtr SetEase(Ease ease);
    TweenPtr SetEase(Ease ease, float overshootOrAmplitude);
    TweenPtr SetEase(Ease ease, float amplitude, float period);
    TweenPtr SetEase(EaseCurve curve);
    TweenPtr SetDelay(float seconds);
    // -1 (or any negative count) loops for ever; 0 counts as 1. The delay is waited once.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetAutoKill(bool autoKill);
    // true: unscaled time (runs on at timeScale 0).
    TweenPtr SetUpdate(bool unscaledTime);
    TweenPtr SetId(int id);
    TweenPtr SetId(std::string id);
    TweenPtr SetId(const char* id) { return SetId(std::string(id ? id : "")); }
    template <class T>
    TweenPtr SetTarget(T* target) {
        return SetTargetInfo(tween_detail::MakeTarget(tween_detail::KeyOf<T>(target), tween_detail::ObjectOf<T>(target)));
    }
    // The end value is an offset from the start value.
    TweenPtr SetRelative(bool relative = true);
    // Runs from the given end value (the current value + it when relative) back to the current
    // value; the target jumps to that start at once. Value, colour and rotation tweens only.
    TweenPtr From(bool relative = false);

    TweenPtr OnStart(TweenCallback f);
    TweenPtr OnUpdate(TweenCallback f);
    TweenPtr OnStepComplete(TweenCallback f);
    TweenPtr OnComplete(TweenCallback f);
    TweenPtr OnKill(TweenCallback f);

    // ---- control ----
    void Pause();
    // Resumes a paused tween (a complete one needs Restart).
    void Play();
    // Back to the start and playing; start values are those read when it first started.
    void Restart(bool includeDelay = true);
    // Back to the start, paused.
    void Rewind(bool includeDelay = true);
    // Jumps to the end of the last loop and runs OnComplete (a delayed call makes its call).
    // Ignored for endless loops.
    // Inner callbacks of a sequence are skipped on the way.
    void Complete();
    // Stops the tween where it is (OnKill runs); with `complete`, Complete first.
    void Kill(bool complete = false);

    // ---- queries ----
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    // Complete or killed: what a routine waiting on the tween waits for.
    bool IsDone() const { return killed_ || complete_; }
    bool IsInSequence() const { return parent_ != nullptr; }
    // Seconds played, delay excluded.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinity for endless loops); delay excluded.
    float Duration(bool includeLoops = true) const;
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const;
    const TweenTarget& Target() const { return target_; }
    bool HasId(int id) const;
    bool HasId(const std::string& id) const;

protected:
    Tween();
    // Reads the start values; false when the target is unusable (the tween dies silently).
    virtual bool Capture() { return true; }
    // Sets the value for progress `eased` (0 start, 1 end) plus `increments` whole changes.
    virtual void Apply(float /*eased*/, int /*increments*/) {}
    // Sets up a From tween; false when this kind has none.
    virtual bool CaptureFrom(bool /*relative*/) { return false; }
    // Shows the value at `cyclePos` seconds into the current loop.
    virtual void Render(double cyclePos, bool callbacks);
    // A new loop begins (after the one that just ended).
    virtual void OnNewCycle() {}
    // The tween went back to its very start.
    virtual void OnRewound() {}
    // Complete() placed the tween at its end without playing the way there.
    virtual void OnCompletedByJump() {}
    virtual void OnKilled(bool /*callbacks*/) {}
    // Drops every stored callable once the tween is gone (breaks capture cycles).
    virtual void ReleaseCallables();

    float EaseAt(float t) const;
    // Runs a callback, logging what it throws.
    void Fire(const TweenCallback& f);
    void SetDuration(float d) { duration_ = d > 0 ? d : 0; }
    bool relative_ = false;
    bool captured_ = false;

private:
    friend class TweenManager;
    friend class Sequence;
    TweenPtr Self() { return shared_from_this(); }
    TweenPtr SetTargetInfo(TweenTarget t);
    bool Alive() const;
    int TotalLoops() const;
    bool Startup();
    // Advances by dt seconds of play, running callbacks; returns at once once state changes.
    void Advance(double dt);
    void AdvanceCycles(double dt, uint64_t epoch);
    // Places the tween at `local` seconds from its very start (delay included), without callbacks.
    void JumpLocal(double local);
    // Seconds since the very start, delay included.
    double LocalTime() const;
    double Span() const;
    void AdvanceTo(double local);
    void DoRender(double cyclePos, bool callbacks);
    void KillInternal(bool callbacks);
    void Changed() { ++epoch_; }

    float duration_ = 0;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    float easeP1_ = kEaseDefaultParam;
    float easeP2_ = kEaseDefaultParam;
    EaseCurve curve_;

    double delayElapsed_ = 0;
    int cycle_ = 0;
    double cyclePos_ = 0;
    bool delayDone_ = false;
    bool started_ = false;
    bool stepDone_ = false;  // the current loop reached its end (wraps on the next advance)
    bool complete_ = false;
    bool killed_ = false;
    bool playing_ = true;
    bool autoKill_ = true;
    bool unscaled_ = false;
    uint64_t epoch_ = 0;

    Sequence* parent_ = nullptr;
    int sceneHandle_ = 0;
    TweenTarget target_;
    std::variant<std::monostate, int, std::string> id_;

    TweenCallback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

// Tweens, intervals and callbacks placed on one timeline and run as one tween. A tween placed in
// a sequence is run by it and no longer on its own; a nested tween's delay and loops (endless
// counts as one) are part of its span. Items are added before the sequence starts.
// Callbacks fire when the play head passes them, either way (also when a yoyo loop runs back).
class Sequence : public Tween {
public:
    // At the end of the timeline.
    SequencePtr Append(const TweenPtr& t);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(TweenCallback f);
    // At the start time of the item added last.
    SequencePtr Join(const TweenPtr& t);
    SequencePtr Insert(float atSeconds, const TweenPtr& t);
    SequencePtr InsertCallback(float atSeconds, TweenCallback f);
    // At the start, moving everything else later.
    SequencePtr Prepend(const TweenPtr& t);
    SequencePtr PrependInterval(float seconds);

    // Made by DOTween::Sequence(), which also starts it.
    Sequence();

protected:
    bool Capture() override;
    void Render(double cyclePos, bool callbacks) override;
    void OnNewCycle() override;
    void OnRewound() override;
    void OnKilled(bool callbacks) override;
    void ReleaseCallables() override;

private:
    friend class TweenManager;
    struct Item {
        double at = 0;
        TweenPtr tween;         // null for a callback
        TweenCallback callback;
    };
    SequencePtr SelfSeq();
    bool CanAdd(const TweenPtr& t, const char* op);
    void Adopt(const TweenPtr& t);
    void Grow(double end);
    double Internal(double cyclePos) const;
    void Walk(double a, double b, bool callbacks);

    std::vector<Item> items_;
    double length_ = 0;
    double lastAt_ = 0;
    bool locked_ = false;
    double head_ = -1;  // timeline position last shown; -1 before the start (items at 0 still to fire)
};

}  // namespace engine
