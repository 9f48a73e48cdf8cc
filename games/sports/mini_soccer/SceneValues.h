#pragma once
// The mini soccer scene's own values: the pitch, its goals, the figures, the ball, the joysticks
// and the goal banner. Rule numbers (the score to win, speeds) live with the rules.
#include "engine/core/Math.h"

namespace MultiplayerGames::MiniSoccer::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "MiniSoccer";

// 10 units high, centred on the centre spot, where the ball comes back to.
inline constexpr float kCameraOrthographicSize = 5;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
inline constexpr engine::Color kBackgroundColor{0.12f, 0.3f, 0.16f, 1};

// The pitch: short of the strips above and below it, where the joysticks and the scores sit.
inline constexpr float kPitchHalfWidth = 2.2f;
inline constexpr float kPitchHalfHeight = 2.7f;
inline constexpr float kWallThickness = 0.15f;
inline constexpr float kWallBounce = 0.8f;
inline constexpr engine::Color kGrassColor{0.24f, 0.58f, 0.27f, 1};
inline constexpr engine::Color kStripeColor{0.27f, 0.63f, 0.3f, 1};
inline constexpr float kStripeHeight = 0.7f;
inline constexpr engine::Color kLineColor{0.95f, 0.97f, 0.95f, 0.9f};
inline constexpr float kLineWidth = 0.05f;
inline constexpr float kCentreCircle = 1.3f;
inline constexpr engine::Color kWallColor{0.9f, 0.9f, 0.88f, 1};
// Goals: a mouth in each end wall and a walled slot behind it whose walls take the ball's speed,
// so a ball that goes in stays in.
inline constexpr float kGoalHalfWidth = 0.8f;
inline constexpr float kSlotDepth = 0.4f;
inline constexpr engine::Color kNetColor{0.82f, 0.85f, 0.88f, 0.6f};
inline constexpr engine::Vector2 kBoxHalfSize{1.4f, 0.6f};

// The figures on their kick-off spots, blue below the centre facing across, red above turned half
// round; heavy beside the ball, so a knock does not push them.
inline constexpr engine::Vector3 kBlueSpot{0, -1.4f, 0};
inline constexpr engine::Vector3 kRedSpot{0, 1.4f, 0};
inline constexpr float kBlueTurn = 0;
inline constexpr float kRedTurn = 180;
inline constexpr float kFigureRadius = 0.28f;
inline constexpr float kFigureMass = 20;
inline constexpr engine::Vector2 kShoulders{0.7f, 0.3f};
inline constexpr float kHeadSize = 0.28f;
inline constexpr float kFootSize = 0.14f;
inline constexpr float kStride = 0.14f;     // a foot's swing ahead and behind
inline constexpr float kStrideTime = 0.3f;  // one step
inline constexpr engine::Color kBlueColor{0.2f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedColor{0.92f, 0.22f, 0.22f, 1};
inline constexpr engine::Color kHairColor{0.25f, 0.17f, 0.1f, 1};
inline constexpr engine::Color kBootColor{0.1f, 0.1f, 0.1f, 1};
inline constexpr engine::Color kOutline{0.05f, 0.05f, 0.08f, 1};

// The ball rolls to a stop a few units after a knock.
inline constexpr float kBallRadius = 0.16f;
inline constexpr float kBallDrag = 0.8f;
inline constexpr float kBallZ = -1;
inline constexpr engine::Color kBallColor{1, 1, 1, 1};

// The joysticks, in reference pixels from the middle of their screen edge: blue's below the pitch
// right of its goal, above the banner ad strip; red's above the pitch left of its goal. Both
// leave the right edge to the pause button and the next-game panel.
inline constexpr float kJoystickSize = 180;
inline constexpr engine::Vector2 kBlueJoystickPos{190, 225};
inline constexpr engine::Vector2 kRedJoystickPos{-190, -225};
inline constexpr float kJoystickAlpha = 0.75f;

// The goal banner: its picture's size in reference pixels (the banner stretches it).
inline constexpr engine::Vector2 kBannerPicture{540, 500};
inline constexpr engine::Color kBannerFill{1, 0.85f, 0.2f, 1};
inline constexpr const char* kBannerText = "GOAL!";

// The next-game panel on the right edge below the pitch, smaller to fit beside blue's joystick.
inline constexpr float kNextGameY = -680;
inline constexpr float kNextGameScale = 0.75f;

// Draw order: grass, lines, walls and nets, figures' feet, figures, ball.
inline constexpr int kGrassOrder = 0;
inline constexpr int kLineOrder = 1;
inline constexpr int kWallOrder = 2;
inline constexpr int kFeetOrder = 3;
inline constexpr int kFigureOrder = 4;
inline constexpr int kBallOrder = 6;

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kKickSoundPath = "Sounds/MiniSoccer/kick";
inline constexpr const char* kCheeringSoundPath = "Sounds/MiniSoccer/cheering";
inline constexpr const char* kWhistleSoundPath = "Sounds/MiniSoccer/whistle";

}  // namespace MultiplayerGames::MiniSoccer::SceneValues
