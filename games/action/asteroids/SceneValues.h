#pragma once
// What the asteroids scene chooses, each with its reason.
#include "engine/core/Math.h"

namespace MultiplayerGames::Asteroids {

inline constexpr const char* kSceneName = "Asteroids";  // the catalogue entry's name
inline constexpr const char* kManagerName = "AsteroidsLM";
inline constexpr const char* kShieldName = "Shield";
inline constexpr const char* kRockName = "Rock";
inline constexpr const char* kAshName = "Ash";
inline constexpr const char* kBlueSide = "Blue";
inline constexpr const char* kRedSide = "Red";
inline constexpr const char* kBlueTag = "Player1";
inline constexpr const char* kRedTag = "Player2";
inline constexpr const char* kShieldTag = "Neither";  // the shields belong to no side's health
inline constexpr const char* kShieldSoundPath = "Sounds/Asteroids/Shield";
inline constexpr const char* kExplosionSoundPath = "Sounds/Asteroids/Explosion";
inline constexpr float kResultDelay = 1;

// the ships sit where the asteroids aim, bobbing a little
inline constexpr engine::Vector2 kTarget{-1.2f, 2.4f};
inline constexpr float kBob = 0.1f, kBobTime = 0.9f;
inline constexpr engine::Vector3 kHitKnock{-0.3f, -0.3f, 0};
inline constexpr float kHitOut = 0.2f, kHitBack = 0.4f;
inline constexpr float kShieldVolume = 0.3f;
inline constexpr int kNoLimit = 1 << 30;  // a held finger keeps its shield for the whole game

// the computer: up for 0.8 to 2 s, down for 1 to 4 s, the first change after 1 to 1.5 s
inline constexpr float kMachineFirstMin = 1, kMachineFirstMax = 1.5f;
inline constexpr float kMachineUpMin = 0.8f, kMachineUpMax = 2;
inline constexpr float kMachineDownMin = 1, kMachineDownMax = 4;

// asteroids: a pair every 1 to 4 s from just beyond the right edge, at 4 units a second
inline constexpr float kFirstLaunchMin = 2, kFirstLaunchMax = 4;
inline constexpr float kLaunchMin = 1, kLaunchMax = 4;
inline constexpr float kBeyondMin = 0.5f, kBeyondMax = 1;
inline constexpr float kAsteroidSpeed = 4;
inline constexpr float kRockTurn = 180, kRockTurnMin = 1, kRockTurnMax = 3;
inline constexpr float kFallbackTurn = -45;
inline constexpr float kCanvasHeight = 1920;  // the reference screen's height in canvas units

// the look: a dark sky both seats' colours read on
inline constexpr float kCameraOrthographicSize = 5;
inline constexpr const char* kSkyHex = "0B1026";
inline constexpr const char* kStarHex = "D8E2FF";
inline constexpr const char* kShieldHex = "9FE8FF";
inline constexpr const char* kRockHex = "8A7F74";
inline constexpr const char* kRockRimHex = "4A433C";
inline constexpr const char* kAshHex = "FFB25A";
inline constexpr float kShipSize = 0.9f;
inline constexpr float kShieldSize = 1.9f;  // wide enough that an asteroid meets it before the hull
inline constexpr float kRockSize = 0.6f;
inline constexpr float kAshLength = 0.5f;
inline constexpr float kStarSize = 0.06f;
inline constexpr float kStarfieldSpeed = 1.5f;
inline constexpr engine::Vector2 kStarMarkerMin{-3.2f, -5.4f}, kStarMarkerMax{3.2f, 5.4f};  // the whole view and a little beyond
inline constexpr int kStarOrder = 0, kRockOrder = 4, kShipOrder = 5, kShieldOrder = 6;
inline constexpr float kBlurAlpha = 0.18f;  // a raised shield tints its half, the play still shows
// health bars: under blue's ship and above red's, clear of the asteroids' line and the banner
inline constexpr engine::Vector2 kBarSize{300, 34};
inline constexpr float kBarOffset = 160;
inline constexpr const char* kBarBackHex = "2A3150";

}  // namespace MultiplayerGames::Asteroids
