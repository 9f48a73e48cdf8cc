#pragma once
// The dragonflies: a generator that sends pooled copies in from just beyond the left or right
// edge, and each dragonfly, which flies to destinations it draws away from the two frogs.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace MultiplayerGames::FrogsAndFlies {

class DragonflyGenerator : public engine::Component {
public:
    static constexpr int kCopies = 30;
    static constexpr float kSecondKindChance = 0.8f;

    std::vector<engine::Prefab> flies;  // at least two kinds
    float minRate = 0.5f, maxRate = 1;  // spawns per second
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
    static constexpr float kMinNewDestination = 3;  // seconds between destinations, drawn once
    static constexpr float kMaxNewDestination = 7;
    static constexpr float kSpread = 0.45f;         // of the view, either way from the middle
    static constexpr float kTurnRate = 3;

    float posSpeed = 1;
    engine::Vector3 destPos{};
    engine::Quaternion destDir = engine::Quaternion::identity();
    engine::Vector3 f1P{0, 3, 0}, f2P{0, -3, 0};
    float cw = 0, ch = 0;
    bool caught = true;
    int reward = 1;

    void Start() override;
    void OnEnable() override { caught = false; }
    void Update() override;
    void OnDestroy() override;
    // Scores the reward for that side the first time only.
    void Catch(bool isPlayer2);
    void PickDestination();

private:
    engine::Coroutine picks_;
};

}  // namespace MultiplayerGames::FrogsAndFlies
