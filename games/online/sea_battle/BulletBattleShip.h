#pragma once
// A seat's shell: the cannon (its parent) turns to the target, the shell flies there and the
// cannon turns back; the next shot can start half a second after the shell lands.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace MultiplayerGames::SeaBattle {

class BulletBattleShip : public engine::Component {
public:
    static constexpr float kTurnTime = 0.5f;
    static constexpr float kFlightTime = 1.5f;

    engine::Vector3 defaultPos;
    bool isFlying = false;
    engine::Quaternion initialRotation;
    // Whose shell this is: the cannon's turn reads it (red's cannon faces the other way).
    bool isBlue = true;
    engine::Ref<engine::AudioSource> cannonShot;

    void Awake() override;
    void HandleFire(engine::GameObject* target);
};

}  // namespace MultiplayerGames::SeaBattle
