/*
 * Runs a frog's lick from pointer to score and brings the caught dragonfly back. Update picks a
 * pointer that no joystick holds and passes its world point to HandleLick; HandleBotFrog passes
 * random points or the dragonfly's position instead. HandleLick decides the catch, then draws the
 * lick, and a hit goes through HandleLickComplete, which scores, pulls the dragonfly in and
 * schedules the next one. `canTap` and `lick` hold back a person's taps between licks. Delayed
 * callbacks carry Refs and test them, because the object can be gone when they run.
 */
#include "games/reflex/sticky_tongues/FrogStickyTongues.h"

#include <cmath>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/sticky_tongues/DragonflyController.h"
#include "games/reflex/sticky_tongues/StickyTonguesController.h"
#include "games/reflex/sticky_tongues/TimeStickyTongues.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::StickyTongues {

namespace {

// The sprites of a dragonfly's parts, drawn at `alpha`.
void SetPartsAlpha(engine::GameObject* dragonfly, float alpha) {
    for (engine::Transform* child : dragonfly->transform()->children()) {
        if (auto* sr = child->GetComponent<engine::SpriteRenderer>()) sr->color.a = alpha;
    }
}

}  // namespace

// The band is the middle half of the view, which relies on the camera being centred at y 0: a top
// edge at 8 gives -4 to 4. With no main camera the header's defaults stay.
void FrogStickyTongues::Start() {
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Vector3 corner = cam->ViewportToWorldPoint({1, 1, 0});
        clampedYMin = -0.5f * corner.y;
        clampedYMax = 0.5f * corner.y;
        maxX = corner.x;
    }
}

bool FrogStickyTongues::IsMachineControlled() const {
    return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER;
}

bool FrogStickyTongues::LicksCount() {
    StickyTonguesController* c = StickyTonguesController::Instances.get();
    return GameManager::IsPlaying() && c && c->isStartMove;
}

// A joystick that is not active in the hierarchy claims no finger, whatever id it still holds.
// Update passes -1 to ask about the mouse.
bool FrogStickyTongues::HeldByJoystick(int fingerId) const {
    for (const auto& j : joysticks)
        if (j && j->gameObject()->activeInHierarchy() && j->pointerId() == fingerId) return true;
    return false;
}

void FrogStickyTongues::Update() {
    // `lick` covers the tongue's 0.1 s out and 0.2 s back; `canTap` covers the whole second after
    // a lick.
    if (IsMachineControlled() || !canTap || (lick && lick->IsPlaying()) || !LicksCount()) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    std::optional<engine::Vector2> at;
    // a joystick's finger is known by its id: indices shift when a lower finger lifts
    for (const engine::Touch& t : engine::Input::touches()) {
        if (!HeldByJoystick(t.fingerId)) {
            // The first free finger in the list wins; further ones are ignored in this frame.
            at = t.position;
            break;
        }
    }
    // the mouse is the frog's pointer at a desktop, also while the flyer's keys hold its joystick
    if (!at && engine::Input::GetMouseButton(0) && !HeldByJoystick(-1)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        at = engine::Vector2{m.x, m.y};
    }
    if (!at) return;
    engine::Vector3 p = cam->ScreenToWorldPoint({at->x, at->y, 0});
    p.z = 0;
    HandleLick(p);
}

// The catch is decided at once at the lick point, not when the drawn tongue gets there. This
// method does not look at `canTap`, so callers keep the pace: Update by its test, HandleBotFrog by
// its wait.
void FrogStickyTongues::HandleLick(engine::Vector3 p) {
    if (engine::Collider2D* hit = engine::Physics2D::OverlapCircle({p.x, p.y}, kCatchRadius)) {
        if (hit->GetComponent<DragonflyController>()) HandleLickComplete(hit);
    }
    // A point outside the band, such as y 5 with limits -4 and 4, gets no marker, sound or tongue,
    // and `canTap` stays true.
    if (p.y < clampedYMin || p.y > clampedYMax) return;

    StickyTonguesController* controller = StickyTonguesController::Instances.get();
    if (controller && collide) {
        engine::Prefab marker = collide;
        engine::Ref<StickyTonguesController> owner(controller);
        // The marker appears at 0.11 s, just after the tongue's 0.1 s stretch ends, and is removed
        // 0.2 s later.
        Orvex::Commons::SetTimeout(controller, [owner, marker, p] {
            engine::GameObject* m = owner ? engine::Instantiate(marker) : nullptr;
            if (!m) return;
            m->transform()->SetPosition(p);
            engine::Ref<engine::GameObject> made(m);
            Orvex::Commons::SetTimeout(owner.get(), [made] {
                if (made) engine::Destroy(made.get());
            }, 0.2f);
        }, 0.11f);
    }
    if (controller) Orvex::AudioAgent::PlaySoundIfAllowed(controller->failSound);

    // A lick on the frog's own centre has no direction to normalize, so the head then keeps its
    // rotation. The head must stay the first child for GetChild(0) to find it.
    engine::Vector3 toLick = p - transform()->position();
    toLick.z = 0;
    if (transform()->childCount() > 0 && toLick.sqrMagnitude() > 1e-8f)
        transform()->GetChild(0)->SetLocalRotation(engine::Quaternion::LookRotation({0, 0, 1}, toLick.normalized()));

    if (tongue) {
        engine::Transform* t = tongue->transform();
        engine::Vector3 d = p - t->position();
        d.z = 0;
        engine::Ref<engine::SpriteRenderer> sr = tongue;
        engine::Ref<FrogStickyTongues> self(this);
        auto height = [sr] { return sr ? sr->size().y : 0.f; };
        auto setHeight = [sr](float h) {
            if (sr) sr->SetSize({sr->size().x, h});
        };
        // At distance 3 the height goes to 15, which the tongue's 1/5 scale draws as 3.
        lick = engine::DOTween::To(height, setHeight, kTongueStretch * d.magnitude(), 0.1f)->SetTarget(tongue.get());
        lick->OnComplete([self, height, setHeight] {
            if (!self || !self->tongue) return;
            // Storing the way back in `lick` keeps Update's test closed until the tongue is in.
            self->lick = engine::DOTween::To(height, setHeight, 0.f, 0.2f)->SetTarget(self->tongue.get());
        });
        if (d.sqrMagnitude() > 1e-8f) t->SetUp(d.normalized());
    }
    canTap = false;
    engine::Ref<FrogStickyTongues> self(this);
    StartCoroutine([self]() -> engine::Routine {
        if (self) co_await self->EnableTapAfterDelay(1);
    });
}

engine::Routine FrogStickyTongues::EnableTapAfterDelay(float delay) {
    engine::Ref<FrogStickyTongues> self(this);
    co_await engine::WaitForSeconds{delay};
    if (self) self->canTap = true;
}

void FrogStickyTongues::HandleLickComplete(engine::Collider2D* collider) {
    StickyTonguesController* controller = StickyTonguesController::Instances.get();
    if (controller) {
        Orvex::AudioAgent::PlaySoundIfAllowed(controller->passSound);
        controller->HandleIcreaseScrore();
    }
    engine::GameObject* caught = collider->gameObject();
    // The dragonfly's own flight is stopped here and its velocity cleared below, so that neither
    // works against the pull.
    if (auto* fly = caught->GetComponent<DragonflyController>()) fly->SetEnabled(false);
    // off at once: a finger held on it would catch it again in every frame of the pull
    collider->SetEnabled(false);
    if (auto* rb = caught->GetComponent<engine::Rigidbody2D>()) rb->SetVelocity({0, 0});
    engine::Ref<engine::GameObject> caughtRef(caught);
    engine::Ref<FrogStickyTongues> self(this);
    // Timeline of a catch with a tongue: pulled in by 0.2 s, new dragonfly half transparent at 0.7
    // s, opaque and catchable at 1.7 s.
    auto respawn = [self] {
        if (!self) return;
        engine::Ref<FrogStickyTongues> frog = self;
        Orvex::Commons::SetTimeout(self.get(), [frog] {
            if (!frog || !frog->dragonfly) return;
            engine::GameObject* copy = engine::Instantiate(frog->dragonfly, frog->parentDragonfly.get());
            if (!copy) return;
            copy->transform()->SetLocalPosition(frog->posSpawn);
            // The computer's aim reads this Ref, so it has to follow the newest dragonfly.
            frog->curruntPosDragonfly = copy;
            auto* poly = copy->GetComponent<engine::PolygonCollider2D>();
            if (poly) poly->SetEnabled(false);
            SetPartsAlpha(copy, 0.5f);
            engine::Ref<engine::GameObject> copyRef(copy);
            Orvex::Commons::SetTimeout(frog.get(), [copyRef] {
                if (!copyRef) return;
                if (auto* c = copyRef->GetComponent<engine::PolygonCollider2D>()) c->SetEnabled(true);
                SetPartsAlpha(copyRef.get(), 1);
            }, 1);
        }, 0.5f);
    };
    // With no tongue there is nothing to pull along: the dragonfly vanishes at once and the 0.5 s
    // wait starts now.
    if (!tongue) {
        caught->SetActive(false);
        respawn();
        return;
    }
    engine::Transform* t = caught->transform();
    t->SetParent(tongue->transform(), true);
    // Local x 0 puts the dragonfly on the tongue's axis; the tween then slides it to the local
    // origin, the root at the mouth.
    t->SetLocalPosition({0, t->localPosition().y, 0});
    engine::DOLocalMove(t, {0, 0, 0}, 0.2f)->OnComplete([caughtRef, respawn] {
        if (caughtRef) caughtRef->SetActive(false);
        respawn();
    });
}

engine::Routine FrogStickyTongues::HandleBotFrog() {
    engine::Ref<FrogStickyTongues> self(this);
    while (self && !(TimeStickyTongues::Instances && TimeStickyTongues::Instances->isEndGame)) {
        engine::Vector3 aim{engine::Random::Range(-self->maxX, self->maxX),
                            engine::Random::Range(self->clampedYMin, self->clampedYMax), 0};
        // 1 or 2 out of 1 to 10: two licks in ten aim at the dragonfly, the rest keep the random
        // point. Its local position serves as a world one because its parent sits at the origin.
        if (engine::Random::RangeInclusive(1, 10) <= 2 && self->curruntPosDragonfly)
            aim = self->curruntPosDragonfly->transform()->localPosition();
        // the computer's licks count only in play, as a person's do
        if (LicksCount()) self->HandleLick(aim);
        co_await engine::WaitForSeconds{1};
    }
}

}  // namespace MultiplayerGames::StickyTongues
