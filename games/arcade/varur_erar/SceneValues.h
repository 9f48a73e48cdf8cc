#pragma once
// The goal defence's scene values: the arena, the bars, the cannon, lives and the look. World
// sizes are units (the game sets the camera from the screen: 21 on 1080 x 1920, 42 units high);
// interface sizes are pixels of the 1080 x 1920 reference screen, from its centre.
#include "engine/core/Math.h"

namespace BriskoGames::VarurErar::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "VarurErar";
inline constexpr const char* kBallTemplate = "VarurErar/Ball";

// Five lives a seat: long enough for a few rallies, short enough that a game ends in minutes.
inline constexpr int kLives = 5;

// The arena: goal mouths of 11 units between corner blocks, the square 17 units across, well
// inside the 25 units where a lost ball is removed.
inline constexpr float kBarLine = 7.2f;      // bars' distance from the centre
inline constexpr float kGoalLine = 8.0f;     // goal triggers' centre line
inline constexpr engine::Vector2 kGoalSize{11, 1};
inline constexpr float kCornerCentre = 7.0f;
inline constexpr float kCornerSize = 3.0f;
// A bar 2.6 units long slides 4.2 units either way, so it reaches the corner blocks.
inline constexpr engine::Vector2 kBarSize{2.6f, 0.5f};
inline constexpr engine::Vector2 kLimitX{-4.2f, 4.2f};
// The person's bar crosses its side in a little over a second; the computer is a touch slower
// so a person can beat it.
inline constexpr float kPersonSpeed = 7;
inline constexpr float kComputerSpeed = 6;

// Three balls at most, launched at 7 units a second from around the centre.
inline constexpr int kMaxBalls = 3;
inline constexpr float kBallSpeed = 7;
inline constexpr float kBallRadius = 0.3f;
inline constexpr float kSpawnRadius = 1.2f;
// Launch directions (degrees from the world's up), aimed between the corners.
inline constexpr float kSpawnAngles[4] = {25, 115, 205, 295};

// The camera's 1080 x 1920 size before the game sets it from the screen.
inline constexpr float kCameraOrthographicSize = 21;
inline constexpr engine::Color kBackground{0.09f, 0.10f, 0.13f, 1};
inline constexpr engine::Color kFloor{0.16f, 0.18f, 0.23f, 1};
inline constexpr engine::Color kWall{0.42f, 0.45f, 0.52f, 1};
inline constexpr engine::Color kBall{1, 1, 1, 1};
inline constexpr engine::Color kCannon{0.55f, 0.58f, 0.66f, 1};
inline constexpr engine::Color kFlash{1, 0.95f, 0.6f, 1};
inline constexpr engine::Color kText{1, 1, 1, 1};

// Each seat's button and lives label sit by its side, outside the arena: the bottom and top
// seats below and above it, the side seats in the margins.
inline constexpr float kButtonSize = 160;   // hit area
inline constexpr float kButtonPicture = 120;
inline constexpr float kEndButtonOffset = 610;   // from the centre, bottom and top seats
inline constexpr float kSideButtonOffset = 452;  // from the centre, side seats (inside the edge)
inline constexpr float kLivesShift = 260;        // a label beside its button, along the side
inline constexpr engine::Vector2 kLivesSize{200, 80};
inline constexpr int kLivesFontSize = 56;
// Once every person is out the skip takes the bottom seat's place (its button has gone), above
// the banner ad strip.
inline constexpr engine::Vector2 kSkipPos{0, -610};
inline constexpr engine::Vector2 kSkipSize{260, 110};

// Draw order: floor, goals, walls, bars and balls, flashes.
inline constexpr int kFloorOrder = 0;
inline constexpr int kGoalOrder = 1;
inline constexpr int kWallOrder = 2;
inline constexpr int kBarOrder = 3;
inline constexpr int kFlashOrder = 4;

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kContactSound = "Sounds/VarurErar/contact";
inline constexpr const char* kDeadSound = "Sounds/VarurErar/dead";
inline constexpr const char* kSpawnSound = "Sounds/VarurErar/spawn";

}  // namespace BriskoGames::VarurErar::SceneValues
