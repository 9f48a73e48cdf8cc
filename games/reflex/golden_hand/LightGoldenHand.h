#pragma once
// The golden-hand scene's swinging light: back and forth about z between two angles, with a
// pause at each end, for as long as its object lives. No part of the rules.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace MultiplayerGames {

class LightGoldenHand : public engine::Component {
public:
    float startRotation = -310;  // degrees about z
    float endRotation = -210;
    float rotationSpeed = 0.5f;  // share of a sweep per second
    float delayBetweenRotations = 1;

    void Start() override;
    engine::Routine Swing();
    // One sweep from angle a to angle b; the last frame lands on b.
    engine::Routine Rotate(float a, float b);
};

}  // namespace MultiplayerGames
