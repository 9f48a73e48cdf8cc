#pragma once
// Launches a pair of asteroids of one kind, one on each side, every one to four seconds.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace MultiplayerGames::Asteroids {

class AsteroidsGenerator : public engine::Component {
public:
    static constexpr int kCopies = 5;
    // The first half for blue's side (under "Blue"), the rest for red's (under "Red").
    std::vector<engine::Prefab> obstacles;
    std::vector<std::string> keys;
    float cw = 0, ch = 0;
    // Pairs launched so far.
    int launches = 0;

    void Start() override;
    void OnDestroy() override;
    void Generate();

private:
    void Launch(const std::string& key);
    engine::Coroutine next_;
};

// The health bar beside a ship, which keeps its offset from the ship while it bobs.
class BlueHealthUI : public engine::Component {
public:
    engine::Ref<engine::Transform> spaceShip;
    float cw = 0, ch = 0, delta = 0;

    void Start() override;
    void Update() override;
    float WorldToCanvasY(float y) const;
};

}  // namespace MultiplayerGames::Asteroids
