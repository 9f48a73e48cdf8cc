/*
 * Fires guns on a repeating timer and runs the life of their bullets. Each round starts a recoil
 * animation, and some frames later the shot itself takes a bullet from the gun's own pool. Bullets
 * are switched off and on again instead of being destroyed, so their setup sits in OnEnable and
 * their removal from the shared activeBullets list in OnDisable. Scheduled callbacks hold a
 * checked Ref, because their owner may be gone when they run.
 */
#include "games/action/ship_battle/Guns.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/base/Contemplator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "games/action/common/Muzzle.h"
#include "games/action/ship_battle/SceneValues.h"
#include "games/action/ship_battle/ShieldController.h"
#include "games/action/ship_battle/ShipBattleLevelManager.h"

namespace MultiplayerGames::ShipBattle {

void GunController::Start() {
    if (!canonSound) canonSound = GetComponent<engine::AudioSource>();
    if (!muzzle && transform()->childCount() > 0) muzzle = transform()->GetChild(0);
    // The interval is drawn once and kept, so guns slide out of step: with 3.2 s and 3.7 s, the
    // gap between two guns grows by 0.5 s a round.
    interval = engine::Random::Range(kFireMin, kFireMax);
    engine::Ref<GunController> self(this);
    repeat_ = Orvex::LWatcher::RunMeEveryNSeconds([self] {
        if (self) self->Fire();
    }, interval, false);
    Orvex::ObjectPooler::PoolWithinScene(Orvex::PoolTemplate(bullet), poolName, kBulletsPerGun);
}

void GunController::OnDestroy() {
    if (repeat_) Orvex::LWatcher::StopLocalCoroutine(repeat_);
}

// Restarts the recoil from its first moment. The delay counts frames, not seconds, so 15 frames
// last 0.25 s at 60 frames a second and longer at a lower rate.
void GunController::Fire() {
    if (engine::Animator* a = animator.get()) a->Play(kFireState, -1, 0);
    engine::Ref<GunController> self(this);
    Orvex::LWatcher::ScheduleFrames([self] {
        if (self) self->Shoot();
    }, kFireDelayFrames);
}

void GunController::Shoot() {
    // frames pass under the pause dialog too: a shot due then waits for the game to go on
    if (engine::Time::timeScale == 0) {
        engine::Ref<GunController> self(this);
        Orvex::LWatcher::ScheduleNextFrame([self] {
            if (self) self->Shoot();
        });
        return;
    }
    // If no bullet was fired, the sound is skipped too.
    if (!Shots::FireFromMuzzle(poolName, transform(), muzzle.get(), BulletController::velocity)) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(canonSound);
}

void BulletController::Start() {
    if (!rigidbody2D) rigidbody2D = GetComponent<engine::Rigidbody2D>();
}

void BulletController::OnEnable() {
    if (!rigidbody2D) rigidbody2D = GetComponent<engine::Rigidbody2D>();
    // Timers from the bullet's previous use must be stopped. Otherwise a bullet that struck a ship
    // after 10 s and was reused at 50 s would be switched off by its old 100 s timer, halfway
    // through its new life.
    if (life_) Orvex::LWatcher::StopLocalCoroutine(life_);
    if (ghost_) Orvex::LWatcher::StopLocalCoroutine(ghost_);
    engine::Ref<BulletController> self(this);
    life_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->SelfDestroy();
    }, kBulletLife);
    if (auto* c = GetComponent<engine::CircleCollider2D>()) {
        c->SetIsTrigger(true);
        engine::Ref<engine::CircleCollider2D> collider(c);
        ghost_ = Orvex::LWatcher::Schedule([collider] {
            if (collider) collider->SetIsTrigger(false);
        }, kGhostTime);
    }
    activeBullets.push_back(self);
}

void BulletController::OnDisable() {
    const BulletController* me = this;
    // Dead handles are dropped along with this bullet's own, so the shared list does not fill up
    // with them.
    std::erase_if(activeBullets, [me](const engine::Ref<BulletController>& b) { return !b || b.get() == me; });
}

void BulletController::SelfDestroy() { gameObject()->SetActive(false); }

void BulletController::Update() {
    // The launch must give the bullet its speed before the first Update, or it would count as
    // stopped and vanish at once.
    if (engine::Rigidbody2D* rb = rigidbody2D.get(); rb && rb->velocity().magnitude() < kStillSpeed) SelfDestroy();
}

void BulletController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    Orvex::Contemplator::Log("Bullet met " + other->name());
    auto* manager = ShipBattleLevelManager::instance.get();
    // The flag passed to Hit is false when blue's ship was struck and true when red's was.
    if (other->CompareTag(kBlueTag)) {
        if (manager) manager->Hit(false);
        SelfDestroy();
    } else if (other->CompareTag(kRedTag)) {
        if (manager) manager->Hit(true);
        SelfDestroy();
    } else if (other->CompareTag(kNeitherTag)) {
        engine::Rigidbody2D* rb = rigidbody2D.get();
        if (rb && collision.contactCount() > 0) {
            const engine::Vector2 at = collision.GetContact(0).point;
            // The bounce runs from the contact point through the bullet's centre, not along a
            // mirrored path. Its speed is drawn afresh from the base 4, giving 3.2 to 4.8, so
            // changes do not build up over many bounces.
            const engine::Vector2 away = (rb->position() - at).normalized();
            rb->SetVelocity(away * velocity * engine::Random::Range(kBounceMin, kBounceMax));
        }
        if (auto* shield = other->GetComponent<ShieldController>()) shield->Defend();
    }
}

}  // namespace MultiplayerGames::ShipBattle
