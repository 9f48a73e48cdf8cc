#pragma once
// The Chinese chess scene's own values: what the board leaves to the scene (the camera, sizes,
// colours, the piece pictures). Rule timings and tints live in Board.
#include "engine/core/Math.h"

namespace MultiplayerGames::ChineseChess::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "ChineseChess";
// Piece templates: "ChineseChess/" + kind + "Red" or "Blue".
inline constexpr const char* kTemplateFolder = "ChineseChess/";

// The board's markers sit on the corner points: nine cells apart vertically, so one cell is
// one unit.
inline constexpr engine::Vector3 kTopLeft{-4, 4.5f, 0};
inline constexpr engine::Vector3 kBottomRight{4, -4.5f, 0};
// The camera stands 180 units in front of the board, so a dragged piece (172.45 or 177.75 units
// from the camera) floats in front of the others.
inline constexpr engine::Vector3 kCameraPosition{0, 0, -180};
// Half the view's height: 20.8 units over 1920 pixels leaves the ten rows (and half a piece
// beyond each edge) between the turn banners of the two seats.
inline constexpr float kCameraOrthographicSize = 10.4f;
inline constexpr float kCameraFarClip = 1000;

// The table behind the board, tinted with the side to move's colour; larger than any view.
inline constexpr float kBackgroundSize = 60;
// The board: light wood, a margin of 0.6 cells around the outer lines.
inline constexpr engine::Color kBoardColor{0.87f, 0.72f, 0.47f, 1};
inline constexpr float kBoardMargin = 0.6f;
inline constexpr engine::Color kLineColor{0.25f, 0.15f, 0.07f, 1};
inline constexpr float kLineWidth = 0.05f;
inline constexpr float kFrameWidth = 0.1f;
// The river's words, one half facing each player.
inline constexpr const char* kRiverBlue = "楚 河";
inline constexpr const char* kRiverRed = "漢 界";
inline constexpr engine::Color kRiverTextColor{0.35f, 0.22f, 0.1f, 1};
inline constexpr float kRiverTextHeight = 0.6f;

// Pieces: discs almost a cell wide, in the seat's colour, a light ring and the character.
inline constexpr float kPieceDiameter = 0.9f;
inline constexpr engine::Color kRedPieceColor{0.78f, 0.16f, 0.14f, 1};
inline constexpr engine::Color kBluePieceColor{0.13f, 0.33f, 0.7f, 1};
inline constexpr engine::Color kPieceRingColor{0.98f, 0.93f, 0.8f, 1};
inline constexpr float kRingDiameter = 0.76f;
inline constexpr engine::Color kGlyphColor{0.99f, 0.97f, 0.9f, 1};
inline constexpr float kGlyphHeight = 0.56f;
// Glyphs are drawn at this many font pixels (sharp at the window's usual sizes).
inline constexpr int kGlyphFontSize = 96;

// Draw order: table, board, lines, then pieces (disc, ring, glyph); a dragged piece is lifted
// above every other.
inline constexpr int kBackgroundOrder = 0;
inline constexpr int kBoardOrder = 1;
inline constexpr int kLineOrder = 2;
inline constexpr int kPieceOrder = 3;
inline constexpr int kDragLift = 10;

}  // namespace MultiplayerGames::ChineseChess::SceneValues
