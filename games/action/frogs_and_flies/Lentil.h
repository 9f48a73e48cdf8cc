#pragma once
// A frog's pad: it spins all the time, turning the frog with it; a shot reverses it and slows it
// to a fifth while the tongue is out.
#include "engine/core/Component.h"

namespace MultiplayerGames::FrogsAndFlies {

class Lentil : public engine::Component {
public:
    static constexpr float kMinSpeed = 60;  // degrees per second
    static constexpr float kMaxSpeed = 90;

    float speed = 0;
    float dir = 1;
    float z = 0;
    bool slowed = false;

    void Start() override;
    void Update() override;
    void UpdateRotation();
    void SlowDown() { slowed = true; }
    void FasterUp() { slowed = false; }
    void ReverseRotation();
};

}  // namespace MultiplayerGames::FrogsAndFlies
