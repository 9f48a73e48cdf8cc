/*
 * Carries a pooled knife through one throw: Reset places it, Throw stores two callbacks and sets
 * it moving, and then a touch or the miss timeout leads to NotifyResult, which runs one of them.
 * Reset has to come before each Throw, because it alone rearms report_; without it a second throw
 * would report nothing.
 */
#include "games/action/knife_thrower/Knife.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "framework/scheduling/Commons.h"
#include "framework/utils/Supporter.h"
#include "games/action/knife_thrower/SceneValues.h"

namespace MultiplayerGames::KnifeThrower {

void Knife::Awake() { Body(); }

void Knife::OnCloned(const engine::CloneMap&) {
    // the copy's own body, not the template's
    rigidbody = GetComponent<engine::Rigidbody2D>();
}

engine::Rigidbody2D* Knife::Body() {
    if (!rigidbody) rigidbody = GetComponent<engine::Rigidbody2D>();
    return rigidbody.get();
}

void Knife::Reset(Player player) {
    // Timers left from the knife's last use would otherwise hide it or report a miss in the middle
    // of the new throw.
    StopCoroutine(missTimer_);
    StopCoroutine(hideTimer_);
    missTimer_ = {};
    hideTimer_ = {};
    hit = nullptr;
    missed = nullptr;
    resultNotified = false;
    report_.Reset();
    isPlayer1s = player == Player::PLAYER_1;
    // Leaves the fruit before being placed, so the fruit's motion can't carry the knife off its
    // starting point.
    transform()->SetParent(poolHolder.get(), true);
    const engine::Vector3 at{0, isPlayer1s ? -kKnifeStartY : kKnifeStartY, kKnifeZ};
    transform()->SetPosition(at);
    transform()->SetEulerAngles({0, 0, isPlayer1s ? 0.f : 180.f});
    if (engine::Rigidbody2D* body = Body()) {
        // Undoes the last outcome: sticking made the body kinematic, and bouncing gave it gravity.
        body->SetBodyType(templateBodyType);
        body->SetGravityScale(templateGravityScale);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        body->SetPosition({at.x, at.y});
        body->SetRotation(isPlayer1s ? 0.f : 180.f);
    }
}

void Knife::Throw(std::function<void()> onHit, std::function<void()> onMiss) {
    hit = std::move(onHit);
    missed = std::move(onMiss);
    if (engine::Rigidbody2D* body = Body()) body->SetVelocity({0, isPlayer1s ? kThrowSpeed : -kThrowSpeed});
    engine::Ref<Knife> self(this);
    // A hit doesn't stop this timer; if it still runs out, report_ has been used and the call
    // returns at once.
    missTimer_ = Orvex::Commons::SetTimeout(this, [self] {
        if (self) self->NotifyResult(false);
    }, kMissAfter);
}

void Knife::NotifyResult(bool hasHit) {
    if (!report_.First()) return;
    resultNotified = true;
    // Moved out of the members first, so a callback that resets or rethrows this knife can't
    // replace the function being run.
    auto onHit = std::move(hit);
    auto onMiss = std::move(missed);
    hit = nullptr;
    missed = nullptr;
    if (hasHit && onHit) onHit();
    if (!hasHit && onMiss) onMiss();
}

void Knife::ReturnToPool() {
    StopCoroutine(missTimer_);
    StopCoroutine(hideTimer_);
    transform()->SetParent(poolHolder.get(), true);
    gameObject()->SetActive(false);
}

void Knife::Shake() {
    if (engine::Camera* cam = engine::Camera::main())
        engine::DOShakePosition(cam->transform(), kShakeTime, kShakeStrength, kShakeVibrato, kShakeRandomness, false, true);
}

void Knife::OnTriggerEnter2D(engine::Collider2D* other) {
    // With hit set only from Throw until the outcome, a knife that is waiting or already stuck
    // ignores touches. When two knives meet, the flying one alone reacts.
    if (resultNotified || !other || !hit) return;
    engine::Rigidbody2D* body = Body();
    if (other->CompareTag(kFruitTag)) {
        if (body) {
            body->SetBodyType(engine::RigidbodyType2D::Kinematic);
            body->SetVelocity({0, 0});
            body->SetAngularVelocity(0);
        }
        // it stuck where its point met the skin, however far the step carried it past
        if (auto* round = dynamic_cast<engine::CircleCollider2D*>(other)) {
            // Distance between the centres of fruit and knife. With radius 1, scale 2, knife
            // length 1 and bite 0.2 it is 2 + 0.5 - 0.2 = 2.3, so blue's knife ends up 2.3 below
            // the fruit's centre.
            const float reach = round->radius() * other->transform()->lossyScale().x + kKnifeLength / 2 - kKnifeBite;
            const engine::Vector3 p = transform()->position();
            const float y = other->transform()->position().y + (isPlayer1s ? -reach : reach);
            if (body) body->SetPosition({p.x, y});
        }
        // Keeps its place in the world and from then on turns with the fruit.
        transform()->SetParent(other->transform(), true);
        Shake();
        NotifyResult(true);
    } else if (other->CompareTag(kKnifeTag)) {
        if (body) {
            body->SetVelocity({0, kBounceFall});
            body->SetAngularVelocity(Orvex::Supporter::RandomBool() ? kBounceTurn : -kBounceTurn);
            body->SetGravityScale(1);
        }
        Shake();
        NotifyResult(false);
        engine::Ref<Knife> self(this);
        // The miss is reported at once, but hiding waits so that the fall can be seen.
        hideTimer_ = Orvex::Commons::SetTimeout(this, [self] {
            if (self) self->gameObject()->SetActive(false);
        }, kBouncedHideAfter);
    }
}

}  // namespace MultiplayerGames::KnifeThrower
