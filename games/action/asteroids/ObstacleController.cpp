/*
 * Each launch calls Initialize, which finds the parts, starts the spin and fixes a straight
 * course; Update then follows that course while the alive flag is set. A collision with a ship or
 * shield ends the flight through Explode, which deactivates the object so that it can be launched
 * again.
 */
#include "games/action/asteroids/ObstacleController.h"

#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/asteroids/AsteroidsLM.h"
#include "games/action/asteroids/SceneValues.h"
#include "games/action/asteroids/SpaceShipController.h"
#include "hub/effects/Effects.h"

namespace MultiplayerGames::Asteroids {

void ObstacleController::Initialize() {
    if (engine::Transform* parent = transform()->parent()) explosionSound = parent->GetComponent<engine::AudioSource>();
    alive = true;
    rock = Orvex::TransformUtility::FindFirstChildWithName(transform(), kRockName, true);
    ash = Orvex::TransformUtility::FindFirstChildWithName(transform(), kAshName, true);
    if (rock) {
        // A reused copy may still have a spin on its rock; ending it keeps two from running
        // together.
        engine::DOTween::Kill(rock.get());
        engine::DOLocalRotate(rock.get(), {0, 0, kRockTurn}, engine::Random::Range(kRockTurnMin, kRockTurnMax), engine::RotateMode::FastBeyond360)
            ->SetRelative()
            ->SetEase(engine::Ease::Linear)
            ->SetLoops(-1, engine::LoopType::Incremental);
    }
    const engine::Vector3 pos = transform()->position();
    // The sign of the height picks the ship: above 0 aims at y 2.4, anything else at -2.4.
    const engine::Vector3 target{kTarget.x, pos.y > 0 ? kTarget.y : -kTarget.y, 0};
    std::ostringstream line;
    line << "Asteroid from (" << pos.x << ", " << pos.y << ") toward (" << target.x << ", " << target.y << ")";
    engine::Log::Info(line.str());
    transform()->SetEulerAngles({0, 0, GameSupporter::ZRotate(pos - target, kFallbackTurn)});
    // A unit direction, so Update alone sets the speed. From (3.2, 2.4) the course is straight
    // left, and the 4.4 units to the target take 1.1 seconds.
    vel = (target - pos).normalized();
}

void ObstacleController::Update() {
    if (!alive) return;
    transform()->SetPosition(transform()->position() + vel * kAsteroidSpeed * engine::Time::deltaTime);
}

void ObstacleController::OnDisable() {
    // Also covers deactivation from elsewhere; the endless spin has to be stopped explicitly.
    alive = false;
    if (rock) engine::DOTween::Kill(rock.get());
}

void ObstacleController::OnTriggerEnter2D(engine::Collider2D* other) {
    // Explode clears the flag, so an asteroid touching both shield and hull counts for the first
    // contact only.
    if (!alive || !other) return;
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag(kBlueTag) || go->CompareTag(kRedTag)) {
        Explode();
        const bool red = go->CompareTag(kRedTag);
        if (AsteroidsLM::instance) AsteroidsLM::instance->Hit(red);
        if (auto* ship = go->GetComponentInParent<SpaceShipController>()) ship->AnimateBeingHit();
    } else if (go->CompareTag(kShieldTag)) {
        Explode();
    }
}

void ObstacleController::Explode() {
    Orvex::AudioAgent::PlaySoundIfAllowed(explosionSound);
    // Read before deactivation, for the effect shown afterwards. The sound comes from the parent's
    // source, which the asteroid's deactivation leaves alone.
    const engine::Vector3 at = transform()->position();
    alive = false;
    gameObject()->SetActive(false);
    if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get()) fx->ShowEffectAt(at, -1);
}

}  // namespace MultiplayerGames::Asteroids
