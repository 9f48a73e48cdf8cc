#pragma once
// The air hockey scene's own values: the rink, its goals, the mallets and the puck. Rule numbers
// (the score to win, the point's delay, the still and lost puck) live with the rules.
#include "engine/core/Math.h"

namespace MultiplayerGames::AirHockey::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "AirHockey";

// 10 units high, centred on the rink: a touch's point is read against the view about the centre.
inline constexpr float kCameraOrthographicSize = 5;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
inline constexpr engine::Color kBackgroundColor{0.1f, 0.12f, 0.18f, 1};

// The rink: between the score labels in the corners, left of the pause button, above the ad strip.
inline constexpr float kRinkHalfWidth = 1.85f;
inline constexpr float kRinkHalfHeight = 3.3f;
inline constexpr float kWallThickness = 0.15f;
inline constexpr float kWallBounce = 0.9f;
inline constexpr engine::Color kIceColor{0.88f, 0.93f, 0.97f, 1};
inline constexpr engine::Color kWallColor{0.3f, 0.34f, 0.42f, 1};
inline constexpr engine::Color kLineColor{0.75f, 0.3f, 0.35f, 0.6f};
inline constexpr float kCentreCircle = 1.2f;
// Goals: a mouth in each end wall and a walled slot behind it. The slot's walls take the puck's
// speed (no bounce), so a puck that goes in stays in: one goal is one point.
inline constexpr float kGoalHalfWidth = 0.75f;
inline constexpr float kSlotDepth = 0.5f;
inline constexpr engine::Color kSlotColor{0.2f, 0.22f, 0.28f, 1};
// Near red's goal: the computer guards 0.45 below it.
inline constexpr engine::Vector3 kHookPosition{0, 3.3f, 0};

// Mallets on their spots near the goals; the puck's face-off spot in blue's half (red's is its
// mirror image).
inline constexpr float kMalletRadius = 0.35f;
inline constexpr float kMalletY = 2.8f;
inline constexpr float kPuckRadius = 0.22f;
inline constexpr engine::Vector3 kPuckStart{0, -1.2f, 0};
inline constexpr float kPuckDrag = 0.25f;
inline constexpr engine::Color kBlueColor{0.2f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedColor{0.92f, 0.22f, 0.22f, 1};
inline constexpr engine::Color kPuckColor{0.1f, 0.1f, 0.12f, 1};
inline constexpr engine::Color kOutline{0.05f, 0.05f, 0.08f, 1};
// A short trail behind the puck.
inline constexpr float kTrailTime = 0.25f;
inline constexpr engine::Color kTrailColor{0.3f, 0.3f, 0.4f, 0.5f};

// The seats' key fingers drag a mallet at this pace, slow enough that it keeps up.
inline constexpr float kKeyDragSpeed = 500;

// Draw order: rink, lines, slots, walls, trail, puck, mallets.
inline constexpr int kRinkOrder = 1;
inline constexpr int kLineOrder = 2;
inline constexpr int kWallOrder = 3;
inline constexpr int kTrailOrder = 4;
inline constexpr int kPuckOrder = 5;
inline constexpr int kMalletOrder = 6;

// The sound: a file of this name under resources/ when added, else a generated stand-in.
inline constexpr const char* kHitSoundPath = "Sounds/AirHockey/hit";

}  // namespace MultiplayerGames::AirHockey::SceneValues
