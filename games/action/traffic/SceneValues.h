#pragma once
// What the traffic scene chooses: the crossing's size, its lanes, the cars and the controls.
#include <array>

#include "engine/core/Math.h"

namespace MultiplayerGames::TrafficScene::SceneValues {

inline constexpr const char* kSceneName = "Traffic";
inline constexpr std::array<const char*, 3> kCarTemplates{"Traffic/CarRed", "Traffic/CarBlue", "Traffic/CarYellow"};
inline constexpr const char* kEngineSound = "Sounds/Traffic/engine";
inline constexpr const char* kCrashSound = "Sounds/Traffic/crash";

// The camera's half width in units on any tall screen: the parked cars at +-6, their length
// included, stay in view.
inline constexpr float kCameraRatio = 7.2f;
inline constexpr engine::Color kBackground{0.27f, 0.55f, 0.30f, 1};
inline constexpr engine::Color kRoad{0.22f, 0.23f, 0.26f, 1};
inline constexpr engine::Color kKerb{0.85f, 0.85f, 0.80f, 1};
inline constexpr engine::Color kLane{0.95f, 0.15f, 0.12f, 1};
inline constexpr engine::Color kOutline{0.05f, 0.05f, 0.08f, 1};
inline constexpr std::array<engine::Color, 3> kCarColors{engine::Color{0.85f, 0.20f, 0.18f, 1}, engine::Color{0.20f, 0.45f, 0.85f, 1},
                                                         engine::Color{0.95f, 0.75f, 0.15f, 1}};
inline constexpr engine::Color kWindow{0.75f, 0.88f, 0.95f, 1};

// the roads are this wide; the figures keep inside walls this far out, near enough to touch a
// parked car
inline constexpr float kRoadHalf = 5;
inline constexpr float kRoadLength = 40;
inline constexpr float kFieldHalf = 5.8f;
inline constexpr float kWallThickness = 0.4f;
// where the five lanes of each road run (across x for the top and bottom points, y for the sides)
inline constexpr std::array<float, 5> kLanes{-3.2f, -1.6f, 0, 1.6f, 3.2f};
inline constexpr float kLaneWidth = 1.2f;
inline constexpr float kArrowSize = 0.9f;
inline constexpr engine::Vector2 kCarSize{1.0f, 1.8f};

inline constexpr float kFigureRadius = 0.35f;
inline constexpr std::array<engine::Vector2, 4> kStart{engine::Vector2{-1.5f, -1.5f}, engine::Vector2{1.5f, -1.5f},
                                                       engine::Vector2{-1.5f, 1.5f}, engine::Vector2{1.5f, 1.5f}};
// two people: red's figure starts top right, so its stick goes there
inline constexpr engine::Vector2 kRedTopJoystickAnchor{1, 1};
inline constexpr engine::Vector2 kRedTopJoystickPos{-150, -160};
inline constexpr engine::Vector2 kSkipPos{0, -630};
inline constexpr engine::Vector2 kSkipSize{260, 110};

inline constexpr int kRoadOrder = 0;
inline constexpr int kLaneOrder = 1;
inline constexpr int kFigureOrder = 3;
inline constexpr int kCarOrder = 4;

}  // namespace MultiplayerGames::TrafficScene::SceneValues
