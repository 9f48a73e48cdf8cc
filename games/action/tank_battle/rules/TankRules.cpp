/*
 * Turns a difficulty, a hit time or a direction into plain numbers, keeping no state between
 * calls.
 */
#include "games/action/tank_battle/rules/TankRules.h"

#include <cmath>

namespace MultiplayerGames::TankBattle {

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kTwoPi = 6.2831853f;
}  // namespace

Interval ComputerFireInterval(AIDifficulty difficulty) {
    switch (difficulty) {
        case AIDifficulty::EASY: return {0.4f, 0.6f};
        case AIDifficulty::MEDIUM: return {0.35f, 0.45f};
        case AIDifficulty::HARD: break;
    }
    return {0.3f, 0.4f};
}

HitOutcome Hit(int health, float lastHit, float now) {
    return {now - lastHit > kHitWindow ? health - 1 : health, now};
}

float AimAngle(engine::Vector3 d) {
    const float len = d.magnitude();
    if (len <= 0) return -90;
    float a = std::acos(std::fmax(-1.f, std::fmin(1.f, d.x / len)));
    if (!(d.y > 0)) a = kTwoPi - a;
    return a * kRadToDeg - 90;
}

float HeadingAngle(engine::Vector2 dir) {
    // Straight up gives 90 + 90 = 180; straight down gives -90, lifted to 270, and 270 + 90 = 360,
    // the same turn as 0.
    float a = std::atan2(dir.y, dir.x) * kRadToDeg;
    if (a < 0) a += 360;
    return a + 90;
}

}  // namespace MultiplayerGames::TankBattle
