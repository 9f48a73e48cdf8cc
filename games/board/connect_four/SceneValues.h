#pragma once
// The column-drop scene's values that its rules leave to us, each with the reason for it.
#include "engine/core/Math.h"

namespace MultiplayerGames::ConnectFour::SceneValues {

// The classic upright grid: seven columns, six rows, four in a line.
inline constexpr int kRows = 6;
inline constexpr int kColumns = 7;
inline constexpr int kPiecesToWin = 4;
inline constexpr bool kAllowDiagonally = true;
// A piece reaches the bottom row in a quarter second: quick, yet the fall is seen.
inline constexpr float kDropTime = 4;
// Two jobs of 1000 iterations: the computer's defaults, a few milliseconds per move.
inline constexpr int kParallelProcesses = 2;
inline constexpr int kMctsIterations = 1000;

// Physics layers of the landed pieces, which the win test's rays look for.
inline constexpr int kBlueLayer = 8;
inline constexpr int kRedLayer = 9;
// Below half a unit, so neighbouring pieces never touch and a ray meets each one once.
inline constexpr float kPieceColliderRadius = 0.45f;
// Drawn a little smaller than a cell, so the grid shows between the pieces.
inline constexpr float kPieceSize = 0.86f;
inline constexpr float kSlotSize = 0.9f;
// The board squares overlap a little, so no seam shows between neighbours.
inline constexpr float kCellSize = 1.06f;
// The board reaches this far past the outer cell centres.
inline constexpr float kBoardMargin = 0.6f;
// Width of the drawn winning line, in cells: thin enough to leave the pieces readable.
inline constexpr float kLineWidth = 0.16f;
// The landing puff: a flat smudge a little wider than a piece.
inline constexpr float kCollideWidth = 1.0f;
inline constexpr float kCollideHeight = 0.3f;
// Half a cell past the outer pieces on each side, so the grid never touches the screen edge.
inline constexpr float kCameraSideMargin = 0.5f;
// The main camera's depth: in front of the empty cells (z -9) and the pieces (z 0); drawing
// order comes from the sorting orders below, not from depth.
inline constexpr float kCameraZ = -10;

// Colours. The pieces use the seats' theme colours; the rest stay dark so the pieces stand out
// on the blue and red backgrounds that tell whose turn it is.
inline constexpr engine::Color kBoardColor{0.11f, 0.17f, 0.33f, 1};
inline constexpr engine::Color kSlotColor{0.05f, 0.08f, 0.17f, 1};
inline constexpr engine::Color kPieceOutline{0.04f, 0.06f, 0.12f, 1};
inline constexpr engine::Color kLineColor{1, 1, 1, 0.95f};
inline constexpr engine::Color kCollideColor{1, 1, 1, 0.45f};
// The column under the hovering piece is lit faintly, in the side's colour.
inline constexpr float kHighlightAlpha = 0.22f;

// Drawing order (sorting order within the default layer): board, cells, highlight, pieces, line.
inline constexpr int kBoardOrder = -3;
inline constexpr int kSlotOrder = -2;
inline constexpr int kHighlightOrder = -1;
inline constexpr int kPieceOrder = 0;
inline constexpr int kCollideOrder = 1;
inline constexpr int kLineOrder = 2;

}  // namespace MultiplayerGames::ConnectFour::SceneValues
