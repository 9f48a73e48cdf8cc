#pragma once
// One top: a person steers it with a joystick (a push, capped speed, a drift to the middle when
// let go), the computer drives red's straight at the other top. Touching tops bounce apart
// without control for a moment; a top over the table's edge shrinks away and scores for the
// other seat.
#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Joystick;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace MultiplayerGames {

class SpinController : public engine::Component {
public:
    static constexpr float kFallSeconds = 0.5f;
    static constexpr float kEffectSeconds = 0.2f;

    engine::Ref<engine::Joystick> fixedJoystick;
    engine::Vector2 move;
    engine::Ref<engine::Transform> centerTable;
    float moveSpeed = 0.1f;
    float speedHuman = 3;
    float speedBot = 5;
    float acceleratate = 1;
    bool isPlayer2 = false;
    engine::Prefab collide;
    engine::Ref<engine::AudioSource> hitAudio;
    bool isLocking = false;
    bool isLockingBot = false;
    bool isCallLockingDone = false;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    bool IsMachineControlled() const;
    void HumanMove();
    void BotMove();
    void MoveToCenterTable();

private:
    engine::Rigidbody2D* Body() const;
};

}  // namespace MultiplayerGames
