#pragma once
// The two schedulers. LWatcher's work belongs to the active scene and ends with it; OrvexWatcher's
// survives scene loads. Each operation starts a routine on the scheduler's component (created on
// first use) and returns its handle, or null when refused:
//   - a delay of 0 or less (or a frame count of 0 or less) runs the action inside the call;
//   - waits run after the frame's per-frame updates; repetitions never catch up and stand still
//     while the time scale is 0;
//   - an exception in an action is caught and logged, and ends only that action or repetition.
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Orvex {

using Action = std::function<void()>;

namespace watchers {
// The routine builders behind the operations (not started).
engine::Routine WaitAndDo(Action action, float waitTime);
engine::Routine WaitFramesAndDo(Action action, int waitFrames);
engine::Routine WaitToEndOfFrameAndDo(Action action);
engine::Routine RunEveryNFrames(Action action, int frameInterval, bool runNow);
engine::Routine RunEveryNSeconds(Action action, float secondsInterval, bool runNow);
// Refusals shared by both schedulers; true when the arguments are accepted.
bool AcceptWaitTime(float waitTime);
bool AcceptFrameInterval(int frameInterval);
bool AcceptSecondsInterval(float secondsInterval);
}  // namespace watchers

// The operations both schedulers offer, on the component Self::Get() returns. Self derives from
// Watcher<Self>; the two instantiations are made in Watchers.cpp.
template <class Self>
class Watcher : public engine::Component {
public:
    static engine::Coroutine Schedule(Action action, float waitTime);
    static engine::Coroutine ScheduleFrames(Action action, int waitFrames);
    static engine::Coroutine ScheduleNextFrame(Action action) { return ScheduleFrames(std::move(action), 1); }
    static engine::Coroutine ScheduleEndOfFrame(Action action);
    static engine::Coroutine RunMeEveryNFrames(Action action, int frameInterval, bool runNow = true);
    static engine::Coroutine RunMeEveryNSeconds(Action action, float secondsInterval, bool runNow = true);

protected:
    static engine::Coroutine StartRoutine(engine::Routine routine);
    // A callable that returns a routine; it is kept alive as long as the routine (captures stay valid).
    template <typename F>
    static engine::Coroutine StartRoutine(F&& f) {
        Self* w = Self::Get();
        return w ? w->StartCoroutine(std::forward<F>(f)) : nullptr;
    }
    static void StopRoutine(const engine::Coroutine& handle);
    static void StopAllRoutines();
};

class LWatcher : public Watcher<LWatcher> {
public:
    static inline engine::Ref<LWatcher> instance;

    static engine::Coroutine StartLocalCoroutine(engine::Routine routine) { return StartRoutine(std::move(routine)); }
    template <typename F, typename = std::enable_if_t<std::is_invocable_r_v<engine::Routine, F&>>>
    static engine::Coroutine StartLocalCoroutine(F&& f) {
        return StartRoutine(std::forward<F>(f));
    }
    static void StopLocalCoroutine(const engine::Coroutine& handle) { StopRoutine(handle); }
    static void StopAllLocalCoroutines() { StopAllRoutines(); }

    // The scheduler of the active scene, created when absent; null when it cannot be made.
    static LWatcher* Get();

    void Awake() override;

private:
    bool duplicate_ = false;
};

class OrvexWatcher : public Watcher<OrvexWatcher> {
public:
    static inline engine::Ref<OrvexWatcher> instance;

    static engine::Coroutine StartAlwaysAliveCoroutine(engine::Routine routine) { return StartRoutine(std::move(routine)); }
    template <typename F, typename = std::enable_if_t<std::is_invocable_r_v<engine::Routine, F&>>>
    static engine::Coroutine StartAlwaysAliveCoroutine(F&& f) {
        return StartRoutine(std::forward<F>(f));
    }
    static void StopAlwaysAliveCoroutine(const engine::Coroutine& handle) { StopRoutine(handle); }
    static void StopAllAlwaysAliveCoroutines() { StopAllRoutines(); }

    // One object per key kept across scene loads: the first offered wins ...
    static bool CarryOrDestroyMe(const std::string& key, engine::Transform* t);
    // ... or the newest wins.
    static bool CarryMeAndDestroyOthers(const std::string& key, engine::Transform* t);
    // Lookups never create an entry; a carried object destroyed since reads as absent.
    static engine::Ref<engine::Transform> GetCarriedTransform(const std::string& key);
    static engine::GameObject* GetCarriedGameObject(const std::string& key);
    template <typename T>
    static T* GetComponentInCarriedTransform(const std::string& key) {
        engine::GameObject* g = GetCarriedGameObject(key);
        return g ? g->GetComponent<T>() : nullptr;
    }

    // Background-time record (real time since app start, in seconds).
    static inline bool isInBackground = false;
    static inline float backgroundStartTime = 0;
    static inline float backgroundTotalTime = 0;
    // Real time at which the game's count-down widget was created.
    static inline float GameTimer = 0;
    // Called by OnApplicationPause; public so a pause reported elsewhere can be recorded.
    static void RecordPause();
    static void RecordResume();

    static OrvexWatcher* Get();

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    std::map<std::string, engine::Ref<engine::Transform>> myChildren;

private:
    bool duplicate_ = false;
};

}  // namespace Orvex
