#pragma once
// What the knife thrower scene chooses, each with its reason.
#include "engine/core/Math.h"

namespace MultiplayerGames::KnifeThrower {

inline constexpr const char* kSceneName = "KnifeThrower";  // the catalogue and shop entries' name
inline constexpr const char* kManagerName = "KnifeThrowerLevelController";
inline constexpr const char* kBlueKnifeName = "BlueKnife";
inline constexpr const char* kRedKnifeName = "RedKnife";
inline constexpr const char* kBluePool = "blueKnife";
inline constexpr const char* kRedPool = "redKnife";
inline constexpr int kKnivesPerPool = 30;  // a copy comes round again after 30 knives of its colour
inline constexpr const char* kFruitTag = "Fruit";
inline constexpr const char* kKnifeTag = "Knife";
inline constexpr const char* kThrowSoundPath = "Sounds/KnifeThrower/Throw";

// the seats throw from here, the camera frames both
inline constexpr float kKnifeStartY = 3.5f;
inline constexpr float kKnifeZ = 1.14f;
inline constexpr float kThrowSpeed = 20;
inline constexpr float kMissAfter = 5;  // a throw that meets nothing is lost
inline constexpr float kCameraOrthographicSize = 6.8f;  // the waiting knives clear of the turn banners

// the fruit: turns fast, then slow, in a random direction
inline constexpr float kFastTurn = 720;
inline constexpr float kSlowTurn = 75;
inline constexpr float kFastPhaseMin = 2, kFastPhaseMax = 3;
inline constexpr float kSlowPhaseMin = 1, kSlowPhaseMax = 1.5f;
inline constexpr float kFruitSize = 2.6f;        // room for twenty knives round it
inline constexpr float kFruitSlideX = 10;         // off screen on either side
inline constexpr float kSlideTime = 0.5f;

// knives: long and narrow, the point toward the fruit
inline constexpr float kKnifeLength = 1.3f;
inline constexpr float kKnifeWidth = 0.2f;
inline constexpr float kKnifeBite = 0.15f;  // how deep a stuck knife's point sits in the fruit
inline constexpr float kBounceTurn = 100;         // a bounced knife tumbles
inline constexpr float kBounceFall = -1;          // and drops away
inline constexpr float kBouncedHideAfter = 5;

// turns and rounds
inline constexpr float kFirstKnifeDelay = 0.5f;   // the fruit has slid in by then
inline constexpr float kNextKnifeDelay = 1;
inline constexpr float kNextRoundDelay = 2;
inline constexpr float kComputerDelayMin = 1, kComputerDelayMax = 3;
inline constexpr float kResultDelay = 1;

// a hit or a bounce shakes the camera
inline constexpr float kShakeTime = 0.3f, kShakeStrength = 0.5f, kShakeRandomness = 90;
inline constexpr int kShakeVibrato = 10;

// the look
inline constexpr const char* kBackgroundHex = "2B3A55";  // dark, so both knives' colours read
inline constexpr const char* kBlueHex = "3D8BFF";
inline constexpr const char* kRedHex = "FF4D4D";
inline constexpr const char* kBladeHex = "E8EDF2";
inline constexpr int kFruitOrder = 5;
inline constexpr int kKnifeOrder = 4;  // a stuck knife's handle shows, its point hides in the fruit
inline constexpr float kZoneSize = 1;  // a seat's key presses its own half here

}  // namespace MultiplayerGames::KnifeThrower
