/*
 * Moves, poses and judges a chicken, whatever decides its jumps. A driver sets speed, isJumping
 * and the upward velocity in its own update, and FixedUpdate turns these into sideways motion
 * while the chicken is in the air. SetFlyingState switches between the flying pose and the ground
 * pose, which leads back to the idle bob. Contacts end the flight or the race and report the
 * result to the manager from Race, and isDeath then stops the steering.
 */
#include "games/reflex/chicken_race/Chicken.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/chicken_race/ChickenRaceManager.h"

namespace MultiplayerGames::ChickenRace {

namespace {
constexpr float kIdleLow = -0.1f;
constexpr float kIdleLeg = 0.5f;
// Applied on each physics step to a chicken that still rises after its jump has ended, so the
// climb dies away instead of stopping dead.
constexpr float kAirDrag = 0.9f;
constexpr float kGlide = 0.3f;
constexpr int kLateHold = 20;
constexpr float kCounterStep = 0.8f;
constexpr float kLateFade = 1.1f;

void Pose(const engine::Ref<engine::Transform>& part, float z) {
    if (part) engine::DOLocalRotate(part.get(), {0, 0, z}, Chicken::kPoseTime);
}

float QuaternionZ(const engine::Ref<engine::Transform>& part) { return part ? part->localRotation().z : 0; }
}  // namespace

std::vector<engine::Touch> Fingers() {
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (!touches.empty()) return touches;
    // Kept between calls, and refreshed while no button is held too, so a held button's movement
    // is measured from the previous call: from x = 100 to 103 gives Moved with a delta of 3.
    static engine::Vector2 last;
    const engine::Vector3 m = engine::Input::mousePosition();
    const engine::Vector2 at{m.x, m.y};
    std::vector<engine::Touch> out;
    engine::Touch finger;
    finger.position = finger.rawPosition = at;
    if (engine::Input::GetMouseButtonDown(0)) {
        finger.phase = engine::TouchPhase::Began;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        finger.phase = engine::TouchPhase::Ended;
    } else if (engine::Input::GetMouseButton(0)) {
        finger.phase = (at - last).sqrMagnitude() > 0 ? engine::TouchPhase::Moved : engine::TouchPhase::Stationary;
        finger.deltaPosition = at - last;
    } else {
        last = at;
        return out;
    }
    last = at;
    out.push_back(finger);
    return out;
}

void Chicken::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
    // the hold ramps are per frame
    engine::Time::targetFrameRate = kFrameRate;
    HandleIdle();
}

// Any contact counts as ground, whatever its tag or side. Without a collider the chicken is never
// grounded.
void Chicken::UpdateGrounded() {
    std::vector<engine::Collider2D*> contacts;
    isGrounded = collider && collider->GetContacts(contacts) > 0;
}

// Works out holdJumpForce for the caller to apply and changes speed for FixedUpdate. It relies on
// the driver to clear jumpHoldCount, counter and counter2 between jumps, or the next hold would go
// on from the old climb.
void Chicken::CountHoldStep(float ramp, float lateRamp, const char* lateLine) {
    ++jumpHoldCount;
    counter += kCounterStep;
    // With jumpForce 0.2 and additionalForce 0.01, step 1 gives 0.208 and step 19 gives 0.352.
    // Step 20 still reaches 0.36, as counter2 is 0; from then on each step adds 0.8 but takes off
    // 1.1, so step 21 gives 0.357 and step 22 gives 0.354.
    if (jumpHoldCount < kLateHold) {
        holdJumpForce = jumpForce + counter * additionalForce;
        speed += ramp;
    } else {
        // said once a jump: every frame of a long hold would flood the log
        if (jumpHoldCount == kLateHold) engine::Log::Info(lateLine);
        holdJumpForce = jumpForce + additionalForce * (counter - kLateFade * static_cast<float>(counter2));
        ++counter2;
        speed += lateRamp;
    }
}

void Chicken::FixedUpdate() {
    if (!rb) return;
    engine::Vector2 v = rb->velocity();
    // Sideways speed is rewritten on each step in the air, so an x that a driver sets there does
    // not last. On the ground, or once isDeath is set, x is left to the physics.
    if (!isGrounded && !isDeath) {
        v.x = isJumping ? speed : kGlide * speed;
        if (isMoveLeft) v.x = -v.x;
    }
    // Slows both axes, after x was set above: a climb of 0.36 becomes 0.324 in one step.
    if (!isJumping && v.y > 0) v = v * kAirDrag;
    rb->SetVelocity(v);
}

void Chicken::LateUpdate() {
    // Dropping the target leaves the camera where it is for good, as nothing here sets it again.
    if (chickenManager && chickenManager->isDeath) target = nullptr;
    if (!target || !camera) return;
    engine::Transform* cam = camera->transform();
    const engine::Vector3 t = target->localPosition();
    // std::clamp needs each minimum to be no greater than its maximum. The camera keeps its own z.
    cam->SetLocalPosition({std::clamp(t.x, xMin, xMax), std::clamp(t.y, yMin, yMax), cam->localPosition().z});
}

engine::AudioSource* Chicken::JumpSound() const {
    ChickenRaceManager* race = Race();
    return race ? (IsBottom() ? race->jump.get() : race->jumpTop.get()) : nullptr;
}

void Chicken::SetFlyingState(bool flying) {
    // Drivers ask for the ground state on every grounded frame; without this return each of those
    // calls would restart the poses and queue another idle timeout.
    if (flying == isFlying) return;
    isFlying = flying;
    if (!flying) {
        HandleGround();
        return;
    }
    engine::AudioSource* sound = JumpSound();
    if (sound && !sound->isPlaying()) Orvex::AudioAgent::PlaySoundIfAllowed(sound);
    HandleFlying();
}

// Both idle tweens are stopped first, because either one may be running.
void Chicken::HandleFlying() {
    if (idleTween) idleTween->Kill();
    if (idleTween1) idleTween1->Kill();
    const float beak = QuaternionZ(chickenBeakDown);
    Pose(chickenBeakDown, -30 + beak);
    Pose(chickenBeakTop, 30 + beak);
    Pose(legRight, 75 + QuaternionZ(legRight));
    Pose(legLeft, -65 + QuaternionZ(legLeft));
    Pose(wing, 15 + QuaternionZ(wing));
}

void Chicken::HandleGround() {
    Pose(legLeft, legLeftDefault);
    Pose(legRight, legRightDefault);
    Pose(wing, wingDefault);
    Pose(chickenBeakTop, chickenBeakTopDefault);
    Pose(chickenBeakDown, chickenBeakDownDefault);
    // The timeout may fire after the chicken is gone, so it holds a Ref and checks it.
    engine::Ref<Chicken> self(this);
    Orvex::Commons::SetTimeout(this, [self] {
        if (self) self->HandleIdle();
    }, kIdleDelay);
}

// First brings the body, which must be child 0, to height 0, then loops between 0 and -0.1.
// Starting the loop from a known height keeps its range the same wherever the last bob was cut
// off. Killing the old tweens keeps two bobs from moving one body.
void Chicken::HandleIdle() {
    if (idleTween) idleTween->Kill();
    if (idleTween1) idleTween1->Kill();
    if (transform()->childCount() == 0) return;
    engine::Transform* body = transform()->GetChild(0);
    engine::Ref<Chicken> self(this);
    idleTween = engine::DOLocalMoveY(body, 0, kIdleLeg)->OnComplete([self, body] {
        if (!self) return;
        self->idleTween1 = engine::DOLocalMoveY(body, kIdleLow, kIdleLeg)->SetEase(engine::Ease::Linear)->SetLoops(-1, engine::LoopType::Yoyo);
    });
    idleTween->SetEase(engine::Ease::Linear);
}

void Chicken::OnCollisionEnter2D(const engine::Collision2D& c) {
    SetFlyingState(false);
    if (!c.gameObject) return;
    if (c.gameObject->CompareTag("Enviroment")) {
        OnEnviroment();
    } else if (c.gameObject->CompareTag("Trap")) {
        // With its polygon collider off, the dead chicken no longer collides through it. Its speed
        // is cleared before the push, so the hop does not depend on how it hit the trap.
        if (auto* poly = GetComponent<engine::PolygonCollider2D>()) poly->SetEnabled(false);
        if (rb) {
            rb->SetVelocity({0, 0});
            rb->SetAngularVelocity(0);
            rb->AddForce({0, 1}, engine::ForceMode2D::Impulse);
        }
        isDeath = true;
        if (ChickenRaceManager* race = Race()) {
            // The argument is true when the result favours the bottom chicken: its own death
            // passes false and the top one's passes true. At the finish the sense is reversed, so
            // IsBottom is passed as it is.
            race->ShowResultEndGame(!IsBottom());
            Orvex::AudioAgent::PlaySoundIfAllowed(race->death);
        }
    }
}

void Chicken::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* go = other ? other->gameObject() : nullptr;
    if (!go) return;
    ChickenRaceManager* race = Race();
    if (go->CompareTag("Trap")) {
        if (auto* poly = GetComponent<engine::PolygonCollider2D>()) poly->SetEnabled(false);
        if (rb) {
            rb->SetVelocity({0, 0});
            rb->SetAngularVelocity(0);
        }
        isDeath = true;
        if (race) {
            race->ShowResultEndGame(!IsBottom());
            Orvex::AudioAgent::PlaySoundIfAllowed(race->fallWater);
        }
    } else if (go->CompareTag("Finish")) {
        // The result is reported at once, but the chicken runs on for kStopDelay before it is
        // halted; isDeath here only ends its steering.
        if (race) race->ShowResultEndGame(IsBottom());
        engine::Ref<Chicken> self(this);
        Orvex::Commons::SetTimeout(this, [self] {
            if (!self) return;
            if (self->rb) {
                self->rb->SetVelocity({0, 0});
                self->rb->SetAngularVelocity(0);
            }
            self->isDeath = true;
        }, kStopDelay);
    }
}

}  // namespace MultiplayerGames::ChickenRace
