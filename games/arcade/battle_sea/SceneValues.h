#pragma once
// The tower sea battle's scene values: the sea, the towers, the lanes, the ships, the clock and
// the look. World sizes are units of a 20-unit-high view; interface sizes are pixels of the
// 1080 x 1920 reference screen, from its centre.
#include <array>

#include "engine/core/Math.h"

namespace BriskoGames::BattleSea::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "BattleSea";
inline constexpr const char* kShipTemplate = "BattleSea/Ship";  // + the colour's digit
inline constexpr const char* kSplashTemplate = "BattleSea/Splash";
inline constexpr const char* kWreckTemplate = "BattleSea/Wreck";

inline constexpr float kCameraOrthographicSize = 10;
// A minute of play: time for a few dozen ships to cross.
inline constexpr int kTimeInAWave = 60;

// Towers of seats 0 and 2 on the bottom shore, 1 and 3 on the top, each seat diagonally across
// from the other side's; at 6.2 units the bottom joysticks stay above the banner ad strip.
inline constexpr std::array<engine::Vector2, 4> kTowerPos{engine::Vector2{-2.8f, -6.2f}, engine::Vector2{2.8f, 6.2f},
                                                          engine::Vector2{2.8f, -6.2f}, engine::Vector2{-2.8f, 6.2f}};
inline constexpr float kTowerSize = 1.3f;
// A bullet covers 13 units in its 1.2 s: from either shore it reaches the far lane.
inline constexpr float kBulletSpeed = 11;
inline constexpr float kBulletSize = 0.4f;
inline constexpr float kPersonTurn = 0.5f;  // the person's tower follows the pull in a few frames
inline constexpr float kComputerTurn = 0.85f;
inline constexpr engine::Vector2 kTimeAim{1, 2.5f};
// Along the tower's axis: the fork's posts, the string at rest and drawn back, the bullet's start.
inline constexpr float kForkX = -0.45f;
inline constexpr float kForkHalfWidth = 0.55f;
inline constexpr float kStringDrawn = 0.35f;
inline constexpr float kBulletSpawnX = -0.75f;

// Four lanes crossing the sea, alternately from the right and the left, starting just outside
// the view; the bottom towers shoot at the lower three, the top towers at the upper three.
inline constexpr std::array<engine::Vector2, 4> kLanePos{engine::Vector2{7, -3.4f}, engine::Vector2{-7, -1.1f},
                                                         engine::Vector2{7, 1.1f}, engine::Vector2{-7, 3.4f}};
inline constexpr std::array<int, 3> kBottomReach{0, 1, 2};
inline constexpr std::array<int, 3> kTopReach{3, 2, 1};
inline constexpr engine::Vector2 kSpawnDelay{2.5f, 4.5f};
inline constexpr engine::Vector2 kSpawnAfter{0, 2};
// A ship crosses the 16 units of its lane in about seven seconds.
inline constexpr float kShipSpeed = 2.2f;
inline constexpr float kShipTurn = 0.9f;
inline constexpr engine::Vector2 kShipSize{1.65f, 0.55f};
inline constexpr engine::Vector2 kCabinSize{0.5f, 0.35f};
inline constexpr float kCabinX = -0.25f;  // the cabin sits astern, so the bow reads ahead

inline constexpr engine::Color kSea{0.11f, 0.36f, 0.56f, 1};
inline constexpr engine::Color kLaneBand{0.14f, 0.42f, 0.62f, 1};
inline constexpr float kLaneBandHeight = 2.0f;
inline constexpr engine::Color kShore{0.86f, 0.78f, 0.55f, 1};
inline constexpr float kShoreEdge = 5.2f;  // the shores begin this far above and below the middle
inline constexpr float kShoreDepth = 10;
inline constexpr engine::Color kDark{0.10f, 0.10f, 0.12f, 1};
inline constexpr engine::Color kCabin{0.93f, 0.93f, 0.90f, 1};
inline constexpr engine::Color kSplash{0.85f, 0.95f, 1, 0.9f};
inline constexpr engine::Color kWreck{1, 0.6f, 0.15f, 1};
inline constexpr engine::Color kText{0.10f, 0.10f, 0.12f, 1};

// Interface: a joystick on each tower, each seat's score beside its tower, the clock at the top
// middle between the top towers.
inline constexpr float kJoystickSize = 190;
// (the top seats' higher up beside the clock, leaving the top right to the next-game panel)
inline constexpr std::array<engine::Vector2, 4> kScorePos{engine::Vector2{-460, -600}, engine::Vector2{190, 800},
                                                          engine::Vector2{460, -600}, engine::Vector2{-190, 800}};
// The next-game panel on the top shore's right, above the pause button and the top-right tower.
inline constexpr float kNextGameY = 820;
inline constexpr engine::Vector2 kScoreSize{150, 80};
inline constexpr int kScoreFontSize = 60;
inline constexpr float kEffectRise = 85;  // the "+1" above its seat's score
inline constexpr engine::Vector2 kTimePos{0, 790};
inline constexpr engine::Vector2 kTimeSize{200, 90};
inline constexpr int kTimeFontSize = 64;

// Draw order: sea, lane bands and shores, ships, cabins, towers, tower parts, bullets, effects.
inline constexpr int kSeaOrder = 0;
inline constexpr int kBandOrder = 1;
inline constexpr int kShipOrder = 3;
inline constexpr int kCabinOrder = 4;
inline constexpr int kTowerOrder = 5;
inline constexpr int kPartOrder = 6;
inline constexpr int kBulletOrder = 7;
inline constexpr int kEffectOrder = 8;

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kShootSound = "Sounds/BattleSea/shoot";
inline constexpr const char* kWaterSound = "Sounds/BattleSea/water";
inline constexpr const char* kHitSound = "Sounds/BattleSea/hit";
inline constexpr const char* kPullSound = "Sounds/BattleSea/pull";

}  // namespace BriskoGames::BattleSea::SceneValues
