#pragma once
// What lies on colour change's floor: point boxes, bomb boxes with their guns, the bullets they
// fire, and the "+N" that floats over a taken point box.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace MultiplayerGames::ColorChange {

// Marks the canvas object that holds the floating texts.
class ScoreUICollorChange : public engine::Component {};
// Marks the object that parents every bullet.
class BulletHolderCollerChange : public engine::Component {};

class txtScoreCollerChange : public engine::Component {
public:
    static inline engine::Ref<txtScoreCollerChange> Instances;
    static constexpr float kLifetime = 2;
    engine::Ref<engine::Text> scoreTxt;
    void Awake() override;
};

class PointBoxCollorChange : public engine::Component {
public:
    engine::Prefab txtScore;
    engine::Ref<ScoreUICollorChange> scoreUI;
    bool isCheckPointReached = false;
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class BombCollorChange : public engine::Component {
public:
    bool isCheckPointReached = false;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class GunCollorChange : public engine::Component {
public:
    engine::Prefab bullet;
    engine::Vector2 dir;
    engine::Ref<BulletHolderCollerChange> bulletHolderCollerChange;
    void Awake() override;
    void Spawn(int seatIndex);
};

class BulletColorChange : public engine::Component {
public:
    static constexpr float kLifetime = 5;
    engine::Vector2 dir{1, 0};
    float speed = 2;
    engine::Vector2 velocity;
    int idIgnorePlayer = 0;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// Every bot but `picker` drops its target and takes a new heading.
void ReaimOtherBots(engine::GameObject* picker);

}  // namespace MultiplayerGames::ColorChange
