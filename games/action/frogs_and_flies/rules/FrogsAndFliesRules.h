#pragma once
// The frogs and flies rules that need no scene: the tongue's cool-down, the pad's spin, where a
// dragonfly may fly, and the first side to the winning score.
#include <optional>

#include "engine/core/Math.h"

namespace MultiplayerGames::FrogsAndFlies {

inline constexpr int kWinScore = 15;
inline constexpr float kShootCoolDown = 0.5f;  // shots strictly more than this apart
inline constexpr float kSlowedSpin = 0.2f;     // the pad's share of its speed while the tongue is out
inline constexpr float kKeepAway = 1;          // units a destination keeps from each frog

// Whether a shot at game time `now` may follow one at `lastShoot`.
bool CanShoot(double now, double lastShoot);
// The pad's angle after `dt` seconds.
float SpunAngle(float z, float speed, float dir, float dt, bool slowed);
// Whether a drawn destination is far enough from both frogs, who sit at `f1` and `f2`.
bool AcceptsDestination(engine::Vector3 p, engine::Vector3 f1, engine::Vector3 f2);
// The winner once a side has reached the winning score: blue (false) or red (true); blue when
// both have.
std::optional<bool> RedWins(int p1Score, int p2Score);

}  // namespace MultiplayerGames::FrogsAndFlies
