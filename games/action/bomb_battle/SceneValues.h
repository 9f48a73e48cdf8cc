#pragma once
// What the bomb battle scene chooses: the arena's walls and bricks, the figures, the pieces'
// looks and sizes, the sounds and the controls' places.
#include <array>

#include "engine/core/Math.h"
#include "games/action/bomb_battle/rules/BombRules.h"

namespace MultiplayerGames::BombBattle::SceneValues {

inline constexpr const char* kSceneName = "BombBattle";
inline constexpr const char* kBombTemplate = "BombBattle/Bomb";
inline constexpr const char* kExplosionTemplate = "BombBattle/Explosion";
inline constexpr const char* kShieldTemplate = "BombBattle/Shield";
inline constexpr const char* kDebrisTemplate = "BombBattle/Debris";
inline constexpr const char* kExplosionSound = "Sounds/BombBattle/explosion";

// layers: rays stop at walls and bricks; "Bomb" is the bombs' own
inline constexpr int kWallLayer = 8;
inline constexpr int kBrickLayer = 9;
inline constexpr int kBombLayer = 10;

// the camera frames the 12 x 12 arena with its border, the joysticks in the bands above and below
inline constexpr engine::Vector3 kCameraPosition{kGridMinX + 5.5f * kCellSize, kGridMinY + 5.5f * kCellSize, -10};
inline constexpr float kCameraOrthographicSize = 9;

inline constexpr engine::Color kBackground{0.13f, 0.16f, 0.12f, 1};
inline constexpr engine::Color kFloor{0.42f, 0.58f, 0.33f, 1};
inline constexpr engine::Color kFloorAlt{0.38f, 0.53f, 0.30f, 1};
inline constexpr engine::Color kWall{0.36f, 0.37f, 0.42f, 1};
inline constexpr engine::Color kBrick{0.70f, 0.42f, 0.25f, 1};
inline constexpr engine::Color kBrickEdge{0.40f, 0.22f, 0.12f, 1};
inline constexpr engine::Color kBomb{0.12f, 0.12f, 0.15f, 1};
inline constexpr engine::Color kShieldPickup{0.35f, 0.85f, 1.00f, 1};
inline constexpr engine::Color kShieldGlow{0.55f, 0.90f, 1.00f, 0.45f};
inline constexpr engine::Color kOutline{0.05f, 0.05f, 0.08f, 1};
// the flame's frames, hot to spent
inline constexpr std::array<engine::Color, 4> kFlame{engine::Color{1.00f, 0.95f, 0.55f, 1}, engine::Color{1.00f, 0.78f, 0.25f, 1},
                                                     engine::Color{0.98f, 0.50f, 0.15f, 1}, engine::Color{0.80f, 0.25f, 0.10f, 0.8f}};
inline constexpr std::array<engine::Color, 2> kSpark{engine::Color{1.00f, 0.85f, 0.30f, 1}, engine::Color{1.00f, 0.40f, 0.15f, 1}};

// a pillar stands on every cell with both indexes odd below 11, so the border lanes stay open
inline constexpr bool IsPillar(int i, int j) { return i % 2 == 1 && j % 2 == 1 && i < kColumns - 1 && j < kRows - 1; }
// bricks fill a fixed share of the other cells, clear of the four corners where figures start;
// the scene keeps those that leave every open cell reachable, as no figure lays bombs of its own
inline constexpr bool IsBrickCandidate(int i, int j) {
    const int ci = i < kColumns / 2 ? i : kColumns - 1 - i;
    const int cj = j < kRows / 2 ? j : kRows - 1 - j;
    if (ci + cj <= 2) return false;
    return !IsPillar(i, j) && (i * 7 + j * 3) % 5 < 2;
}

// seat by seat (blue, red, green, yellow): the start cell and the joystick's place (reference
// pixels from the screen's centre), each by its own corner
inline constexpr std::array<std::array<int, 2>, 4> kStartCell{{{0, 0}, {11, 11}, {11, 0}, {0, 11}}};
inline constexpr std::array<engine::Vector2, 4> kJoystickPos{engine::Vector2{-390, -640}, engine::Vector2{390, 700},
                                                             engine::Vector2{390, -640}, engine::Vector2{-390, 700}};

inline constexpr float kFigureRadius = 0.25f;
// a person's figure keeps a smaller collider against walls while its shield is up
inline constexpr float kFeetRadius = 0.22f;
inline constexpr float kHumanSpeed = 2.2f;
// share of the current heading kept per physics step
inline constexpr float kRotationTime = 0.6f;
inline constexpr float kComputerSpeed = 1.6f;
inline constexpr float kExplosionBox = 0.5f;
inline constexpr float kBombRadius = 0.45f;  // at the bomb's resting scale 0.65
inline constexpr float kShieldRadius = 0.25f;

inline constexpr engine::Vector2 kSkipPos{0, -640};
inline constexpr engine::Vector2 kSkipSize{260, 110};

inline constexpr int kFloorOrder = 0;
inline constexpr int kBlockOrder = 1;
inline constexpr int kPickupOrder = 2;
inline constexpr int kBombOrder = 3;
inline constexpr int kFigureOrder = 4;
inline constexpr int kFlameOrder = 5;

}  // namespace MultiplayerGames::BombBattle::SceneValues
