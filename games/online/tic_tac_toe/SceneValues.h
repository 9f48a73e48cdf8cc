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
inline constexpr engine::Color kGridColor{0.1f, 0.12f, 0.18f, 1};
// The marks are drawn half size and grow to twice that when placed.
inline constexpr float kMarkUnits = 0.85f;
inline constexpr int kMarkPixels = 128;
inline constexpr engine::Color kXColor{0.43f, 0.71f, 0.94f, 1};
inline constexpr engine::Color kOColor{0.94f, 0.5f, 0.43f, 1};
inline constexpr engine::Color kLineColor{1, 0.85f, 0.25f, 1};
inline constexpr float kLineUnits = 1;
// The online turn timer: a chip between the board and the local player's turn banner.
inline constexpr engine::Vector2 kCountdownSize{170, 100};
inline constexpr float kCountdownInset = 470;
inline constexpr engine::Color kCountdownFill{0.08f, 0.09f, 0.13f, 0.85f};
inline constexpr int kCountdownFont = 60;
inline constexpr const char* kPlaceSoundPath = "Sounds/TicTacToe/place";

}  // namespace MultiplayerGames::TicTacToe::SceneValues
