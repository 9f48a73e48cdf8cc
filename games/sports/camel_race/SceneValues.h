#pragma once
// The camel race scene's own values: the view, the camels' course across the middle, the two
// boards mirrored through the centre, their holes, bumpers and launchers. Rule numbers live with
// the rules.
#include <array>

#include "engine/core/Math.h"

namespace MultiplayerGames::CamelRace::SceneValues {

inline constexpr const char* kSceneName = "CamelRace";

inline constexpr float kCameraOrthographicSize = 5;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
inline constexpr engine::Color kBackgroundColor{0.86f, 0.72f, 0.48f, 1};

// The course across the middle band: both camels start at the left, the line at the right; a
// camel runs it on 9.2 s of bought time.
inline constexpr float kStartX = -2.3f;
inline constexpr float kFinishX = 2.3f;
inline constexpr float kBlueLaneY = -0.45f;
inline constexpr float kRedLaneY = 0.35f;
inline constexpr float kBandHalfHeight = 0.8f;
inline constexpr float kStickY = 0.7f;  // each side's marker runs along the band's edge on its side
inline constexpr engine::Color kBandColor{0.93f, 0.82f, 0.58f, 1};
inline constexpr engine::Color kCamelColor{0.72f, 0.5f, 0.28f, 1};

// Blue's board (red's is its mirror through the centre): walls round it, left of the pause button
// and the next-game panel, and above blue's score and the banner ad.
inline constexpr float kBoardHalfWidth = 1.55f;
inline constexpr float kBoardInner = 0.9f;  // its edge by the band
inline constexpr float kBoardOuter = 3.9f;  // its far edge
inline constexpr float kWallThickness = 0.1f;
inline constexpr float kMostPieceLength = 12;  // a wall's picture pieces, in thicknesses
inline constexpr engine::Color kBoardColor{0.35f, 0.55f, 0.35f, 1};
inline constexpr engine::Color kWallColor{0.4f, 0.26f, 0.14f, 1};

// Holes in blue's board: centre, seconds of running bought (a race is about a minute of held
// launchers), owned by red.
struct Hole {
    engine::Vector2 at;
    float moveTime;
    bool red;
};
inline constexpr std::array<Hole, 5> kHoles{{
    {{-1.1f, -1.5f}, 0.15f, false},
    {{1.1f, -2.3f}, 0.1f, false},
    {{0, -1.35f}, 0.25f, false},
    {{-1.05f, -2.95f}, 0.12f, true},
    {{1.05f, -1.25f}, 0.12f, true},
}};
inline constexpr float kHoleRadius = 0.3f;
inline constexpr engine::Color kHoleColor{0.12f, 0.1f, 0.08f, 1};

// Bumpers in blue's board.
inline constexpr std::array<engine::Vector2, 5> kBumpers{{{-0.6f, -2.2f}, {0.6f, -2.0f}, {0, -2.85f}, {-1.2f, -3.45f}, {1.2f, -3.35f}}};
inline constexpr float kBumperRadius = 0.2f;
inline constexpr engine::Color kBumperColor{0.95f, 0.75f, 0.2f, 1};

// Blue's launcher at the board's far edge, its muzzle up and to the right.
inline constexpr engine::Vector2 kLauncherAt{0, -3.55f};
inline constexpr engine::Vector2 kMuzzleOffset{0.22f, 0.25f};
inline constexpr float kBallRadius = 0.1f;
inline constexpr engine::Color kBlueColor{0.2f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedColor{0.92f, 0.22f, 0.22f, 1};
inline constexpr engine::Color kOutline{0.08f, 0.08f, 0.1f, 1};

// The shell's next-game panel on the sand right of blue's board (a canvas height on the right
// edge), small enough to fit there.
inline constexpr float kNextGameY = -400;
inline constexpr float kNextGameScale = 0.6f;

inline constexpr int kBoardOrder = 1;
inline constexpr int kHoleOrder = 2;
inline constexpr int kWallOrder = 3;
inline constexpr int kBallOrder = 5;
inline constexpr int kCamelOrder = 6;

inline constexpr const char* kBallTemplatePath = "CamelRace/Ball";
inline constexpr const char* kPopSoundPath = "Sounds/CamelRace/pop";
inline constexpr const char* kBallSoundPath = "Sounds/CamelRace/ball";

}  // namespace MultiplayerGames::CamelRace::SceneValues
