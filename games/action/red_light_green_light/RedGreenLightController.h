#pragma once
// Red light green light: two runners race across a course over three rounds on three maps. While
// the song plays the light is green; when it ends the light turns red and the doll watches, and
// the soldiers shoot any runner still moving past the start line. Traps and bombs kill too. Each
// round gives one point: to the first to finish, or to the other side when a runner dies.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "games/action/common/Character.h"
#include "games/action/red_light_green_light/rules/RedGreenRules.h"

namespace engine {
class Animator;
class AudioSource;
class BoxCollider2D;
class Collider2D;
class GameObject;
class NavMeshAgent;
class NavMeshSurface;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class HumanRedGreen : public GhostAttack::Character {
public:
    static constexpr float kSpeed = 1.5f;

    engine::Ref<engine::Animator> animator;
    bool isPassStartLine = false;
    bool isPlayer1 = false;
    std::vector<engine::Ref<engine::Transform>> destinations;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::NavMeshAgent> agent;

    float GetVelocity() const override { return kSpeed; }
    void StopAnim() override;
    void RunAnim() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // the computer's step: on toward its goal, facing the way it walks
    void Moves();
    void ShufflePositions();
    // the computer runner's agent: switched on and walking (speed 1) or standing (speed 0)
    bool AgentOn() const;
    void SetAgentSpeed(float speed);
    // stands the agent still, switched off, and switches it on again a moment later
    void RestAgent(engine::Component* timerOwner);

private:
    void Die();
};

class BulletRedGreen : public engine::Component {
public:
    static constexpr float kSpeed = 70;

    engine::Ref<engine::Rigidbody2D> target;
    float speed = kSpeed;

    void Update() override;
};

class SoliderRedGreen : public engine::Component {
public:
    static constexpr float kAimDelay = 2;

    std::vector<engine::Ref<engine::Rigidbody2D>> player;
    engine::Ref<engine::GameObject> idle, aiming;
    engine::Prefab bullet;
    engine::Ref<engine::Transform> spawnPoint;
    bool isWaitingToShoot = false;
    engine::Vector2 direction;
    // shots fired, for the scene's record
    int shots = 0;

    void Update() override;
    engine::Routine ShootAfterDelay(engine::Ref<engine::Rigidbody2D> rb);
    void ShowIdle();
};

class RedGreenLightController : public engine::Component {
public:
    static inline engine::Ref<RedGreenLightController> Instance;

    engine::Ref<engine::AudioSource> audioCountdown;
    engine::Ref<engine::AudioSource> shot, audioFinish, audioExplosion;
    float audioLength = 0;
    engine::Ref<engine::SpriteRenderer> lightSprite;
    engine::Ref<engine::SpriteRenderer> doll;
    engine::SpritePtr redLight, greenLight, hideSprite, showSprite;
    bool isShowedResult = false;
    bool startGame = false;
    bool isIncreaseScored = false;
    std::vector<engine::Ref<HumanRedGreen>> players;
    RedGreenRules::Rounds rounds;
    engine::Ref<engine::Transform> defaultPosBlue, defaultPosRed;
    engine::Ref<SoliderRedGreen> soliderLeft, soliderRight;
    engine::Coroutine randomCountdown, randomCountdown1;
    engine::Prefab explosionBomb;
    engine::Prefab collide;
    engine::Ref<engine::GameObject> finishLine;
    engine::Ref<engine::NavMeshSurface> navMeshSurface;
    std::vector<engine::Ref<engine::GameObject>> listMap;
    engine::TweenPtr lightAnim;
    // the light's last green time and pitch, for the scene's record
    float greenTime = 0;
    float pitch = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void HandleDeclarePlayerWin(bool isPlayer1, bool isFinish);
    void HandleMoveToDefautPos();
    void HandleRandomAudioCountdown();
    void HandleRedLight();
    bool IsRedLight() const;
    HumanRedGreen* Red() const;
    HumanRedGreen* Blue() const;
    // the death tail: the finish closes and the computer runner stands
    void AfterDeath();

private:
    void AssignSeats();
    void StopBlink();
    void ScheduleGreen();
    void RebuildNavMesh();
};

}  // namespace MultiplayerGames
