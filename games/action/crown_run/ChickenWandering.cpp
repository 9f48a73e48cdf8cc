/*
 * Gives a body a random velocity at the start and a new one on every contact callback; between
 * contacts physics alone carries it.
 */
#include "games/action/crown_run/ChickenWandering.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "hub/effects/Effects.h"

namespace MultiplayerGames::CrownRun {

void ChickenWandering::Start() {
    velocity = engine::Random::Range(kMinSpeed, kMaxSpeed);
    RandomizeDirection();
}

// Contact that lasts draws again at each callback, so a chicken pressed against a wall keeps
// trying until a heading frees it.
void ChickenWandering::OnCollisionStay2D(const engine::Collision2D&) { RandomizeDirection(); }

void ChickenWandering::RandomizeDirection() {
    auto* body = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    // not normalised: up to about 1.41 times the chicken's speed
    const engine::Vector2 v{velocity * engine::Random::Range(-1.f, 1.f), velocity * engine::Random::Range(-1.f, 1.f)};
    body->SetVelocity(v);
    body->SetRotation(GameSupporter::ZRotate({v.x, v.y, 0}, 0));
}

}  // namespace MultiplayerGames::CrownRun
