#pragma once
// The tower sea battle's rules as plain code: a sinking's points, the leader,
// where a lane launches and when a ship has sailed off, and the computer's aim.
#include <array>

#include "engine/core/Math.h"

namespace BriskoGames::BattleSea {

inline constexpr int kSeats = 4;
// A bullet flies this long, from each fire, unless it hits a ship first.
inline constexpr float kBulletLife = 1.2f;
// The computer aims this far ahead of its target along the ship's heading, for this long.
inline constexpr float kLeadUnits = 5;
inline constexpr float kAimSeconds = 4;
// Play starts this long after the scene; the computers start aiming after the same wait.
inline constexpr float kStartDelay = 3;

// Points for the firing seat when it sinks a ship of colour `shipColour`: -1 for its own
// colour, else +1.
int ScoreChange(int seat, int shipColour);

// The leader after a change: walking the seats in order, one whose score beats the current
// leader's takes the lead, so a leader drawn level keeps it and a dropped one gives way to the
// lowest seat of those tied at the top.
int Leader(const std::array<int, kSeats>& score, int current);

// A ship is back in its lane's pool once it is more than a unit beyond its lane's distance from
// the middle.
bool SailedOff(float shipX, float laneX);

// The heading (degrees) of a ship launched at `ship` from the lane at `lane`: towards the point
// on the middle line at the lane's height.
float LaunchHeading(engine::Vector2 lane, engine::Vector2 ship);

// The computer's aim point: `kLeadUnits` ahead of the ship along its heading.
engine::Vector2 AimPoint(engine::Vector2 ship, engine::Vector2 heading);

}  // namespace BriskoGames::BattleSea
