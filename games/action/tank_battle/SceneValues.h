#pragma once
// What the tank battle scene chooses: the arena, its obstacles and water, the tanks, turrets and
// bullets, the sounds and the controls' places.
#include <array>

#include "engine/core/Math.h"

namespace MultiplayerGames::TankBattle::SceneValues {

inline constexpr const char* kSceneName = "TankBattle";
inline constexpr const char* kBlueBullet = "BlueBullet";
inline constexpr const char* kRedBullet = "RedBullet";
inline constexpr const char* kEngineSound = "Sounds/TankBattle/engine";
inline constexpr const char* kFireSound = "Sounds/TankBattle/fire";
inline constexpr const char* kExplosionSound = "Sounds/TankBattle/explosion";

inline constexpr float kCameraOrthographicSize = 5;
inline constexpr engine::Color kBackground{0.16f, 0.14f, 0.10f, 1};
inline constexpr engine::Color kGround{0.55f, 0.49f, 0.34f, 1};
inline constexpr engine::Color kWall{0.33f, 0.30f, 0.24f, 1};
inline constexpr engine::Color kObstacle{0.42f, 0.40f, 0.36f, 1};
inline constexpr engine::Color kWater{0.25f, 0.52f, 0.78f, 0.85f};
inline constexpr engine::Color kOutline{0.06f, 0.06f, 0.06f, 1};
inline constexpr engine::Color kTread{0.20f, 0.20f, 0.22f, 1};

// the arena between the joystick bands, as in the other arena duels of this screen
inline constexpr engine::Vector2 kArenaCentre{0, 0.15f};
inline constexpr engine::Vector2 kArenaHalf{2.5f, 2.45f};
inline constexpr float kWallThickness = 0.3f;

struct Box {
    engine::Vector2 at, size;
};
// cover in the middle band and near each base, mirrored so neither side is favoured
inline constexpr std::array<Box, 4> kObstacles{Box{{-1.4f, 0.15f}, {0.8f, 0.35f}}, Box{{1.4f, 0.15f}, {0.8f, 0.35f}},
                                               Box{{0, -1.05f}, {0.35f, 0.35f}}, Box{{0, 1.35f}, {0.35f, 0.35f}}};
inline constexpr std::array<Box, 2> kWaterPatches{Box{{0, 0.15f}, {1.4f, 0.7f}}, Box{{-1.9f, -1.4f}, {0.9f, 0.7f}}};

// the tanks start facing each other, blue at the bottom
inline constexpr engine::Vector2 kBlueStart{-1.2f, -1.8f};
inline constexpr engine::Vector2 kRedStart{1.2f, 2.1f};
inline constexpr engine::Vector2 kHullSize{0.42f, 0.5f};
inline constexpr float kTurretRadius = 0.12f;
// the turret's collider sits well inside the hull, so a shot meets the hull in an earlier step
inline constexpr float kTurretColliderRadius = 0.06f;
inline constexpr float kMuzzleReach = 0.42f;
// the released tank coasts to a stop instead of sliding on for good
inline constexpr float kTankDrag = 1;
inline constexpr float kBulletRadius = 0.06f;

// reference pixels from the screen's centre: blue's stick below the arena, red's above it, each
// across from its own score
inline constexpr engine::Vector2 kBlueStick{390, -595};
inline constexpr engine::Vector2 kRedStick{-390, 800};

inline constexpr int kGroundOrder = 0;
inline constexpr int kWaterOrder = 1;
inline constexpr int kBlockOrder = 2;
inline constexpr int kHullOrder = 3;
inline constexpr int kTurretOrder = 4;
inline constexpr int kBulletOrder = 5;

}  // namespace MultiplayerGames::TankBattle::SceneValues
