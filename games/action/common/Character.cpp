/*
 * Moves a physics body at the speed its subclass reports and turns the figure smoothly toward the
 * last heading. Update reads the joystick only for a figure a person steers; the computer's side
 * has to call ChangeVelocity and StopVelocity itself. Both do nothing outside play, while the
 * turning goes on.
 */
#include "games/action/common/Character.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Widgets.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::GhostAttack {

void Character::Start() {
    rigidbody2D = gameObject()->GetComponent<engine::Rigidbody2D>();
    orgRot = transform()->rotation();
}

void Character::Update() {
    if (!machineControlled) {
        if (joystick && joystick->Direction().magnitude() > kStickDeadZone) ChangeVelocity(joystick->Direction());
        else StopVelocity();
    }
    // At 60 frames a second this covers about 0.13 of the remaining turn per frame; the cap at 1
    // stops a frame longer than 0.125 s from overshooting.
    const float t = std::min(1.f, kTurnRate * engine::Time::deltaTime);
    transform()->SetRotation(engine::Quaternion::Lerp(transform()->rotation(), engine::Quaternion::Euler(0, 0, zR), t));
}

void Character::ChangeVelocity(engine::Vector2 direction) {
    if (!GameManager::IsPlaying()) return;
    const float length = direction.magnitude();
    // A direction of almost no length becomes zero instead of dividing by zero.
    const engine::Vector2 unit = length > 1e-5f ? direction / length : engine::Vector2{};
    if (rigidbody2D) {
        rigidbody2D->SetVelocity(unit * GetVelocity());
        rigidbody2D->SetAngularVelocity(0);
    }
    zR = GameSupporter::ZRotate({direction.x, direction.y, 0}, zR);
    RunAnim();
}

void Character::StopVelocity() {
    if (!GameManager::IsPlaying()) return;
    if (rigidbody2D) {
        rigidbody2D->SetVelocity({});
        rigidbody2D->SetAngularVelocity(0);
    }
    StopAnim();
}

void Character::ConstructFrom(const Character& other) {
    rigidbody2D = other.rigidbody2D;
    orgRot = other.orgRot;
    joystick = other.joystick;
    machineControlled = other.machineControlled;
    zR = other.zR;
}

}  // namespace MultiplayerGames::GhostAttack
