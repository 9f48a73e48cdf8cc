/*
 * Counts frames by having OrvexWatcher run an increment on every frame, the first one frame after
 * the call.
 */
#include "framework/scheduling/FrameCounter.h"

#include "engine/core/Time.h"
#include "framework/scheduling/Watchers.h"

namespace Orvex {

void FrameCounter::StartFrameCounter() {
    OrvexWatcher::RunMeEveryNFrames([] { ++frameIndex; }, 1, false);
}

void FramerateTargeter::Start() {
    if (targetFramerate > 1) engine::Time::targetFrameRate = targetFramerate;
}

}  // namespace Orvex
