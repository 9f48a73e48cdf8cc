#pragma once
// The crown run scene's own values: a top-down field 10 units high with the arena in its middle
// band, the joysticks above and below it. Rule values live in rules/CrownRules.h.
#include "engine/core/Math.h"

namespace MultiplayerGames::CrownRun::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "CrownRun";

inline constexpr engine::Color kBackground{0.3f, 0.5f, 0.28f, 1};
inline constexpr engine::Color kGrass{0.47f, 0.74f, 0.36f, 1};
inline constexpr engine::Color kWall{0.45f, 0.32f, 0.2f, 1};
inline constexpr engine::Color kWater{0.25f, 0.55f, 0.9f, 0.85f};
inline constexpr engine::Color kBlue{0.2f, 0.4f, 0.85f, 1};
inline constexpr engine::Color kRed{0.85f, 0.25f, 0.22f, 1};
inline constexpr engine::Color kOutline{0.09f, 0.1f, 0.14f, 1};
inline constexpr engine::Color kGold{1, 0.82f, 0.2f, 1};
inline constexpr engine::Color kChicken{0.98f, 0.97f, 0.92f, 1};

// The arena: walls round a field of 5.2 by 6 units, clear of the joysticks.
inline constexpr float kArenaHalfWidth = 2.6f;
inline constexpr float kArenaHalfHeight = 3;
inline constexpr float kWallThickness = 0.2f;

inline constexpr int kGroundOrder = 0;
inline constexpr int kWaterOrder = 1;
inline constexpr int kGuideOrder = 2;
inline constexpr int kChickenOrder = 4;
inline constexpr int kPlayerOrder = 5;
inline constexpr int kCrownOrder = 7;

// The runners start in opposite corners, farther than 3 units from the crown, so the hint shows
// until one comes near.
inline constexpr engine::Vector3 kBlueStart{-1.9f, -2.5f, 0};
inline constexpr engine::Vector3 kRedStart{1.9f, 2.5f, 0};
inline constexpr float kPlayerRadius = 0.28f;
inline constexpr float kPlayerDrag = 2;
inline constexpr float kArrowReach = 0.5f;

inline constexpr float kCrownSize = 0.42f;
inline constexpr float kCrownTrigger = 0.3f;
inline constexpr float kHaloSize = 0.75f;
inline constexpr float kGuideSize = 1.2f;

// Two ponds, one in each runner's way to the middle.
struct Pond {
    engine::Vector2 centre, size;
};
inline constexpr Pond kPonds[] = {{{-1.4f, 1.1f}, {1.6f, 1.1f}}, {{1.4f, -1.1f}, {1.6f, 1.1f}}};

inline constexpr engine::Vector3 kChickens[] = {{-1.5f, -0.3f, 0}, {1.3f, 0.6f, 0}, {0.2f, -1.9f, 0}};
inline constexpr float kChickenRadius = 0.2f;

// The computer's waypoints: a chain up the middle, neighbouring indices neighbouring points;
// it carries the crown back to its corner.
inline constexpr int kWaypoints = 9;
inline constexpr float kWaypointSpan = 2.6f;
inline constexpr engine::Vector3 kDestination{1.9f, 2.5f, 0};

// The joysticks below and above the arena, in pixels from the reference screen's centre.
inline constexpr engine::Vector2 kBlueStick{0, -720};
inline constexpr engine::Vector2 kRedStick{0, 720};
inline constexpr float kStickRadius = 60;
// The pause button at the right edge between the arena's top and the top score chip.
inline constexpr float kPauseY = 680;
// The next-game panel, smaller, at the right edge below the arena.
inline constexpr float kNextGameY = -690;
inline constexpr float kNextGameScale = 0.6f;

inline constexpr const char* kPopSoundPath = "Sounds/CrownRun/pop";

}  // namespace MultiplayerGames::CrownRun::SceneValues
