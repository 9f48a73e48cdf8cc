#pragma once
// The cannon sea battle's scene values: the walled sea, the boats, the cannons and their bombs,
// and the look. World sizes are units of a 20-unit-high view; interface sizes are pixels of the
// 1080 x 1920 reference screen, from its centre.
#include <array>

#include "engine/core/Math.h"

namespace BriskoGames::BattleSea2::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "BattleSea2";
inline constexpr const char* kSplashTemplate = "BattleSea2/Splash";
inline constexpr const char* kBlastTemplate = "BattleSea2/Blast";

inline constexpr float kCameraOrthographicSize = 10;
// The sea between the top and bottom shores; the bottom shore stays above the banner ad strip.
inline constexpr float kShoreLine = 6.6f;
inline constexpr float kWallThickness = 1;
inline constexpr float kWallLength = 40;

// Boats start in the corners: seat 0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right, bows
// towards the middle.
inline constexpr std::array<engine::Vector2, 4> kBoatPos{engine::Vector2{-2.8f, -4.2f}, engine::Vector2{2.8f, -4.2f},
                                                         engine::Vector2{-2.8f, 4.2f}, engine::Vector2{2.8f, 4.2f}};
inline constexpr engine::Vector2 kBoatSize{1.4f, 0.6f};
inline constexpr engine::Vector2 kCabinSize{0.45f, 0.36f};
inline constexpr float kCabinAstern = 0.3f;
// Thrust factors: about 6 units/s^2 for a person, a touch less for the computer, which never
// stops; a person's boat is a little faster, so it can outrun a bomb's landing.
inline constexpr float kPersonThrust = 300;
inline constexpr float kPersonMaxSpeed = 3;
inline constexpr float kPersonTurn = 0.8f;
inline constexpr float kComputerThrust = 250;
inline constexpr float kComputerMaxSpeed = 2.2f;
inline constexpr float kComputerTurn = 0.9f;
inline constexpr float kBoatDrag = 1;

// Four cannons, two on each shore, three bombs each; a bomb flies 0.09 s per unit (a second
// across the sea) and floats 8 s where it lands.
inline constexpr std::array<engine::Vector2, 4> kCannonPos{engine::Vector2{-1.4f, 7.2f}, engine::Vector2{1.4f, 7.2f},
                                                           engine::Vector2{-1.4f, -7.2f}, engine::Vector2{1.4f, -7.2f}};
inline constexpr int kBombsPerCannon = 3;
inline constexpr float kBombSpeed = 0.09f;
inline constexpr float kCannonTurn = 0.85f;
inline constexpr engine::Vector2 kTimeAim{0.5f, 1.5f};
inline constexpr float kBarrelLength = 0.8f;
inline constexpr float kBombRadius = 0.32f;
inline constexpr float kBallSize = 0.55f;
inline constexpr engine::Vector3 kShadowOffset{0.25f, -0.3f, 0};

inline constexpr engine::Color kSea{0.12f, 0.40f, 0.58f, 1};
inline constexpr engine::Color kShore{0.86f, 0.78f, 0.55f, 1};
inline constexpr engine::Color kWall{0.45f, 0.38f, 0.30f, 1};
inline constexpr engine::Color kDark{0.10f, 0.10f, 0.12f, 1};
inline constexpr engine::Color kCabin{0.93f, 0.93f, 0.90f, 1};
inline constexpr engine::Color kMine{0.18f, 0.18f, 0.2f, 1};
inline constexpr engine::Color kMineEdge{0.95f, 0.25f, 0.2f, 1};
inline constexpr engine::Color kShadow{0, 0, 0, 0.3f};
inline constexpr engine::Color kCannon{0.30f, 0.30f, 0.34f, 1};
inline constexpr engine::Color kSplash{0.85f, 0.95f, 1, 0.9f};
inline constexpr engine::Color kBlast{1, 0.6f, 0.15f, 1};

// Each seat's joystick in its corner, clear of the banner ad strip at the bottom and of the pause
// button at the top right; with two people seat 1's joystick goes to the top-right corner, at the
// top seats' height.
inline constexpr float kJoystickSize = 190;
inline constexpr std::array<engine::Vector2, 4> kJoystickPos{engine::Vector2{-348, -560}, engine::Vector2{348, -560},
                                                             engine::Vector2{-348, 470}, engine::Vector2{348, 470}};
inline constexpr engine::Vector2 kTopRightJoystick{-192, -490};  // from the top-right corner
// The pause button and a smaller next-game panel on the top shore's right, above the beach line.
inline constexpr float kPauseY = 900;
inline constexpr float kNextGameY = 752;
inline constexpr float kNextGameScale = 0.7f;

// Draw order: sea, shores and walls, shadows, mines, boats, cabins, cannons, balls, effects.
inline constexpr int kSeaOrder = 0;
inline constexpr int kShoreOrder = 1;
inline constexpr int kShadowOrder = 2;
inline constexpr int kMineOrder = 3;
inline constexpr int kBoatOrder = 4;
inline constexpr int kCabinOrder = 5;
inline constexpr int kCannonOrder = 6;
inline constexpr int kBallOrder = 7;
inline constexpr int kEffectOrder = 8;

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kShootSound = "Sounds/BattleSea2/shoot";
inline constexpr const char* kWaterSound = "Sounds/BattleSea2/water";
inline constexpr const char* kHitSound = "Sounds/BattleSea2/hit";

}  // namespace BriskoGames::BattleSea2::SceneValues
