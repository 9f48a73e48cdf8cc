#pragma once
// Tank battle: two tanks whose turrets aim and fire by themselves; a person only drives. A tank
// loses a point for a hit only when its previous hit lies more than a second back, and the first
// at 0 loses. Water patches slow a tank down until its next change of course.
#include <memory>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/base/UBehavior.h"
#include "games/action/tank_battle/rules/TankRules.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class GameObject;
class Joystick;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace MultiplayerGames::TankBattle {

class TankBattleLM : public Orvex::UBehavior<TankBattleLM> {
public:
    int player1Health = kHealth, player2Health = kHealth;
    float lastPlayer1Hit = kNoHitYet, lastPlayer2Hit = kNoHitYet;
    engine::Ref<engine::AudioSource> explosion1Audio, explosion2Audio;
    engine::TweenPtr shakeTween;

    void Start() override;
    // A bullet struck the tank of that side (true: red).
    void Hit(bool isPlayer2);
    void UpdateUI();
};

class TankController : public engine::Component {
public:
    float orgVelocity = 1, velocity = 1;
    bool isPlayer2 = false;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> tankEngineAudio;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void ChangeVelocity(float dirX, float dirY);
    void MachinesTankMoves();
    void RunAnim();
    void StopAnim();
    bool IsMachineControlled() const;

private:
    engine::Coroutine drive_;
};

class GunController : public engine::Component {
public:
    static constexpr int kPoolSize = 50;
    engine::Prefab bullet;
    std::string bulletName;  // the template's name, which names its pool
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<engine::Transform> enemy;
    bool machineDriven = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> fireAudio;
    engine::Quaternion destRotation = engine::Quaternion::identity();
    // the interval the turret fires at, drawn when the scene starts
    float fireInterval = kHumanFireInterval;

    void Start() override;
    void Update() override;
    void ChangeDirection();
    void Fire();
    void RunAnim();
    bool IsMachineControlled() const;
};

class BulletController : public engine::Component {
public:
    static constexpr float kLife = 10;
    float velocity = 3.5f;
    engine::Vector3 direction;
    bool isPlayer2 = false;
    engine::Coroutine life;
    bool effectShown = false;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace MultiplayerGames::TankBattle
