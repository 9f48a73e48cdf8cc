#pragma once
// What the red light green light scene chooses: the course, its three maps, places, colours and
// sounds.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace MultiplayerGames::RedGreenScene::SceneValues {

inline constexpr const char* kSceneName = "RedLightGreenLight";
inline constexpr const char* kBulletTemplate = "RedLightGreenLight/Bullet";
inline constexpr const char* kHitTemplate = "RedLightGreenLight/Hit";
inline constexpr const char* kExplosionTemplate = "RedLightGreenLight/Explosion";
// a name that reads as music gives a song of a few seconds
inline constexpr const char* kSongSound = "Sounds/RedLightGreenLight/song";
inline constexpr const char* kShotSound = "Sounds/RedLightGreenLight/shot";
inline constexpr const char* kFinishSound = "Sounds/RedLightGreenLight/finish";
inline constexpr const char* kExplosionSound = "Sounds/RedLightGreenLight/explosion";

// half the view's height: the course between the joysticks at the bottom and the doll at the top
inline constexpr float kCameraOrthographicSize = 5;
// the pause button and a small next-game panel on the plain strip right of the course, clear of
// the red score at the top and red's stick at the bottom
inline constexpr float kPauseY = 560;
inline constexpr float kNextGameY = 200;
inline constexpr float kNextGameScale = 0.45f;
inline constexpr engine::Color kBackground{0.86f, 0.78f, 0.62f, 1};
inline constexpr engine::Color kSand{0.95f, 0.88f, 0.72f, 1};
inline constexpr engine::Color kWall{0.55f, 0.42f, 0.30f, 1};
inline constexpr engine::Color kStartLine{1, 1, 1, 0.85f};
inline constexpr engine::Color kFinishLine{0.15f, 0.15f, 0.15f, 1};
inline constexpr engine::Color kTrap{0.35f, 0.32f, 0.34f, 1};
inline constexpr engine::Color kTrapSpikes{0.75f, 0.75f, 0.80f, 1};
inline constexpr engine::Color kBomb{0.12f, 0.12f, 0.14f, 1};
inline constexpr engine::Color kDollBack{0.96f, 0.62f, 0.20f, 1};
inline constexpr engine::Color kDollFace{0.98f, 0.85f, 0.72f, 1};
inline constexpr engine::Color kDollEyes{0.10f, 0.10f, 0.10f, 1};
inline constexpr engine::Color kRedLight{0.90f, 0.12f, 0.12f, 1};
inline constexpr engine::Color kGreenLight{0.15f, 0.80f, 0.25f, 1};
inline constexpr engine::Color kLightBox{0.12f, 0.12f, 0.12f, 1};
inline constexpr engine::Color kSoldier{0.85f, 0.18f, 0.45f, 1};
inline constexpr engine::Color kGun{0.15f, 0.15f, 0.15f, 1};
inline constexpr engine::Color kBullet{1.00f, 0.85f, 0.20f, 1};
inline constexpr engine::Color kHit{1.00f, 0.30f, 0.20f, 1};
inline constexpr engine::Color kExplosion{1.00f, 0.55f, 0.10f, 1};
inline constexpr engine::Color kOutline{0.08f, 0.06f, 0.05f, 1};

// The course: walkable between the side walls, from the start area up to the computer's goals
// beyond the finish. The bottom stays above the joysticks, the top below the doll, and the right
// edge of the screen keeps a plain strip for the pause button and the next-game panel.
inline constexpr float kCourseHalfWidth = 1.5f;
inline constexpr float kCourseBottom = -2.45f;
inline constexpr float kCourseTop = 3.25f;
inline constexpr float kWallThickness = 0.25f;
inline constexpr float kStartLineY = -1.7f;
inline constexpr float kFinishLineY = 2.55f;
inline constexpr float kLineHeight = 0.16f;
inline constexpr float kGoalY = 2.95f;
inline constexpr std::array<float, 4> kGoalX{-1.1f, -0.4f, 0.4f, 1.1f};

// The joysticks stand beside the course's bottom end, clear of its walls and of the scores
// below them (reference pixels from the screen's centre).
inline constexpr std::array<engine::Vector2, 2> kStickAt{engine::Vector2{-440, -560}, engine::Vector2{440, -560}};

inline constexpr float kRunnerRadius = 0.2f;
inline constexpr std::array<engine::Vector2, 2> kStart{engine::Vector2{-0.8f, -2.15f}, engine::Vector2{0.8f, -2.15f}};

// the doll and its light above the course, a soldier on each side of it
inline constexpr engine::Vector2 kDollAt{0, 3.85f};
inline constexpr float kDollSize = 0.9f;
inline constexpr engine::Vector2 kLightAt{-0.8f, 3.85f};
inline constexpr float kLightSize = 0.45f;
inline constexpr std::array<engine::Vector2, 2> kSoldierAt{engine::Vector2{-1.4f, 3.75f}, engine::Vector2{1.4f, 3.75f}};
inline constexpr float kSoldierSize = 0.5f;
inline constexpr float kBulletLength = 0.22f;
inline constexpr float kHitSize = 6;  // at the effect's scale 0.1
inline constexpr float kExplosionSize = 0.9f;

// Each map's traps (rectangles: centre and size) and bombs (centres): every row leaves a gap of
// at least 0.9 units, so a runner can always find a way through.
struct Trap {
    engine::Vector2 at, size;
};
struct Map {
    std::vector<Trap> traps;
    std::vector<engine::Vector2> bombs;
};
inline constexpr float kBombRadius = 0.18f;
inline const std::array<Map, 3> kMaps{
    Map{{{{-1.0f, -0.7f}, {1.0f, 0.3f}}, {{0.95f, -0.7f}, {1.1f, 0.3f}}, {{-1.3f, 0.9f}, {0.4f, 0.3f}}, {{0.65f, 0.9f}, {1.7f, 0.3f}}},
        {{1.0f, -1.25f}, {0.7f, 1.8f}}},
    Map{{{{-0.45f, -0.4f}, {2.1f, 0.3f}}, {{-0.975f, 1.2f}, {1.05f, 0.3f}}, {{0.975f, 1.2f}, {1.05f, 0.3f}}},
        {{-0.9f, 0.4f}, {0.15f, 2.0f}, {-0.8f, -1.2f}}},
    Map{{{{-1.05f, -0.9f}, {0.9f, 0.3f}}, {{0.9f, -0.9f}, {1.2f, 0.3f}}, {{-0.45f, 0.5f}, {2.1f, 0.3f}}, {{0.45f, 1.7f}, {2.1f, 0.3f}}},
        {{-1.0f, 0.0f}, {0.9f, 2.2f}, {1.0f, -1.4f}}},
};

// physics layer of traps and bombs: the computer's mesh keeps clear of them
inline constexpr int kHazardLayer = 8;
inline constexpr float kAgentRadius = 0.3f;
inline constexpr float kAgentAcceleration = 20;

inline constexpr int kGroundOrder = 0;
inline constexpr int kLineOrder = 1;
inline constexpr int kHazardOrder = 2;
inline constexpr int kRunnerOrder = 4;
inline constexpr int kPropOrder = 5;
inline constexpr int kBulletOrder = 6;
inline constexpr int kEffectOrder = 7;

}  // namespace MultiplayerGames::RedGreenScene::SceneValues
