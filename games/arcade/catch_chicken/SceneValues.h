#pragma once
// The chicken chase scene's own values: the yard, the stables, the chickens and farmers with
// their speeds, the look. World sizes are units of a view 19.2 units high (100 reference pixels a
// unit); interface sizes are pixels of the 1080 x 1920 reference screen, measured from its centre.
#include <array>

#include "engine/core/Math.h"

namespace BriskoGames::CatchChicken::SceneValues {

inline constexpr const char* kSceneName = "CatchChicken";

inline constexpr float kCameraOrthographicSize = 9.6f;
inline constexpr engine::Color kBackground{0.14f, 0.2f, 0.12f, 1};
inline constexpr engine::Color kGrass{0.36f, 0.56f, 0.27f, 1};
inline constexpr engine::Color kFence{0.55f, 0.38f, 0.22f, 1};
// The fenced yard between the seats' bands: joysticks and scores keep outside it.
inline constexpr engine::Vector2 kYardHalf{5.0f, 4.4f};
inline constexpr float kFenceThickness = 0.2f;
inline constexpr float kFenceStop = 1.0f;

// A stable in each corner, seat 0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right.
inline constexpr engine::Vector2 kStableSize{2.4f, 2.0f};
inline constexpr std::array<engine::Vector2, 4> kCorner{engine::Vector2{-1, -1}, engine::Vector2{1, -1},
                                                        engine::Vector2{-1, 1}, engine::Vector2{1, 1}};
inline constexpr float kStableTint = 0.45f;

// Eight chickens in a ring round the middle.
inline constexpr int kChickens = 8;
inline constexpr float kChickenRing = 2.0f;
inline constexpr float kChickenRadius = 0.3f;
// Speeds per physics step (velocity = facing x speed x step): 2.5 units/s on open ground at the
// 0.02 s step, slower in mud.
inline constexpr float kChickenSpeed = 125;
inline constexpr float kChickenSlowSpeed = 60;
inline constexpr float kChickenTurn = 0.9f;
inline constexpr float kAddVector = 1;
// The wander point circles 3.5 units out and turns every 3 s.
inline constexpr float kWanderRadius = 3.5f;
inline constexpr float kWanderInterval = 3;

inline constexpr float kFarmerRadius = 0.45f;
inline constexpr float kPersonSpeed = 4;
inline constexpr float kPersonTurn = 0.5f;
inline constexpr float kComputerSpeed = 3;
inline constexpr float kComputerTurn = 0.8f;
// Farmers start between their stable and the middle.
inline constexpr float kFarmerStart = 0.55f;

inline constexpr int kGrassOrder = 0;
inline constexpr int kStableOrder = 1;
inline constexpr int kFenceOrder = 2;
inline constexpr int kChickenOrder = 10;
inline constexpr int kFarmerOrder = 12;

// Each seat's joystick and score in its band below or above the yard, clear of the banner strip
// and of the pause button.
inline constexpr float kBandY = 566;
inline constexpr float kJoystickX = 280;
inline constexpr float kJoystickSize = 220;
inline constexpr float kScoreX = 80;
inline constexpr engine::Vector2 kScoreSize{140, 110};
inline constexpr int kScoreFontSize = 80;

// The shell's pause button and next-game panel on the right above the yard, beside seat 3's
// joystick.
inline constexpr float kPauseY = 580;
inline constexpr float kNextGameY = 800;

inline constexpr const char* kCluckSound = "Sounds/CatchChicken/cluck";

}  // namespace BriskoGames::CatchChicken::SceneValues
