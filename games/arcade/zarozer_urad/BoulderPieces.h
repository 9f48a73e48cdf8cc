#pragma once
// The rock-dodging survival game: rocks launched from beyond the right edge, ever more often;
// runners (people's and the computer's) dodge them left of a fixed limit. A rock that hits takes
// a heart, knocks the runner back and stuns it; a runner without hearts is out, and the last one
// standing wins.
#include <array>
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "games/arcade/zarozer_urad/rules/BoulderRules.h"

namespace engine {
class Rigidbody2D;
}

namespace BriskoGames::ZarozerUrad {

class ScoreBoulder : public engine::Component {
public:
    static inline engine::Ref<ScoreBoulder> instance;
    std::array<engine::Ref<engine::GameObject>, kSeats> joystick;
    // seats 1, 2 and 3
    std::array<engine::Ref<engine::GameObject>, 3> players, bots;
    // playerHeart and lastPeople
    Hearts hearts;
    std::array<engine::Ref<engine::Text>, kSeats> heartText;

    void Awake() override;
    void Start() override;
    bool Hit(int seat);
    void CheckWin();
    void InstantiatePlayer();
};

class ARockZarozerUrad : public engine::Component {
public:
    static inline float lastTimeShake = -1;
    engine::Ref<engine::Rigidbody2D> rb2;
    engine::Vector2 randomStartSpeedX{-9, -6}, randomStartSpeedY{-2, 2};
    float randomTorque = 400;
    float timeLife = 4;
    float lastTimeCollision = -1;
    float countDownShake = 0.5f;
    bool firstCollision = true;
    bool bigRock = false, normalRock = false;

    void OnEnable() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // Shrinks the rock after `delay` and puts it back into the launcher's pool.
    engine::Routine Dead(float delay);

private:
    bool returned_ = false;
};

class SpawnMachineZarozerUrad : public engine::Component {
public:
    static inline engine::Ref<SpawnMachineZarozerUrad> instance;
    std::vector<engine::Prefab> totalRock;
    engine::Vector2 randomPos;
    engine::Ref<engine::Transform> rockStore, effectStore, minYSpawn, maxYSpawn;
    float spawnCountdown = 2;
    float spawnDecreaseSpeed = 0.05f;
    engine::Prefab collapseEffect;
    std::deque<engine::Ref<engine::GameObject>> rockPool, effectPool;

    void Awake() override;
    void Start() override;
    void Update() override;
    void SpawnRock();
    engine::GameObject* GetRock(engine::Vector2 at);
    void RockColapseEffect(engine::Vector2 at);
    // A dead rock back into the pool.
    void ReturnRock(engine::GameObject* rock);
    // Every rock made so far (pooled or flying).
    int rocksMade() const { return rocksMade_; }

private:
    engine::Routine SpawnAuto();
    engine::Routine EnQueueEffect(engine::Ref<engine::GameObject> effect);
    engine::GameObject* MakeRock();
    int rocksMade_ = 0;
};

// What both kinds of runner share: the seat, the hit and its stun.
class RunnerZarozerUrad : public engine::Component {
public:
    int myIndex = 0;
    float collisionForce = 6;
    float stunTime = 1;
    bool isStunning = false;
    engine::Ref<engine::GameObject> lastCollisionObj;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Prefab deadEffect;
    engine::Ref<engine::Transform> limitPosY;
    engine::Ref<engine::Rigidbody2D> rb2;

    void Start() override;
    // A knock-back (stunned or not) never carries a runner over the limit.
    void LateUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    // Moves the body to `to`, kept left of the limit.
    void MoveTo(engine::Vector2 to);

private:
    engine::Routine Hit();
};

class PlayerMoveZarozerUrad : public RunnerZarozerUrad {
public:
    engine::Ref<engine::Joystick> joystick;
    float speed = 4;
    float rotationTime = 0.5f;

    void Update() override;
};

class AIZarozerUrad : public RunnerZarozerUrad {
public:
    float moveSpeed = 3;
    float rotationSpeed = 0.9f;
    engine::Ref<engine::Transform> characterHolder;
    engine::Vector2 randomDirection{0, 1};

    void Start() override;
    void Update() override;

private:
    engine::Routine NewDirections();
};

// Places its object at x = W / 6 of the camera's view: the runners' right-hand limit.
class LimitXController : public engine::Component {
public:
    void Start() override;
};
// Places its object at x = 2W / 3: the rocks' launch point beyond the right edge.
class RockGeneratorPosition : public engine::Component {
public:
    void Start() override;
};

}  // namespace BriskoGames::ZarozerUrad
