/*
 * Carries a ball from shot to drop. While dest is empty, physics moves it and OnCollisionEnter2D
 * sets each bounce; near a hole's centre OnTriggerStay2D stores the hole in dest and pays its
 * running time to CamelRaceLM. Update then steers the ball to the centre and starts the shrink,
 * held in scaleTween, whose end clears both fields and deactivates the ball.
 */
#include "games/sports/camel_race/BulletController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/base/Contemplator.h"
#include "framework/settings/AudioAgent.h"
#include "games/sports/camel_race/CamelRaceLM.h"
#include "games/sports/camel_race/rules/CamelRules.h"

namespace MultiplayerGames::CamelRace {

namespace {
constexpr float kShortest = 1e-5f;
constexpr float kShrunk = 0.7f, kFaded = 0.5f;
constexpr float kBumpScale = 1.3f, kBumpOut = 0.1f, kBumpBack = 0.2f;
}  // namespace

void BulletController::Start() { rigidbody2D = GetComponent<engine::Rigidbody2D>(); }

void BulletController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (dest) return;
    engine::Rigidbody2D* rb = rigidbody2D.get();
    if (!rb) {
        Orvex::Contemplator::E("rigidbody2D chưa được gán giá trị.");
        return;
    }
    rb->SetAngularVelocity(0);
    if (collision.contactCount() > 0) {
        // The incoming direction is dropped: the ball leaves straight away from the contact point
        // at kBallSpeed. With the centre at (1, 2) and the contact at (1.1, 2) the velocity is
        // (-3, 0). Centre and contact at one point give no direction, hence the zero vector.
        const engine::Vector2 away = rb->position() - collision.GetContact(0).point;
        rb->SetVelocity(away.magnitude() < kShortest ? engine::Vector2{} : away.normalized() * kBallSpeed);
    } else {
        Orvex::Contemplator::W("Không có điểm va chạm nào.");
    }
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->CompareTag("Collider")) {
        if (ballSound)
            Orvex::AudioAgent::PlaySoundIfAllowed(ballSound);
        else
            Orvex::Contemplator::W("ballSound chưa được gán.");
    } else if (other->CompareTag("Neither")) {
        engine::Transform* t = other->transform();
        // A bumper still pulsing is left alone, so pulses don't stack.
        if (!t || engine::DOTween::IsTweening(t)) {
            Orvex::Contemplator::W("objectTransform null hoặc đang Tweening.");
            return;
        }
        t->SetLocalScale({1, 1, 1});
        engine::DOScale(t, kBumpScale, kBumpOut)->OnComplete([ref = engine::Ref<engine::Transform>(t)] {
            if (engine::Transform* tt = ref.get()) engine::DOScale(tt, 1.f, kBumpBack);
        });
    }
}

void BulletController::OnTriggerStay2D(engine::Collider2D* other) {
    if (dest || !other || !other->gameObject()->CompareTag("Goal")) return;
    auto* hole = other->gameObject()->GetComponent<HoleInformation>();
    if (!hole) return;
    const engine::Vector3 centre = other->transform()->position();
    // The trigger already reports at about 0.4 between centres (radii 0.3 and 0.1), so the
    // distance is tested again on each stay. Using the ball's own z keeps depth out of it.
    if (engine::Vector3::Distance(transform()->position(), {centre.x, centre.y, transform()->position().z}) >= kCatchDistance) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(popSound);
    if (engine::Rigidbody2D* rb = rigidbody2D.get()) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    // From here on both physics callbacks return at once, so one drop pays once.
    dest = hole;
    // the hole's owner runs, whoever's ball it was
    if (CamelRaceLM* lm = CamelRaceLM::instance.get()) lm->Move(hole->moveTime, hole->isPlayer2);
}

void BulletController::Update() {
    HoleInformation* hole = dest.get();
    if (!hole || scaleTween) return;
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 centre{hole->transform()->position().x, hole->transform()->position().y, at.z};
    const float step = kBallSpeed * engine::Time::deltaTime;
    engine::Rigidbody2D* rb = rigidbody2D.get();
    // Within one step the ball snaps to the centre instead of overshooting; a 0.02 s frame gives a
    // step of 0.06.
    if (engine::Vector3::Distance(at, centre) < step) {
        transform()->SetPosition(centre);
        if (rb) rb->SetPosition({centre.x, centre.y});
        engine::Ref<BulletController> self(this);
        scaleTween = engine::DOScale(transform(), kShrunk, kShrinkTime)->OnComplete([self] {
            BulletController* b = self.get();
            if (!b) return;
            // A leftover dest would switch off the bounces of the ball's next run, and a leftover
            // scaleTween would keep Update from steering it.
            b->dest = nullptr;
            b->scaleTween = nullptr;
            b->gameObject()->SetActive(false);
        });
        if (auto* sr = GetComponent<engine::SpriteRenderer>()) {
            engine::DOTween::To([sr] { return sr->color.a; }, [sr](float a) { sr->color.a = a; }, kFaded, kShrinkTime)->SetTarget(sr);
        }
        return;
    }
    const engine::Vector3 next = at + (centre - at).normalized() * step;
    transform()->SetPosition(next);
    if (rb) rb->SetPosition({next.x, next.y});
}

}  // namespace MultiplayerGames::CamelRace
