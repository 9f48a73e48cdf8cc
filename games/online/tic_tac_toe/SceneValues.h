#pragma once
// The tic-tac-toe scene's own values: grid, marks, line, camera.
#include "engine/core/Math.h"

namespace MultiplayerGames::TicTacToe::SceneValues {

inline constexpr const char* kSceneName = "TicTacToe";
inline constexpr const char* kOnlineSceneName = "TicTacToeOnline";
// Cells 2.2 units apart on a 16-unit-high view: the grid fills the middle of a portrait screen
// with room for the hub's turn banners above and below.
inline constexpr float kCameraOrthographicSize = 8;
inline constexpr float kCellStep = 2.2f;
inline constexpr float kCellSize = 2.1f;
inline constexpr float kGridLineWidth = 0.12f;
inline constexpr engine::Color kBackground{0.12f, 0.14f, 0.2f, 1};
inline constexpr engine::Color kGridColor{0.32f, 0.36f, 0.46f, 1};
// A dark plate under the grid keeps both marks readable on either turn's tinted background.
inline constexpr engine::Color kBoardFill{0.1f, 0.11f, 0.16f, 1};
inline constexpr float kBoardMargin = 0.35f;
// The marks are drawn half size and grow to twice that when placed.
inline constexpr float kMarkUnits = 0.85f;
inline constexpr int kMarkPixels = 128;
inline constexpr engine::Color kXColor{0.43f, 0.71f, 0.94f, 1};
inline constexpr engine::Color kOColor{0.94f, 0.5f, 0.43f, 1};
inline constexpr engine::Color kLineColor{1, 0.85f, 0.25f, 1};
inline constexpr float kLineUnits = 1;
// The online turn timer between the board and the local player's turn banner, outlined so that
// it reads on both tints.
inline constexpr engine::Vector2 kCountdownSize{240, 110};
inline constexpr float kCountdownInset = 445;
inline constexpr int kCountdownFont = 80;
inline constexpr const char* kPlaceSoundPath = "Sounds/TicTacToe/place";

}  // namespace MultiplayerGames::TicTacToe::SceneValues
