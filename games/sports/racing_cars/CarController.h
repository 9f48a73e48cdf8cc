#pragma once
// A car: a person's follows its joystick, speeding up smoothly toward its own top speed and
// coasting when let go; the computer's drives its path round the track. Both are stunned a
// moment by a crash and count laps at the gate.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "games/sports/racing_cars/rules/RacingRules.h"
#include "hub/shop/ItemShop.h"

namespace engine {
class Joystick;
}

namespace MultiplayerGames::RacingCars {

class CarController : public engine::Component {
public:
    engine::Ref<engine::Joystick> joystick;
    float zeroToSixty = kZeroToSixty;
    float velocity = 0;
    float maxVelocity = 5;
    engine::Vector3 direction;
    float zR = 0;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    bool isPlayer2 = false;
    std::vector<engine::Vector3> path;
    engine::TweenPtr machineTween;
    float machineCirclingTime = 10;
    engine::Ref<engine::Transform> pathParent;
    CrashClock crash;
    LapGate gate;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void HandleSkinGame();
    bool IsMachineControlled() const;
    // The picture worn by the blue car (slot 0) or the red one (slot 1), if any.
    static engine::SpritePtr WornSkinFor(const std::vector<ItemShop::EquippedEntry>& worn, bool isPlayer2);

private:
    void PersonDrives();
    void MachineDrives();
    engine::Vector3 lastPathPoint;
};

}  // namespace MultiplayerGames::RacingCars
