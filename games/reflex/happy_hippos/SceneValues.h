#pragma once
// The happy hippos scene's own values: the play area, the hippos, the balls and the pop-ups.
// Rule timings (lunge, volleys, the computer's rhythm) live in the components.
#include "engine/core/Math.h"

namespace MultiplayerGames::HappyHippos::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "HappyHippos";
inline constexpr const char* kBlueFoodPath = "HappyHippos/BlueFood";
inline constexpr const char* kRedFoodPath = "HappyHippos/RedFood";
inline constexpr const char* kBlueNotifierPath = "HappyHippos/BlueNotifier";
inline constexpr const char* kRedNotifierPath = "HappyHippos/RedNotifier";
inline constexpr const char* kP1GreyNotifierPath = "HappyHippos/P1GreyNotifier";
inline constexpr const char* kP2GreyNotifierPath = "HappyHippos/P2GreyNotifier";

// 16 units high, 9 wide in the 9:16 portrait view.
inline constexpr float kCameraOrthographicSize = 8;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
// Pond water.
inline constexpr engine::Color kWaterColor{0.16f, 0.45f, 0.55f, 1};

// The pond's walls keep the balls in: a band inside the view, clear of the score labels; the
// right wall is wide enough for the pause button and the next-game panel to stand on.
inline constexpr float kPondHalfWidth = 3.4f;
inline constexpr float kPondHalfHeight = 6.9f;
inline constexpr float kWallThickness = 1.2f;  // past the view's edge, so no water shows beyond a wall
inline constexpr engine::Color kWallColor{0.35f, 0.6f, 0.3f, 1};

// Each hippo sits near its edge, so a lunge of 1.7 along its up axis reaches into the pond.
inline constexpr float kHippoY = 5.7f;
inline constexpr float kHippoRadius = 0.85f;
inline constexpr engine::Color kBlueHippoColor{0.25f, 0.45f, 0.9f, 1};
inline constexpr engine::Color kRedHippoColor{0.88f, 0.3f, 0.28f, 1};

// Launchers at mid height on both sides, just inside the walls.
inline constexpr float kGunX = 2.9f;
inline constexpr engine::Color kGunColor{0.95f, 0.8f, 0.3f, 1};
inline constexpr engine::Color kGunOutline{0.4f, 0.3f, 0.1f, 1};

// The seats' keys press the middle of each half.
inline constexpr float kHalfMiddleY = 4;

// Balls: small enough that a volley spreads out, bouncing off walls without losing speed.
inline constexpr float kBallRadius = 0.16f;
inline constexpr engine::Color kBlueBallColor{0.3f, 0.55f, 1, 1};
inline constexpr engine::Color kRedBallColor{1, 0.35f, 0.3f, 1};

// Pop-ups: the score a bite made, in the eater's colour or grey.
inline constexpr float kNotifierSize = 0.7f;
inline constexpr engine::Color kGreyColor{0.55f, 0.55f, 0.58f, 1};

// Draw order: water, walls, balls, hippos, flash, pop-ups.
inline constexpr int kWallOrder = 1;
inline constexpr int kBallOrder = 2;
inline constexpr int kHippoOrder = 3;
inline constexpr int kFlashOrder = 4;
inline constexpr int kNotifierOrder = 5;

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kPopSoundPath = "Sounds/HappyHippos/pop";
inline constexpr const char* kWaterSoundPath = "Sounds/HappyHippos/water";

}  // namespace MultiplayerGames::HappyHippos::SceneValues
