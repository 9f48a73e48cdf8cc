/*
 * Spins a pad from a random angle, speed and direction; Hunter::Shoot changes `dir` and `slowed`,
 * and the next Update picks them up.
 */
#include "games/action/frogs_and_flies/Lentil.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/utils/Supporter.h"
#include "games/action/frogs_and_flies/rules/FrogsAndFliesRules.h"

namespace MultiplayerGames::FrogsAndFlies {

void Lentil::Start() {
    speed = engine::Random::Range(kMinSpeed, kMaxSpeed);
    dir = Orvex::Supporter::RandomSet(-1.f, 1.f);
    z = engine::Random::Range(0.f, 360.f);
    // Applies the random angle at once, without waiting for the first Update.
    UpdateRotation();
}

void Lentil::Update() {
    z = SpunAngle(z, speed, dir, engine::Time::deltaTime, slowed);
    UpdateRotation();
}

void Lentil::UpdateRotation() { transform()->SetEulerAngles({0, 0, z}); }

void Lentil::ReverseRotation() {
    // Flips the direction and leaves z alone, so the pad turns back from where it is.
    dir = -dir;
    UpdateRotation();
}

}  // namespace MultiplayerGames::FrogsAndFlies
