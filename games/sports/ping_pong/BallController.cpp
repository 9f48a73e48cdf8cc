/*
 * Turns a bat's contact with the ball into a new ball velocity. Start derives four aiming corners
 * from one transform. OnTriggerEnter2D then takes the bat's last movement as the wanted direction,
 * has the rules keep it between the far corners, and picks the speed by comparing its strength
 * with the running mean.
 */
#include "games/sports/ping_pong/BallController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "games/sports/ping_pong/BatController.h"
#include "hub/effects/Effects.h"

namespace MultiplayerGames::PingPong {

void BallController::Start() {
    rigidbody = GetComponent<engine::Rigidbody2D>();
    trail = GetComponent<engine::TrailRenderer>();
    // Mirrors one corner about the origin, so the table must be centred there: (-1.9, 3.5) gives
    // tr (1.9, 3.5) and br (1.9, -3.5).
    if (engine::Transform* t = topleft.get()) {
        const engine::Vector3 p = t->position();
        tl = p;
        tr = {-p.x, p.y, 0};
        br = {-p.x, -p.y, -p.z};
        bl = {p.x, -p.y, 0};
    }
}

void BallController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* batGo = other->gameObject();
    if (!batGo->CompareTag("Player1") && !batGo->CompareTag("Player2")) return;
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 batAt = batGo->transform()->position();
    // a bat met from behind lets the ball through
    if (!MetFromNetSide(at.y, batAt.y)) return;
    if (CommonEffectRandomizer* fx = CommonEffectRandomizer::instance.get())
        fx->ShowEffectAt(at, Orvex::Supporter::RandomBool() ? engine::Vector3{1, 0, 0} : engine::Vector3{-1, 0, 0}, -1);
    const BatController* bat = batGo->GetComponent<BatController>();
    const engine::Vector3 d = TowardOpponent(bat ? bat->dir : engine::Vector3{}, at.y);
    // Left and right are as seen by the hitter, so for the upper player they are br and bl.
    const engine::Vector3 left = at.y < 0 ? tl - at : br - at;
    const engine::Vector3 right = at.y < 0 ? tr - at : bl - at;
    ++curTouches;
    const StrokeAim aim = ProcessDirection(left, d, right, engine::Random::Shared());
    // Added before the band is chosen, so the mean already includes this stroke.
    mean.Add(aim.strength);
    const float speed = DrawSpeed(SpeedBand(aim.strength, mean.m), engine::Random::Shared());
    const engine::Vector3 v = aim.direction.normalized() * speed;
    if (engine::Rigidbody2D* rb = rigidbody.get()) rb->SetVelocity({v.x, v.y});
    Orvex::AudioAgent::PlaySoundIfAllowed(audioSource);
}

}  // namespace MultiplayerGames::PingPong
