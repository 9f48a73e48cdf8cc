#pragma once
// Colour change's two runners: a person's, steered by the seat's joystick, and the bot, which
// roams towards the middle of the arena and goes for pick-ups within 2 units. Both paint the
// nearest tile they track on every physics step and are stunned for 3 s by a bullet.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Collider2D;
class Collision2D;
class GameObject;
class Joystick;
class Rigidbody2D;
}  // namespace engine

namespace MultiplayerGames::ColorChange {

// The tiles a runner stands on, as its trigger reports them while it moves.
class TileTracker {
public:
    std::vector<engine::Ref<engine::GameObject>> listTile;
    void Enter(engine::Collider2D* other, bool isMoving);
    void Exit(engine::Collider2D* other, bool isMoving);
    // The nearest tracked tile to `at` (the first of equally near ones), painted for `runnerName`.
    void HandleChangeColor(engine::Vector2 at, const std::string& runnerName);
};

class PlayerColorChange : public engine::Component {
public:
    static constexpr float kStunTime = 3;

    int playerIndex = 0;
    float speed = 3;
    float rotationTime = 0.5f;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Rigidbody2D> rb2;
    bool isMove = false;
    bool isStop = false;
    engine::Vector3 m_Input;
    bool isStun = false;
    bool isMoving = false;
    TileTracker tiles;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void MoveByJoystick();
    void HandleChangeColor();
    void SetStun();
    void StopEndGame();
};

class AIColorChange : public engine::Component {
public:
    static constexpr float kStunTime = 3;
    static constexpr float kReaimPeriod = 3;
    static constexpr float kTrackingDelay = 0.2f;
    static constexpr float kSearchRadius = 2;
    static constexpr float kSeekSpeed = 3.25f;

    int indexPlayer = 1;
    float speed = 2;
    engine::Ref<engine::Rigidbody2D> rb;
    bool isMoving = false;
    bool isStun = false;
    bool previousIsStun = false;
    engine::Ref<engine::Animator> anim;
    TileTracker tiles;
    std::optional<engine::Vector2> target;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

    void Move();
    void Rotate();
    void MoveToCheckPoint();
    void HandleChangeColor();
    void FindCheckPoint();
    void SetRandomDirection();
    void SetStun();
    void StopEndGame();

    bool stopped_ = false;  // by StopEndGame, for good
};

}  // namespace MultiplayerGames::ColorChange
