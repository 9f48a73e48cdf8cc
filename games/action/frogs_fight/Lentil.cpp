/*
 * Spins a pad about z while rotating is set, and plays a short pulse on its eff child when a frog
 * sets out for it. Start draws the speed, direction and first angle; the level manager switches
 * rotating as frogs land and leave.
 */
#include "games/action/frogs_fight/Lentil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"
#include "framework/utils/Supporter.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/frogs_fight/SceneValues.h"

namespace MultiplayerGames::FrogsFight {

void Lentil::Start() {
    eff = Orvex::TransformUtility::FindFirstChildWithName(transform(), kEffName, true);
    speed = engine::Random::Range(kMinSpeed, kMaxSpeed);
    dir = Orvex::Supporter::RandomSet(-1.f, 1.f);
    z = engine::Random::Range(0.f, 360.f);
    UpdateRotation();
}

void Lentil::Update() {
    if (!rotating) return;
    z += speed * dir * engine::Time::deltaTime;
    UpdateRotation();
}

void Lentil::UpdateRotation() { transform()->SetEulerAngles({0, 0, z}); }

void Lentil::Animate() {
    if (!eff) return;
    engine::Transform* e = eff.get();
    // An earlier pulse is stopped first, or its OnComplete would hide the child in the middle of
    // the new one.
    if (effSequence_) effSequence_->Kill();
    engine::DOTween::Kill(e);
    e->gameObject()->SetActive(true);
    e->SetLocalScale({0, 0, 0});
    engine::Ref<engine::Transform> ref = eff;
    effSequence_ = engine::DOTween::Sequence();
    // The steps take 0.1 + 2 * 0.3 + 0.3 = 1 s: up to 0.8, on to 1 and back to 0.8, then down to
    // 0.
    effSequence_->Append(engine::DOScale(e, 0.8f, 0.1f))
        ->Append(engine::DOScale(e, 1.f, 0.3f)->SetLoops(2, engine::LoopType::Yoyo))
        ->Append(engine::DOScale(e, 0.f, 0.3f))
        ->OnComplete([ref] {
            if (ref) ref->gameObject()->SetActive(false);
        });
}

}  // namespace MultiplayerGames::FrogsFight
