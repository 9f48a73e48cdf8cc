#pragma once
// The jetpack race without a scene: the scores and the winner, whose half a touch is on, the
// computer's faster coins, the coin groups' direction and where a warning sign stands.
#include <optional>

#include "engine/core/Math.h"
#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::Jetpack {

inline constexpr int kWinningScore = 50;
inline constexpr int kCoinPoints = 1;
inline constexpr int kObstacleCost = -6;
inline constexpr int kRocketCost = -3;
inline constexpr float kCheatingMultiplier = 0.67f;

// A score after a change: never below 0.
int AddToScore(int score, int increase);
// The winner once either score has reached 50 (blue first).
std::optional<Player> WinnerOf(int score1, int score2);
// A touch at height `y` (pixels, y up) is red's above half the screen's height, blue's at or
// below it.
bool IsRedsHalf(float y, int screenHeight);
// The factor on a coin line's spawn delays: 0.67 on a line that allows cheating, against the
// computer only.
float SpawnMultiplier(bool allowCheating, LevelMode mode);
// A coin group's direction from two draws, u in -1..1 and v in -1..0: level or downward, unit.
engine::Vector3 CoinDirection(float u, float v);
// A warning sign's offset below the canvas centre for an obstacle at world height `y` in a view
// `h` units high (on a canvas 1920 high); the top half's sign is turned half round.
float AlertY(float y, float h);

}  // namespace MultiplayerGames::Jetpack
