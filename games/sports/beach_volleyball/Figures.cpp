/*
 * Moves the figures and decides when the computer's one chases. A person's figure steps in
 * FixedUpdate from its joystick and the computer's steps in Update; both hold still while the
 * ball's isStopMove is set. The strip counts the ball's entries and, on odd counts, sends true
 * through MoveEvent, which turns the computer's target from home to the ball. Even counts send
 * nothing, so the chase lasts until a false is sent.
 */
#include "games/sports/beach_volleyball/Figures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "games/sports/beach_volleyball/BallVolleyballSand.h"
#include "games/sports/beach_volleyball/VolleyballSandManager.h"
#include "games/sports/beach_volleyball/rules/VolleyballRules.h"

namespace MultiplayerGames::BeachVolleyball {

namespace {
// Both reaches only choose between the running and the standing animation; the figure keeps moving
// until it is on its target.
constexpr float kChaseReach = 0.5f;
constexpr float kHomeReach = 0.05f;
// Below this length there is no usable direction: it avoids a division by zero and leaves the
// figure's turn as it was.
constexpr float kStill = 1e-5f;

// A missing ball counts as play going on, so the figures can still move.
bool StopMoving() {
    const BallVolleyballSand* ball = BallVolleyballSand::Instances.get();
    return ball && ball->isStopMove;
}
}  // namespace

void PlayerVolleyballSand::Awake() {
    rb2 = GetComponent<engine::Rigidbody2D>();
    SetScreenLimits();
}

// Awake takes the limits once, so they don't follow a later change of camera or screen size.
// Without a main camera all four stay 0 and ClampPosition holds the figure at the origin.
void PlayerVolleyballSand::SetScreenLimits() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const float depth = cam->transform()->position().z;
    const engine::Vector3 lo = cam->ScreenToWorldPoint({0, 0, depth});
    const engine::Vector3 hi =
        cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height), depth});
    minX = lo.x;
    minY = lo.y;
    maxX = hi.x;
    maxY = hi.y;
}

void PlayerVolleyballSand::FixedUpdate() {
    if (StopMoving()) return;
    MoveByJoystick();
}

void PlayerVolleyballSand::MoveByJoystick() {
    const engine::Joystick* j = joystick.get();
    // A hidden joystick counts as no push, which keeps the figure standing until the manager shows
    // the joysticks.
    const engine::Vector2 d = j && j->gameObject()->activeInHierarchy() ? j->Direction() : engine::Vector2{};
    const bool moving = d.x != 0 || d.y != 0;
    if (engine::Animator* a = anim.get()) {
        a->SetBool(kRunFlag, moving);
        a->SetBool(kRunBallFlag, false);
    }
    // The target is the first argument, so rotationTime is the share of the old turn that is kept.
    // At 0.6, a figure 90 degrees off its heading is 54 off after one step and 32.4 after two.
    if (const std::optional<float> heading = JoystickHeading(d))
        transform()->SetRotation(engine::Quaternion::Slerp(engine::Quaternion::Euler(0, 0, *heading), transform()->rotation(), rotationTime));
    const engine::Vector3 at = transform()->position();
    // Only the centre is clamped, so part of the figure may hang over the screen's edge.
    const engine::Vector2 next = ClampPosition(engine::Vector2{at.x, at.y} + d * (engine::Time::fixedDeltaTime * speed));
    if (engine::Rigidbody2D* rb = rb2.get()) rb->MovePosition(next);
    else transform()->SetPosition({next.x, next.y, at.z});
    isMove = moving;
}

// std::clamp is undefined when its low bound exceeds its high one, so each pair is put in order
// first.
engine::Vector2 PlayerVolleyballSand::ClampPosition(engine::Vector2 p) const {
    return {std::clamp(p.x, std::min(minX, maxX), std::max(minX, maxX)), std::clamp(p.y, std::min(minY, maxY), std::max(minY, maxY))};
}

void AiVolleyballSand::Awake() {
    isMove = false;
    moveSpeed = 30;
    ballVolleyballSand = BallVolleyballSand::Instances;
    // The listener holds a Ref instead of a bare this, so a call that comes after the figure is
    // gone finds null and does nothing.
    engine::Ref<AiVolleyballSand> self(this);
    listener_ = AreaMoveVolleyballSand::MoveEvent.AddListener([self](bool status) {
        if (AiVolleyballSand* ai = self.get()) ai->HandleMove(status);
    });
}

void AiVolleyballSand::OnDestroy() {
    // The id is empty if Awake never ran, and it is reset after use so that it is not removed
    // twice.
    if (listener_) AreaMoveVolleyballSand::MoveEvent.RemoveListener(*listener_);
    listener_.reset();
}

void AiVolleyballSand::Update() {
    const VolleyballSandManager* lm = VolleyballSandManager::Instances.get();
    if (lm && lm->isEndGame) return;
    const BallVolleyballSand* ball = ballVolleyballSand.get();
    if (!ball) ball = BallVolleyballSand::Instances.get();
    if (!ball) return;
    if (ball->isStopMove) {
        StopInEnd();
        return;
    }
    const engine::Vector3 target = isMove ? ball->transform()->position() : kHome;
    const float reach = isMove ? kChaseReach : kHomeReach;
    MoveTowardsBall(target);
    const engine::Vector3 at = transform()->position();
    const float d = (engine::Vector2{target.x, target.y} - engine::Vector2{at.x, at.y}).magnitude();
    if (d >= reach) {
        if (engine::Animator* a = anim.get()) {
            a->SetBool(kRunBallFlag, true);
            a->SetBool(kRunFlag, true);
        }
    } else {
        StopInEnd();
    }
}

void AiVolleyballSand::MoveTowardsBall(engine::Vector3 target) {
    const engine::Vector3 at = transform()->position();
    const engine::Vector2 to{target.x - at.x, target.y - at.y};
    const float len = to.magnitude();
    const engine::Vector2 u = len > kStill ? to / len : engine::Vector2{};
    // MoveTowards stops at the target and never overshoots it. At 30 units a second a frame of
    // 1/60 s covers up to 0.5, faster than the ball's 25.
    const engine::Vector2 next = engine::Vector2::MoveTowards({at.x, at.y}, {target.x, target.y}, static_cast<float>(moveSpeed) * engine::Time::deltaTime);
    transform()->SetPosition({next.x, next.y, at.z});
    // the figure's right-hand side points away from the ball: it faces it
    if (len > kStill) transform()->SetEulerAngles({0, 0, std::atan2(-u.y, -u.x) * 180 / 3.14159265358979f});
}

void AiVolleyballSand::StopInEnd() {
    StopAllCoroutines();
    if (engine::Animator* a = anim.get()) {
        a->SetBool(kRunBallFlag, false);
        a->SetBool(kRunFlag, false);
    }
}

void AreaMoveVolleyballSand::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(kBallTag)) return;
    // With blue serving from 0, the ball's first entry makes 1 and starts a chase, and the return
    // makes 2 and does not. With red serving from 1, its own stroke makes 2 and blue's reply makes
    // 3, which starts one.
    countTrigger += 1;
    if (ChasesOn(countTrigger)) DispatchEvent(true);
}

}  // namespace MultiplayerGames::BeachVolleyball
