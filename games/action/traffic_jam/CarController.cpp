/*
 * Drives one car of the two-car duel. Update turns steering into impulses and eases the car toward
 * destQ, the heading that both steering and crashes set through ChangeDestQ. A person's push is
 * read from the joystick each frame; the computer's is chosen by MachineMoves, which reschedules
 * itself and leaves the push in machineForce for Update to apply. A counted crash starts a stun
 * that suspends the pushing, and points are taken through TrafficJamLM.
 */
#include "games/action/traffic_jam/CarController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/traffic_jam/SceneValues.h"
#include "games/action/traffic_jam/TrafficJamLM.h"
#include "games/action/traffic_jam/rules/TrafficJamRules.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/shop/ItemShop.h"

namespace MultiplayerGames::TrafficJam {

namespace {
// A near-zero vector gives zero instead of a division by almost nothing, for instance when both
// cars share one position.
engine::Vector3 Normalised(engine::Vector3 v) { return v.magnitude() < 0.00001f ? engine::Vector3{} : v.normalized(); }
}  // namespace

bool CarController::isMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

void CarController::Start() {
    if (!rigidbody2D) rigidbody2D = GetComponent<engine::Rigidbody2D>();
    if (engine::Transform* s = Orvex::TransformUtility::FindFirstChildWithName(transform(), kSpriteName)) sprite = s->GetComponent<engine::SpriteRenderer>();
    if (!emmision) emmision = gameObject()->GetComponentInChildren<engine::ParticleSystem>();
    // Remembers the built-in look before HandleSkinGame can replace the sprite.
    if (engine::SpriteRenderer* r = sprite.get()) (isPlayer2 ? defaultRed : defaultBlue) = r->sprite;
    HandleSkinGame();
    if (isMachineControlled()) {
        // Starts the chain of decisions, which then runs whether or not play has begun; Update
        // holds the pushes back until it has.
        MachineMoves();
        if (engine::Joystick* j = joystick.get()) j->gameObject()->SetActive(false);
    }
    Orvex::AudioAgent::UnmuteSoundIfAllowed(carEngineSound);
}

void CarController::OnDestroy() {
    // Cancels the decision still waiting, so the chain ends with the car.
    if (machine_) Orvex::LWatcher::StopLocalCoroutine(machine_);
}

void CarController::HandleSkinGame() {
    // the last skin worn on this car's slot wins; without any the car keeps its own look
    const int slot = isPlayer2 ? 1 : 0;
    engine::SpritePtr skin;
    for (const ItemShop::EquippedEntry& e : WornSkinsOfActiveScene())
        if (e.slot == slot && e.sprite) skin = e.sprite;
    if (engine::SpriteRenderer* r = sprite.get(); r && skin) r->sprite = skin;
}

void CarController::Update() {
    if (!GameManager::IsPlaying()) return;
    const float dt = engine::Time::deltaTime;
    engine::Rigidbody2D* rb = rigidbody2D.get();
    // The countdown starts at -1, so a new car can steer at once. During a stun neither pushes nor
    // engine volume are updated, but the turn below goes on.
    if (stuntCountdown >= 0) {
        stuntCountdown -= dt;
    } else if (rb) {
        if (isMachineControlled()) {
            // Scaling the impulse by the frame time makes the push per second independent of the
            // frame rate.
            rb->AddForce(engine::Vector2{machineForce.x, machineForce.y} * dt, engine::ForceMode2D::Impulse);
        } else {
            const engine::Vector2 raw = joystick ? joystick->Direction() : engine::Vector2{};
            // Only the stick's direction counts: a slight lean pushes as hard as a full one.
            const engine::Vector2 d = raw.magnitude() < 0.00001f ? engine::Vector2{} : raw.normalized();
            if (d.sqrMagnitude() > 0) rb->AddForce(engine::Vector2{d.x * kPushX, d.y * kPushY} * dt, engine::ForceMode2D::Impulse);
            // Called for a released stick too, so that exhaust and heading return to their values
            // for no steering.
            ChangeDestQ({d.x, d.y, 0});
        }
        if (engine::AudioSource* s = carEngineSound.get()) s->SetVolume(kEngineVolume * std::clamp(rb->velocity().magnitude() / kEngineFullSpeed, 0.f, 1.f));
    }
    const engine::Quaternion now = transform()->rotation();
    if (engine::Quaternion::Angle(now, destQ) > 0.1f)
        transform()->SetRotation(engine::Quaternion::Lerp(now, destQ, std::min(dt * kTurnRate, 1.f)));
}

void CarController::ChangeDestQ(engine::Vector3 direction) {
    const Steer s = SteerFor({direction.x, direction.y});
    if (engine::ParticleSystem* ps = emmision.get()) ps->emission.rateOverTime = s.exhaust;
    destQ = engine::Quaternion::Euler(0, 0, s.angle);
}

void CarController::MachineMoves() {
    engine::Vector3 at = transform()->position();
    // The second roll happens only when this one fails or there is no enemy, so wandering gets
    // kWanderOdds of what ramming leaves over.
    if (Orvex::Supporter::RandomBool(kRamOdds) && enemy) {
        const engine::Vector3 way = Normalised(enemy->position() - at);
        machineForce = way * kMachinePush;
        ChangeDestQ(way);
    } else if (Orvex::Supporter::RandomBool(kWanderOdds)) {
        // Beyond the band the car is sent back toward the middle; inside it, up or down is an even
        // toss.
        const float a = at.y > kWanderBand ? -1.f : at.y < -kWanderBand ? 1.f : (Orvex::Supporter::RandomBool(0.5f) ? 1.f : -1.f);
        destVelocity = Normalised({engine::Random::Range(-1.f, 1.f), a * engine::Random::Range(0.5f, 1.f), 0}) * kMachinePush;
        // Heading and push are drawn separately and share only the vertical sign, so the car may
        // point a little off its course.
        machineForce = Normalised({engine::Random::Range(-1.f, 1.f), a * engine::Random::Range(0.f, 1.f), 0}) * kMachinePush;
        ChangeDestQ(destVelocity);
    } else {
        machineForce = {};
        ChangeDestQ({});
    }
    engine::Ref<CarController> self(this);
    machine_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->MachineMoves();
    }, kMachineEvery);
}

void CarController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    const auto crash = CrashWith(other->tag().c_str());
    const float now = engine::Time::timeF();
    // A crash that does not count leaves lastCollision alone, so the spacing is measured from the
    // last counted one.
    if (!crash || !CrashCounts(now, lastCollision)) return;
    const engine::Vector3 at = transform()->position();
    // Without a contact point the car's own position stands in; away is then zero and no push
    // follows.
    const engine::Vector2 contact = collision.contactCount() > 0 ? collision.GetContact(0).point : engine::Vector2{at.x, at.y};
    const engine::Vector3 away = Normalised(at - engine::Vector3{contact.x, contact.y, 0});
    stuntCountdown = crash->stun;
    lastCollision = now;
    if (engine::Rigidbody2D* rb = rigidbody2D.get()) rb->AddForce(engine::Vector2{away.x, away.y} * crash->push, engine::ForceMode2D::Impulse);
    // Only a crash costing 2 sets a new heading away from the contact; others turn the car to the
    // destVelocity it already had.
    if (crash->cost == 2) destVelocity = away * 5;
    ChangeDestQ(destVelocity);
    ++crashes;
    if (CommonEffectRandomizer::instance) CommonEffectRandomizer::instance->ShowEffectAt({contact.x, contact.y, 0}, -1);
    if (TrafficJamLM::instance) TrafficJamLM::instance->DeduceScore(isPlayer2, crash->cost);
    Orvex::AudioAgent::PlaySoundIfAllowed(carCrashSound);
}

void CarController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(kBoundaryTag)) return;
    // Leaving through the boundary costs points on each entry, with no stun and no spacing check.
    if (TrafficJamLM::instance) TrafficJamLM::instance->DeduceScore(isPlayer2, kBoundaryCost);
}

}  // namespace MultiplayerGames::TrafficJam
