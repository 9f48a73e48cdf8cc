#pragma once
// The magnet carry scene's values: the field, holes, carriers, items, refills and the look. World
// sizes are units of a 20-unit-high view; interface sizes are pixels of the 1080 x 1920 reference
// screen, from its centre.
#include <array>

#include "engine/core/Math.h"

namespace BriskoGames::Ridozir::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "Ridozir";
inline constexpr const char* kSilverTemplate = "Ridozir/Silver";
inline constexpr const char* kGoldTemplate = "Ridozir/Gold";
inline constexpr const char* kBombTemplate = "Ridozir/Bomb";

// The field items lie on this layer; the carriers' display items stay off it, so no carrier
// ever grabs another's.
inline constexpr int kCoinLayer = 8;

inline constexpr float kCameraOrthographicSize = 10;
// The field's walls enclose x in +-5.1 and y in +-4.8, leaving bands above and below for the
// joysticks, scores and clock; the bottom band's controls stay above the banner ad strip, which
// takes the bottom seventh of a 540 x 960 window.
inline constexpr engine::Vector2 kFieldHalf{5.1f, 4.8f};
inline constexpr float kWallThickness = 0.4f;
// Holes in the corners; carrier i's hole gives score slot 1, 2, 4, 3, so a carrier's points
// reach the hub as its seat's.
inline constexpr std::array<engine::Vector2, 4> kHolePos{
    engine::Vector2{-4.0f, -3.7f}, engine::Vector2{4.0f, -3.7f}, engine::Vector2{4.0f, 3.7f}, engine::Vector2{-4.0f, 3.7f}};
inline constexpr float kHoleRadius = 0.85f;
// Carriers start a little inside their holes, facing the middle.
inline constexpr float kStartShare = 0.6f;
inline constexpr float kCarrierRadius = 0.45f;
inline constexpr float kCollectRadius = 0.8f;
inline constexpr float kCollectAhead = 0.45f;
inline constexpr float kItemSize = 0.6f;

// A person's carrier is a little faster than the computer's, which never stops.
inline constexpr float kPersonSpeed = 5;
inline constexpr float kRotationTime = 0.7f;
inline constexpr float kComputerSpeed = 3.6f;
inline constexpr float kComputerTurn = 300;
inline constexpr float kCoinToHandSpeed = 14;

// A batch: 3 to 5 silver, 1 or 2 gold, 1 or 2 bombs (upper bounds excluded); a timed batch every
// 8 seconds while the field holds 14 or fewer.
inline constexpr engine::Vector2 kSilverRange{3, 6};
inline constexpr engine::Vector2 kGoldRange{1, 3};
inline constexpr engine::Vector2 kBombRange{1, 3};
inline constexpr engine::Vector2 kSpawnHalf{3.2f, 2.7f};
inline constexpr float kSpawnCountDown = 8;

inline constexpr engine::Color kBackground{0.10f, 0.12f, 0.16f, 1};
inline constexpr engine::Color kField{0.20f, 0.30f, 0.26f, 1};
inline constexpr engine::Color kWall{0.45f, 0.48f, 0.55f, 1};
inline constexpr engine::Color kSilver{0.82f, 0.84f, 0.88f, 1};
inline constexpr engine::Color kGold{1.0f, 0.80f, 0.15f, 1};
inline constexpr engine::Color kBomb{0.1f, 0.1f, 0.12f, 1};
inline constexpr engine::Color kBombEdge{0.95f, 0.25f, 0.2f, 1};

// Each carrier's joystick and score in its band: the bottom seats below the field, the top seats
// above it (their scores high enough that a pop-up stays clear of the pause button); the clock
// between the top joysticks.
inline constexpr std::array<engine::Vector2, 4> kJoystickPos{
    engine::Vector2{-230, -600}, engine::Vector2{230, -600}, engine::Vector2{230, 600}, engine::Vector2{-230, 600}};
inline constexpr float kJoystickSize = 190;
inline constexpr std::array<engine::Vector2, 4> kScorePos{
    engine::Vector2{-420, -600}, engine::Vector2{420, -600}, engine::Vector2{420, 800}, engine::Vector2{-420, 800}};
inline constexpr engine::Vector2 kScoreSize{150, 70};
inline constexpr int kScoreFontSize = 56;
inline constexpr engine::Vector2 kTimePos{0, 780};

// Draw order: field, holes, items, carriers, display items and fly-in effects.
inline constexpr int kFieldOrder = 0;
inline constexpr int kHoleOrder = 1;
inline constexpr int kItemOrder = 2;
inline constexpr int kCarrierOrder = 3;
inline constexpr int kCarriedOrder = 4;

// The shared player's sounds: files of these names under resources/ when added, else generated
// stand-ins.
inline constexpr const char* kPickSound = "Sounds/Ridozir/pick";
inline constexpr const char* kCoinSound = "Sounds/Ridozir/coin";
inline constexpr const char* kBombSound = "Sounds/Ridozir/bomb";

}  // namespace BriskoGames::Ridozir::SceneValues
