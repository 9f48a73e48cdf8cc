#pragma once
// A launcher: rolls a ball from its muzzle into its half of the board, once a second at most,
// while a finger holds its half of the screen; the computer's fires on its own.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MultiplayerGames::CamelRace {

class GunController : public engine::Component {
public:
    static constexpr const char* kPoolName = "Bullet";

    engine::Ref<engine::Transform> muzzle;
    bool isPlayer2 = false;
    float lastShoot = -1000;
    float coolDown = 1;
    bool shootABulletThisFrame = false;

    void Start() override;
    void Update() override;

    void Shoot();
    void MachineShoots();
    bool IsMachineControlled() const;
    void PointerDown(float x, float y);
};

}  // namespace MultiplayerGames::CamelRace
