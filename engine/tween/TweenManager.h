#pragma once
// The list of running tweens and the per-frame pass. Internal to the tween module; the game
// code uses DOTween and the tween factories instead.
#include <cstddef>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenManager {
public:
    // Adds the frame hook and the scene-unloaded listener (once per process).
    static void Install();
    // Starts running a new tween (installs on first use).
    static void Add(const TweenPtr& t);
    // One frame's pass (the hook).
    static void Update();
    // Kills every tween silently and forgets it.
    static void Reset();
    // A tween that is already killed: what factories give back for a missing target.
    static TweenPtr Dead();
    // Live top-level tweens; ones whose target is gone are killed silently on the way.
    static std::vector<TweenPtr> Live();
    static size_t Count(bool playingOnly);
    // Kills silently the tweens that belong to a scene (not to an object).
    static void KillSceneBound(int sceneHandle);

    // Held while tween code runs callbacks, so nothing is freed under them.
    struct Busy {
        Busy();
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

private:
    static void Compact();
    static float UnscaledStep(const Tween& t);
};

}  // namespace engine
