/*
 * Runs one runner of the crown chase, steered by a joystick or by a walk over the navigator's
 * waypoints. Physics callbacks note what the runner touches, and Step, called by the manager, then
 * tries for the crown, moves and scores, in that order. Taking the crown goes through Step; losing
 * it happens straight in the collision callback. Each change of carrier needs CrownController's
 * consent first.
 */
#include "games/action/crown_run/PlayerController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Widgets.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/crown_run/CrownController.h"
#include "games/action/crown_run/CrownRunLM.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::CrownRun {

namespace {
bool IsPlayerTag(const engine::GameObject* go) { return go && (go->CompareTag("Player1") || go->CompareTag("Player2")); }
}  // namespace

void PlayerController::Awake() {
    body_ = gameObject()->GetComponent<engine::Rigidbody2D>();
    animator_ = gameObject()->GetComponent<engine::Animator>();
    isPlayer2 = gameObject()->CompareTag("Player2");
}

void PlayerController::Start() {
    // The guard matters because a second run would multiply the computer's speed by its factor
    // again.
    if (started_) return;
    started_ = true;
    if (IsMachineControlled()) {
        if (engine::Joystick* j = joystick.get()) j->gameObject()->SetActive(false);
        velocity *= kComputerFactor;
    }
    // The arrow points at the crown while this runner does not carry it.
    arrow = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Arrow", true);
    if (crown) crownController = crown->gameObject()->GetComponent<CrownController>();
    crownGuide = engine::GameObject::Find("crownGuide");
}

bool PlayerController::IsMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

void PlayerController::Step(float dt) {
    if (!GameManager::IsPlaying()) return;
    // Tried every playing frame while in contact, so a crown refused during its cool-down is taken
    // once that has passed, without a new touch.
    if (touchingCrown_) TryAndTakeCrown();
    if (IsMachineControlled())
        MachineStep(dt);
    else
        HumanStep(dt);
    CrownStep(dt);
}

void PlayerController::HumanStep(float dt) {
    engine::Rigidbody2D* b = body_.get();
    if (!b) return;
    const engine::Vector2 dir = joystick ? joystick->Direction() : engine::Vector2{};
    if (dir.magnitude() > kDeadZone) {
        // Only the stick's direction counts; past the dead zone the runner goes at full speed.
        const engine::Vector2 v = dir.normalized() * GetVelocity();
        b->SetVelocity(v);
        b->SetRotation(GameSupporter::ZRotate({v.x, v.y, 0}, 0));
    } else {
        // Released, the runner loses a share of its speed each frame. The cap at 1 makes a long
        // frame stop it rather than send it backwards.
        b->SetVelocity(b->velocity() * (1 - std::min(kStopRate * dt, 1.f)));
    }
    // Judged by the real velocity, so the runner keeps its running state while it still slides
    // fast enough.
    Animate(b->velocity().magnitude() > kRunSpeed);
}

// The goal is the waypoint nearest to `destination` while carrying the crown, and nearest to the
// crown otherwise. With neither at hand the old goal stays.
void PlayerController::CalculateFinalIndex() {
    Navigator* nav = navigator.get();
    if (!nav) return;
    if (hasCrown) {
        if (destination) finalIndex = nav->GetNearestVertexByEuclidean(destination->position());
    } else if (crown) {
        finalIndex = nav->GetNearestVertexByEuclidean(crown->position());
    }
}

void PlayerController::MoveTo(engine::Vector3 target, float dt) {
    const engine::Vector3 at = transform()->position();
    engine::Vector3 way = target - at;
    // Depth is dropped so that it neither shortens the step nor tilts the heading.
    way.z = 0;
    const float step = GetVelocity() * dt;
    const engine::Vector3 next = at + way.normalized() * step;
    if (engine::Rigidbody2D* b = body_.get()) b->MovePosition({next.x, next.y});
    // The check on `dt` avoids dividing by zero in a frame without time.
    if (dt > 0 && step / dt > kRunSpeed) {
        if (engine::Rigidbody2D* b = body_.get()) b->SetRotation(GameSupporter::ZRotate(way, 0));
        Animate(true);
    }
}

// The computer walks to its current waypoint and chooses the next one only on arrival. Once the
// walk has nowhere further to go, it runs straight at a free or carried crown.
void PlayerController::MachineStep(float dt) {
    Navigator* nav = navigator.get();
    if (!nav || nav->vertex.empty()) {
        Animate(false);
        return;
    }
    // Taking or losing the crown sets the goal to -1, so the new one is worked out on the next
    // step.
    if (finalIndex < 0) CalculateFinalIndex();
    if (currentIndex < 0) currentIndex = nav->GetNearestVertexByEuclidean(transform()->position());
    if (currentIndex < 0) return;
    const float step = GetVelocity() * dt;
    const engine::Vector3 at = transform()->position();
    engine::Vector3 toWaypoint = nav->vertex[static_cast<size_t>(currentIndex)] - at;
    toWaypoint.z = 0;
    bool moved = false;
    // Within one step's length counts as arrived: at speed 3 and 0.02 s a frame, that is 0.06
    // units. Moving on from there would overshoot.
    if (toWaypoint.magnitude() > step && !wanderingAround) {
        MoveTo(nav->vertex[static_cast<size_t>(currentIndex)], dt);
        moved = true;
    } else {
        // The crown may have moved since the last waypoint, so the goal is refreshed before the
        // walk advances.
        CalculateFinalIndex();
        CrownRules::Walk walk{currentIndex, finalIndex, wanderingAround};
        const bool changed = CrownRules::Advance(walk);
        currentIndex = walk.currentIndex;
        wanderingAround = walk.wanderingAround;
        // This last stretch leaves the waypoints, since the crown rarely lies exactly on one. It
        // stops one step short to avoid jittering over the spot.
        if (!changed && wanderingAround && !hasCrown && crown) {
            engine::Vector3 toCrown = crown->position() - at;
            toCrown.z = 0;
            if (toCrown.magnitude() > step) {
                MoveTo(crown->position(), dt);
                moved = true;
            }
        }
    }
    // A frame that only picks the next waypoint also ends up here.
    if (!moved) Animate(false);
}

void PlayerController::CrownStep(float dt) {
    if (hasCrown) {
        // Held time is never reset, so separate holds add up: 0.6 s and later 0.5 s make 1.1 s.
        score += dt;
        if (CrownRunLM* lm = CrownRunLM::instance) lm->UpdateScore(isPlayer2, CrownRules::Points(score));
    } else if (crown && arrow) {
        arrow->SetRotation(engine::Quaternion::Euler(0, 0, GameSupporter::ZRotate(crown->position() - transform()->position(), 0)));
    }
    // Happens once per runner, whether or not the crown is free, and the guide is not shown again
    // from here.
    if (!guidehidden && crown && (crown->position() - transform()->position()).magnitude() < kGuideDistance) {
        guidehidden = true;
        if (engine::GameObject* g = crownGuide.get()) g->SetActive(false);
    }
}

void PlayerController::Animate(bool running) {
    if (engine::Animator* a = animator_.get()) {
        const char* state = running ? "PlayerRun" : "PlayerStand";
        // Playing a state that already runs would restart it every frame.
        if (!a->GetCurrentAnimatorStateInfo(0).IsName(state)) a->Play(state);
    }
}

void PlayerController::TryAndTakeCrown() {
    // Take comes last because it changes the crown's state when it succeeds.
    if (hasCrown || !crownController || !crownController->Take()) return;
    hasCrown = true;
    if (arrow) arrow->gameObject()->SetActive(false);
    finalIndex = -1;
    if (engine::Transform* c = crown.get()) {
        // The crown becomes a child and follows the runner; its local place and rotation are then
        // set outright.
        c->SetParent(transform(), false);
        c->SetLocalPosition(kCrownSeat);
        c->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180));
    }
}

void PlayerController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag("Crown")) touchingCrown_ = true;
    if (go->CompareTag("Water")) inWater = true;
}

void PlayerController::OnTriggerStay2D(engine::Collider2D* other) {
    // Repeats the mark during contact, in case the enter callback was not the last word on it.
    if (other && other->gameObject()->CompareTag("Crown")) touchingCrown_ = true;
}

void PlayerController::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag("Crown")) touchingCrown_ = false;
    if (go->CompareTag("Water")) inWater = false;
}

void PlayerController::OnCollisionEnter2D(const engine::Collision2D& c) {
    // Only a bump with a runner shakes the crown loose, and only after the cool-down, so one right
    // after the pickup has no effect. The crown falls free; the other runner still has to take it.
    if (!IsPlayerTag(c.gameObject) || !hasCrown || !crownController || !crownController->Drop()) return;
    hasCrown = false;
    if (arrow) arrow->gameObject()->SetActive(true);
    finalIndex = -1;
    if (engine::Transform* cr = crown.get()) {
        // Detached with its world position kept, so it lies where it was dropped.
        cr->SetParent(nullptr, true);
        cr->SetRotation(engine::Quaternion::identity());
    }
    // the swing starts again from the crown as it now lies
    crownController->StopAnimating();
    crownController->StartAnimating();
}

}  // namespace MultiplayerGames::CrownRun
