#pragma once
// What the ghost attack scene chooses: sizes, places, colours and sounds.
#include <array>

#include "engine/core/Math.h"

namespace MultiplayerGames::GhostAttack::SceneValues {

inline constexpr const char* kSceneName = "GhostAttack";
inline constexpr const char* kCorpseTemplate = "GhostAttack/Corpse";
inline constexpr const char* kConvertSound = "Sounds/GhostAttack/convert";

// half the view's height: the arena and the four corner joysticks fill a phone's screen
inline constexpr float kCameraOrthographicSize = 5;
inline constexpr engine::Color kBackground{0.10f, 0.08f, 0.16f, 1};
inline constexpr engine::Color kFloor{0.20f, 0.18f, 0.28f, 1};
inline constexpr engine::Color kWall{0.45f, 0.40f, 0.58f, 1};
inline constexpr engine::Color kGhost{0.92f, 0.94f, 1.00f, 1};
// how much of its seat's colour a caught runner's ghost keeps
inline constexpr float kGhostSeatHint = 0.35f;
inline constexpr engine::Color kCorpse{0.35f, 0.33f, 0.40f, 1};
inline constexpr engine::Color kShadow{0, 0, 0, 0.35f};
inline constexpr engine::Color kOutline{0.05f, 0.05f, 0.08f, 1};

// The arena between the joystick bands: the bottom band stays above the banner ad strip, the
// top one below the screen's top edge and clear of the pause button.
inline constexpr engine::Vector2 kArenaCentre{0, 0.15f};
inline constexpr engine::Vector2 kArenaHalf{2.5f, 2.45f};
inline constexpr float kWallThickness = 0.3f;

// Figures start in the corners nearest their seats' joysticks, the ghost in the middle.
inline constexpr float kFigureRadius = 0.22f;
inline constexpr std::array<engine::Vector2, 5> kStart{engine::Vector2{-1.8f, -1.6f}, engine::Vector2{1.8f, -1.6f},
                                                       engine::Vector2{-1.8f, 1.9f}, engine::Vector2{1.8f, 1.9f},
                                                       engine::Vector2{0, 0.15f}};
inline constexpr engine::Vector2 kSkipPos{0, -595};
inline constexpr engine::Vector2 kSkipSize{260, 110};

inline constexpr int kFloorOrder = 0;
inline constexpr int kCorpseOrder = 1;
inline constexpr int kShadowOrder = 2;
inline constexpr int kFigureOrder = 3;

}  // namespace MultiplayerGames::GhostAttack::SceneValues
