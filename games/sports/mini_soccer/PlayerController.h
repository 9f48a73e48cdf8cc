#pragma once
// A figure: a person's runs where its joystick points, the computer's chases the ball from
// behind; both walk back to their spots after a goal.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Widgets.h"
#include "framework/base/MessageQueue.h"

namespace MultiplayerGames::MiniSoccer {

class PlayerController : public engine::Component, public Orvex::IMessageReceiver {
public:
    static constexpr const char* kRun = "PlayerRun";
    static constexpr const char* kStand = "PlayerStand";
    static constexpr float kWalkBackTime = 2;
    static constexpr float kMachineMinWait = 0.2f, kMachineMaxWait = 0.5f;

    engine::Ref<engine::Joystick> joystick;
    bool isPlayer2 = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Ref<engine::Transform> ball;
    engine::Vector3 orgPos;
    engine::Quaternion orgRot;

    void Start() override;
    void Update() override;
    void MessageArrives(const std::string& channel, const std::string& message) override;

    void ChangeVelocity(engine::Vector2 direction);
    void StopVelocity();
    void RunAnim();
    void StopAnim();
    // One of the computer's moves toward the ball; it repeats itself every 0.2 to 0.5 s.
    void MachinesPlayersMove();
    bool IsMachineControlled() const;
};

}  // namespace MultiplayerGames::MiniSoccer
