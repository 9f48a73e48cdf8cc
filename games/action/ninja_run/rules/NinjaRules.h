#pragma once
// Ninja run without a scene: who the computer runs in each mode, when a computer runner counts
// as stuck, and where the following camera stands.
#include <array>
#include <optional>
#include <vector>

#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::NinjaRun {

inline constexpr int kSeats = 4;
inline constexpr float kMovedEnough = 0.05f;  // x a frame below which a runner is standing
inline constexpr float kStuckAfter = 0.75f;   // seconds of standing before the computer flips

// The computer's seats by mode (seat 0 blue, 1 red, 2 yellow, 3 green); none for a mode the
// table does not name (the scene's own values stay).
std::optional<std::array<bool, kSeats>> MachineSeats(LevelMode mode);

// A computer runner's watch for being stuck, fed its x each frame.
struct StuckWatch {
    float lastFree = -1000000;
    float curPos = 0;
    // True when the runner should flip: it has stood still for more than 0.75 s, after which it
    // counts as moving again.
    bool Update(float x, float now);
};

// The camera's x: its own, or the leading runner's when that is further on (never back).
float CameraX(float current, const std::vector<float>& runners);

}  // namespace MultiplayerGames::NinjaRun
