#pragma once
// The 3D snakes and ladders scene's own values: board scale, boards, die, tray, camera, screens.
#include "engine/core/Math.h"

namespace SnakeAndLadders::SceneValues {

// A name that reads well in the catalogue's display form ("Snake And Ladder World").
inline constexpr const char* kSceneName = "SnakeAndLadderWorld";

// Squares 6 units apart: the camera's framing height (6 per step, at least 3 steps) then shows
// the few squares a move covers.
inline constexpr float kSquare = 6;
inline constexpr float kTileInset = 0.3f;
inline constexpr engine::Color kTileLight{0.98f, 0.92f, 0.75f, 1};
inline constexpr engine::Color kTileDark{0.55f, 0.78f, 0.52f, 1};
inline constexpr engine::Color kBoardBase{0.36f, 0.24f, 0.14f, 1};
inline constexpr engine::Color kNumberColor{0.2f, 0.15f, 0.1f, 1};
inline constexpr float kNumberSize = 0.35f;
inline constexpr engine::Color kLadderColor{0.62f, 0.38f, 0.16f, 1};
inline constexpr engine::Color kSnakeColors[5] = {{0.2f, 0.65f, 0.25f, 1}, {0.85f, 0.45f, 0.1f, 1}, {0.55f, 0.2f, 0.7f, 1},
                                                  {0.1f, 0.55f, 0.75f, 1}, {0.8f, 0.2f, 0.25f, 1}};

// Pawns: a body and a head in the seat's colour, a flag that shrinks away on a win.
inline constexpr engine::Color kPawnColors[2] = {{0.3f, 0.55f, 0.95f, 1}, {0.93f, 0.35f, 0.3f, 1}};
inline constexpr float kPawnMoveTime = 0.35f;
inline constexpr float kPawnTeleportTime = 0.04f;
// Square 0: beside the first square, off the board.
inline constexpr engine::Vector3 kStartOffset{2, 0, -6.5f};

// The die and the walled tray in front of the board it is thrown into.
inline constexpr float kDieSize = 4;
inline constexpr engine::Vector3 kDieRest{0, 4, -44};
inline constexpr float kTrayHalfWidth = 13;
inline constexpr float kTrayNear = -48;
inline constexpr float kTrayFar = -32;
inline constexpr float kWallHeight = 5;
inline constexpr float kTrayWallThickness = 0.6f;
// The underside of the invisible lid: room for the highest throw over a die standing on a corner.
inline constexpr float kTrayLid = 3 * kWallHeight - 0.5f;
// The invisible slabs that close the tray: far thicker than a corner of the spinning die moves in
// one physics step (spin 12 rad/s at 3.5 units from the centre: under 1 unit per 1/50 s).
inline constexpr float kTrayGuardThickness = 4;
inline constexpr engine::Color kTrayColor{0.3f, 0.2f, 0.12f, 1};
inline constexpr float kMinDragToRoll = 80;

// The overview: the whole board and the tray.
inline constexpr engine::Vector3 kCameraPos{0, 92, -62};
inline constexpr float kCameraPitch = 61.6f;
inline constexpr engine::Vector3 kZoomOffset{0, 0, -6};

inline constexpr const char* kMusicPath = "Sounds/SnakeAndLadders/music";

}  // namespace SnakeAndLadders::SceneValues
