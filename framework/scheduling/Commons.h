#pragma once
// One-line timers that run on a component the caller chooses, so they end with it. Unlike the
// schedulers they do not guard their callbacks: an exception ends that timer and the routine
// runner logs it.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

namespace Orvex {

class Commons {
public:
    using Callback = std::function<void()>;

    // Waits `delay` seconds of real time (at least until the next frame), then calls once.
    static engine::Coroutine SetTimeout(engine::Component* owner, Callback callback, float delay);
    // Waits `delay` scaled seconds, calls, and repeats for ever; the first call comes one delay in.
    static engine::Coroutine SetInterval(engine::Component* owner, Callback callback, float delay);
    static engine::Coroutine WaitEndFrame(engine::Component* owner, Callback callback);
    // Calls once, in the first step (this call included) in which the condition holds.
    static engine::Coroutine WaitUntil(engine::Component* owner, Callback callback, std::function<bool()> condition);

    // The routine builders (not started).
    static engine::Routine Timeout(Callback callback, float delay);
    static engine::Routine Interval(Callback callback, float delay);
    static engine::Routine IWaitEndFrame(Callback callback);
    static engine::Routine IWaitUntil(Callback callback, std::function<bool()> condition);

    // Sets the object's own flag only when it differs.
    static void SetActiveWithChecker(engine::GameObject* gameObject, bool active);

    // Fisher-Yates from the end, on the shared random source.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int i = engine::Random::Range(0, n);
            --n;
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(n)]);
        }
    }
};

}  // namespace Orvex
