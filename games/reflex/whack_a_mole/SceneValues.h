#pragma once
// Whack-a-mole's scene values: a lawn seen from above by an orthographic camera, eleven holes in
// four rows inside the view and above the lowest 250 pixels of the default 540 x 960 window, and
// the two moles. Rule values live in the manager.
#include "engine/core/Math.h"

namespace MultiplayerGames::WhackAMole::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "WhackAMole";

inline constexpr engine::Color kLawn{0.42f, 0.7f, 0.32f, 1};
inline constexpr int kCharactersLayer = 8;

// The holes, row by row from the top, clear of the score chips in the corners.
inline constexpr engine::Vector2 kHoles[] = {{-1.8f, 3.1f}, {0, 3.1f},  {1.8f, 3.1f},  {-0.9f, 1.7f},
                                             {0.9f, 1.7f},  {-1.8f, 0.3f}, {0, 0.3f}, {1.8f, 0.3f},
                                             {-1.8f, -1.1f}, {0, -1.1f}, {1.8f, -1.1f}};
inline constexpr float kHoleHeight = 0.7f;
inline constexpr float kHoleAspect = 1.6f;
inline constexpr float kHoleRadius = 0.6f;  // the touch area, a little wider than the hole
inline constexpr engine::Color kHoleColor{0.22f, 0.14f, 0.08f, 1};
inline constexpr engine::Color kRimColor{0.5f, 0.36f, 0.2f, 1};
inline constexpr int kHoleOrder = 1;

// The moles: a face of the seat's colour standing in the hole.
inline constexpr float kMoleSize = 1.0f;
inline constexpr engine::Vector3 kMoleOffset{0, 0.25f, 0};
inline constexpr engine::Color kBlueMole{0.25f, 0.5f, 0.95f, 1};
inline constexpr engine::Color kRedMole{0.95f, 0.3f, 0.25f, 1};
inline constexpr engine::Color kMoleOutline{0.15f, 0.1f, 0.1f, 1};
inline constexpr int kMoleOrder = 3;
inline constexpr engine::Color kStarColor{1, 0.95f, 0.4f, 1};
inline constexpr engine::Color kSmokeColor{0.6f, 0.5f, 0.4f, 0.7f};
inline constexpr int kEffectOrder = 5;

// The pause button beside the second row, which has no hole at the edges, and the next-game
// panel below the last row (canvas heights from the middle).
inline constexpr float kPauseY = 326;
inline constexpr float kNextGameY = -440;

// Each seat's marker moves over the lawn above the foot of the screen.
inline constexpr float kCursorBottom = 0.14f;

// Sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kSlapSoundPath = "Sounds/WhackAMole/slap";
inline constexpr const char* kPopSoundPath = "Sounds/WhackAMole/pop";
inline constexpr const char* kBlueMolePath = "WhackAMole/BlueMole";
inline constexpr const char* kRedMolePath = "WhackAMole/RedMole";

}  // namespace MultiplayerGames::WhackAMole::SceneValues
