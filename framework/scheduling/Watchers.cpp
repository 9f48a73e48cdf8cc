/*
 * Turns an action into a routine and starts it on a scheduler component created on demand. An
 * operation asks Self::Get() for the component, which also wakes the hook, then checks arguments
 * that can be refused; the started routine waits and calls the action through Guarded. The
 * scheduler is held in a static instance, set by Get() or Awake(), and a second one destroys
 * itself in Awake(). OrvexWatcher also keeps transforms across scene loads and adds up the time
 * spent in the background.
 */
#include "framework/scheduling/Watchers.h"

#include <cmath>
#include <exception>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/base/Blank.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/SchedulerHooks.h"

namespace Orvex {
namespace watchers {
namespace {

// A C++ exception carries no stack trace; its type stands in, so the warning still says what failed.
std::string Describe(const std::exception& e) { return std::string(e.what()) + ". Stack trace: " + detail::TypeName(typeid(e)); }

// True when the action ran without an exception.
bool Guarded(const Action& action, const char* prefix) {
    try {
        // An empty action counts as a failed one: a warning is logged and the result is false,
        // which ends a repetition.
        if (!action) throw std::bad_function_call();
        action();
        return true;
    } catch (const std::exception& e) {
        Contemplator::W(prefix + Describe(e));
    } catch (...) {
        Contemplator::W(std::string(prefix) + "unknown exception. Stack trace: ");
    }
    return false;
}

constexpr const char* kOnce = "Orvex couldn't conduct a scheduled action due to the exception: ";
constexpr const char* kRepeat = "Orvex stopped a Coroutine because of this Exception: ";

}  // namespace

engine::Routine WaitAndDo(Action action, float waitTime) {
    if (waitTime > 0) co_await engine::WaitForSeconds{waitTime};
    Guarded(action, kOnce);
}

engine::Routine WaitFramesAndDo(Action action, int waitFrames) {
    while (waitFrames > 0) {
        --waitFrames;
        co_await engine::NextFrame{};
    }
    Guarded(action, kOnce);
}

engine::Routine WaitToEndOfFrameAndDo(Action action) {
    co_await engine::EndOfFrame{};
    Guarded(action, kOnce);
}

engine::Routine RunEveryNFrames(Action action, int frameInterval, bool runNow) {
    if (runNow && !Guarded(action, kRepeat)) co_return;
    // With frameInterval 3 the counter goes 2, 1, 0 over three frames, the action runs on the
    // third, and the count starts again at 3.
    int counter = frameInterval;
    while (true) {
        co_await engine::NextFrame{};
        if (--counter <= 0) {
            if (!Guarded(action, kRepeat)) co_return;
            counter = frameInterval;
        }
    }
}

engine::Routine RunEveryNSeconds(Action action, float secondsInterval, bool runNow) {
    if (runNow && !Guarded(action, kRepeat)) co_return;
    float remaining = secondsInterval;
    while (true) {
        co_await engine::NextFrame{};
        // With an interval of 1 s and frames of 0.4 s, remaining goes 0.6, 0.2, -0.2: the action
        // runs at 1.2 s and next at 2.4 s, not 2.0 s.
        remaining -= engine::Time::deltaTime;
        if (remaining <= 0) {
            if (!Guarded(action, kRepeat)) co_return;
            remaining = secondsInterval;  // what went below 0 is not carried over
        }
    }
}

bool AcceptWaitTime(float waitTime) {
    // NaN fails every comparison, so WaitAndDo would skip its wait and run the action at once.
    // Zero and negative times are accepted.
    if (std::isnan(waitTime)) {
        Contemplator::E("Unexpected behavior: waitTime is NaN. Aborting WaitAndDo.");
        return false;
    }
    return true;
}

bool AcceptFrameInterval(int frameInterval) {
    // With 0 or less, the countdown test would hold each time and the action would run on every
    // frame.
    if (frameInterval <= 0) {
        Contemplator::W("Parameter error. frameInterval is less than or equal to 0. Aborting RunEveryNFrames.");
        return false;
    }
    return true;
}

bool AcceptSecondsInterval(float secondsInterval) {
    // Tested before the comparison below, which NaN would get past; the countdown would then stay
    // NaN and the routine would run on without ever repeating the action.
    if (std::isnan(secondsInterval)) {
        Contemplator::E("Unexpected behavior: secondInterval is NaN. Aborting RunEveryNSeconds.");
        return false;
    }
    if (secondsInterval <= 0) {
        Contemplator::W("Parameter error: secondInterval is less than or equal to zero. Aborting RunEveryNSeconds.");
        return false;
    }
    return true;
}

}  // namespace watchers

// ---------------------------------------------------------------- shared operations

template <class Self>
engine::Coroutine Watcher<Self>::Schedule(Action action, float waitTime) {
    Self* w = Self::Get();
    if (!w || !watchers::AcceptWaitTime(waitTime)) return nullptr;
    return w->StartCoroutine(watchers::WaitAndDo(std::move(action), waitTime));
}

template <class Self>
engine::Coroutine Watcher<Self>::ScheduleFrames(Action action, int waitFrames) {
    Self* w = Self::Get();
    return w ? w->StartCoroutine(watchers::WaitFramesAndDo(std::move(action), waitFrames)) : nullptr;
}

template <class Self>
engine::Coroutine Watcher<Self>::ScheduleEndOfFrame(Action action) {
    Self* w = Self::Get();
    return w ? w->StartCoroutine(watchers::WaitToEndOfFrameAndDo(std::move(action))) : nullptr;
}

template <class Self>
engine::Coroutine Watcher<Self>::RunMeEveryNFrames(Action action, int frameInterval, bool runNow) {
    Self* w = Self::Get();
    if (!w || !watchers::AcceptFrameInterval(frameInterval)) return nullptr;
    return w->StartCoroutine(watchers::RunEveryNFrames(std::move(action), frameInterval, runNow));
}

template <class Self>
engine::Coroutine Watcher<Self>::RunMeEveryNSeconds(Action action, float secondsInterval, bool runNow) {
    Self* w = Self::Get();
    if (!w || !watchers::AcceptSecondsInterval(secondsInterval)) return nullptr;
    return w->StartCoroutine(watchers::RunEveryNSeconds(std::move(action), secondsInterval, runNow));
}

template <class Self>
engine::Coroutine Watcher<Self>::StartRoutine(engine::Routine routine) {
    Self* w = Self::Get();
    return w ? w->StartCoroutine(std::move(routine)) : nullptr;
}

template <class Self>
void Watcher<Self>::StopRoutine(const engine::Coroutine& handle) {
    Self* w = Self::Get();
    if (w && handle && handle->owner == w) w->StopCoroutine(handle);
}

template <class Self>
void Watcher<Self>::StopAllRoutines() {
    if (Self* w = Self::Get()) w->StopAllCoroutines();
}

// The operations are defined in this .cpp, so callers elsewhere link against these two
// instantiations; a new scheduler type needs its own line here.
template class Watcher<LWatcher>;
template class Watcher<OrvexWatcher>;

// ---------------------------------------------------------------- LWatcher

LWatcher* LWatcher::Get() {
    if (!instance) {
        engine::GameObject* go = engine::GameObject::Create("LWatcher");
        LWatcher* w = go->AddComponent<LWatcher>();
        // Awake may be deferred (inside a scene build); the new scheduler is usable at once.
        if (!instance && w && w->IsAlive()) instance = w;
    }
    // The hook runs once instance is settled. A hook that schedules work comes back through here,
    // so it has to stop that recursion itself.
    SchedulerHooks::Wake();
    return instance.get();
}

void LWatcher::Awake() {
    // Where Awake was deferred, Get() has already stored this object; comparing with this keeps it
    // from destroying itself as a duplicate.
    if (instance && instance.get() != this) {
        duplicate_ = true;
        engine::Destroy(gameObject());  // never more than one; end of frame, as Awake may not free itself
        return;
    }
    instance = this;
    SchedulerHooks::Wake();
}

// ---------------------------------------------------------------- OrvexWatcher

OrvexWatcher* OrvexWatcher::Get() {
    if (!instance) {
        engine::GameObject* go = engine::GameObject::Create("OrvexWatcher");
        OrvexWatcher* w = go->AddComponent<OrvexWatcher>();
        if (!instance && w && w->IsAlive()) {
            instance = w;
            // Awake() does this too, but when it is deferred a scene load could come first.
            engine::DontDestroyOnLoad(go);
        }
    }
    SchedulerHooks::Wake();
    return instance.get();
}

void OrvexWatcher::Awake() {
    engine::Log::Info("CallInit");
    if (instance && instance.get() != this) {
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

namespace {
// The object is detached before it is marked, so that it no longer hangs under a parent which a
// scene load may destroy.
void Carry(engine::Ref<engine::Transform>& slot, engine::Transform* t) {
    slot = t;
    t->SetParent(nullptr, true);
    engine::DontDestroyOnLoad(t->gameObject());
}
}  // namespace

// True means that t is the carried object; false means that it was dead already or is being
// destroyed, so the caller must stop using it.
bool OrvexWatcher::CarryOrDestroyMe(const std::string& key, engine::Transform* t) {
    OrvexWatcher* w = Get();
    if (!w || !engine::IsAlive(t)) {
        if (engine::IsAlive(t)) engine::Destroy(t->gameObject());
        return false;
    }
    auto& slot = w->myChildren[key];
    if (slot.get() == t) return true;  // offered again: it stays the one carried
    // The slot is empty for a new key, which the [] above has just added; a slot whose object is
    // gone also takes the newcomer.
    if (!slot || !engine::IsAlive(slot->gameObject())) {
        Carry(slot, t);
        return true;
    }
    engine::Destroy(t->gameObject());
    return false;
}

bool OrvexWatcher::CarryMeAndDestroyOthers(const std::string& key, engine::Transform* t) {
    OrvexWatcher* w = Get();
    if (!w || !engine::IsAlive(t)) return false;
    auto& slot = w->myChildren[key];
    // Must come before Carry(), which overwrites the reference to the old object. The test against
    // t spares an object that is offered again.
    if (slot && slot.get() != t && engine::IsAlive(slot->gameObject())) engine::Destroy(slot->gameObject());
    Carry(slot, t);
    return true;
}

engine::Ref<engine::Transform> OrvexWatcher::GetCarriedTransform(const std::string& key) {
    OrvexWatcher* w = Get();
    if (!w || IsBlank(key)) return nullptr;
    auto it = w->myChildren.find(key);
    return it == w->myChildren.end() ? nullptr : it->second;
}

engine::GameObject* OrvexWatcher::GetCarriedGameObject(const std::string& key) {
    engine::Ref<engine::Transform> t = GetCarriedTransform(key);
    return t ? t->gameObject() : nullptr;
}

void OrvexWatcher::RecordPause() {
    isInBackground = true;
    backgroundStartTime = static_cast<float>(engine::Time::realtimeSinceStartup);
}

void OrvexWatcher::RecordResume() {
    // A pause at 100 s and a resume at 130 s add 30 to the total. A second resume finds the flag
    // cleared and adds nothing.
    if (isInBackground) {
        float away = static_cast<float>(engine::Time::realtimeSinceStartup) - backgroundStartTime;
        backgroundTotalTime += away;
        engine::Log::Info("Ứng dụng đã ở chế độ nền: " + engine::fmt::ToString(away) +
                          " giây. Tổng thời gian ứng dụng ở chế độ nền: " + engine::fmt::ToString(backgroundTotalTime) +
                          " giây.");
    }
    isInBackground = false;
}

void OrvexWatcher::OnApplicationPause(bool paused) {
    // A duplicate lives on until the end of the frame; ignoring it keeps one pause from being
    // recorded by two components.
    if (duplicate_ || instance.get() != this) return;
    if (paused) RecordPause();
    else RecordResume();
}

}  // namespace Orvex
