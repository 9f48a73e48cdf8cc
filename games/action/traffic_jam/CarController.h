#pragma once
// A car pushed by its joystick, or by the computer's wandering and ramming, that tilts toward its
// steering and loses points on crashes; it wears the skin bought for its seat.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class AudioSource;
class Joystick;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace MultiplayerGames::TrafficJam {

class CarController : public engine::Component {
public:
    bool isPlayer2 = false;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Transform> enemy;
    engine::Ref<engine::AudioSource> carCrashSound, carEngineSound;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::ParticleSystem> emmision;
    engine::SpritePtr defaultBlue, defaultRed;
    engine::Vector3 machineForce, destVelocity;
    float stuntCountdown = -1;
    float lastCollision = -100;
    engine::Quaternion destQ = engine::Quaternion::Euler(0, 0, 90);
    int crashes = 0;  // counted ones

    bool isMachineControlled() const;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void MachineMoves();
    void ChangeDestQ(engine::Vector3 direction);
    void HandleSkinGame();

private:
    engine::Coroutine machine_;
};

}  // namespace MultiplayerGames::TrafficJam
