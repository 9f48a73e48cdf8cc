#pragma once
// The ship duel without a scene: the one-second hit window, how often and how fast a shield
// follows its aim by difficulty, the shield's tilt and reach, and the computer's choice of bullet.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::ShipBattle {

inline constexpr int kStartHealth = 10;
inline constexpr float kHitWindow = 1;      // seconds of game clock a hit shields its ship
inline constexpr float kNeverHit = -100;
inline constexpr float kShieldTilt = 10;    // degrees toward the drag
inline constexpr float kShieldReach = 0.75f;  // of the half view width either side
inline constexpr float kHumanFollow = 7;

// A hit counts when the ship's previous hit lies more than the window back.
bool HitCounts(float now, float lastHit);

enum class ReAim { EveryFrame, EverySeconds };
struct ShieldPace {
    ReAim rhythm = ReAim::EveryFrame;
    float seconds = 0;  // for EverySeconds
    float follow = kHumanFollow;  // the position factor k
};
ShieldPace PaceFor(AIDifficulty difficulty);

// The z angle a shield turns to for a drag at `pointX`: its resting angle `org` plus +10 to the
// left of the shield, -10 to the right, negated for a shield turned round.
float ShieldAngle(float pointX, float shieldX, float org);
// Where a shield may go: within 0.75 of the half width either side.
float ShieldX(float pointX, float leftX, float rightX);

// Of the bullets, the nearest below `shield` (first on ties); none when none lies below.
std::optional<size_t> NearestBelow(const std::vector<engine::Vector3>& bullets, engine::Vector3 shield);
// Where the computer's shield aims: the nearest bullet below, the middle when bullets fly but
// none is below, nothing (keep the aim) without bullets.
std::optional<engine::Vector3> MachineAim(const std::vector<engine::Vector3>& bullets, engine::Vector3 shield);

}  // namespace MultiplayerGames::ShipBattle
