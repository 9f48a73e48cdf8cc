/*
 * Runs a fade curtain from a static set of lock names. The first name added fades the curtain to
 * opaque; each name removed queues OnUnlock for the end of the frame, and once the set is empty
 * that starts the delayed fade-out. Without a curtain the names are still tracked, but callbacks
 * run at once. A newly added name also restarts a timer that empties the set when holders fail to
 * release.
 */
#include "framework/sceneflow/LoadingNewConcept.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/scheduling/Commons.h"
#include "framework/scheduling/Watchers.h"

namespace Orvex {

namespace {
constexpr float kWaitBeforeFadeOut = 0.5f;

// Fades run on real time so a paused game can never keep the screen covered.
engine::Routine Fade(LoadingNewConcept* c, float to, float duration, std::function<void()> done) {
    // Fades from the current alpha. A duration of 0 skips the loop and sets the target directly.
    float from = c->canvasGroupAlpha;
    float t = 0;
    while (t < duration) {
        co_await engine::NextFrame{};
        t += engine::Time::unscaledDeltaTime;
        // The fraction is capped at 1: with a duration of 0.5, a long frame that takes t to 0.6
        // gives the target, not an overshoot.
        c->canvasGroupAlpha = from + (to - from) * std::min(1.0f, t / duration);
    }
    c->canvasGroupAlpha = to;
    if (done) done();
}
}  // namespace

void LoadingNewConcept::Awake() {
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    gameObject()->SetActive(false);
    locks.clear();
}

void LoadingNewConcept::Start() {
    // A lock may already have shown the curtain before Start runs; a reset here would hide it
    // under that lock.
    if (!locks.empty()) return;
    canvasGroupAlpha = 0;
    gameObject()->SetActive(false);
}

engine::Coroutine& LoadingNewConcept::noCurtainTimer() {
    static engine::Coroutine timer;
    return timer;
}

engine::Component* LoadingNewConcept::TimerOwner() {
    if (Instance) return Instance.get();
    return OrvexWatcher::Get();
}

void LoadingNewConcept::Lock(Callback onAnimated, const std::string& lockx) {
    // A name that is already held changes nothing: its callback is dropped and the timer is not
    // restarted.
    if (locks.count(lockx)) return;
    locks.insert(lockx);
    LoadingNewConcept* c = Instance.get();
    if (!c) {
        // No curtain to wait for: go on at once so the lock cannot block later holders.
        if (onAnimated) onAnimated();
        ResetForceUnlock();
        return;
    }
    if (locks.size() == 1) {
        // A fade-out still waiting or running would hide the curtain under this lock.
        if (c->fadeOut_) c->StopCoroutine(c->fadeOut_);
        c->fadeOut_ = nullptr;
        if (c->fadeIn_) c->StopCoroutine(c->fadeIn_);
        c->canvasGroupAlpha = 0;
        c->gameObject()->SetActive(true);
        c->fadeIn_ = c->StartCoroutine(Fade(c, 1, c->fadeDuration, onAnimated));
        c->currentProgress = 0;
        // Counts the locks taken since this fade-in began, the base for the progress in OnUnlock.
        c->maxLock = 0;
    } else if (onAnimated) {
        onAnimated();
    }
    if (Instance) Instance->maxLock += 1;
    ResetForceUnlock();
}

void LoadingNewConcept::Unlock(const std::string& lockKey) {
    if (!locks.erase(lockKey)) return;
    if (!Instance) {
        if (locks.empty()) StopForceUnlocc();
        return;
    }
    // Put off to the end of the frame, so a lock taken meanwhile makes OnUnlock see a non-empty
    // set and start no fade-out.
    Commons::WaitEndFrame(TimerOwner(), [] { OnUnlock(); });
}

void LoadingNewConcept::OnUnlock() {
    LoadingNewConcept* c = Instance.get();
    if (!c) return;
    // Three locks taken and one released gives (3 - 2) / 3, about 0.33; an empty set gives 1.
    c->currentProgress =
        c->maxLock == 0 ? 0 : static_cast<float>(c->maxLock - static_cast<int>(locks.size())) / static_cast<float>(c->maxLock);
    if (!locks.empty() || c->fadeOut_ || !c->gameObject()->activeSelf()) return;
    c->fadeOut_ = c->StartCoroutine([c]() -> engine::Routine {
        co_await engine::WaitForSecondsRealtime{kWaitBeforeFadeOut};
        co_await Fade(c, 0, c->fadeDuration, nullptr);
        c->fadeOut_ = nullptr;
        c->gameObject()->SetActive(false);  // also ends the pending force-open timer
    });
}

bool LoadingNewConcept::IsLoading() { return Instance && Instance->gameObject()->activeSelf(); }

void LoadingNewConcept::ForceUnlockAll() {
    locks.clear();
    if (Instance && Instance->gameObject()->activeSelf())
        Commons::WaitEndFrame(Instance.get(), [] { OnUnlock(); });
    else
        StopForceUnlocc();
}

void LoadingNewConcept::ForceUnlockAll(float delay) {
    if (engine::Component* owner = TimerOwner()) Commons::SetTimeout(owner, [] { ForceUnlockAll(); }, delay);
}

void LoadingNewConcept::ResetForceUnlock() {
    StopForceUnlocc();
    engine::Component* owner = TimerOwner();
    if (!owner) return;
    // Locks at 0 s and 6 s with a timeout of 10 force the curtain open at 16 s, not at 10 s.
    float timeout = Instance ? Instance->lockTimeout : 10.0f;
    auto handle = Commons::SetTimeout(owner, [] { ForceUnlockAll(); }, timeout);
    if (Instance) Instance->forceUnlock = handle;
    else noCurtainTimer() = handle;
}

void LoadingNewConcept::StopForceUnlocc() {
    auto stop = [](engine::Coroutine& h) {
        // The owner may have been destroyed since the timer started, so its life flag is read
        // before the pointer is used.
        if (h && h->owner && h->ownerLife && h->ownerLife->alive) h->owner->StopCoroutine(h);
        h = nullptr;
    };
    if (Instance) stop(Instance->forceUnlock);
    // Stopped even when a curtain exists, because a lock taken before it was created put its timer
    // here.
    stop(noCurtainTimer());
}

void LoadingNewConcept::Clear() {
    locks.clear();
    Instance.reset();
    noCurtainTimer() = nullptr;
}

}  // namespace Orvex
