#pragma once
// The tic-tac-stack scene's own values: what the rules leave to the scene (where the cells and
// piece buttons stand, sizes, colours, pictures, the sound). Rule timings live in
// TicTacStackManager.
#include "engine/core/Math.h"

namespace MultiplayerGames::TicTacStack::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "TicTacStack";

// The cells stand where the winning-line table puts its bars (interface pixels of the
// 1080 x 1920 layout, from the board's centre): columns, then rows from the top.
inline constexpr float kCellX[3] = {-255, 0, 260};
inline constexpr float kCellY[3] = {300, 40, -220};
// A little under the 255-pixel spacing, so the grid lines show between cells.
inline constexpr float kCellSize = 240;
// The plate and grid around the cells' block, whose centre is (2, 40).
inline constexpr engine::Vector2 kPlateCentre{2, 40};
inline constexpr float kPlateSize = 800;
inline constexpr float kGridLineWidth = 12;
inline constexpr float kGridLineLength = 740;
// The winning bar for rows and columns (the diagonals' size is in the line table).
inline constexpr engine::Vector2 kLineSize{40, 780};

// Each side's three piece buttons at its own edge, the top side's turned to face it; the rows
// stand far enough in that the bottom tray clears the banner ad strip along the bottom edge
// (131 of these pixels on the reference screen), the top one mirroring it.
inline constexpr float kPieceButtonSize = 200;
inline constexpr float kPieceButtonSpacing = 240;
inline constexpr float kPieceRowInset = 250;
inline constexpr engine::Vector2 kCountSize{80, 80};
// A dark tray under each row sets the pieces off from the tinted background and shows the
// white highlight of the chosen piece.
inline constexpr float kTrayMargin = 30;
inline constexpr engine::Color kTrayColor{0.09f, 0.1f, 0.14f, 0.9f};
inline constexpr int kCountFont = 52;

// Warm wood for the board; the two sides in the seats' blue and red.
inline constexpr engine::Color kPlateColor{0.96f, 0.91f, 0.8f, 1};
inline constexpr engine::Color kPlateEdge{0.45f, 0.32f, 0.2f, 1};
inline constexpr engine::Color kGridColor{0.45f, 0.32f, 0.2f, 1};
inline constexpr engine::Color kBluePiece{0.16f, 0.43f, 0.8f, 1};
inline constexpr engine::Color kRedPiece{0.88f, 0.33f, 0.2f, 1};
inline constexpr engine::Color kPieceEdge{0.08f, 0.08f, 0.1f, 1};
// The highlight behind a chosen piece button: the game sets it to white.
inline constexpr engine::Color kHighlightColor{1, 1, 1, 0};
inline constexpr engine::Color kCountBadge{0.3f, 0.33f, 0.42f, 1};
inline constexpr engine::Color kLineColor{0.09f, 0.1f, 0.14f, 0.85f};

// The placement sound: a file of this name under resources/ when added, else a stand-in.
inline constexpr const char* kPlaceSoundPath = "Sounds/TicTacStack/place";

}  // namespace MultiplayerGames::TicTacStack::SceneValues
