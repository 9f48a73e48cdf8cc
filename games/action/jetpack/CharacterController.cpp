/*
 * Turns touches, the mouse or a timer into thrust, and hits into score changes. Each frame Update
 * asks Firing whether this seat is pushing, adds velocity along the character's up axis, and
 * switches smoke and sound when the answer changes. The computer's seat ignores input and reads
 * `tapping`, which Flip toggles on a chain of random timers begun in Start. Collisions and coin
 * triggers switch the other object off and report points to JetpackLM.
 */
#include "games/action/jetpack/CharacterController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/jetpack/JetpackLM.h"
#include "games/action/jetpack/SceneValues.h"
#include "games/action/jetpack/rules/JetpackRules.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Jetpack {

bool CharacterController::IsMachineControlled() const { return isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER; }

void CharacterController::Start() {
    rigidbody2D = GetComponent<engine::Rigidbody2D>();
    // Without such a child `emission` stays null, and Update then flies the character without
    // smoke.
    if (engine::Transform* smoke = Orvex::TransformUtility::FindFirstChildWithName(transform(), kSmokeName))
        emission = smoke->GetComponent<engine::ParticleSystem>();
    if (jetpackSound) {
        // The loop runs from the start and is later only muted and unmuted, so a burst of thrust
        // never has to restart it.
        jetpackSound->loop = true;
        jetpackSound->Play();
        Orvex::AudioAgent::UnmuteSoundIfAllowed(jetpackSound);
        Orvex::AudioAgent::MuteSound(jetpackSound);  // heard only while the jetpack fires
    }
    if (IsMachineControlled()) {
        // The timer holds a Ref rather than a bare pointer, so a callback that comes after the
        // character is gone does nothing.
        engine::Ref<CharacterController> self(this);
        flip_ = Orvex::LWatcher::Schedule([self] {
            if (self) self->Flip();
        }, engine::Random::Range(kFirstFlipMin, kFirstFlipMax));
    }
}

void CharacterController::OnDestroy() {
    if (flip_) Orvex::LWatcher::StopLocalCoroutine(flip_);
}

// Each call books the next one and stores its handle in `flip_`, so OnDestroy stops the one still
// pending. Flipping does not wait for play to begin; the check in Update holds the thrust back
// until then.
void CharacterController::Flip() {
    tapping = !tapping;
    engine::Ref<CharacterController> self(this);
    flip_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->Flip();
    }, engine::Random::Range(kFlipMin, kFlipMax));
}

bool CharacterController::Firing() const {
    if (IsMachineControlled()) return tapping;
    const int h = engine::Screen::height;
    // While any finger is down the mouse is ignored. One finger on each half makes both characters
    // fire, since each looks for a touch on its own side.
    if (engine::Input::touchCount() > 0) {
        for (const engine::Touch& t : engine::Input::touches())
            if (IsRedsHalf(t.position.y, h) == isPlayer2) return true;
        return false;
    }
    return engine::Input::GetMouseButton(0) && IsRedsHalf(engine::Input::mousePosition().y, h) == isPlayer2;
}

void CharacterController::Update() {
    if (!GameManager::IsPlaying()) return;
    if (Firing()) {
        if (rigidbody2D) {
            const engine::Vector3 up = transform()->up();
            // The gravity scale's size sets the strength and the up axis sets the direction, so a
            // character with negative gravity is still pushed its own way up. Force 37.5 over a
            // 0.02 s frame at scale -1 adds 0.75.
            const float push = force * engine::Time::deltaTime * std::fabs(rigidbody2D->gravityScale());
            rigidbody2D->SetVelocity(rigidbody2D->velocity() + engine::Vector2{up.x, up.y} * push);
        }
        // `smoking_` remembers the last state, so smoke and sound are touched only on the frame
        // when firing starts or stops.
        if (!smoking_) {
            smoking_ = true;
            if (emission) emission->emission.enabled = true;
            Orvex::AudioAgent::UnmuteSoundIfAllowed(jetpackSound);
        }
    } else if (smoking_) {
        smoking_ = false;
        if (emission) emission->emission.enabled = false;
        Orvex::AudioAgent::MuteSound(jetpackSound);
    }
}

void CharacterController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    const bool obstacle = other->CompareTag(kObstacleTag);
    // Walls and other untagged contacts cost nothing.
    if (!obstacle && !other->CompareTag(kRocketTag)) return;
    if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get()) fx->ShowEffectAt(other->transform()->position(), kCrashEffect, 0);
    // Switched off rather than destroyed, so a pooled object can be used again, and it cannot be
    // hit twice.
    other->SetActive(false);
    if (JetpackLM::instance) JetpackLM::instance->UpdateScore(isPlayer2, obstacle ? kObstacleCost : kRocketCost);
    Orvex::AudioAgent::PlaySoundIfAllowed(obstacle ? obstacleCollidingSound : rocketExplosionSound);
}

void CharacterController::OnTriggerEnter2D(engine::Collider2D* other) {
    // Coins are triggers, so collecting one does not knock the character off course.
    if (!other || !other->gameObject()->CompareTag(kCoinTag)) return;
    engine::GameObject* coin = other->gameObject();
    if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get()) fx->ShowEffectAt(coin->transform()->position(), kCoinEffect, 0);
    coin->SetActive(false);
    if (JetpackLM::instance) JetpackLM::instance->UpdateScore(isPlayer2, kCoinPoints);
    Orvex::AudioAgent::PlaySoundIfAllowed(pickupCoinSound);
}

}  // namespace MultiplayerGames::Jetpack
