#pragma once
// The player profile holder. For now what the in-game widgets and the network layers use: the live
// holder, its tap sound and the main-thread queue. The profile's issue completes the class (coins,
// names, flags, play timer, music, rate-us keys).
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MultiplayerGames {

class GameHManager : public engine::Component {
public:
    // The live holder; none until the first holder starts.
    static inline engine::Ref<GameHManager> Instances;
    // The button tap sound (an audio source set in the scene), played through AudioAgent.
    engine::Ref<engine::Component> tapButtonAudio;

    // Hands an action to the main thread: callable from any thread; it runs at the live holder's
    // next per-frame step.
    static void ExecuteOnMainThread(std::function<void()> action);
    // Runs queued actions, oldest first, including those queued while draining. A failing action
    // ends this frame's drain; the rest run next frame.
    static void DrainMainThreadQueue();
    // Drops every queued action (runtime reset between tests).
    static void ClearMainThreadQueue();

    void Start() override { Instances = this; }
    void Update() override { DrainMainThreadQueue(); }

private:
    static inline std::mutex queueLock_;
    static inline std::deque<std::function<void()>> executeQueue_;
};

}  // namespace MultiplayerGames
