#pragma once
// What the ship battle scene chooses, each with its reason.
#include "engine/core/Math.h"

namespace MultiplayerGames::ShipBattle {

inline constexpr const char* kSceneName = "ShipBattle";  // the catalogue entry's name
inline constexpr const char* kManagerName = "ShipBattleLevelManager";
inline constexpr const char* kBlueShipName = "BlueShip";
inline constexpr const char* kRedShipName = "RedShip";
inline constexpr const char* kBlueTag = "Player1";
inline constexpr const char* kRedTag = "Player2";
inline constexpr const char* kNeitherTag = "Neither";
inline constexpr const char* kFireState = "Fire";
inline constexpr const char* kHitState = "Hit";
inline constexpr const char* kIdleState = "Idle";
// one bullet template a gun, since a template's name names its gun's pool of 50
inline constexpr const char* kBulletPaths[] = {"ShipBattle/Bullet/BlueLeft", "ShipBattle/Bullet/BlueRight", "ShipBattle/Bullet/RedLeft",
                                               "ShipBattle/Bullet/RedRight"};
inline constexpr const char* kCanonSoundPath = "Sounds/ShipBattle/Canon";
inline constexpr const char* kExplosionSoundPath = "Sounds/ShipBattle/Explosion";

// the view: it opens wide at 7 and settles at 5, the height the shields' reach assumes
inline constexpr float kStartOrthographicSize = 7, kOrthographicSize = 5, kZoomTime = 1;
inline constexpr float kWallDistance = 10;
inline constexpr float kWallThickness = 1;
inline constexpr float kWallBounciness = 0.7f;

// guns: a shot every 3 to 4 s, 15 frames after the recoil starts, at 4 units a second
inline constexpr float kFireMin = 3, kFireMax = 4;
inline constexpr int kFireDelayFrames = 15;
inline constexpr int kBulletsPerGun = 50;
inline constexpr float kBulletSpeed = 4;
inline constexpr float kBulletLife = 100;
inline constexpr float kGhostTime = 1;       // a new bullet passes everything for its first second
inline constexpr float kStillSpeed = 0.1f;
inline constexpr float kBounceMin = 0.8f, kBounceMax = 1.2f;

// shields: turning toward their tilt at 3 a second, a 0.1 s + 0.15 s pulse on each deflection
inline constexpr float kTurnRate = 3;
inline constexpr float kPulseScale = 1.2f, kPulseOut = 0.1f, kPulseBack = 0.15f;
inline constexpr float kHalfViewUnits = 5;  // the shields' reach: half of a view 10 units high
inline constexpr float kKeyDragSpeed = 700;  // pixels a second a held key drags a shield

// the hit: a short camera shake
inline constexpr float kShakeTime = 0.2f, kShakeStrength = 0.3f, kShakeRandomness = 90;
inline constexpr int kShakeVibrato = 10;
inline constexpr float kHitFlash = 0.35f;
inline constexpr float kFireRecoil = 0.25f;

// the look: two ships at the far edges, each with two guns aimed a little outward so the shots
// reach the walls, and a shield in front
inline constexpr const char* kSeaHex = "1F5F8B";
inline constexpr const char* kIslandHex = "E8D18C";
inline constexpr const char* kFoamHex = "CFEFFF";
inline constexpr const char* kHullOutlineHex = "1B2233";
inline constexpr const char* kGunHex = "3A3F4B";
inline constexpr const char* kBulletHex = "FFE36E";
inline constexpr const char* kShieldHex = "F2F6FF";
inline constexpr float kShipY = 4.1f;
inline constexpr engine::Vector2 kHullSize{2.2f, 0.9f};
inline constexpr float kGunX = 0.7f, kGunY = 0.45f, kGunTurn = 18, kGunLength = 0.6f, kGunWidth = 0.22f;
inline constexpr float kShieldY = 2.5f;
inline constexpr engine::Vector2 kShieldSize{1.6f, 0.28f};
inline constexpr float kBulletRadius = 0.14f;
inline constexpr int kIslands = 5;
inline constexpr float kIslandMinSize = 0.5f, kIslandMaxSize = 1.1f;
inline constexpr float kDriftMin = 2, kDriftMax = 5, kDriftTimeMin = 4, kDriftTimeMax = 7;
// the next-game panel rests on open sea between blue's ship and its shield
inline constexpr float kNextGameY = -600;
inline constexpr int kSeaOrder = 0, kIslandOrder = 1, kBulletOrder = 5, kShipOrder = 4, kGunOrder = 3, kShieldOrder = 6;

}  // namespace MultiplayerGames::ShipBattle
