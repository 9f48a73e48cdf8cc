#pragma once
// The road that scrolls under the cars from the scene's start: the commuters that enter from the
// left once play has begun and drift right with their moving parent, and the centre stripes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace MultiplayerGames::TrafficJam {

class CommuterManager : public engine::Component {
public:
    std::vector<engine::Prefab> commuters;
    std::vector<std::string> keys;
    float speed = 1.5f;
    float cw = 0, ch = 0;
    float minT = 1.8f, maxT = 4;
    int entered = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Generate();

private:
    engine::Coroutine next_;
};

class StripeGenerator : public engine::Component {
public:
    engine::Prefab stripe;
    float distance = 1.2f;
    float initialSpeed = 2;
    float cw = 0, ch = 0;
    engine::Ref<engine::Transform> last;
    bool generating = true;
    int pooled = 0;

    void Start() override;
    void Update() override;
    // Fills the road leftward from the last stripe; returns how many it placed.
    int Generate();
};

}  // namespace MultiplayerGames::TrafficJam
