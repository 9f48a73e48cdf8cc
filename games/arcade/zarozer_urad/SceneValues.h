#pragma once
// The boulder scene's own values: the field, hearts, runners and rocks with their speeds and
// timings, the launcher's pace, the look. World sizes are units of a view 19.2 units high (100
// reference pixels a unit); interface sizes are pixels of the 1080 x 1920 reference screen.
#include <array>

#include "engine/core/Math.h"

namespace BriskoGames::ZarozerUrad::SceneValues {

inline constexpr const char* kSceneName = "ZarozerUrad";

inline constexpr int kHearts = 3;

inline constexpr float kCameraOrthographicSize = 9.6f;
inline constexpr engine::Color kBackground{0.16f, 0.13f, 0.10f, 1};
inline constexpr engine::Color kSand{0.78f, 0.66f, 0.45f, 1};
inline constexpr engine::Color kWall{0.45f, 0.35f, 0.25f, 1};
inline constexpr engine::Color kLimit{1, 1, 1, 0.45f};
// The field between the seats' corners: the joysticks keep outside it. Its walls run on to the
// launcher beyond the right edge, so rocks fly in along it.
inline constexpr float kFieldHalfHeight = 4.2f;
inline constexpr float kFieldLeft = -5.4f;
inline constexpr float kFieldRight = 9.0f;
inline constexpr float kWallThickness = 0.25f;
inline constexpr float kWallStop = 1.0f;

// Rocks leave the launcher 3.2 units above or below its middle at most, flying left.
inline constexpr float kSpawnSpread = 3.2f;
inline constexpr float kSpawnCountdown = 2.0f;
inline constexpr float kSpawnDecreaseSpeed = 0.06f;
struct RockKind {
    const char* name;
    float radius;
    engine::Vector2 speedX, speedY;
    float torque, life;
    bool big, normal;
};
inline constexpr std::array<RockKind, 2> kRocks{
    RockKind{"ZarozerUrad/Rock", 0.55f, {-9, -6}, {-1.5f, 1.5f}, 420, 4, false, true},
    RockKind{"ZarozerUrad/BigRock", 0.85f, {-7, -4.5f}, {-1, 1}, 360, 5, true, false}};
inline constexpr engine::Color kRockColor{0.42f, 0.40f, 0.38f, 1};
inline constexpr engine::Color kRockEdge{0.2f, 0.18f, 0.16f, 1};

inline constexpr float kRunnerRadius = 0.4f;
inline constexpr float kPersonSpeed = 4;
inline constexpr float kPersonTurn = 0.5f;
inline constexpr float kComputerSpeed = 2.5f;
// The computer's heading eases a tenth of the way to its aim each frame.
inline constexpr float kComputerTurn = 0.1f;
inline constexpr float kCollisionForce = 7;
inline constexpr float kStunTime = 1;
// Damping that lets a knock-back die out within the stun.
inline constexpr float kRunnerDrag = 5;
inline constexpr std::array<engine::Vector2, 4> kRunnerStart{engine::Vector2{-3.6f, -2.6f}, engine::Vector2{-0.6f, -2.6f},
                                                             engine::Vector2{-3.6f, 2.6f}, engine::Vector2{-0.6f, 2.6f}};

inline constexpr int kFieldOrder = 0;
inline constexpr int kWallOrder = 1;
inline constexpr int kRunnerOrder = 10;
inline constexpr int kRockOrder = 12;
inline constexpr int kEffectOrder = 20;

// The joysticks in the screen's corners, clear of the banner strip at the bottom; with two people
// the second moves to the top-right corner.
inline constexpr float kJoystickSize = 160;
inline constexpr std::array<engine::Vector2, 4> kJoystickAnchor{engine::Vector2{0, 0}, engine::Vector2{1, 0},
                                                                engine::Vector2{0, 1}, engine::Vector2{1, 1}};
inline constexpr std::array<engine::Vector2, 4> kJoystickPos{engine::Vector2{200, 380}, engine::Vector2{-200, 380},
                                                             engine::Vector2{200, -200}, engine::Vector2{-200, -200}};
// Each seat's hearts beside its corner, toward the middle.
inline constexpr float kHeartsInset = 190;
inline constexpr engine::Vector2 kHeartsSize{150, 90};
inline constexpr int kHeartsFontSize = 64;

// The shell's pause button in the top-right corner above the joystick there, the next-game
// panel, a little smaller, between that joystick and the field.
inline constexpr float kPauseY = 880;
inline constexpr float kNextGameY = 562;
inline constexpr float kNextGameScale = 0.8f;

inline constexpr const char* kHitSound = "Sounds/ZarozerUrad/hit";
inline constexpr const char* kRockSound = "Sounds/ZarozerUrad/rock";

}  // namespace BriskoGames::ZarozerUrad::SceneValues
