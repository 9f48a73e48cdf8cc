/*
 * Runs the animation players once a frame and works out which clip events they pass. The first
 * Register of either player type installs one PreLateUpdate hook, which advances the animators and
 * then the animations by Time::deltaTime. Play time is counted in total seconds: WrapTime folds it
 * into a clip position, CrossedEvents lists the events inside a window of it, and Dispatch
 * delivers one event. The lists hold raw pointers, so a player has to unregister before it goes
 * away.
 */
#include "engine/animation/Playback.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine::playback {
namespace {

constexpr double kMaxCycles = 100;  // a huge step through a tiny clip fires at most this many loops

struct Lists {
    bool installed = false;
    std::vector<Animator*> animators;
    std::vector<Animation*> animations;
};

// Never destroyed: an animator still alive while statics go can still take itself out.
Lists& L() {
    static auto* l = new Lists;
    return *l;
}

// The null test skips a player destroyed by an earlier callback in the same pass; one registered
// meanwhile waits for the next pass over its list.
template <typename T>
void Tick(const std::vector<T*>& list, float dt) {
    std::vector<Ref<T>> copy(list.begin(), list.end());  // event callbacks may add or destroy players
    for (auto& r : copy)
        if (T* p = r.get(); p && p->isActiveAndEnabled()) p->Advance(dt);
}

void Install() {
    Lists& l = L();
    if (l.installed) return;
    l.installed = true;
    Runtime::AddHook(Phase::PreLateUpdate, [] {
        Tick(L().animators, Time::deltaTime);
        Tick(L().animations, Time::deltaTime);
    });
}

template <typename T>
void Remove(std::vector<T*>& v, T* p) {
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

}  // namespace

// For a 2 second clip at 3.5 seconds of play, Loop gives 1.5, PingPong gives 4 - 3.5 = 0.5 and the
// other modes hold at 2. The negated test also sends a NaN length to 0.
float WrapTime(double elapsed, float length, WrapMode mode) {
    if (!(length > 0)) return 0;
    const double len = length;
    switch (mode) {
        case WrapMode::Loop: return static_cast<float>(std::fmod(elapsed, len));
        case WrapMode::PingPong: {
            double c = std::fmod(elapsed, 2 * len);
            return static_cast<float>(c <= len ? c : 2 * len - c);
        }
        default: return static_cast<float>(std::min(elapsed, len));
    }
}

void CrossedEvents(const AnimationClip& clip, WrapMode mode, double from, double to, bool inclusive,
                   std::vector<const AnimationEvent*>& out) {
    const auto& events = clip.events();
    if (events.empty() || to < from) return;
    auto inWindow = [&](double x) { return (inclusive ? x >= from : x > from) && x <= to; };
    const double len = clip.length();
    std::vector<std::pair<double, const AnimationEvent*>> hits;
    if ((mode == WrapMode::Loop || mode == WrapMode::PingPong) && len > 0) {
        double first = std::floor(from / len), last = std::floor(to / len);
        // Keeps the newest cycles when the step spans too many; events of the older ones are
        // dropped.
        first = std::max(first, last - kMaxCycles);
        for (double k = first; k <= last; ++k) {
            const bool backwards = mode == WrapMode::PingPong && std::fmod(k, 2.0) != 0;
            for (const auto& e : events) {
                // Places the event on the play-time axis. With length 2 and an event at 0.5, cycle
                // 1 puts it at 2.5 in Loop, but at 2 + 1.5 = 3.5 on the way back in PingPong.
                double x = k * len + (backwards ? len - e.time : e.time);
                if (inWindow(x)) hits.emplace_back(x, &e);
            }
        }
    } else {
        for (const auto& e : events)
            if (inWindow(e.time)) hits.emplace_back(e.time, &e);
    }
    // Backward cycles and unsorted clips produce hits out of order; the stable sort keeps clip
    // order for events at the same moment.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& h : hits) out.push_back(h.second);
}

void Dispatch(GameObject* go, const AnimationEvent& e) {
    try {
        if (e.callback) {
            e.callback();
            return;
        }
        // A callback runs without needing the object, so this check guards just the search for
        // receivers.
        if (!IsAlive(go)) return;
        bool received = false;
        // Receivers may add or destroy components, so the loop walks a copy and skips those gone
        // by their turn.
        std::vector<Ref<Component>> comps;
        for (auto& c : go->components()) comps.emplace_back(c.get());
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c) continue;
            if (auto* rec = dynamic_cast<AnimationEventReceiver*>(c)) {
                rec->OnAnimationEvent(e);
                received = true;
            }
        }
        if (!received) Log::Warning("AnimationEvent '" + e.functionName + "' on \"" + go->name() + "\" has no receiver");
    } catch (const std::exception& ex) {
        Log::Error("An animation event failed: " + std::string(ex.what()));
    }
}

void Register(Animator* a) {
    Install();
    L().animators.push_back(a);
}
void Unregister(Animator* a) { Remove(L().animators, a); }
void Register(Animation* a) {
    Install();
    L().animations.push_back(a);
}
void Unregister(Animation* a) { Remove(L().animations, a); }

}  // namespace engine::playback
