#pragma once
// The tower sea battle: the level manager with scores and clock (ScoreManagerBattleSea), the
// person's and the computer's towers, the lanes with their pools and the ships they launch.
// Each seat has one bullet, shared by its two towers, of which at most one is shown.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "games/arcade/battle_sea/rules/TowerRules.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace BriskoGames::BattleSea {

class SpawnLaneBattleSea;

// Marks a bullet; nothing reads its effect.
class BulletBattleShip : public engine::Component {
public:
    engine::Prefab destroyEffect;
};

class ScoreManagerBattleSea : public engine::Component {
public:
    static inline engine::Ref<ScoreManagerBattleSea> instance;
    int playerNumber = 1;
    std::array<engine::Ref<engine::Text>, kSeats> effectScoreText;
    std::array<int, kSeats> score{};
    std::array<engine::Ref<engine::Text>, kSeats> scoreText;
    std::array<engine::Ref<engine::GameObject>, kSeats> bullets;
    int timeInAWave = 60;
    engine::Ref<engine::Text> timeText;
    std::array<engine::Ref<engine::GameObject>, kSeats> players, bots;
    int highestScoreIndex = 0;

    bool isInGame() const { return isInGame_; }
    int remaining() const { return remaining_; }

    void Awake() override;
    void Start() override;
    void ActiveTower();
    // The firing seat's points for a sinking, while play runs; `seat` is set to the seat whose
    // bullet hit. False when play is not running (nothing scores).
    bool AddScoreByWreckBoat(engine::GameObject* bullet, int& seat, int shipColour);
    // The seat's "+1" or "-1" by its score.
    void EffectAt(int seat, int shipColour);

private:
    engine::Routine TimeCollapse();
    bool isInGame_ = false;
    int remaining_ = 0;
};

// What a person's and a computer's tower share: the one bullet, its fire, its life and the
// reload. The string is drawn while `dragTowerInLastFrame`, as the tower shows.
class TowerBase : public engine::Component {
public:
    float fireCountdown = 1;
    engine::Ref<engine::Rigidbody2D> bullet;
    engine::Ref<engine::Transform> bulletSpawn;
    float bulletSpeed = 10;
    engine::Ref<engine::Transform> towerAxis;
    engine::Prefab bulletDestroyEffect;
    // The string's picture and where it sits at rest and drawn, along the axis.
    engine::Ref<engine::Transform> stringPicture;
    float stringRest = 0, stringDrawn = 0;
    bool fireReady = true;
    bool dragTowerInLastFrame = false;

    void Fire();
    void ShowDrawn(bool drawn);

protected:
    virtual bool DrawsAfterFlight() const { return false; }
    engine::Routine DisableBullet();
    engine::Routine ReloadBullet();
    engine::Coroutine bulletLife_;
};

class TowerControl : public TowerBase {
public:
    float rotationTime = 0.5f;
    engine::Ref<engine::Joystick> joystick;

    void Start() override;
    void Update() override;
};

class BotBattleShip : public TowerBase {
public:
    int myIndex = 0;
    float rotationSpeed = 0.85f;
    engine::Vector2 timeAim{1, 2.5f};
    std::vector<engine::Ref<SpawnLaneBattleSea>> spawnLaneCanReach;
    std::vector<engine::Ref<engine::Transform>> shipsCanReach;

    void Start() override;
    engine::Routine FindShipAuto();
    // Aims at `target` for 4 s and fires, unless it is gone by then. Done when it ends.
    engine::Routine ShootProcess(engine::Ref<engine::Transform> target, std::shared_ptr<bool> done = nullptr);
    void Shoot();

protected:
    bool DrawsAfterFlight() const override { return true; }
};

class ShipBattleSea : public engine::Component {
public:
    int myIndex = 0;
    engine::Ref<SpawnLaneBattleSea> rightSpawnPos;
    float speed = 2;
    float rotationSpeed = 0.9f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Prefab destroyEffect;
    engine::Ref<engine::Collider2D> mainCollider;
    std::vector<engine::Ref<engine::GameObject>> diagonalRoofs;
    bool isMove = false;

    SpawnLaneBattleSea* spawnLaneScript() const { return rightSpawnPos.get(); }

    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void ReturnShip();
    void ShipWreck(engine::GameObject* bullet);
};

class SpawnLaneBattleSea : public engine::Component {
public:
    engine::Vector2 spawnDelay{2.5f, 4.5f};
    std::vector<engine::Prefab> totalShip;
    std::vector<engine::Ref<ShipBattleSea>> shipsStore;
    engine::Vector2 spawnAfter{0, 2};

    // Fills the pool, so that computer towers find every ship when the scene starts.
    void Awake() override;
    void Start() override;
    // The pool's ships but the one at list position `seat`.
    std::vector<engine::Ref<engine::Transform>> GetShipsStore(int seat) const;
    void ReturnShipToList(ShipBattleSea* ship);
    // Every ship the lane made, in template order.
    const std::vector<engine::Ref<ShipBattleSea>>& Ships() const { return made_; }

private:
    engine::Routine SpawnShip();
    std::vector<engine::Ref<ShipBattleSea>> made_;
};

}  // namespace BriskoGames::BattleSea
