#pragma once
// Internal to the animation module: clip time and event crossing shared by the two players, and
// the frame hook that runs them.
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class Animator;
class Animation;

namespace playback {

// Clip time for `elapsed` seconds of play (mode Once, Loop, PingPong or ClampForever).
float WrapTime(double elapsed, float length, WrapMode mode);
// The events passed going from `from` to `to` seconds of play, in order; `from` itself counts
// when `inclusive` (a clip that has just begun).
void CrossedEvents(const AnimationClip& clip, WrapMode mode, double from, double to, bool inclusive,
                   std::vector<const AnimationEvent*>& out);
// Calls the event's function, or sends it to the object's receivers (a warning when none).
void Dispatch(GameObject* go, const AnimationEvent& e);

void Register(Animator* a);
void Unregister(Animator* a);
void Register(Animation* a);
void Unregister(Animation* a);

}  // namespace playback
}  // namespace engine
