#pragma once
// A chicken: a moving obstacle that heads off in a new random direction whenever it touches
// anything, from the scene's start to its end.
#include "engine/core/Component.h"

namespace MultiplayerGames::CrownRun {

class ChickenWandering : public engine::Component {
public:
    static constexpr float kMinSpeed = 0.25f, kMaxSpeed = 1;
    float velocity = 0;

    void Start() override;
    void OnCollisionStay2D(const engine::Collision2D& c) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override { OnCollisionStay2D(c); }
    void RandomizeDirection();
};

}  // namespace MultiplayerGames::CrownRun
