#pragma once
// An asteroid: launched from beyond the right edge toward its side's ship, spinning, exploding
// on the ship (which costs health) or on the shield (which costs nothing).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Collider2D;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Asteroids {

class ObstacleController : public engine::Component {
public:
    bool alive = false;
    engine::Ref<engine::Transform> rock, ash;
    engine::Vector3 vel;
    engine::Ref<engine::AudioSource> explosionSound;

    void Initialize();
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void Explode();
};

}  // namespace MultiplayerGames::Asteroids
