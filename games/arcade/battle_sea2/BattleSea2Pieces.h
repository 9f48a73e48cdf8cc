#pragma once
// The cannon sea battle: the level manager with the seat layout and the sinking count
// (GameManagerBattleSea2), the person's and the computer's boats, and the cannons that lob bombs
// at them. A bomb sinks a boat it touches, in flight and afloat after landing.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Widgets.h"
#include "games/arcade/battle_sea2/rules/CannonRules.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace BriskoGames::BattleSea2 {

class CannonBattleSea;

class GameManagerBattleSea2 : public engine::Component {
public:
    static inline engine::Ref<GameManagerBattleSea2> instance;
    int playerNumber = 1;
    std::array<engine::Ref<engine::GameObject>, kSeats> players, bots;
    int playerWin = -1;
    std::array<bool, kSeats> playersDead{};
    std::vector<engine::Ref<CannonBattleSea>> cannonBattleSeas;
    engine::Ref<engine::Transform> leftWall, rightWall;
    engine::Ref<engine::Joystick> redJoystick;
    // where seat 1's joystick goes with two people, from the top-right corner
    engine::Vector2 redJoystickCorner{-192, -352};

    void Awake() override;
    void Start() override;
    void SetUpPlayer();
    void ShipWreck(int seat);
};

// What both kinds of boat share: thrust with a speed limit, the shadow and the sinking.
class BoatBase : public engine::Component {
public:
    int myIndex = 0;
    float speed = 300;
    float maxSpeed = 2.5f;
    engine::Prefab deadEffect;
    engine::Ref<engine::GameObject> roof;
    engine::Ref<engine::Collider2D> cl2;
    engine::Ref<engine::Rigidbody2D> rb2;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool isDead = false;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    virtual void ShipWreck();

protected:
    // A force along `direction` for this step, within the speed limit.
    void Thrust(engine::Vector2 direction);
};

class BoatMoveBattleShip : public BoatBase {
public:
    float rotationTime = 0.8f;
    engine::Ref<engine::Joystick> joystick;

    void Start() override;
    void FixedUpdate() override { MoveBoat(); }
    void MoveBoat();
    void ShipWreck() override;
};

class BotBattleSea2 : public BoatBase {
public:
    float rotationSpeed = 0.9f;
    engine::Coroutine turnRoutine;
    float lastTimeRotation = 0;

    void FixedUpdate() override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    engine::Routine TurnAway(engine::Vector2 normal);
    void ShipWreck() override;
};

class CannonBattleSea : public engine::Component {
public:
    float bombSpeed = 0.1f;
    float rotationSpeed = 0.85f;
    engine::Vector2 timeAim{1, 2};
    std::vector<engine::Ref<engine::Transform>> boats;
    engine::Ref<engine::Transform> bombSpawnPos;
    engine::Ref<engine::Transform> cannonAxis;
    engine::Prefab explodeEffect;
    std::vector<engine::Ref<engine::Rigidbody2D>> bombStore;

    void Start() override;
    void AddTarget(engine::Transform* boat);
    void SuffleBoatList();
    engine::Routine AutoAim();
    engine::Routine FireProcess(engine::Ref<engine::Transform> target, std::shared_ptr<bool> done = nullptr);
    // Steps of a shot after the aim: the first free bomb lobbed at the target's position now;
    // false when every bomb is out.
    bool Fire(engine::Transform* target);

private:
    engine::Routine DisableDelay(engine::Ref<engine::Rigidbody2D> bomb, float seconds);
    void Landed(engine::Ref<engine::Rigidbody2D> bomb, size_t i);
    std::vector<engine::Coroutine> afloat_;
};

}  // namespace BriskoGames::BattleSea2
