#pragma once
// A floating pad: it spins while a frog sits on it, turning the frog with it, and ripples when a
// frog lands.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace MultiplayerGames::FrogsFight {

class Lentil : public engine::Component {
public:
    static constexpr float kMinSpeed = 180;  // degrees per second
    static constexpr float kMaxSpeed = 240;

    int index = -1;
    engine::Ref<engine::Transform> eff;
    float speed = 0;
    float dir = 1;
    float z = 0;
    bool rotating = false;

    void Start() override;
    void Update() override;
    void Identify(int i) { index = i; }
    void UpdateRotation();
    // The landing ripple: grows, throbs twice and fades.
    void Animate();

private:
    engine::SequencePtr effSequence_;
};

}  // namespace MultiplayerGames::FrogsFight
