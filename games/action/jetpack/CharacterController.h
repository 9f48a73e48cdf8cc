#pragma once
// A jetpack character: it thrusts along its own up axis while its seat's finger is on its half
// (the computer's in random bursts), and scores on coins and loses on obstacles and rockets.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace MultiplayerGames::Jetpack {

class CharacterController : public engine::Component {
public:
    bool isPlayer2 = false;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Ref<engine::ParticleSystem> emission;  // the child "Smoke"
    float force = 37.5f;
    bool tapping = false;
    engine::Ref<engine::AudioSource> jetpackSound, pickupCoinSound, obstacleCollidingSound, rocketExplosionSound;

    bool IsMachineControlled() const;
    bool Firing() const;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Flip();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    bool smoking_ = false;
    engine::Coroutine flip_;
};

}  // namespace MultiplayerGames::Jetpack
