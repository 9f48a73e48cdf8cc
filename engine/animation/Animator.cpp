/*
 * Builds state machines out of clips and plays them on objects. The controller half looks states
 * and parameters up by name and is only read during playback; each Animator keeps its own
 * parameter values and its own position in the current state and, while blending, the next one.
 * Advance does a frame in a fixed order: move the clip times and collect the events passed, finish
 * a blend or choose a transition, apply the pose, and last of all fire the events. State time is
 * never wrapped where it is stored, so exit times and normalized times can count loops.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Playback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using PT = AnimatorControllerParameterType;

const char* TypeName(PT t) {
    switch (t) {
        case PT::Float: return "float";
        case PT::Int: return "int";
        case PT::Bool: return "bool";
        case PT::Trigger: return "trigger";
    }
    return "";
}

// Clip seconds of one pass (an empty state or an empty clip lasts one second).
double LengthOf(const AnimatorState* s) {
    if (!s || !s->motion) return 1;
    float len = s->motion->length();
    // The result is above 0 in every case, so callers divide by it without a check.
    return len > 0 ? len : 1;
}

// Default and ClampForever count as Once here; only a looping clip keeps its own mode.
WrapMode ModeOf(const AnimatorState* s) {
    if (!s || !s->motion || !s->motion->isLooping()) return WrapMode::Once;
    return s->motion->wrapMode;
}

// A negative state speed counts as 0, so clip time never runs backwards.
double SpeedOf(const AnimatorState* s) { return s ? std::max(0.f, s->speed) : 1.0; }

}  // namespace

// ---------------------------------------------------------------- controller

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, float threshold,
                                                               const std::string& parameter) {
    conditions.push_back({mode, threshold, parameter});
    return *this;
}

AnimatorControllerParameter& AnimatorController::AddParameter(const std::string& pname, AnimatorControllerParameterType type) {
    for (auto& p : parameters_)
        if (p.name == pname) {
            // Adding a known name again changes only its type; the defaults already set on it
            // stay.
            p.type = type;
            return p;
        }
    parameters_.push_back({pname, type});
    return parameters_.back();
}

AnimatorState& AnimatorController::AddState(const std::string& sname, AnimationClipPtr motion) {
    if (AnimatorState* s = FindState(sname)) {
        // A known name gets the new clip but keeps its speed, tag and transitions, and its place
        // as default state if it had it.
        s->motion = std::move(motion);
        return *s;
    }
    // The deque keeps references returned earlier valid while more states are added at the end, so
    // set-up code can hold on to them.
    states_.push_back({});
    states_.back().name = sname;
    states_.back().motion = std::move(motion);
    if (default_.empty()) default_ = sname;
    return states_.back();
}

// Both states have to be added first. When both are missing, the message names the source.
AnimatorStateTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
    AnimatorState* s = FindState(from);
    if (!s || !FindState(to)) {
        Log::Error("AnimatorController \"" + name + "\": no state \"" + (s ? to : from) + "\" for a transition");
        // The caller still gets a transition it can fill in, and as nothing reads this list it has
        // no effect on playback.
        discarded_.push_back({});
        return discarded_.back();
    }
    s->transitions.push_back({});
    s->transitions.back().destination = to;
    return s->transitions.back();
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
    if (!FindState(to)) {
        Log::Error("AnimatorController \"" + name + "\": no state \"" + to + "\" for a transition");
        discarded_.push_back({});
        return discarded_.back();
    }
    any_.push_back({});
    any_.back().destination = to;
    return any_.back();
}

// An unknown name leaves the previous default in place.
void AnimatorController::SetDefaultState(const std::string& sname) {
    if (FindState(sname)) default_ = sname;
    else Log::Error("AnimatorController \"" + name + "\": no state \"" + sname + "\" to start in");
}

const AnimatorState* AnimatorController::FindState(const std::string& sname) const {
    for (auto& s : states_)
        if (s.name == sname) return &s;
    return nullptr;
}

AnimatorState* AnimatorController::FindState(const std::string& sname) {
    // The const_cast is sound because this overload is called on a non-const controller.
    return const_cast<AnimatorState*>(static_cast<const AnimatorController*>(this)->FindState(sname));
}

bool AnimatorStateInfo::IsName(const std::string& n) const {
    return !name.empty() && (n == name || n == "Base Layer." + name);
}

// ---------------------------------------------------------------- animator

Animator::Animator() { playback::Register(this); }

// Only the speed and the controller carry over. The copy registers itself for playback and Restart
// gives it fresh parameters and the default state, so nothing of the source's current state, blend
// or set triggers is shared.
Animator::Animator(const Animator& o) : Component(o), speed(o.speed), controller_(o.controller_) {
    playback::Register(this);
    Restart();
}

Animator::~Animator() { playback::Unregister(this); }

// 32-bit FNV-1a over the bytes of the name. Unsigned arithmetic wraps by definition, and the final
// cast can give a negative number, so results should only be compared for equality.
int Animator::StringToHash(const std::string& n) {
    uint32_t h = 2166136261u;
    for (unsigned char c : n) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetController(AnimatorControllerPtr c) {
    controller_ = std::move(c);
    Restart();
}

// Drops the parameter values, any blend and the current state, then rebuilds them from the
// controller. Without a controller, or when it has no default state yet, current_.state stays
// null, which Advance and InfoOf both check for.
void Animator::Restart() {
    params_.clear();
    current_ = {};
    next_ = {};
    inTransition_ = false;
    blendElapsed_ = blendDuration_ = 0;
    if (!controller_) return;
    for (auto& p : controller_->parameters()) params_.push_back({p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    current_.state = controller_->FindState(controller_->defaultState());
}

void Animator::OnEnable() {
    // switched off and on again (a pooled object handed out anew) it starts over from the default state
    if (everEnabled_) Restart();
    everEnabled_ = true;
}

void Animator::Enter(const AnimatorState* s, double normalized) {
    // A normalized time of 1.5 on a 2 second clip starts at 3 seconds, so one loop already counts
    // as done. The state is marked fresh so that events exactly at the start time still fire.
    current_ = {s, std::max(0.0, normalized) * LengthOf(s), true};
    next_ = {};
    inTransition_ = false;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (layer != -1 && layer != 0) {
        Log::Warning("Animator.Play: there is only layer 0");
        return;
    }
    const AnimatorState* s = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!s) {
        Log::Warning("Animator.Play: no state \"" + stateName + "\" on \"" + name() + "\"");
        return;
    }
    // The default argument is minus infinity, which stands for no time given; NaN is treated
    // alike.
    const bool timeGiven = !std::isinf(normalizedTime) && !std::isnan(normalizedTime);
    if (!timeGiven) {
        // Already blending towards this state: the blend is cut short and the state keeps the time
        // it has run so far. next_ keeps its old content, which is ignored once inTransition_ is
        // false.
        if (inTransition_ && next_.state == s) {
            current_ = next_;
            inTransition_ = false;
            return;
        }
        // While blending away from this state it is not left alone but entered again from the
        // start.
        if (!inTransition_ && current_.state == s) return;
    }
    Enter(s, timeGiven ? normalizedTime : 0);
}

// Only adds names that are missing; parameters already here keep their value and type. Adding can
// move the vector's storage, so Param pointers taken before this call must not be used after it.
void Animator::SyncParams() {
    if (!controller_) return;
    for (auto& p : controller_->parameters())
        if (!FindParam(p.name)) params_.push_back({p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
}

// Used by the setters; `what` is the setter's name for the warning. The search is repeated after
// SyncParams because the first iterator may no longer be valid. A parameter of another type counts
// as not found.
Animator::Param* Animator::FindParam(const std::string& pname, AnimatorControllerParameterType type, const char* what) {
    auto it = std::find_if(params_.begin(), params_.end(), [&](const Param& p) { return p.name == pname; });
    if (it == params_.end() && controller_) {
        SyncParams();
        it = std::find_if(params_.begin(), params_.end(), [&](const Param& p) { return p.name == pname; });
    }
    if (it == params_.end() || it->type != type) {
        Log::Warning(std::string("Animator.") + what + ": no " + TypeName(type) + " parameter \"" + pname + "\" on \"" +
                     (gameObject() ? name() : std::string()) + "\"");
        return nullptr;
    }
    return &*it;
}

// Neither syncs nor warns, so the getters return false or 0 for an unknown name.
const Animator::Param* Animator::FindParam(const std::string& pname) const {
    auto it = std::find_if(params_.begin(), params_.end(), [&](const Param& p) { return p.name == pname; });
    return it == params_.end() ? nullptr : &*it;
}

void Animator::SetBool(const std::string& n, bool v) {
    if (Param* p = FindParam(n, PT::Bool, "SetBool")) p->b = v;
}
void Animator::SetInteger(const std::string& n, int v) {
    if (Param* p = FindParam(n, PT::Int, "SetInteger")) p->i = v;
}
void Animator::SetFloat(const std::string& n, float v) {
    if (Param* p = FindParam(n, PT::Float, "SetFloat")) p->f = v;
}
void Animator::SetTrigger(const std::string& n) {
    // Triggers share the b field with bools; what sets them apart is that ConsumeTriggers clears
    // them.
    if (Param* p = FindParam(n, PT::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(const std::string& n) {
    if (Param* p = FindParam(n, PT::Trigger, "ResetTrigger")) p->b = false;
}
bool Animator::GetBool(const std::string& n) const {
    const Param* p = FindParam(n);
    return p && (p->type == PT::Bool || p->type == PT::Trigger) && p->b;  // a trigger reads as set or not
}
int Animator::GetInteger(const std::string& n) const {
    const Param* p = FindParam(n);
    return p && p->type == PT::Int ? p->i : 0;
}
float Animator::GetFloat(const std::string& n) const {
    const Param* p = FindParam(n);
    return p && p->type == PT::Float ? p->f : 0.f;
}

AnimatorStateInfo Animator::InfoOf(const Playing& p) const {
    AnimatorStateInfo info;
    if (!p.state) return info;
    const double len = LengthOf(p.state);
    const double sp = SpeedOf(p.state);
    info.name = p.state->name;
    info.tag = p.state->tag;
    info.normalizedTime = static_cast<float>(p.time / len);
    // A 2 second clip at state speed 0.5 reports 4 seconds; at speed 0 it reports the plain clip
    // length instead of dividing by zero. The Animator's own speed is not counted in.
    info.length = static_cast<float>(sp > 0 ? len / sp : len);
    info.speed = p.state->speed;
    info.loop = ModeOf(p.state) != WrapMode::Once;
    info.shortNameHash = StringToHash(info.name);
    info.fullPathHash = StringToHash("Base Layer." + info.name);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0) {
        Log::Warning("Animator: there is only layer 0");
        return {};
    }
    return InfoOf(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    // Outside a blend next_ may still hold an earlier destination, so it must not be reported.
    if (layer != 0 || !inTransition_) return {};
    return InfoOf(next_);
}

bool Animator::IsInTransition(int layer) const { return layer == 0 && inTransition_; }

bool Animator::HasState(int layer, const std::string& stateName) const {
    return layer == 0 && controller_ && controller_->FindState(stateName);
}

// All conditions have to hold. An empty list passes, which lets a transition fire on its exit time
// alone; an unknown parameter fails.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const auto& c : t.conditions) {
        const Param* p = FindParam(c.parameter);
        if (!p) return false;
        const double v = p->type == PT::Float ? p->f : p->type == PT::Int ? p->i : (p->b ? 1 : 0);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = (p->type == PT::Bool || p->type == PT::Trigger) && p->b; break;
            case AnimatorConditionMode::IfNot: ok = (p->type == PT::Bool || p->type == PT::Trigger) && !p->b; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            case AnimatorConditionMode::Equals:
                // Ints are compared as ints, with the threshold's fraction cut off: 2.9 matches 2.
                // Floats have to match exactly.
                ok = p->type == PT::Int ? p->i == static_cast<int>(c.threshold) : v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = p->type == PT::Int ? p->i != static_cast<int>(c.threshold) : v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears only the triggers this transition names; others stay set for later ones. Advance calls it
// after the choice is made, so a transition that fails on another condition uses up nothing.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions)
        for (auto& p : params_)
            if (p.name == c.parameter && p.type == PT::Trigger) p.b = false;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& t, double fromN, double toN, bool inclusive) {
    // Stays true once passed, so a condition that comes true later can still fire the transition.
    if (t.exitTime >= 1) return toN >= t.exitTime;
    // below 1: the point is passed once in every loop
    const double e = std::max(0.f, t.exitTime);
    // Finds the first point k + e at or after fromN. With exit time 0.75, a frame from 1.6 to 1.8
    // gives k = 1 and x = 1.75, which is reached; from 1.8 to 1.9 it gives 2.75, which is not.
    double k = std::ceil(fromN - e);
    if (k < 0) k = 0;
    double x = k + e;
    // A frame that ended exactly on the point has already counted it, so the next one looks a loop
    // further. A state just entered there still counts it.
    if (x == fromN && !inclusive) x += 1;
    return x <= toN && (inclusive ? x >= fromN : x > fromN);
}

void Animator::Advance(float seconds) {
    if (!controller_) return;
    if (!current_.state) {
        Restart();
        if (!current_.state) return;
    }
    // Picks up parameters added to the controller since it was set, before conditions read them.
    if (params_.size() < controller_->parameters().size()) SyncParams();
    const double dt = std::max(0.f, seconds) * std::max(0.f, speed);
    std::vector<const AnimationEvent*> crossed;

    // Moves one state on and collects the events it passed. It returns the old time and fresh
    // flag, which the exit time test needs after both have been overwritten.
    auto step = [&](Playing& p) {
        const double from = p.time;
        p.time += dt * SpeedOf(p.state);
        if (p.state->motion) playback::CrossedEvents(*p.state->motion, ModeOf(p.state), from, p.time, p.fresh, crossed);
        const bool wasFresh = p.fresh;
        p.fresh = false;
        return std::pair<double, bool>(from, wasFresh);
    };

    // No transition is considered during a blend. Both states run on and both can fire events; the
    // blend itself runs on dt, which leaves out the states' own speeds.
    if (inTransition_) {
        step(current_);
        step(next_);
        blendElapsed_ += dt;
        if (blendElapsed_ >= blendDuration_) {
            // next_ has already been moved by the whole frame, so no time is lost at the switch.
            current_ = next_;
            inTransition_ = false;
        }
    } else {
        auto [from, fresh] = step(current_);
        const double len = LengthOf(current_.state);
        const double fromN = from / len, toN = current_.time / len;
        const AnimatorStateTransition* take = nullptr;
        auto consider = [&](const AnimatorStateTransition& t, bool any) {
            if (take) return;
            const AnimatorState* dest = controller_->FindState(t.destination);
            if (!dest || (any && dest == current_.state && !t.canTransitionToSelf)) return;
            // with neither an exit time nor a condition a transition has no moment to fire
            if (!t.hasExitTime && t.conditions.empty()) return;
            if (t.hasExitTime && !ExitTimeReached(t, fromN, toN, fresh)) return;
            if (!ConditionsHold(t)) return;
            take = &t;
        };
        // The first match wins, so any-state transitions go before the state's own, and each list
        // goes in the order it was built.
        for (const auto& t : controller_->anyStateTransitions()) consider(t, true);
        for (const auto& t : current_.state->transitions) consider(t, false);
        if (take) {
            ConsumeTriggers(*take);
            const AnimatorState* dest = controller_->FindState(take->destination);
            // A duration of 0.25 on a 2 second clip at speed 0.5 becomes 0.25 * 2 / 0.5 = 1
            // second. The lower bound keeps a state at speed 0 from dividing by zero.
            const double duration = take->hasFixedDuration ? take->duration : take->duration * len / std::max(1e-6, SpeedOf(current_.state));
            Playing n{dest, std::max(0.f, take->offset) * LengthOf(dest), true};
            // Only a positive duration starts a blend, which keeps the weight's division below
            // valid. The destination is not moved in this frame: it first runs in the next
            // Advance.
            if (duration > 0) {
                next_ = n;
                inTransition_ = true;
                blendElapsed_ = 0;
                blendDuration_ = duration;
            } else {
                current_ = n;
            }
        }
    }

    // pose
    auto sample = [](const Playing& p, AnimationPose& pose) {
        if (!p.state || !p.state->motion) return false;
        // Time is wrapped only for sampling; the stored value keeps growing.
        p.state->motion->Sample(playback::WrapTime(p.time, static_cast<float>(LengthOf(p.state)), ModeOf(p.state)), pose);
        return true;
    };
    AnimationPose pose;
    bool has = sample(current_, pose);
    if (inTransition_) {
        AnimationPose to;
        if (sample(next_, to)) {
            pose.Blend(to, static_cast<float>(blendElapsed_ / blendDuration_));
            has = true;
        }
    }
    // With no clip to sample the object is left as it is.
    if (has) pose.Apply(gameObject());

    if (crossed.empty()) return;
    std::vector<AnimationEvent> fire;
    // The collected pointers lead into the clips' own event lists, so the events are copied before
    // any of them runs.
    for (auto* e : crossed) fire.push_back(*e);  // callbacks may change the clips
    Ref<Animator> self(this);
    for (const auto& e : fire) {
        // An event may destroy or disable this Animator; the rest are then dropped. self has to be
        // tested first, before any member is touched.
        if (!self || !isActiveAndEnabled()) break;
        playback::Dispatch(gameObject(), e);
    }
}

}  // namespace engine
