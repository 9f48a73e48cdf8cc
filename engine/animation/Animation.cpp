/*
 * Keeps a list of named clip states and moves one of them along per Advance call. Play picks the
 * state by turning its enabled flag on and the others off; Advance later finds that flag, works
 * out the new time, samples the clip onto the object and then sends the events it passed. The
 * states live in states_, while eventsFresh_ carries word of a new start from Play to the next
 * Advance. Construction and destruction enter and remove the component in the playback register.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/Playback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Animation::Animation() { playback::Register(this); }

Animation::Animation(const Animation& o)
    : Component(o), clip(o.clip), wrapMode(o.wrapMode), playAutomatically(o.playAutomatically), states_(o.states_) {
    // The copied states bring the source's clock and flag along, so both are cleared here.
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0;
    }
    playback::Register(this);
}

Animation::~Animation() { playback::Unregister(this); }

void Animation::AddClip(AnimationClipPtr c, const std::string& n) {
    if (!c) {
        Log::Warning("Animation.AddClip: no clip for \"" + n + "\"");
        return;
    }
    // A known name keeps its state: only the clip is swapped, so time, speed and the playing flag
    // carry on with the new clip.
    if (AnimationState* s = GetState(n)) {
        s->clip = std::move(c);
        return;
    }
    states_.push_back({n, std::move(c)});
}

void Animation::RemoveClip(const std::string& n) {
    states_.erase(std::remove_if(states_.begin(), states_.end(), [&](const AnimationState& s) { return s.name == n; }),
                  states_.end());
}

AnimationClipPtr Animation::GetClip(const std::string& n) const {
    for (auto& s : states_)
        if (s.name == n) return s.clip;
    return nullptr;
}

AnimationState* Animation::GetState(const std::string& n) {
    for (auto& s : states_)
        if (s.name == n) return &s;
    return nullptr;
}

bool Animation::Play() {
    if (!clip) {
        Log::Warning("Animation.Play: no default clip on \"" + name() + "\"");
        return false;
    }
    // Looks for the clip itself, not its name, since it may have been added under another one.
    for (auto& s : states_)
        if (s.clip == clip) return Play(s.name);
    AddClip(clip, clip->name);
    return Play(clip->name);
}

bool Animation::Play(const std::string& n) {
    AnimationState* target = GetState(n);
    if (!target) {
        Log::Warning("The animation state " + n + " could not be played because it couldn't be found!");
        return false;
    }
    // Advance takes the first enabled state it finds, so one left on earlier in the list would
    // play in place of the target.
    for (auto& s : states_)
        if (&s != target) {
            s.enabled = false;
            s.time = 0;
        }
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0;
        eventsFresh_ = true;
    }
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::Stop(const std::string& n) {
    if (AnimationState* s = GetState(n)) {
        s->enabled = false;
        s->time = 0;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(const std::string& n) const {
    for (auto& s : states_)
        if (s.name == n) return s.enabled;
    return false;
}

// The first setting that is not Default wins: the state's, then the clip's, then the component's,
// and Once if all three are Default.
WrapMode Animation::ModeOf(const AnimationState& s) const {
    WrapMode m = s.wrapMode;
    if (m == WrapMode::Default && s.clip) m = s.clip->wrapMode;
    if (m == WrapMode::Default) m = wrapMode;
    return m == WrapMode::Default ? WrapMode::Once : m;
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

void Animation::Advance(float seconds) {
    auto it = std::find_if(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled && s.clip; });
    if (it == states_.end()) return;
    AnimationState& s = *it;
    const AnimationClipPtr c = s.clip;  // kept alive through the callbacks
    const WrapMode mode = ModeOf(s);
    const float len = c->length();
    const double from = s.time;
    const double to = from + static_cast<double>(std::max(0.f, seconds)) * std::max(0.f, s.speed);
    std::vector<const AnimationEvent*> crossed;
    playback::CrossedEvents(*c, mode, from, to, eventsFresh_, crossed);
    // Cleared before the callbacks, so a Play called from one can set it again for the next
    // Advance.
    eventsFresh_ = false;
    if (mode == WrapMode::Once && to >= len) {
        c->SampleAnimation(gameObject(), len);  // the last pose, then it stops
        s.enabled = false;
        s.time = 0;
    } else {
        c->SampleAnimation(gameObject(), playback::WrapTime(to, len, mode));
        // keep the clock small for the looping modes (a whole number of cycles is dropped)
        double cycle = mode == WrapMode::PingPong ? 2.0 * len : len;
        // With a length of 2, Loop turns 5.5 into 1.5; PingPong has a cycle of 4, so 5 becomes 1.
        double t = to;
        if ((mode == WrapMode::Loop || mode == WrapMode::PingPong) && cycle > 0 && t >= cycle) t -= std::floor(t / cycle) * cycle;
        s.time = static_cast<float>(t);
    }
    // Copies, because a callback may change the clip's event list and leave the pointers dangling.
    // The state is not touched from here on either, as a callback may add or remove clips.
    std::vector<AnimationEvent> fire;
    for (auto* e : crossed) fire.push_back(*e);
    Ref<Animation> self(this);
    for (const auto& e : fire) {
        // An earlier callback may have destroyed or disabled this component; the remaining events
        // are then dropped.
        if (!self || !isActiveAndEnabled()) break;
        playback::Dispatch(gameObject(), e);
    }
}

}  // namespace engine
