/*
 * Moves one dragonfly, either by joystick or by the computer, which flies to one random point
 * after another. Start takes the stick from StickyTonguesController and the bounds from the main
 * camera, and both ways of moving depend on those bounds. The person's dragonfly moves by
 * rigidbody velocity, the computer's by setting its position directly.
 */
#include "games/reflex/sticky_tongues/DragonflyController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "games/reflex/sticky_tongues/StickyTonguesController.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::StickyTongues {

bool DragonflyController::IsMachineControlled() const {
    return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER;
}

void DragonflyController::Start() {
    body_ = GetComponent<engine::Rigidbody2D>();
    if (StickyTonguesController* c = StickyTonguesController::Instances.get()) {
        const size_t i = isPlayer2 ? 1 : 0;
        // Index 0 is the first seat's stick and 1 the second's. If the list is too short this
        // assignment is skipped, and HumanMove reads a missing stick as no input.
        if (i < c->listFixedJoystick.size()) fixedJoystick = c->listFixedJoystick[i];
    }
    if (IsMachineControlled() && fixedJoystick) fixedJoystick->Hide();
    if (engine::Camera* cam = engine::Camera::main()) {
        // The view's top right corner in world units. It is mirrored to get the other edges, which
        // relies on the camera looking at the origin.
        worldPos = cam->ViewportToWorldPoint({1, 1, 0});
        maxY = worldPos.y;
    }
}

void DragonflyController::Update() {
    if (!IsMachineControlled())
        HumanMove();
    else if (!isLockingBot)
        BotMove();
}

void DragonflyController::HumanMove() {
    const float h = fixedJoystick ? fixedJoystick->Horizontal() : 0;
    const float v = fixedJoystick ? fixedJoystick->Vertical() : 0;
    engine::Transform* t = transform();
    engine::Vector3 p = t->position();
    p.x = std::clamp(p.x, -worldPos.x, worldPos.x);
    // Only the middle half of the height is allowed: with the corner at y = 8 the range is -4 to
    // 4.
    p.y = std::clamp(p.y, -maxY / 2, maxY / 2);
    t->SetPosition(p);
    t->SetEulerAngles({0, 0, -std::atan2(h, v) * 180.f / 3.14159265f});
    // Normalizing makes any tilt give full speed, and the velocity is replaced on each frame, so
    // letting go stops the dragonfly at once.
    engine::Vector2 vel = engine::Vector2{h, v}.normalized() * speedHuman;
    if (vel.magnitude() > speedHuman) vel = vel.normalized() * speedHuman;
    if (body_) body_->SetVelocity(vel);
}

void DragonflyController::BotMove() {
    StickyTonguesController* c = StickyTonguesController::Instances.get();
    if (!c || !c->isStartMove) return;
    engine::Transform* t = transform();
    // Picking a target takes up one frame; the movement starts on the next. The target keeps the
    // current z, so the distance test at the end can reach zero.
    if (!isMovingToTarget) {
        targetPosition = {engine::Random::Range(-worldPos.x, worldPos.x), engine::Random::Range(-maxY / 2, maxY / 2),
                          t->position().z};
        isMovingToTarget = true;
        return;
    }
    const float dt = engine::Time::deltaTime;
    engine::Vector3 to = targetPosition - t->position();
    to.z = 0;
    if (to.sqrMagnitude() > 1e-10f) {
        // turn the up axis toward the target, at most rotationSpeed radians a second
        const engine::Vector3 up = t->up();
        const float have = std::atan2(up.y, up.x), want = std::atan2(to.y, to.x);
        // Brings the difference into -pi to pi so that the turn goes the short way: from 170 to
        // -170 degrees is -340, which becomes 20.
        float diff = std::remainder(want - have, 2 * 3.14159265f);
        const float step = rotationSpeed * dt;
        diff = std::clamp(diff, -step, step);
        const float angle = have + diff;
        t->SetUp({std::cos(angle), std::sin(angle), 0});
    }
    // Flies straight at the target whatever the facing, so the turn only affects how it looks.
    // MoveTowards stops at the target and doesn't overshoot.
    t->SetPosition(engine::Vector3::MoveTowards(t->position(), targetPosition, speedHuman * dt));
    if (engine::Vector3::Distance(t->position(), targetPosition) < 0.01f) isMovingToTarget = false;
}

}  // namespace MultiplayerGames::StickyTongues
