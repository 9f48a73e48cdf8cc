#pragma once
// The player profile holder. For now only what the in-game widgets use: the live holder and its
// tap sound. The profile's issue completes the class (coins, names, flags, play timer, music,
// main-thread queue, rate-us keys).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MultiplayerGames {

class GameHManager : public engine::Component {
public:
    // The live holder; none until the first holder starts.
    static inline engine::Ref<GameHManager> Instances;
    // The button tap sound (an audio source set in the scene), played through AudioAgent.
    engine::Ref<engine::Component> tapButtonAudio;

    void Start() override { Instances = this; }
};

}  // namespace MultiplayerGames
