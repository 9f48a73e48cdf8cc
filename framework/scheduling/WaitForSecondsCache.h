#pragma once
// Shared wait objects for hand-written routines that wait the same durations again and again.
#include <map>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace Orvex {

class WaitForSecondsCache {
public:
    static const engine::WaitForSeconds WAIT_ONE;
    static const engine::WaitForSeconds WAIT_TWO;
    static const engine::WaitForSecondsRealtime WAIT_REAL_ONE;
    static const engine::WaitForSecondsRealtime WAIT_REAL_TWO;

    // Made on the first request of a duration, the same object afterwards.
    static const engine::WaitForSeconds& Get(float key);
    static const engine::WaitForSecondsRealtime& GetRealTime(float key);
};

// Waits while fewer than `seconds` of scaled time have passed since construction (or Reset):
//   co_await MyWaitForSeconds(1.5f);
class MyWaitForSeconds {
public:
    explicit MyWaitForSeconds(float _seconds) : seconds(_seconds), startTime(engine::Time::timeF()) {}
    bool keepWaiting() const { return engine::Time::timeF() - startTime < seconds; }
    bool IsDone() const { return !keepWaiting(); }
    void Reset() { startTime = engine::Time::timeF(); }

    float seconds;
    float startTime;
};

}  // namespace Orvex
