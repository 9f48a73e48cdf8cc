#pragma once
// What the escape scene chooses: the rooms and their doors, places, speeds, colours and sounds.
#include <array>

#include "engine/core/Math.h"

namespace MultiplayerGames::EscapeScene::SceneValues {

inline constexpr const char* kSceneName = "Escape";
inline constexpr const char* kDoorSound = "Sounds/Escape/door";

inline constexpr float kCameraOrthographicSize = 5;
// the pause button and the next-game panel over the empty cell at the top right of the rooms
inline constexpr float kPauseY = 600;
inline constexpr float kNextGameY = 360;
inline constexpr engine::Color kBackground{0.12f, 0.11f, 0.14f, 1};
inline constexpr std::array<engine::Color, 4> kStageFloor{engine::Color{0.30f, 0.36f, 0.46f, 1}, engine::Color{0.34f, 0.44f, 0.36f, 1},
                                                          engine::Color{0.46f, 0.38f, 0.30f, 1}, engine::Color{0.42f, 0.32f, 0.44f, 1}};
inline constexpr engine::Color kFinishFloor{0.85f, 0.80f, 0.45f, 1};
inline constexpr engine::Color kWall{0.70f, 0.68f, 0.72f, 1};
inline constexpr engine::Color kDoor{0.40f, 0.22f, 0.10f, 1};
inline constexpr engine::Color kDoorFrame{0.95f, 0.80f, 0.35f, 1};
inline constexpr engine::Color kFinishLine{1, 1, 1, 1};
inline constexpr engine::Color kOutline{0.05f, 0.05f, 0.08f, 1};

// A 3 x 3 grid of rooms between the joystick bands: the bottom band above the banner ad strip,
// the top one below the screen's top edge and clear of the pause button. Each stage's second room
// lies right above the next stage's first, so a computer runner walking on to the next stage's
// doors goes straight down through the wall between and never through another stage's door.
inline constexpr engine::Vector2 kGridCentre{0, 0.15f};
inline constexpr float kCellPitch = 1.65f;
inline constexpr engine::Vector2 kRoomHalf{0.75f, 0.72f};
inline constexpr float kWallThickness = 0.08f;
// per room: column and row (from the bottom left) of each stage's two rooms, in stage order
inline constexpr std::array<std::array<int, 2>, 8> kRooms{
    std::array<int, 2>{0, 2}, {0, 1},  // stage 1
    {0, 0}, {1, 1},                    // stage 2
    {1, 0}, {2, 1},                    // stage 3
    {2, 0}, {1, 2}};                   // stage 4 and the finish room

// the doors along a room's top wall, in index order; the arrival and led-to points below them
inline constexpr std::array<float, 4> kDoorX{-0.54f, -0.18f, 0.18f, 0.54f};
inline constexpr float kDoorY = 0.5f;
// A runner touches a door while its centre is still well beyond the doors' 0.2 of no teleport,
// even after a frame's step, so no walk ends on a door's centre.
inline constexpr engine::Vector2 kDoorSize{0.34f, 0.3f};
inline constexpr float kTargetBelowDoor = 0.45f;
inline constexpr float kDistanceMove = -0.4f;
inline constexpr float kFinishLineY = -0.55f;
inline constexpr engine::Vector2 kFinishLineSize{1.3f, 0.14f};

inline constexpr float kRunnerRadius = 0.15f;
inline constexpr float kPersonSpeed = 1.5f;
inline constexpr float kRotationTime = 0.5f;
// each seat's start in the first room
inline constexpr std::array<engine::Vector2, 4> kStart{engine::Vector2{-0.45f, -0.4f}, engine::Vector2{-0.15f, -0.4f},
                                                       engine::Vector2{0.15f, -0.4f}, engine::Vector2{0.45f, -0.4f}};

inline constexpr int kFloorOrder = 0;
inline constexpr int kDoorOrder = 1;
inline constexpr int kRunnerOrder = 3;

}  // namespace MultiplayerGames::EscapeScene::SceneValues
