#pragma once
// The chicken race's obstacles, shared by its touch and voice races and by the voice runner's
// stages: a ground piece that slides to and fro, a trap that spins without end, a wave on the
// screen that bobs, and a plank that shakes when a runner lands on it and then falls.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collision2D;
}

namespace MultiplayerGames {

class GroundFinishChickenGame : public engine::Component {
public:
    static constexpr float kLegTime = 2;
    float startPosX = 0, endPosX = 0;
    void Start() override;
};

class TrapChickenGame : public engine::Component {
public:
    void Start() override;
};

// On the canvas: bobs its anchored y up to `maxY` pixels and back.
class WaveChickenGame : public engine::Component {
public:
    float maxY = 50;
    float duration = 1;
    void Start() override;
};

class WoodChickenGame : public engine::Component {
public:
    static constexpr int kHalfCycles = 10;
    static constexpr float kLift = 0.1f;
    engine::TweenPtr tween;
    bool isGameScreamChicken = false;
    engine::Vector2 posWood;

    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    // A shake's end: the plank, with no body yet, gets one and falls.
    void Fall();
};

}  // namespace MultiplayerGames
