#pragma once
// Tank battle's rules without a scene: the one-second hit window, the computer's firing interval
// by difficulty and the angles the tanks and turrets turn to.
#include "engine/core/Math.h"
#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::TankBattle {

inline constexpr int kHealth = 10;
inline constexpr float kNoHitYet = -100;
// a hit counts only this long after the side's previous one
inline constexpr float kHitWindow = 1;
inline constexpr float kHumanFireInterval = 0.4f;
inline constexpr float kWaterShare = 0.4f;

struct Interval {
    float min = 0, max = 0;
};
// The computer turret's firing interval is drawn once from this range.
Interval ComputerFireInterval(AIDifficulty difficulty);

struct HitOutcome {
    int health = kHealth;
    float lastHit = kNoHitYet;
};
// A struck side at game clock `now`: a point lost only after a gap of more than a second, and
// every hit, counted or not, restarts the window.
HitOutcome Hit(int health, float lastHit, float now);

// The turret's z angle in degrees that points its up axis along `d` (from acos of the full
// length, mirrored below the x axis).
float AimAngle(engine::Vector3 d);
// The hull's z angle for a motion along `dir`: the direction's angle (0 to 360) plus 90.
float HeadingAngle(engine::Vector2 dir);

}  // namespace MultiplayerGames::TankBattle
