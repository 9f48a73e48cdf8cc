/*
 * A ship's shield is driven by one flag, set by touches for a person and toggled by a timer for
 * the computer. LateUpdate turns that flag into the shield's scale, the health drain and the tint
 * of the half. Separately, the ship bobs around its original position, and a hit interrupts the
 * bobbing with a knock that ends where the bobbing can resume.
 */
#include "games/action/asteroids/SpaceShipController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/asteroids/AsteroidsLM.h"
#include "games/action/asteroids/SceneValues.h"
#include "games/action/asteroids/rules/ShieldDuel.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Asteroids {

bool SpaceShipController::IsMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

void SpaceShipController::Start() {
    shield = Orvex::TransformUtility::FindFirstChildWithName(transform(), kShieldName, true);
    if (shield && !shieldRenderer) shieldRenderer = shield->GetComponent<engine::SpriteRenderer>();
    engine::Ref<SpaceShipController> self(this);
    if (IsMachineControlled()) {
        machine_ = Orvex::LWatcher::Schedule([self] {
            if (self) self->MachineMoves();
        }, engine::Random::Range(kMachineFirstMin, kMachineFirstMax));
    } else {
        // The last two arguments bound the touch area: 0 to 0.5 for the first player, 0.5 to 1 for
        // the second.
        tapKey_ = Orvex::TouchSupporter::RecognizeTap([self](const Orvex::TouchSupporter::TouchResultInfo& info) {
            if (self) self->Click(info);
        }, 1, kNoLimit, true, 0, 1, isPlayer2 ? 0.5f : 0, isPlayer2 ? 1 : 0.5f);
    }
    orgPos = transform()->localPosition();
    // The bob swings between its starting point and its top, so the ship must be at the low point
    // when Bob is called, here and after a hit.
    transform()->SetLocalPosition(orgPos - engine::Vector3{0, kBob, 0});
    Bob();
    ApplySize();
    if (shieldSound) {
        // The loop keeps playing throughout; ApplySize makes it audible through the volume, which
        // is 0 at scale 0.
        shieldSound->loop = true;
        shieldSound->Play();
        Orvex::AudioAgent::UnmuteSoundIfAllowed(shieldSound);
    }
}

void SpaceShipController::OnDestroy() {
    if (tapKey_) Orvex::TouchSupporter::StopHandler(*tapKey_);
    if (machine_) Orvex::LWatcher::StopLocalCoroutine(machine_);
}

void SpaceShipController::Bob() {
    engine::DOLocalMove(transform(), orgPos + engine::Vector3{0, kBob, 0}, kBobTime)->SetLoops(-1, engine::LoopType::Yoyo);
}

void SpaceShipController::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    const float before = shieldScale;
    shieldScale = StepShieldScale(shieldScale, shielding, dt);
    if (shieldScale != before) ApplySize();
    // Health drains while the flag is set, whatever scale the shield has reached.
    if (shielding && AsteroidsLM::instance) AsteroidsLM::instance->ConsumeHealthForShield(isPlayer2);
    const float target = shielding ? 1.f : 0.f;
    // Closes a share of the remaining gap each frame: at 0.02 s a raised shield takes the tint
    // from 0 to 0.04, then to 0.0784.
    blurA += (target - blurA) * 2 * dt;
    if (blur) blur->color = {1, 1, 1, blurA};
    // a person's shield is wanted only while a finger is on the half, frame by frame
    if (!IsMachineControlled()) shielding = false;
}

void SpaceShipController::ApplySize() {
    if (shield) shield->SetLocalScale({shieldScale, shieldScale, shieldScale});
    if (shieldRenderer) shieldRenderer->color = {1, 1, 1, shieldScale};
    if (shieldSound) shieldSound->SetVolume(kShieldVolume * shieldScale);
}

void SpaceShipController::MachineMoves() {
    shielding = !shielding;
    engine::Ref<SpaceShipController> self(this);
    // Chosen after the toggle, so the wait is the length of the state just entered.
    const float wait = shielding ? engine::Random::Range(kMachineUpMin, kMachineUpMax) : engine::Random::Range(kMachineDownMin, kMachineDownMax);
    machine_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->MachineMoves();
    }, wait);
}

void SpaceShipController::Click(const Orvex::TouchSupporter::TouchResultInfo&) { shielding = true; }

void SpaceShipController::AnimateBeingHit() {
    // Set through both the knock and the return, 0.6 s in all; a further hit in that time still
    // costs health but does not restart the motion.
    if (hitTween) return;
    // The endless bob would otherwise compete with the knock for the same position.
    engine::DOTween::Kill(transform());
    engine::Ref<SpaceShipController> self(this);
    hitTween = engine::DOLocalMove(transform(), orgPos + kHitKnock, kHitOut)->OnComplete([self] {
        if (!self) return;
        // Replacing the finished tween keeps the guard above closed until the ship is back at its
        // low point.
        self->hitTween = engine::DOLocalMove(self->transform(), self->orgPos - engine::Vector3{0, kBob, 0}, kHitBack)->OnComplete([self] {
            if (!self) return;
            self->hitTween = nullptr;
            self->Bob();
        });
    });
}

}  // namespace MultiplayerGames::Asteroids
