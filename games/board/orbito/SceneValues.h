#pragma once
// The orbito scene's own values: what the rules leave to the scene (the orbit map, where the
// cells stand, sizes, colours, pictures, sounds). Rule timings live in OrbitoController.
#include "engine/core/Math.h"
#include "games/board/orbito/rules/OrbitoRules.h"

namespace MultiplayerGames::Orbito::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "Orbito";
inline constexpr const char* kBlueBallTemplate = "Orbito/BlueBall";
inline constexpr const char* kRedBallTemplate = "Orbito/RedBall";

// Each cell's destination at an orbit: the outer twelve one step anticlockwise (the top row
// left, the left column down, the bottom row right, the right column up), the inner four one
// step anticlockwise too.
inline constexpr OrbitMap kCellWillMove = {
    4, 0, 1, 2,      // 0 down; 1, 2, 3 left
    8, 9, 5, 3,      // 4 down; 5 down; 6 left; 7 up
    12, 10, 6, 7,    // 8 down; 9 right; 10 up; 11 up
    13, 14, 15, 11,  // 12, 13, 14 right; 15 up
};

// The cells where the winning-line table puts its bars (interface pixels of the 1080 x 1920
// layout, from the board's centre): columns, then rows from the top.
inline constexpr float kCellX[4] = {-230, -75, 79, 234};
inline constexpr float kCellY[4] = {275, 125, -25, -175};
// A little under the 155-pixel spacing, so the holes stay apart.
inline constexpr float kCellSize = 138;
// The cells' block is centred 50 above the board's origin; the board sits a little low so the
// whole plate stays clear of both seats' turn banners.
inline constexpr engine::Vector2 kBoardPosition{0, -40};
inline constexpr engine::Vector2 kPlateCentre{2, 50};
inline constexpr float kPlateSize = 660;
// The winning bar's size for rows and columns (the diagonals' size is in the line table).
inline constexpr engine::Vector2 kLineSize{40, 640};

// A dark plate with lighter holes; the plate's rim lights up while the balls orbit.
inline constexpr engine::Color kPlateColor{0.13f, 0.15f, 0.22f, 1};
inline constexpr engine::Color kPlateRim{0.45f, 0.5f, 0.62f, 1};
inline constexpr engine::Color kPlateRollRim{1, 0.84f, 0.2f, 1};
inline constexpr engine::Color kHoleColor{0.27f, 0.3f, 0.4f, 1};
inline constexpr engine::Color kBlueBall{0.18f, 0.47f, 0.95f, 1};
inline constexpr engine::Color kRedBall{0.93f, 0.27f, 0.22f, 1};
inline constexpr engine::Color kBallEdge{0.05f, 0.05f, 0.08f, 1};
inline constexpr engine::Color kOutlineColor{1, 0.84f, 0.1f, 1};
inline constexpr engine::Color kLineColor{1, 1, 1, 0.85f};

// Each seat has its own orbit button at its edge, below its turn banner; the glow shows on the
// button of the side to move once it may orbit.
inline constexpr engine::Vector2 kOrbitButtonSize{380, 140};
inline constexpr engine::Vector2 kGlowSize{440, 200};
inline constexpr float kOrbitButtonInset = 150;
// The bottom edge carries the banner ad strip (131 of these pixels on the reference screen): the
// bottom button's glow starts above it, its button just under the bottom turn banner.
inline constexpr float kBottomOrbitButtonInset = 235;
inline constexpr int kOrbitButtonFont = 64;
inline constexpr engine::Color kButtonColor{0.09f, 0.1f, 0.14f, 1};
inline constexpr engine::Color kGlowColor{1, 0.9f, 0.35f, 0.75f};

// Sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kPopSoundPath = "Sounds/Orbito/pop";
inline constexpr const char* kTapMoveEnemySoundPath = "Sounds/Orbito/tapMoveEnemy";
inline constexpr const char* kTapSoundPath = "Sounds/Orbito/tap";
inline constexpr const char* kWinSoundPath = "Sounds/Orbito/win";

}  // namespace MultiplayerGames::Orbito::SceneValues
