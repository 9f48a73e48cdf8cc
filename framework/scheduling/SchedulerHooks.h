#pragma once
#include <functional>

namespace Orvex {

// Every scheduler operation calls onWake first. The ad manager sets it (AdsValtor.WakeUp) when it
// registers; empty means nothing to wake.
struct SchedulerHooks {
    static inline std::function<void()> onWake;
    static void Wake() {
        if (onWake) onWake();
    }
};

}  // namespace Orvex
