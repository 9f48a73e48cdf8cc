#pragma once
// What the jetpack scene chooses, each with its reason.
#include "engine/core/Math.h"

namespace MultiplayerGames::Jetpack {

inline constexpr const char* kSceneName = "Jetpack";  // the catalogue entry's name
inline constexpr const char* kManagerName = "JetpackLM";
inline constexpr const char* kSmokeName = "Smoke";
inline constexpr const char* kObstacleTag = "Collider";
inline constexpr const char* kRocketTag = "Rocket";
inline constexpr const char* kCoinTag = "Coin";
inline constexpr const char* kAlertPool = "Alert";
inline constexpr int kCrashEffect = 0, kCoinEffect = 1;  // the hub's burst and star pop
inline constexpr float kResultDelay = 1;
inline constexpr const char* kJetpackSoundPath = "Sounds/Jetpack/Jetpack";
inline constexpr const char* kCoinSoundPath = "Sounds/Jetpack/Coin";
inline constexpr const char* kObstacleSoundPath = "Sounds/Jetpack/Obstacle";
inline constexpr const char* kRocketSoundPath = "Sounds/Jetpack/Rocket";

// the computer's thrust: first after 0.2 to 0.5 s, then toggled every 0.2 to 0.8 s
inline constexpr float kFirstFlipMin = 0.2f, kFirstFlipMax = 0.5f;
inline constexpr float kFlipMin = 0.2f, kFlipMax = 0.8f;

// spawning: coin groups of 4 or 5, 0.3 apart, every 1 to 4 s (first 1 to 3); obstacles every
// 4 to 7 s (first 1 to 2)
inline constexpr float kFirstCoinsMin = 1, kFirstCoinsMax = 3;
inline constexpr float kCoinsMin = 1, kCoinsMax = 4;
inline constexpr int kGroupMin = 4, kGroupMax = 5;
inline constexpr float kCoinSpacing = 0.3f;
inline constexpr float kFirstObstacleMin = 1, kFirstObstacleMax = 2;
inline constexpr float kObstacleMin = 4, kObstacleMax = 7;

// the view: each half a lane with its floor at the screen's edge and its ceiling at the middle;
// red's lane is blue's turned upside down
inline constexpr float kCameraOrthographicSize = 8;
inline constexpr float kFloorY = 4.4f;        // the scoreboard, the pause button and the banner ad strip lie beyond the floors
inline constexpr float kCeilingY = 0.5f;
inline constexpr float kWallThickness = 0.4f;
inline constexpr float kLaneWidth = 14;
inline constexpr float kCharacterX = -2.6f;
inline constexpr engine::Vector2 kCharacterSize{0.7f, 1};
inline constexpr float kSpawnX = 5.5f;        // beyond the right edge of the view
inline constexpr float kBandInset = 0.6f;     // spawns keep clear of the floor and ceiling
inline constexpr float kLaneSpeed = 3;        // coins and obstacles scroll past at this speed
inline constexpr float kRocketSpeed = 6;      // rockets come twice as fast
inline constexpr float kStarSpeed = 0.8f;     // the stars drift behind
// the stars drift between the floors; beyond them the sky is plain, for the scores and the shell
inline constexpr engine::Vector2 kStarFrom{-5, -kFloorY - kWallThickness}, kStarTo{5, kFloorY + kWallThickness};
// the shell's pause button above red's floor, its next-game panel below blue's, clear of the scores
inline constexpr float kPauseY = 660, kNextGameY = -700;
inline constexpr float kCoinSize = 0.4f;
inline constexpr engine::Vector2 kLaserSize{0.3f, 1.8f}, kBlockSize{0.9f, 0.9f}, kRocketSize{1, 0.35f};
inline constexpr float kStarSize = 0.06f;
inline constexpr engine::Vector2 kAlertSize{110, 110};

inline constexpr const char* kSkyHex = "141A33";
inline constexpr const char* kWallHex = "4B5678";
inline constexpr const char* kCoinHex = "FFD23F";
inline constexpr const char* kCoinRimHex = "B8860B";
inline constexpr const char* kLaserHex = "FF5A5A";
inline constexpr const char* kBlockHex = "9C6BFF";
inline constexpr const char* kRocketHex = "FF8C2E";
inline constexpr const char* kAlertHex = "FFC400";
inline constexpr const char* kSmokeHex = "DDE3EE";
inline constexpr const char* kStarHex = "B8C4E8";
inline constexpr int kStarOrder = 0, kWallOrder = 2, kCoinOrder = 3, kObstacleOrder = 4, kSmokeOrder = 5, kCharacterOrder = 6;

}  // namespace MultiplayerGames::Jetpack
