/*
 * Drives tweens once a frame from a runtime hook, and lets sequences drive the tweens inside them.
 * The manager's pass over one shared list takes each playing top-level tween through Advance,
 * AdvanceCycles and DoRender to the virtual Render. Rewinding, completing and running a sequence
 * backwards go through JumpLocal instead, which fires no update, step or completion callbacks.
 * Start values are read in Startup, after the delay, unless From has read them already. Callbacks
 * may kill or rewind tweens in mid-pass, so killed ones stay listed until the last Busy guard
 * ends, and running methods stop when epoch_ has changed under them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameHold.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Frame times are floats: sums of them land a hair off exact durations.
constexpr double kEps = 1e-6;
// More loops than this in one update are skipped without running each (tiny endless loops).
constexpr int kMaxCyclesPerUpdate = 1000;

// busy counts the nested Busy guards. The list may grow while it is above 0, but entries are
// erased only once it is back at 0.
struct State {
    std::vector<TweenPtr> list;
    int busy = 0;
    bool installed = false;
};
State& S() {
    static State s;
    return s;
}

// The persistent scene counts as loaded without being asked; a handle that matches no scene counts
// as unloaded, which ends the tweens bound to it.
bool SceneLoaded(int handle) {
    World& w = World::Get();
    if (w.persistent.handle() == handle) return true;
    for (auto& sc : w.scenes)
        if (sc->handle() == handle) return sc->isLoaded();
    return false;
}

class NullTween : public Tween {};

}  // namespace

// ---------------------------------------------------------------- targets

TweenTarget tween_detail::MakeTarget(const void* key, const Object* object) {
    TweenTarget t;
    t.key = key;
    // Without an object, life stays empty and the tween lives by its scene instead (see Alive). A
    // component gives its game object as owner, so tweens on different components of one object
    // share an owner.
    if (object) {
        t.life = object->Life();
        if (auto* c = dynamic_cast<const Component*>(object))
            t.owner = c->gameObject() ? tween_detail::KeyOf<GameObject>(c->gameObject()) : nullptr;
        else if (auto* g = dynamic_cast<const GameObject*>(object))
            t.owner = tween_detail::KeyOf<GameObject>(g);
    }
    return t;
}

// ---------------------------------------------------------------- manager

TweenManager::Busy::Busy() { ++S().busy; }
// Only the outermost guard compacts; an inner one doing so would shift the list under the loop
// that is still walking it.
TweenManager::Busy::~Busy() {
    if (--S().busy == 0) Compact();
}

// Runs with every Add, but the flag lets the hooks be registered once only; a second update hook
// would advance each tween twice a frame.
void TweenManager::Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Runtime::AddHook(Phase::Tweens, [] { TweenManager::Update(); });
    SceneManager::AddSceneUnloaded([](Scene& scene) { TweenManager::KillSceneBound(scene.handle()); });
}

void TweenManager::Add(const TweenPtr& t) {
    Install();
    S().list.push_back(t);
}

// An unscaled tween of a game object stands still while the game is held; a dialog's goes on.
float TweenManager::UnscaledStep(const Tween& t) {
    // While the game is held, only a tween whose target is alive and whose owner keeps true time
    // gets the full real step. One without a life token or an owner gets the game's real step.
    if (!GameHold::held()) return Time::unscaledDeltaTime;
    const TweenTarget& target = t.target_;
    bool alive = target.life && target.life->alive && target.owner;
    bool trueTime = alive && GameHold::KeepsTrueTime(static_cast<const GameObject*>(target.owner));
    return trueTime ? Time::unscaledDeltaTime : Time::gameRealDeltaTime;
}

void TweenManager::Update() {
    Busy busy;
    State& s = S();
    const size_t n = s.list.size();  // tweens made during the pass wait for the next one
    // Goes by index because a callback may add a tween, and push_back may then move the list's
    // storage. The raw pointer stays good, as nothing is erased while the guard lives.
    for (size_t i = 0; i < n; ++i) {
        Tween* t = s.list[i].get();
        if (t->killed_ || t->parent_) continue;
        if (!t->Alive()) {
            t->KillInternal(false);
            continue;
        }
        if (!t->playing_ || t->complete_) continue;
        t->Advance(t->unscaled_ ? UnscaledStep(*t) : Time::deltaTime);
    }
}

// Drops killed tweens and those adopted by a sequence, which holds them itself from then on. A
// killed child is not released here: its sequence does that when it is released in turn.
void TweenManager::Compact() {
    State& s = S();
    auto gone = [](const TweenPtr& t) { return t->killed_ || t->parent_; };
    for (auto& t : s.list)
        if (t->killed_ && !t->parent_) t->ReleaseCallables();
    s.list.erase(std::remove_if(s.list.begin(), s.list.end(), gone), s.list.end());
}

void TweenManager::Reset() {
    Busy busy;
    for (auto& t : S().list)
        if (!t->parent_) t->KillInternal(false);
}

// A tween born killed and not listed, so a caller can chain setters on it without a null check
// while Play, Complete and the like return at once.
TweenPtr TweenManager::Dead() {
    auto t = std::make_shared<NullTween>();
    t->killed_ = true;
    t->playing_ = false;
    return t;
}

// Returns shared pointers, so the caller may kill tweens while looping over the result. Tweens
// whose target has died are killed on the way and left out.
std::vector<TweenPtr> TweenManager::Live() {
    Busy busy;
    std::vector<TweenPtr> out;
    for (auto& t : S().list) {
        if (t->killed_ || t->parent_) continue;
        if (!t->Alive()) {
            t->KillInternal(false);
            continue;
        }
        out.push_back(t);
    }
    return out;
}

size_t TweenManager::Count(bool playingOnly) {
    size_t n = 0;
    for (auto& t : Live())
        if (!playingOnly || t->IsPlaying()) ++n;
    return n;
}

// Covers just the tweens without a life token; the others follow their target, whatever scene they
// were made in.
void TweenManager::KillSceneBound(int sceneHandle) {
    Busy busy;
    for (auto& t : S().list)
        if (!t->killed_ && !t->parent_ && !t->target_.life && t->sceneHandle_ == sceneHandle) t->KillInternal(false);
}

// ---------------------------------------------------------------- tween

Tween::Tween() {
    if (Scene* sc = World::Get().active) sceneHandle_ = sc->handle();
}

Tween::~Tween() = default;

TweenPtr Tween::SetEase(Ease ease) { return SetEase(ease, kEaseDefaultParam, kEaseDefaultParam); }
TweenPtr Tween::SetEase(Ease ease, float overshootOrAmplitude) { return SetEase(ease, overshootOrAmplitude, kEaseDefaultParam); }
TweenPtr Tween::SetEase(Ease ease, float amplitude, float period) {
    ease_ = ease;
    easeP1_ = amplitude;
    easeP2_ = period;
    // EaseAt prefers a curve over the ease, so an old curve must go or the new ease would have no
    // effect.
    curve_ = nullptr;
    return Self();
}
TweenPtr Tween::SetEase(EaseCurve curve) {
    curve_ = std::move(curve);
    return Self();
}

TweenPtr Tween::SetDelay(float seconds) {
    // Once delay time has been counted, a new delay would shift LocalTime under a running tween. A
    // negative, infinite or NaN value becomes 0.
    if (started_ || delayElapsed_ > 0) {
        Log::Warning("SetDelay on a tween that has already begun is ignored");
        return Self();
    }
    delay_ = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    return Self();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    if (started_) {
        Log::Warning("SetLoops on a tween that has already started is ignored");
        return Self();
    }
    // Any negative count means endless and is stored as -1; 0 is taken as one loop.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return Self();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return Self();
}

TweenPtr Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return Self();
}

TweenPtr Tween::SetId(int id) {
    id_ = id;
    return Self();
}

TweenPtr Tween::SetId(std::string id) {
    id_ = std::move(id);
    return Self();
}

TweenPtr Tween::SetTargetInfo(TweenTarget t) {
    target_ = std::move(t);
    return Self();
}

TweenPtr Tween::SetRelative(bool relative) {
    if (captured_) {
        Log::Warning("SetRelative on a tween that has already read its start is ignored");
        return Self();
    }
    relative_ = relative;
    return Self();
}

// Reads the target now rather than at the start. Setting captured_ makes Startup skip Capture, and
// SetRelative is refused afterwards, so relative_ has to be set before this call.
TweenPtr Tween::From(bool relative) {
    if (killed_) return Self();
    if (captured_ || started_) {
        Log::Warning("From on a tween that has already started is ignored");
        return Self();
    }
    if (!Alive()) {
        KillInternal(false);
        return Self();
    }
    bool ok = false;
    try {
        ok = CaptureFrom(relative);
    } catch (const std::exception& e) {
        Log::Error(std::string("A tween's target failed: ") + e.what());
        KillInternal(false);
        return Self();
    }
    if (ok)
        captured_ = true;
    else
        Log::Warning("From is not available for this kind of tween; ignored");
    return Self();
}

TweenPtr Tween::OnStart(TweenCallback f) { onStart_ = std::move(f); return Self(); }
TweenPtr Tween::OnUpdate(TweenCallback f) { onUpdate_ = std::move(f); return Self(); }
TweenPtr Tween::OnStepComplete(TweenCallback f) { onStepComplete_ = std::move(f); return Self(); }
TweenPtr Tween::OnComplete(TweenCallback f) { onComplete_ = std::move(f); return Self(); }
TweenPtr Tween::OnKill(TweenCallback f) { onKill_ = std::move(f); return Self(); }

void Tween::Pause() {
    if (killed_ || parent_) return;
    playing_ = false;
}

void Tween::Play() {
    if (killed_ || parent_) return;
    playing_ = true;
}

// Goes back to the start and pauses. started_ stays set, so a later Play reuses the captured start
// value and does not fire onStart again.
void Tween::Rewind(bool includeDelay) {
    if (killed_ || parent_) return;
    auto self = Self();  // outlives `busy`, whose end may drop the list's hold
    TweenManager::Busy busy;
    Changed();
    if (started_) JumpLocal(0);
    if (killed_) return;
    // Must follow JumpLocal, whose render leaves a sequence's head_ at the new position; the hook
    // then moves it to before the start.
    OnRewound();
    cycle_ = 0;
    cyclePos_ = 0;
    stepDone_ = false;
    complete_ = false;
    // Without the delay, a started tween counts its delay as already served. One that has not
    // started keeps delayDone_ false but has delayElapsed_ full, so its next step starts it at
    // once.
    delayDone_ = !includeDelay && started_;
    delayElapsed_ = includeDelay ? 0 : delay_;
    playing_ = false;
}

void Tween::Restart(bool includeDelay) {
    if (killed_ || parent_) return;
    Rewind(includeDelay);
    if (!killed_) playing_ = true;
}

// An endless tween has no end to jump to and is left alone. Otherwise only onComplete fires, plus
// onStart if the tween had not begun; skipped loops give no step callbacks. With autoKill_ off the
// tween rests as complete, and the manager passes it over.
void Tween::Complete() {
    if (killed_ || parent_ || complete_ || TotalLoops() < 0) return;
    auto self = Self();  // outlives `busy`, whose end may drop the list's hold
    TweenManager::Busy busy;
    Changed();
    if (!Alive()) {
        KillInternal(false);
        return;
    }
    const uint64_t ep = epoch_;
    JumpLocal(Span());
    if (killed_ || ep != epoch_) return;
    OnCompletedByJump();
    if (killed_ || ep != epoch_) return;
    Fire(onComplete_);
    if (ep != epoch_) return;
    if (autoKill_) KillInternal(true);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (parent_) {
        Log::Warning("A tween inside a sequence is controlled by the sequence; Kill ignored");
        return;
    }
    auto self = Self();  // outlives `busy`, whose end may drop the list's hold
    TweenManager::Busy busy;
    if (complete && !complete_ && TotalLoops() >= 0) {
        // Complete kills an auto-kill tween itself, so the check that follows ends the work there;
        // KillInternal below is for one that outlives its completion.
        Complete();
        if (killed_) return;
    }
    KillInternal(true);
}

float Tween::Elapsed(bool includeLoops) const {
    if (!delayDone_) return 0;
    return static_cast<float>(includeLoops ? cycle_ * static_cast<double>(duration_) + cyclePos_ : cyclePos_);
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    int total = TotalLoops();
    return total < 0 ? std::numeric_limits<float>::infinity() : duration_ * total;
}

// cycle_ goes up only when the next loop begins, so a loop that rests on its end is counted
// through stepDone_.
int Tween::CompletedLoops() const { return cycle_ + (stepDone_ ? 1 : 0); }

bool Tween::HasId(int id) const { return std::holds_alternative<int>(id_) && std::get<int>(id_) == id; }
bool Tween::HasId(const std::string& id) const {
    return std::holds_alternative<std::string>(id_) && std::get<std::string>(id_) == id;
}

void Tween::Render(double cyclePos, bool) {
    // A tween of no length shows its end value. Odd yoyo loops mirror the time before easing, so
    // the way back retraces the way out: duration 2, cycle_ 1, position 0.5 gives 0.25, mirrored
    // to 0.75.
    double frac = duration_ > 0 ? cyclePos / duration_ : 1;
    if (loopType_ == LoopType::Yoyo && cycle_ % 2 == 1) frac = 1 - frac;
    Apply(EaseAt(static_cast<float>(frac)), loopType_ == LoopType::Incremental ? cycle_ : 0);
}

// A callback that captured its own TweenPtr would keep the tween alive for good; clearing the
// callables breaks that ring.
void Tween::ReleaseCallables() {
    onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
    curve_ = nullptr;
}

float Tween::EaseAt(float t) const { return curve_ ? curve_(t) : EvaluateEase(ease_, t, easeP1_, easeP2_); }

void Tween::Fire(const TweenCallback& f) {
    if (!f) return;
    TweenCallback copy = f;  // the callback may replace itself
    try {
        copy();
    } catch (const std::exception& e) {
        Log::Error(std::string("A tween callback failed: ") + e.what());
    }
}

// A life token decides alone when there is one; the scene is asked only for tweens without it.
bool Tween::Alive() const {
    if (target_.life) return target_.life->alive;
    return SceneLoaded(sceneHandle_);
}

int Tween::TotalLoops() const {
    if (loops_ < 0) return duration_ > 0 ? -1 : 1;  // an endless loop of nothing would never end
    return loops_;
}

// Delay plus all loops: delay 1, duration 2 and 3 loops give 7. An endless tween counts as a
// single loop.
double Tween::Span() const {
    int total = TotalLoops();
    return delay_ + static_cast<double>(duration_) * (total < 0 ? 1 : total);
}

// The tween's own clock, delay included, on the same scale that JumpLocal and AdvanceTo take.
double Tween::LocalTime() const {
    if (!delayDone_) return delayElapsed_;
    return delay_ + cycle_ * static_cast<double>(duration_) + cyclePos_;
}

bool Tween::Startup() {
    if (started_) return true;
    if (!captured_) {
        bool ok = false;
        try {
            // A dead target, a failed capture or an exception ends the tween without onKill,
            // before onStart has been fired.
            ok = Alive() && Capture();
        } catch (const std::exception& e) {
            Log::Error(std::string("A tween's target failed: ") + e.what());
        }
        if (!ok) {
            KillInternal(false);
            return false;
        }
        captured_ = true;
    }
    // Set before the callback, so that code run from onStart sees a started tween. The result is
    // true even if that callback kills the tween, so Advance checks again.
    started_ = true;
    Fire(onStart_);
    return true;
}

void Tween::DoRender(double cyclePos, bool callbacks) {
    if (!Alive()) {
        KillInternal(false);
        return;
    }
    try {
        Render(cyclePos, callbacks);
    } catch (const std::exception& e) {
        Log::Error(std::string("A tween's target failed: ") + e.what());
        KillInternal(false);
    }
}

void Tween::Advance(double dt) {
    if (killed_ || complete_) return;
    const uint64_t ep = epoch_;
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ + kEps < delay_) return;
        // Time beyond the delay goes into the motion: with a delay of 0.5, 0.48 elapsed and a step
        // of 0.05, the first loop begins at 0.03. A sum that falls short by less than kEps gives 0
        // here.
        dt = std::max(0.0, delayElapsed_ - delay_);
        delayElapsed_ = delay_;
        delayDone_ = true;
    }
    if (!started_) {
        if (!Startup() || ep != epoch_ || killed_) return;
    }
    AdvanceCycles(dt, ep);
}

// Used by a sequence on its children: forwards they run as usual with their callbacks, backwards
// they are placed silently.
void Tween::AdvanceTo(double local) {
    double dt = local - LocalTime();
    if (dt < 0)
        JumpLocal(local);
    else
        Advance(dt);
}

// Spends dt across as many loops as it covers. stepDone_ means the tween rests on the end of loop
// cycle_; the next loop begins only when time is left, so a frame that lands on a boundary still
// shows the end value.
void Tween::AdvanceCycles(double dt, uint64_t ep) {
    const double d = duration_;
    const int total = TotalLoops();
    double remaining = dt;
    int steps = 0;
    bool moved = false;
    for (;;) {
        if (stepDone_) {
            // With no length there is no time to wait for, so all the loops run in this one call;
            // TotalLoops is finite then.
            if (remaining <= 0 && d > 0) break;
            // Endless, duration 0.5, cycle_ 0 and 600.25 left: the ratio is 1200.5, so 1198 loops
            // are skipped and 1.25 remains, which is run normally as two full loops and a half.
            if (d > 0 && remaining / d > kMaxCyclesPerUpdate) {
                // skip whole loops (an even number keeps a yoyo's direction)
                int skip = static_cast<int>(remaining / d) - 2;
                skip -= skip % 2;
                // Stops short of the end so that the last loop is really run and completion is
                // reached: 1100 loops from cycle_ 0 allow a skip of 1098, and the increment below
                // then enters loop index 1099, the last.
                if (total >= 0) skip = std::min(skip, std::max(0, total - cycle_ - 2) / 2 * 2);
                cycle_ += skip;
                remaining -= skip * d;
            }
            ++cycle_;
            cyclePos_ = 0;
            stepDone_ = false;
            OnNewCycle();
            if (ep != epoch_) return;
        }
        const double room = d - cyclePos_;
        // Falling short of the end by kEps or less counts as arriving, and the render then uses d
        // itself, so the end value is exact.
        if (remaining + kEps < room) {
            cyclePos_ += remaining;
            DoRender(cyclePos_, true);
            moved = true;
            if (ep != epoch_) return;
            break;
        }
        remaining = std::max(0.0, remaining - room);
        cyclePos_ = d;
        stepDone_ = true;
        DoRender(d, true);
        moved = true;
        if (ep != epoch_) return;
        ++steps;
        if (total >= 0 && cycle_ + 1 >= total) {
            complete_ = true;
            break;
        }
    }
    // Fires once however many loops were covered, then one step callback per loop run, then
    // completion. Each may kill or rewind the tween, hence the check after each.
    if (moved) Fire(onUpdate_);
    if (ep != epoch_) return;
    for (int i = 0; i < std::min(steps, kMaxCyclesPerUpdate); ++i) {
        Fire(onStepComplete_);
        if (ep != epoch_) return;
    }
    if (complete_) {
        Fire(onComplete_);
        if (ep != epoch_) return;
        // A child stays alive after completing because its sequence may loop or run backwards over
        // it; the sequence kills it in OnKilled.
        if (autoKill_ && !parent_) KillInternal(true);
    }
}

// Places the tween at a local time, delay included, from any earlier state. The counters are set
// before DoRender because Render reads cycle_.
void Tween::JumpLocal(double local) {
    if (killed_) return;
    if (local < 0) local = 0;
    if (delay_ > 0 && local < delay_) {
        // Back inside the delay, a tween that has moved its target must put the start value back;
        // one that has not started has nothing to undo.
        if (started_) {
            cycle_ = 0;
            cyclePos_ = 0;
            DoRender(0, false);
        }
        delayElapsed_ = local;
        delayDone_ = false;
        stepDone_ = complete_ = false;
        return;
    }
    delayDone_ = true;
    delayElapsed_ = delay_;
    if (!started_ && !Startup()) return;
    const double d = duration_;
    const int total = TotalLoops();
    const double p = local - delay_;
    int c = 0;
    double pos = 0;
    bool done = false;
    if (d <= 0) {
        c = std::max(0, (total < 0 ? 1 : total) - 1);
        done = true;
    } else {
        double whole = std::floor(p / d);
        // The cap comes before the cast, as converting a double beyond int's range is undefined.
        c = whole > 2e9 ? 2000000000 : static_cast<int>(whole);
        pos = p - c * d;
        // Duration 2 with 3 loops at p = 6 gives c = 3, which is pulled back to loop 2 at position
        // 2 and marked done. At p = 2 it gives loop 1 at position 0, the start of the second loop.
        if (total >= 0 && (c >= total || (c == total - 1 && pos + kEps >= d))) {
            c = total - 1;
            pos = d;
            done = true;
        }
    }
    cycle_ = c;
    cyclePos_ = pos;
    stepDone_ = complete_ = done;
    DoRender(pos, false);
}

void Tween::KillInternal(bool callbacks) {
    if (killed_) return;
    // Set first, so a kill from within the callbacks below returns at once. A sequence's children
    // are killed in OnKilled, before its own onKill fires.
    killed_ = true;
    playing_ = false;
    Changed();
    OnKilled(callbacks);
    if (callbacks) Fire(onKill_);
}

// ---------------------------------------------------------------- sequence

Sequence::Sequence() { ease_ = Ease::Linear; }

SequencePtr Sequence::SelfSeq() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::CanAdd(const TweenPtr& t, const char* op) {
    std::string what = std::string("Sequence ") + op + ": ";
    if (locked_ || started_) {
        Log::Warning(what + "the sequence has already started; ignored");
        return false;
    }
    if (!t) {
        Log::Warning(what + "no tween given; ignored");
        return false;
    }
    // A child must be untouched, since the sequence places it from local time 0; any delay already
    // counted would put it out of step.
    if (t.get() == this || t->parent_ || t->started_ || t->killed_ || t->delayElapsed_ > 0) {
        Log::Warning(what + "the tween is already running, killed or in a sequence; ignored");
        return false;
    }
    return true;
}

void Sequence::Adopt(const TweenPtr& t) {
    t->parent_ = this;
    // An endless child would leave the timeline without an end. This must come before the callers
    // ask for Span.
    if (t->loops_ < 0) t->loops_ = 1;
}

void Sequence::Grow(double end) {
    // The length does not shrink, so an item inserted inside the timeline leaves it as it is.
    length_ = std::max(length_, end);
    SetDuration(static_cast<float>(length_));
}

SequencePtr Sequence::Append(const TweenPtr& t) {
    if (!CanAdd(t, "Append")) return SelfSeq();
    Adopt(t);
    double at = length_;
    items_.push_back({at, t, nullptr});
    lastAt_ = at;
    Grow(at + t->Span());
    return SelfSeq();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (locked_ || started_) {
        Log::Warning("Sequence AppendInterval: the sequence has already started; ignored");
        return SelfSeq();
    }
    // A Join after the gap starts with the gap, not after it: append 2 seconds, then an interval
    // of 1, and the joined tween starts at 2.
    lastAt_ = length_;
    Grow(length_ + std::max(0.f, seconds));
    return SelfSeq();
}

SequencePtr Sequence::AppendCallback(TweenCallback f) {
    if (locked_ || started_) {
        Log::Warning("Sequence AppendCallback: the sequence has already started; ignored");
        return SelfSeq();
    }
    items_.push_back({length_, nullptr, std::move(f)});
    lastAt_ = length_;
    return SelfSeq();
}

SequencePtr Sequence::Join(const TweenPtr& t) {
    if (!CanAdd(t, "Join")) return SelfSeq();
    Adopt(t);
    // Shares the start of the item added last and leaves lastAt_ alone, so several joins in a row
    // all start together.
    items_.push_back({lastAt_, t, nullptr});
    Grow(lastAt_ + t->Span());
    return SelfSeq();
}

SequencePtr Sequence::Insert(float atSeconds, const TweenPtr& t) {
    if (!CanAdd(t, "Insert")) return SelfSeq();
    Adopt(t);
    double at = std::max(0.f, atSeconds);
    items_.push_back({at, t, nullptr});
    lastAt_ = at;
    Grow(at + t->Span());
    return SelfSeq();
}

SequencePtr Sequence::InsertCallback(float atSeconds, TweenCallback f) {
    if (locked_ || started_) {
        Log::Warning("Sequence InsertCallback: the sequence has already started; ignored");
        return SelfSeq();
    }
    double at = std::max(0.f, atSeconds);
    items_.push_back({at, nullptr, std::move(f)});
    lastAt_ = at;
    // A callback past the end lengthens the timeline; otherwise playback would stop before
    // reaching it.
    Grow(at);
    return SelfSeq();
}

SequencePtr Sequence::Prepend(const TweenPtr& t) {
    if (!CanAdd(t, "Prepend")) return SelfSeq();
    Adopt(t);
    double span = t->Span();
    // Moves everything later to make room at 0: a span of 2 before a length of 3 gives 5, and an
    // item at 1 now starts at 3.
    for (auto& it : items_) it.at += span;
    items_.insert(items_.begin(), Item{0, t, nullptr});
    lastAt_ = 0;
    Grow(length_ + span);
    return SelfSeq();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (locked_ || started_) {
        Log::Warning("Sequence PrependInterval: the sequence has already started; ignored");
        return SelfSeq();
    }
    double s = std::max(0.f, seconds);
    for (auto& it : items_) it.at += s;
    lastAt_ = 0;
    Grow(length_ + s);
    return SelfSeq();
}

bool Sequence::Capture() {
    locked_ = true;
    // Walk stops at the first item past its target time and so needs the order. The stable sort
    // keeps items with equal times in the order they stand in the list.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    return true;
}

double Sequence::Internal(double cyclePos) const {
    const double d = duration_;
    if (d <= 0) return 0;
    double frac = cyclePos / d;
    if (loopType_ == LoopType::Yoyo && cycle_ % 2 == 1) frac = 1 - frac;
    double e = EaseAt(static_cast<float>(frac)) * d;
    // An ease that overshoots would leave the timeline, so the result is held within it.
    return std::clamp(e, 0.0, d);
}

void Sequence::Render(double cyclePos, bool callbacks) {
    const uint64_t ep = epoch_;
    double b = duration_ > 0 ? Internal(cyclePos) : 0;
    Walk(head_, b, callbacks);
    // If a callback has rewound the sequence, head_ was reset and must not be overwritten with
    // this pass's position.
    if (ep == epoch_) head_ = b;
}

// Moves the children from time a to time b. Forwards, callbacks in (a, b] fire; backwards, those
// in [b, a). The open end at a keeps a callback on the point where two passes meet from firing
// twice.
void Sequence::Walk(double a, double b, bool callbacks) {
    const uint64_t ep = epoch_;
    if (b >= a) {
        for (size_t i = 0; i < items_.size(); ++i) {
            Item& it = items_[i];
            if (it.at > b) break;
            if (!it.tween) {
                if (callbacks && it.at > a) {
                    Fire(it.callback);
                    if (ep != epoch_) return;
                }
                continue;
            }
            Tween& c = *it.tween;
            // A finished child is not rendered again, so it does not overwrite what a later item
            // does to the same target.
            if (c.killed_ || c.complete_) continue;
            if (!c.Alive()) {
                c.KillInternal(false);
                continue;
            }
            double local = std::min(b - it.at, c.Span());
            if (callbacks)
                c.AdvanceTo(local);
            else
                c.JumpLocal(local);
            if (ep != epoch_) return;
        }
    } else {
        // Goes last to first, so where several items drive one value the earliest has the final
        // word, as it should at that earlier time.
        for (size_t i = items_.size(); i-- > 0;) {
            Item& it = items_[i];
            if (it.at > a) continue;
            if (!it.tween) {
                if (callbacks && it.at >= b && it.at < a) {
                    Fire(it.callback);
                    if (ep != epoch_) return;
                }
                continue;
            }
            Tween& c = *it.tween;
            // A child that was not reached has nothing to undo, and jumping it would start it and
            // capture its values too soon.
            if (c.killed_ || (!c.started_ && c.LocalTime() <= 0)) continue;
            double local = std::max(0.0, b - it.at);
            if (local >= c.LocalTime()) continue;
            if (!c.Alive()) {
                c.KillInternal(false);
                continue;
            }
            c.JumpLocal(local);
            if (ep != epoch_) return;
        }
    }
}

void Sequence::OnNewCycle() {
    if (loopType_ == LoopType::Yoyo) return;
    // every loop replays the timeline from its start
    Walk(head_, 0, false);
    // Below 0, so that a callback at time 0 lies after the head and fires again in the new loop.
    head_ = -1;
}

void Sequence::OnRewound() { head_ = -1; }

void Sequence::OnKilled(bool callbacks) {
    for (auto& it : items_)
        if (it.tween) it.tween->KillInternal(callbacks);
}

void Sequence::ReleaseCallables() {
    Tween::ReleaseCallables();
    for (auto& it : items_)
        if (it.tween) it.tween->ReleaseCallables();
    // Drops the sequence's hold on its children, which the manager's list has let go of since
    // their adoption.
    items_.clear();
}

}  // namespace engine
