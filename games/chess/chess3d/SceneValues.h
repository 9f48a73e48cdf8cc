#pragma once
// The 3D chess scene's own values: the set's size and colours, the camera, the board.
#include "engine/core/Math.h"

namespace MultiplayerGames::Chess3D::SceneValues {

inline constexpr const char* kSceneName = "Chess3D";

// Cells of 2 units between the board's corner markers.
inline constexpr float kBoardHalf = 8;
// A perspective camera straight above the centre with a moderate view: the lit pieces show
// their form and neither seat is favoured.
inline constexpr float kCameraDistance = 54;
inline constexpr float kFieldOfView = 35;
// Pieces a little narrower than a cell, standing towards the camera.
inline constexpr float kPieceScale = 1.45f;
inline constexpr engine::Color kBluePiece{0.43f, 0.71f, 0.94f, 1};
inline constexpr engine::Color kRedPiece{0.94f, 0.5f, 0.43f, 1};
// The sign on each piece's top: a darker tone of its side's colour.
inline constexpr engine::Color kBlueSign{0.08f, 0.2f, 0.45f, 1};
inline constexpr engine::Color kRedSign{0.45f, 0.1f, 0.06f, 1};
inline constexpr float kSignSize = 0.15f;
inline constexpr engine::Color kLightSquare{0.93f, 0.9f, 0.82f, 1};
inline constexpr engine::Color kDarkSquare{0.45f, 0.36f, 0.3f, 1};
inline constexpr engine::Color kFrame{0.22f, 0.16f, 0.12f, 1};
inline constexpr engine::Color kBlueHint{0.2f, 0.45f, 0.95f, 0.75f};
inline constexpr engine::Color kRedHint{0.95f, 0.3f, 0.25f, 0.75f};
inline constexpr engine::Color kTakeHint{1, 0.85f, 0.1f, 1};
inline constexpr float kHintSize = 0.9f;
inline constexpr float kTakeHintSize = 1.9f;
inline constexpr float kCheckRingSize = 1.95f;

inline constexpr const char* kMoveSoundPath = "Sounds/Chess3D/move";

}  // namespace MultiplayerGames::Chess3D::SceneValues
