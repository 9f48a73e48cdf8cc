#pragma once
// The guns that swing by themselves and fire when their finger lifts, as fast as the finger was
// held long, and their grenades, which burst once the drag has slowed them and clear the other
// side's zombies around them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace MultiplayerGames::Zombies {

class GunController : public engine::Component {
public:
    bool isPlayer2 = false;
    float zA = 50, zSpeed = 150;
    float z = 0, dir = 1;
    engine::Ref<engine::Transform> muzzle, sprite;
    float lastTime = -100000;
    bool holding = false;
    float holdTime = 0;
    bool machineFingerTouching = false;
    engine::Ref<engine::AudioSource> popSound;
    int shots = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool IsMachineControlled() const;
    bool IsFingerTouching() const;
    void SetRotation();
    void Fire(float vecMultiplier);
    void MachineTouches();

private:
    engine::Coroutine machine_;
};

class BulletController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> explosionSound;
    bool isShotByPlayer2 = false;
    bool waiting = false;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    int cleared = 0;  // zombies this bullet's last burst removed

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Burst();
};

}  // namespace MultiplayerGames::Zombies
