/*
 * Wraps callbacks in coroutines that wait for a delay, the end of a frame or a condition, and runs
 * them on a component chosen by the caller. The public starters pass their routine to StartOn,
 * which refuses an owner that is not alive with a warning and a null handle.
 */
#include "framework/scheduling/Commons.h"

#include "framework/base/Contemplator.h"

namespace Orvex {
namespace {
engine::Coroutine StartOn(engine::Component* owner, engine::Routine routine, const char* what) {
    if (!engine::IsAlive(owner)) {
        Contemplator::W(std::string("Commons.") + what + ": no component to run on. Service denied.");
        return nullptr;
    }
    return owner->StartCoroutine(std::move(routine));
}
}  // namespace

// The callback is taken by value so that the coroutine owns it after SetTimeout has returned.
engine::Routine Commons::Timeout(Callback callback, float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    callback();
}

engine::Routine Commons::Interval(Callback callback, float delay) {
    while (true) {
        // Waits before the first call too, and on WaitForSeconds, not the real-time wait of
        // Timeout. The loop has no exit of its own.
        co_await engine::WaitForSeconds{delay};
        callback();
    }
}

engine::Routine Commons::IWaitEndFrame(Callback callback) {
    co_await engine::EndOfFrame{};
    callback();
}

// The condition is tested before the first wait, so one that already holds costs no frame; after
// that it is tested once per frame.
engine::Routine Commons::IWaitUntil(Callback callback, std::function<bool()> condition) {
    while (!condition()) co_await engine::NextFrame{};
    callback();
}

engine::Coroutine Commons::SetTimeout(engine::Component* owner, Callback callback, float delay) {
    return StartOn(owner, Timeout(std::move(callback), delay), "SetTimeout");
}

engine::Coroutine Commons::SetInterval(engine::Component* owner, Callback callback, float delay) {
    return StartOn(owner, Interval(std::move(callback), delay), "SetInterval");
}

engine::Coroutine Commons::WaitEndFrame(engine::Component* owner, Callback callback) {
    return StartOn(owner, IWaitEndFrame(std::move(callback)), "WaitEndFrame");
}

engine::Coroutine Commons::WaitUntil(engine::Component* owner, Callback callback, std::function<bool()> condition) {
    return StartOn(owner, IWaitUntil(std::move(callback), std::move(condition)), "WaitUntil");
}

void Commons::SetActiveWithChecker(engine::GameObject* gameObject, bool active) {
    // The alive test must come first, as activeSelf() is called through the pointer.
    if (engine::IsAlive(gameObject) && gameObject->activeSelf() != active) gameObject->SetActive(active);
}

}  // namespace Orvex
