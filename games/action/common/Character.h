#pragma once
// The running figure of the top-down chases: a 2D body steered by a person's on-screen joystick or
// by the computer. A person's figure runs at its full speed whenever the stick is pushed past
// 0.01 (the push's length never matters); the body's velocity changes only while the game is
// playing, and the figure turns toward its heading `zR` every frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Joystick;
class Rigidbody2D;
}  // namespace engine

namespace MultiplayerGames::GhostAttack {

class Character : public engine::Component {
public:
    // a stick pushed this far or less stands the figure still
    static constexpr float kStickDeadZone = 0.01f;
    // how fast the figure turns toward its heading, per second
    static constexpr float kTurnRate = 8;

    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Quaternion orgRot;
    engine::Ref<engine::Joystick> joystick;
    bool machineControlled = true;
    float zR = 0;

    virtual float GetVelocity() const = 0;
    virtual void StopAnim() = 0;
    virtual void RunAnim() = 0;

    void Start() override;
    void Update() override;

    // Runs the figure along `direction` at its speed, heading that way; only while playing.
    void ChangeVelocity(engine::Vector2 direction);
    // Stands the figure still; only while playing.
    void StopVelocity();
    // Takes over body, start rotation, joystick, controller and heading from the figure this one
    // replaces on the same object.
    void ConstructFrom(const Character& other);
    bool IsMachineControlled() const { return machineControlled; }
};

}  // namespace MultiplayerGames::GhostAttack
