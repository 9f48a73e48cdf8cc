#pragma once
// What the zombies scene chooses, each with its reason.
#include "engine/core/Math.h"

namespace MultiplayerGames::Zombies {

inline constexpr const char* kSceneName = "Zombies";  // the catalogue entry's name
inline constexpr const char* kManagerName = "ZombiesLM";
inline constexpr const char* kTopWall = "TopWall";
inline constexpr const char* kBottomWall = "BottomWall";
inline constexpr const char* kMuzzle = "Muzzle";
inline constexpr const char* kGunSprite = "GunSprite";
inline constexpr const char* kBulletPool = "Bullet";
inline constexpr const char* kRedSide = "Red";
inline constexpr const char* kBlueSide = "Blue";
inline constexpr const char* kBlueTag = "Player1";  // blue zombies, walking up to red's wall
inline constexpr const char* kRedTag = "Player2";   // red zombies, walking down to blue's
inline constexpr const char* kBulletPath = "Zombies/Bullet";
inline constexpr const char* kPopSoundPath = "Sounds/Zombies/Pop";
inline constexpr const char* kBurstSoundPath = "Sounds/Zombies/Burst";

// zombies: 20 copies a template, a pair every 2 to 3 s, walking 0.5 to 0.7 units a second
inline constexpr int kZombieCopies = 20;
inline constexpr float kWaveMin = 2, kWaveMax = 3;
inline constexpr float kWalkMin = 0.5f, kWalkMax = 0.7f;
inline constexpr float kSpawnYMin = 3.5f, kSpawnYMax = 5;
inline constexpr float kSpawnInset = 0.5f;
inline constexpr float kFrameTime = 0.2f;
inline constexpr float kPulse = 1.05f, kPulseTime = 0.4f;

// guns: the recoil back over 0.3 s and 0.5 s; the computer's finger
inline constexpr float kRecoilY = 0.3f, kRecoilOut = 0.3f, kRecoilBack = 0.5f;
inline constexpr float kMachineFirstMin = 1.5f, kMachineFirstMax = 2;
inline constexpr float kMachinePressMin = 0.05f, kMachinePressMax = 0.4f;
inline constexpr float kMachineRestMin = 1, kMachineRestMax = 3;

// bullets: the drag that stops a full shot just short of the far side's zombies' entry
inline constexpr int kBullets = 12;
inline constexpr float kBulletDrag = 3.2f;
inline constexpr float kBulletGrow = 1.1f, kBulletGrowTime = 0.3f, kBulletShrink = 0.85f, kBulletShrinkTime = 0.7f;
inline constexpr float kBurstHide = 0.6f;

// the walls: a sideways shake when a zombie gets through
inline constexpr float kShakeTime = 0.3f, kShakeStrength = 0.3f, kShakeRandomness = 90;
inline constexpr int kShakeVibrato = 10;
inline constexpr float kResultDelay = 1;

// the look: a field of grass between two fences, each seat's gun behind its own fence
inline constexpr const char* kGrassHex = "4F7A3A";
inline constexpr const char* kFenceHex = "8B5A2B";
inline constexpr const char* kSkinHex = "9BC27A";
inline constexpr const char* kGunHex = "2E2E36";
inline constexpr const char* kBulletHex = "2B2B2B";
inline constexpr float kWallY = 3.05f;
inline constexpr engine::Vector2 kWallSize{7, 0.35f};
inline constexpr float kGunY = 4.1f;
inline constexpr float kGunLength = 0.9f, kGunWidth = 0.3f, kMuzzleY = 0.9f, kGunBase = 0.6f;
inline constexpr float kZombieSize = 0.55f;
inline constexpr float kBulletRadius = 0.15f;
inline constexpr int kGrassOrder = 0, kWallOrder = 1, kZombieOrder = 3, kGunOrder = 4, kBulletOrder = 5;
// the next-game panel rests, small, on the grass beside blue's gun
// clear of the gun's swing
inline constexpr float kNextGameY = -700, kNextGameScale = 0.6f, kNextGameX = 300;
inline constexpr float kPauseY = 700;
// a view a little taller than the zombies' lanes, so that the pause button and the next-game
// panel find grass beside the guns
inline constexpr float kOrthographicSize = 6.2f;

}  // namespace MultiplayerGames::Zombies
