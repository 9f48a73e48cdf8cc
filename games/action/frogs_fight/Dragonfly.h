#pragma once
// The dragonflies: a generator that shows pooled copies at random places for a random while, and
// each dragonfly, which stays where it appeared and turns now and then to a new heading.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace MultiplayerGames::FrogsFight {

class DragonflyGenerator : public engine::Component {
public:
    static constexpr int kCopies = 30;

    std::vector<engine::Prefab> flies;
    float minRate = 0.5f, maxRate = 1;           // spawns per second
    float minLifeTime = 4, maxLifeTime = 8;      // seconds a dragonfly stays
    std::vector<std::string> keys;
    float cw = 0, ch = 0;

    void Start() override;
    void OnDestroy() override;
    void Generate();

private:
    engine::Coroutine next_;
};

class Dragonfly : public engine::Component {
public:
    static constexpr float kMinTurnEvery = 3;  // seconds between headings, drawn once
    static constexpr float kMaxTurnEvery = 10;

    engine::Quaternion destDir = engine::Quaternion::identity();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Deactivate();

private:
    engine::Coroutine turns_;
};

}  // namespace MultiplayerGames::FrogsFight
