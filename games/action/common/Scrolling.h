#pragma once
// The scrolling backdrops of the space duels: a container that drifts against its right axis
// whatever the game's state, and a starfield that keeps it full of stars.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace MultiplayerGames::Scrolling {

// Moves its object by -(its right axis) x `speed` each frame of scaled time.
class Slider : public engine::Component {
public:
    float speed = 1;
    void Update() override;
};

// Reads the band between its two marker children (removed once read), pools 200 stars under
// `slider`, scatters 100 over the band and then adds 1 or 2 at its right edge every 0.1 s.
class StarSlider : public engine::Component {
public:
    static constexpr int kPooled = 200;
    static constexpr int kScattered = 100;
    static constexpr float kEvery = 0.1f;

    engine::Prefab star;
    std::string poolingKey;
    float minx = 0, maxx = 0, miny = 0, maxy = 0;
    engine::Ref<engine::Transform> slider;

    void Start() override;
    void OnDestroy() override;
    void PlaceAStar(float x, float y);
    // Stars handed out so far.
    int placed = 0;

private:
    engine::Coroutine repeat_;
};

}  // namespace MultiplayerGames::Scrolling
