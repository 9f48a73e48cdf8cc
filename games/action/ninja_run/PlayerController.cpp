/*
 * Runs one seat's ninja: its forward speed is rewritten every frame, and the sign of its gravity
 * decides between floor and ceiling. Taps, the computer's timer and the stuck watch all go through
 * FlipGravity, which keeps gravity, picture and timer in step. Contacts of both kinds end in
 * Touched, which declares a winner or removes the runner and tells the level manager.
 */
#include "games/action/ninja_run/PlayerController.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/scheduling/Watchers.h"
#include "games/action/ninja_run/NinjaRunLM.h"
#include "games/action/ninja_run/SceneValues.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Buttons.h"

namespace MultiplayerGames::NinjaRun {

void PlayerController::Start() {
    rigidbody2D = GetComponent<engine::Rigidbody2D>();
    // The body's own scale is kept as the strength of the pull; a flip changes only its sign, so 3
    // becomes -3 and back.
    if (rigidbody2D) gravityScale = rigidbody2D->gravityScale();
    curPos = transform()->position().x;
    watch_.curPos = curPos;
    // The runner may be destroyed before the delay is over, so the call holds a reference it can
    // test.
    engine::Ref<engine::Animator> animator(GetComponent<engine::Animator>());
    Orvex::LWatcher::Schedule([animator] {
        if (animator) animator->Play(kWalkState);
    }, engine::Random::Range(0.f, kWalkDelayMax));
    if (machineControlled) {
        if (tapButton) tapButton->gameObject()->SetActive(false);
        FlipGravity();  // the computer starts on the ceiling
    } else if (tapButton) {
        engine::Ref<PlayerController> self(this);
        tapButton->onClick.AddListener([self] {
            if (self) self->FlipGravity();
        });
    }
}

void PlayerController::OnDestroy() {
    if (nextFlip_) Orvex::LWatcher::StopLocalCoroutine(nextFlip_);
}

void PlayerController::FlipGravity() {
    down = !down;
    if (rigidbody2D) rigidbody2D->SetGravityScale(down ? gravityScale : -gravityScale);
    // Half a turn about x swaps head and feet but leaves the picture facing the way it runs.
    if (look) look->SetLocalRotation(down ? engine::Quaternion::identity() : engine::Quaternion::Euler(180, 0, 0));
    if (!machineControlled) return;
    // Drops the timer still waiting before setting a new one. A flip forced by the stuck watch
    // thus puts the next timed flip a full 2 to 3 s away, and two timers never run side by side.
    if (nextFlip_) Orvex::LWatcher::StopLocalCoroutine(nextFlip_);
    engine::Ref<PlayerController> self(this);
    nextFlip_ = Orvex::LWatcher::Schedule([self] {
        if (self) self->FlipGravity();
    }, engine::Random::Range(kFlipMin, kFlipMax));
}

void PlayerController::Update() {
    // runners run whatever the game's state, the count-down included
    if (rigidbody2D) {
        // the run is the body's own speed, so gravity keeps working in every physics step
        rigidbody2D->SetVelocity({velocity, rigidbody2D->velocity().y});
    }
    const float x = transform()->position().x;
    if (machineControlled) {
        if (watch_.Update(x, static_cast<float>(engine::Time::time))) FlipGravity();
    } else {
        // A person's runner is never flipped for standing still; only its last x is kept up to
        // date.
        watch_.curPos = x;
    }
    lastFree = watch_.lastFree;
    curPos = x;
}

void PlayerController::OnCollisionEnter2D(const engine::Collision2D& collision) { Touched(collision.gameObject); }

void PlayerController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) Touched(other->gameObject());
}

void PlayerController::Touched(engine::GameObject* other) {
    // One runner can touch several things before it is removed; the flag keeps it from being
    // reported twice.
    if (!other || destroyed) return;
    if (other->CompareTag(kGoalTag)) {
        std::array<int, 4> scores{};
        // The winner alone gets a 1: index 2 sends 0, 0, 1, 0.
        if (index >= 0 && index < 4) scores[static_cast<size_t>(index)] = 1;
        GameManager::DeclareGamesWinner(static_cast<Player>(index), scores[0], scores[1], scores[2], scores[3], kResultDelay, true);
    } else if (other->CompareTag(kHazardTag)) {
        if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get()) fx->ShowEffectAt(transform()->position(), -1);
        // Must be set before RunnerDestroyed, which reads this flag to see whether anyone is left.
        destroyed = true;
        engine::Destroy(gameObject());
        if (NinjaRunLM::instance) NinjaRunLM::instance->RunnerDestroyed();
    }
}

}  // namespace MultiplayerGames::NinjaRun
