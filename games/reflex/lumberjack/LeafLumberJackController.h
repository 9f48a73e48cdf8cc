#pragma once
// A branch: its level when built and its tree; a chop that runs into it stuns the woodcutter.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MultiplayerGames {

class PlayerLumberJackController;
class TreeLumberJack;

class LeafLumberJackController : public engine::Component {
public:
    static constexpr float kStunSeconds = 2;

    int index = 0;
    bool hasCollided = false;
    engine::Ref<TreeLumberJack> treeLumberJack;

    // Stuns the seat for 2 s of real time: the stunned pose, then the idle one.
    void OnTriggerEnter2DD(PlayerLumberJackController* player);
};

// A chop's flash: gone a quarter second after it appears.
class EffectLumberJack : public engine::Component {
public:
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kFadeSeconds = 0.1f;
    void Start() override;
};

}  // namespace MultiplayerGames
