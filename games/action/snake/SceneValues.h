#pragma once
// What the snake scene chooses, each with its reason.
#include "engine/core/Math.h"

namespace MultiplayerGames::Snake {

inline constexpr const char* kSceneName = "Snake";  // the catalogue entry's name
inline constexpr const char* kManagerName = "SnakeLevelManager";
inline constexpr const char* kRedName = "RedSnake";
inline constexpr const char* kBlueName = "BlueSnake";
inline constexpr const char* kPlayer1Tag = "Player1";
inline constexpr const char* kPlayer2Tag = "Player2";
inline constexpr const char* kBlueNodePath = "Snake/BlueNode";
inline constexpr const char* kRedNodePath = "Snake/RedNode";

// the rules' numbers
inline constexpr float kSpeed = 3;           // world units a second
inline constexpr float kTurnRate = 5;        // share of the turn toward the wanted heading a second
inline constexpr float kGrowEvery = 2.5f;
inline constexpr int kStartNodes = 3;
inline constexpr int kTrailCapacity = 1024;
inline constexpr float kSpacingPerHeadHeight = 1.25f;
inline constexpr int kWinningRounds = 3;
inline constexpr float kNextRoundDelay = 1.5f;
inline constexpr float kResultDelay = 1;
inline constexpr float kSlideIn = 1;
inline constexpr float kNestMove = 0.4f;
inline constexpr float kNestHiddenScale = 1.3f;
inline constexpr float kFadeNode = 0.15f;
inline constexpr float kHeadFadeDelay = 1;
inline constexpr float kCourseFirstMin = 0.3f, kCourseFirstMax = 0.5f;
inline constexpr float kCourseMin = 1, kCourseMax = 1.5f;

// the arena: the camera's view is the arena, so a head wraps at the screen's edges
inline constexpr float kCameraOrthographicSize = 5;
// blue starts low heading up, red high heading down: left alone they meet head-on
inline constexpr engine::Vector3 kBlueStart{0, -3, 0};
inline constexpr engine::Vector3 kRedStart{0, 3, 0};
inline constexpr float kHeadSize = 0.55f;
inline constexpr float kNodeSize = 0.45f;
inline constexpr float kNestSize = 1.4f;
inline constexpr int kHeadOrder = 100;  // nodes draw beneath it, each under the one before
inline constexpr int kNestOrder = 2;
inline constexpr int kTileOrder = 0;
inline constexpr int kDecorOrder = 1;

// the hexagon background: enough columns and rows to cover a tall or a wide screen
inline constexpr int kTilesWide = 14;
inline constexpr int kTilesHigh = 16;
inline constexpr float kTileSize = 0.9f;
inline constexpr const char* kTileHexes[3] = {"2E5E3A", "366B43", "2A5233"};

inline constexpr const char* kBlueHex = "3D8BFF";
inline constexpr const char* kBlueBodyHex = "7FB2FF";
inline constexpr const char* kRedHex = "FF4D4D";
inline constexpr const char* kRedBodyHex = "FF9A8A";
inline constexpr const char* kNestHex = "6B4A2B";

// the joysticks, in reference pixels, in the seats' corners clear of the scoreboard and pause
inline constexpr float kJoystickSize = 260;
inline constexpr engine::Vector2 kBlueJoystickPos{300, -660};
inline constexpr engine::Vector2 kRedJoystickPos{-300, 660};

}  // namespace MultiplayerGames::Snake
