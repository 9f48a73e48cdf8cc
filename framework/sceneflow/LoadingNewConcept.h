#pragma once
// The full-screen fade curtain. Holders take named locks; the first lock fades the curtain in
// and runs its callback once opaque; the curtain fades out after the last release. All locks
// are forced open `lockTimeout` seconds of real time after the most recent lock.
#include <functional>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Orvex {

class LoadingNewConcept : public engine::Component {
public:
    using Callback = std::function<void()>;

    static inline engine::Ref<LoadingNewConcept> Instance;
    static inline std::set<std::string> locks;

    float canvasGroupAlpha = 0;  // the curtain layer's opacity
    float fadeDuration = 0.5f;
    float lockTimeout = 10;
    engine::Coroutine forceUnlock;
    int maxLock = 0;
    float currentProgress = 0;

    static void Lock(Callback onAnimated, const std::string& lockx);
    static void Lock(const std::string& lockKey) { Lock(nullptr, lockKey); }
    static void Show(Callback onAnimated, const std::string& lockx) { Lock(std::move(onAnimated), lockx); }
    static void Unlock(const std::string& lockKey);
    static bool IsLockingBy(const std::string& lockx) { return locks.count(lockx) > 0; }
    static bool IsLoading();
    static void ForceUnlockAll();
    static void ForceUnlockAll(float delay);
    static void ResetForceUnlock();
    static void StopForceUnlocc();

    // Test isolation.
    static void Clear();

    void Awake() override;
    // The first time the curtain is shown: without a lock it has nothing to cover, so it goes
    // transparent and hides again.
    void Start() override;

private:
    static void OnUnlock();
    static engine::Component* TimerOwner();
    static engine::Coroutine& noCurtainTimer();  // the force-open timer while no curtain exists
    engine::Coroutine fadeIn_;
    engine::Coroutine fadeOut_;
};

}  // namespace Orvex
