#pragma once
// The guns that fire on their own every few seconds, whatever the game's state, and their
// bullets, which pass everything for their first second and then bounce off shields and walls
// until they strike a ship, stop or grow old.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace MultiplayerGames::ShipBattle {

class GunController : public engine::Component {
public:
    engine::Prefab bullet;
    std::string poolName;  // the bullet template's name
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> canonSound;
    float interval = 0;

    void Start() override;
    void OnDestroy() override;
    void Fire();
    // The shot itself, 15 frames after the recoil began.
    void Shoot();

private:
    engine::Coroutine repeat_;
};

class BulletController : public engine::Component {
public:
    static inline float velocity = 4;
    // every enabled bullet, as weak handles: the computer's shield looks only at these
    static inline std::vector<engine::Ref<BulletController>> activeBullets;

    engine::Ref<engine::Rigidbody2D> rigidbody2D;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void SelfDestroy();

private:
    engine::Coroutine life_, ghost_;
};

}  // namespace MultiplayerGames::ShipBattle
