#pragma once
// A dragonfly of sticky tongues: a person flies it with its seat's joystick inside the middle
// band of the screen; the computer's flies to random points.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Joystick;
class Rigidbody2D;
}  // namespace engine

namespace MultiplayerGames::StickyTongues {

class DragonflyController : public engine::Component {
public:
    bool isPlayer2 = false;
    engine::Ref<engine::Joystick> fixedJoystick;
    float speedHuman = 3;
    float rotationSpeed = 20;  // radians per second
    bool isLockingBot = false;
    engine::Vector3 worldPos;  // the screen's top-right corner in the world
    float maxY = 0;
    bool isMovingToTarget = false;
    engine::Vector3 targetPosition;

    void Start() override;
    void Update() override;
    void HumanMove();
    void BotMove();
    bool IsMachineControlled() const;

private:
    engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace MultiplayerGames::StickyTongues
