/*
 * Drives one top through a bout, from steering to collision to fall. Update holds the top still
 * until SpinWarController reports the bout as started, then passes control to the joystick or to
 * the chasing computer unless a collision has locked it. A collision sets the locks and timers
 * release them, so the bounce plays out before steering returns. A fall ends in a call to
 * HandleScorePlayer on the controller, which scores it and resets both tops.
 */
#include "games/reflex/spin_war/SpinController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/spin_war/SpinWarController.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames {

namespace {
constexpr float kRadToDeg = 57.2957795f;
}

engine::Rigidbody2D* SpinController::Body() const { return GetComponent<engine::Rigidbody2D>(); }

bool SpinController::IsMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

void SpinController::Start() {
    // The computer never reads this stick, so it is taken off the screen.
    if (IsMachineControlled() && fixedJoystick) fixedJoystick->gameObject()->SetActive(false);
}

void SpinController::Update() {
    SpinWarController* war = SpinWarController::Instances.get();
    engine::Rigidbody2D* body = Body();
    if (!body) return;
    if (!war || !war->isStartGame) {
        // Runs on every frame outside a bout, so no speed is carried through the count-down.
        body->SetVelocity({0, 0});
        return;
    }
    // Leaves the velocity alone while locked, so that the bounce set in OnCollisionEnter2D carries
    // on.
    if (isLocking) return;
    // Stops the top once when a lock ends, so the leftover bounce isn't added to the new steering.
    // The flag starts false, so the first free frame does this too.
    if (!isCallLockingDone) {
        body->SetVelocity({0, 0});
        isCallLockingDone = true;
    }
    if (!IsMachineControlled()) HumanMove();
    else if (!isLockingBot) BotMove();
}

void SpinController::HumanMove() {
    engine::Rigidbody2D* body = Body();
    move = fixedJoystick && fixedJoystick->gameObject()->activeInHierarchy()
               ? engine::Vector2{fixedJoystick->Horizontal(), fixedJoystick->Vertical()}
               : engine::Vector2{};
    const bool input = move.x != 0 || move.y != 0;
    // The angle is measured from the up axis and negated because positive angles turn
    // anticlockwise: a stick pushed right, (1, 0), gives -90 and the tip points right.
    transform()->SetEulerAngles({0, 0, input ? -std::atan2(move.x, move.y) * kRadToDeg : 0});
    // The direction is normalized, so a slight tilt pushes as hard as a full one. The speed cap
    // below shortens the velocity but keeps its direction.
    if (move.magnitude() > 1e-5f) body->AddForce(move.normalized() * acceleratate);
    const engine::Vector2 v = body->velocity();
    if (v.magnitude() > speedHuman) body->SetVelocity(v.normalized() * speedHuman);
    if (!input) MoveToCenterTable();
}

void SpinController::MoveToCenterTable() {
    if (!centerTable) return;
    const engine::Vector3 at = transform()->position(), to = centerTable->position();
    const float step = moveSpeed * engine::Time::deltaTime;
    const engine::Vector3 d = to - at;
    // Within one step it lands on the centre itself, which avoids overshooting and normalizing a
    // zero vector. At 60 frames a second and moveSpeed 0.1 a step is about 0.0017 units.
    transform()->SetPosition(d.magnitude() <= step ? to : at + d.normalized() * step);
}

void SpinController::BotMove() {
    SpinWarController* war = SpinWarController::Instances.get();
    if (!war || !war->isStartMove) return;
    engine::GameObject* target = nullptr;
    for (engine::GameObject* g : engine::GameObject::FindGameObjectsWithTag("Character"))
        if ((g->transform()->position() - transform()->position()).magnitude() > 0) target = g;
    if (!target) return;
    const engine::Vector3 d3 = target->transform()->position() - transform()->position();
    const engine::Vector2 d{d3.x, d3.y};
    transform()->SetEulerAngles({0, 0, -std::atan2(d.x, d.y) * kRadToDeg});
    Body()->SetVelocity(d.magnitude() < 1e-5f ? engine::Vector2{} : d.normalized() * speedBot);
}

void SpinController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Character")) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(hitAudio);
    const engine::ContactPoint2D contact = collision.GetContact(0);
    if (collide) {
        engine::GameObject* fx = engine::Instantiate(collide);
        if (fx) {
            fx->transform()->SetPosition({contact.point.x, contact.point.y, 0});
            engine::Ref<engine::GameObject> ref(fx);
            // The clean-up timer belongs to the controller where there is one, because SetNewWave
            // can deactivate this top before the effect's time is up.
            engine::Component* owner = SpinWarController::Instances.get();
            Orvex::Commons::SetTimeout(owner ? owner : this, [ref] { if (ref) engine::Destroy(ref.get()); }, kEffectSeconds);
        }
    }
    // away from the other top, whichever way the contact's normal points
    engine::Vector2 n = contact.normal;
    const engine::Vector3 apart3 = transform()->position() - collision.gameObject->transform()->position();
    // A negative dot product means the normal points at the other top. With this top above, apart
    // = (0, 0.9), a normal of (0, -1) gives -0.9 and is flipped to (0, 1).
    if (n.x * apart3.x + n.y * apart3.y < 0) n = n * -1.f;
    if (n.magnitude() > 1e-5f) Body()->SetVelocity(n.normalized() * speedHuman);
    isLocking = true;
    isLockingBot = true;
    engine::Ref<SpinController> self(this);
    // The random delays start after a fixed 0.1 seconds. Steering therefore returns 0.2 to 0.3
    // seconds after the hit, while the computer waits 0.4 to 0.7 seconds before it chases again.
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            const float a = engine::Random::Range(0.3f, 0.6f), b = engine::Random::Range(0.1f, 0.2f);
            Orvex::Commons::SetTimeout(self.get(), [self] { if (self) self->isLockingBot = false; }, a);
            Orvex::Commons::SetTimeout(
                self.get(),
                [self] {
                    if (!self) return;
                    self->isLocking = false;
                    self->isCallLockingDone = false;
                },
                b);
        },
        0.1f);
}

void SpinController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("block")) return;
    // Without its collider the shrinking top can't knock the other one or set off further blocks.
    // SetNewWave switches it on again.
    if (auto* c = GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);
    engine::Ref<SpinController> self(this);
    engine::DOScale(transform(), 0, kFallSeconds)->OnComplete([self] {
        if (!self) return;
        if (SpinWarController* war = SpinWarController::Instances.get()) war->HandleScorePlayer(self->gameObject()->name());
    });
}

}  // namespace MultiplayerGames
