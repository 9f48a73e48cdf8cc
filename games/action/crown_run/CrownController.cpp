/*
 * Keeps the crown's free or taken state and plays its idle animation. Take and Drop refuse by
 * returning false, and the caller moves the crown to or from a runner only after a true. Both
 * share one time stamp, so a take also delays the next drop and the other way round.
 */
#include "games/action/crown_run/CrownController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/crown_run/rules/CrownRules.h"

namespace MultiplayerGames::CrownRun {

void CrownController::Awake() {
    crown = transform();
    // Looked up once here, before Start animates it; without a halo only the crown swings.
    halo = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Halo", true);
}

void CrownController::Start() {
    if (started_) return;
    started_ = true;
    StartAnimating();
}

bool CrownController::Take() {
    // A refused call changes nothing, neither the time stamp nor the animation, so callers may
    // retry every frame.
    if (taken || !CrownRules::CoolDownPassed(engine::Time::timeF(), lastTake, takeCoolDown)) return false;
    StopAnimating();
    taken = true;
    lastTake = engine::Time::timeF();
    Orvex::AudioAgent::PlaySoundIfAllowed(popSound);
    return true;
}

bool CrownController::Drop() {
    if (!taken || !CrownRules::CoolDownPassed(engine::Time::timeF(), lastTake, takeCoolDown)) return false;
    StartAnimating();
    taken = false;
    lastTake = engine::Time::timeF();
    Orvex::AudioAgent::PlaySoundIfAllowed(popSound);
    return true;
}

void CrownController::StartAnimating() {
    // Without this check a second call would stack new endless tweens on the running ones.
    if (animating) return;
    animating = true;
    engine::Transform* c = crown.get();
    if (!c) return;
    // The swing starts at one extreme, so the back-and-forth tween covers -18 to 18 degrees.
    c->SetLocalRotation(engine::Quaternion::Euler(0, 0, -kSwing));
    engine::DOLocalRotate(c, {0, 0, kSwing}, kSwingSeconds)->SetEase(engine::Ease::Linear)->SetLoops(-1, engine::LoopType::Yoyo);
    if (engine::Transform* h = halo.get()) {
        h->gameObject()->SetActive(true);
        // Scale and colour go back to full first, as a stopped pulse leaves them wherever it was.
        h->SetLocalScale(engine::Vector3::one());
        if (auto* r = h->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            r->color = engine::Color::white();
            engine::DOFade(r, kHaloAlpha, kHaloSeconds)->SetLoops(-1, engine::LoopType::Yoyo);
        }
        engine::DOScale(h, kHaloScale, kHaloSeconds)->SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void CrownController::StopAnimating() {
    // Clearing the flag is what lets StartAnimating run again.
    animating = false;
    if (engine::Transform* c = crown.get()) {
        engine::DOKill(c);
        c->SetLocalRotation(engine::Quaternion::identity());
    }
    if (engine::Transform* h = halo.get()) {
        engine::DOKill(h);
        // The fade was started on the renderer, not on the transform, so it has to be killed
        // separately.
        if (auto* r = h->gameObject()->GetComponent<engine::SpriteRenderer>()) engine::DOKill(static_cast<engine::IColorTarget*>(r));
        h->gameObject()->SetActive(false);
    }
}

}  // namespace MultiplayerGames::CrownRun
