/*
 * Reports the puck's fate to the level manager: entering a goal leads to Hit, leaving the view or
 * lying still leads to Reset. Each frame's movement is the distance from lastPos, so lastPos is
 * stored again after the still clock has been stepped. The scheduled calls look the manager up
 * when they run, and do nothing if it is gone.
 */
#include "games/sports/air_hockey/PuckController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "games/sports/air_hockey/AirHockeyLevelManager.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::AirHockey {

void PuckController::Start() {
    rigidbody = GetComponent<engine::Rigidbody2D>();
    lastPos = transform()->position();
}

void PuckController::Update() {
    const engine::Vector3 at = transform()->position();
    if (PuckLost({at.x, at.y}, Orvex::Supporter::orthoWidth(), Orvex::Supporter::orthoHeight()))
        Orvex::LWatcher::Schedule([] {
            if (AirHockeyLevelManager* lm = AirHockeyLevelManager::instance.get()) lm->Reset();
        }, kPointDelay);
    // The clock takes the distance covered in one frame, not a speed, so it has to be stepped once
    // a frame.
    if (still.Step((at - lastPos).magnitude(), engine::Time::deltaTime))
        if (AirHockeyLevelManager* lm = AirHockeyLevelManager::instance.get()) lm->Reset();
    lastPos = at;
}

void PuckController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || (!collision.gameObject->CompareTag("Player1") && !collision.gameObject->CompareTag("Player2")))
        return;
    Orvex::AudioAgent::PlaySoundIfAllowed(audioSource);
    // The sound needs no contact point and has been asked for by now; the effect does need one and
    // is left out without it.
    if (collision.contactCount() == 0) return;
    const engine::Vector2 point = collision.GetContact(0).point;
    const engine::Vector3 toMallet = collision.transform->position() - transform()->position();
    if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get())
        fx->ShowEffectAt({point.x, point.y, 0}, GameSupporter::Perpendicular(toMallet), -1);
}

void PuckController::OnTriggerEnter2D(engine::Collider2D* other) {
    // Play is tested as the puck enters; the scheduled call does not test it again.
    if (!other || !other->gameObject()->CompareTag("Goal") || !GameManager::IsPlaying()) return;
    Orvex::AudioAgent::VibrateIfAllowed();
    const std::optional<bool> blue = BlueScoresIn(other->gameObject()->name());
    if (!blue) return;
    Orvex::LWatcher::Schedule([isRedGoal = *blue] {
        if (AirHockeyLevelManager* lm = AirHockeyLevelManager::instance.get()) lm->Hit(isRedGoal);
    }, kPointDelay);
}

}  // namespace MultiplayerGames::AirHockey
