#pragma once
// The values of the chess screen against the engine that its rules leave to us, each with the
// reason for it.
#include "engine/core/Math.h"
#include "games/chess/engine/MoveGenerator.h"

namespace Chess::Game::SceneValues {

inline constexpr const char* kSceneName = "ChessAI";

// A person plays White from the bottom, the engine Black: the usual game against a computer.
inline constexpr bool kHumanPlaysWhite = true;

// The engine: deepening with its table kept between moves, on a worker, one second a move; the
// book for the first ten plies gives variety; knights besides queens, as a person may choose.
inline constexpr int kSearchTimeMillis = 1000;
inline constexpr int kMaxBookPly = 10;
inline constexpr auto kPromotions = MoveGenerator::PromotionMode::QueenAndKnight;

// Classic brown board; the highlights keep each square's light and dark distinct so the board
// stays readable under them: legal targets green, the selected piece yellow, the last move's
// start and target in two ambers.
inline constexpr engine::Color kLightNormal{0.941f, 0.851f, 0.710f, 1};
inline constexpr engine::Color kDarkNormal{0.710f, 0.533f, 0.388f, 1};
inline constexpr engine::Color kLightLegal{0.780f, 0.890f, 0.560f, 1};
inline constexpr engine::Color kDarkLegal{0.520f, 0.690f, 0.360f, 1};
inline constexpr engine::Color kLightSelected{0.980f, 0.930f, 0.420f, 1};
inline constexpr engine::Color kDarkSelected{0.850f, 0.760f, 0.230f, 1};
inline constexpr engine::Color kLightMoveFrom{0.960f, 0.800f, 0.520f, 1};
inline constexpr engine::Color kDarkMoveFrom{0.800f, 0.610f, 0.330f, 1};
inline constexpr engine::Color kLightMoveTo{0.990f, 0.720f, 0.400f, 1};
inline constexpr engine::Color kDarkMoveTo{0.860f, 0.520f, 0.240f, 1};
inline constexpr bool kShowLegalMoves = true;

// Pieces: the font's solid chess glyphs, white ones filled white with a dark outline so they
// read on the light squares, black ones near black with a faint light rim for the dark squares.
inline constexpr engine::Color kWhitePieceFill{1, 1, 1, 1};
inline constexpr engine::Color kWhitePieceOutline{0.10f, 0.10f, 0.12f, 1};
inline constexpr engine::Color kBlackPieceFill{0.08f, 0.08f, 0.10f, 1};
inline constexpr engine::Color kBlackPieceOutline{0.85f, 0.80f, 0.72f, 0.9f};
// Glyphs are drawn this many pixels high; the outline is this many pixels wide.
inline constexpr int kGlyphPixels = 160;
inline constexpr int kGlyphOutlinePixels = 5;
// The glyph's line box is this many world units high (before the sprites' 0.3 scale), so a piece
// fills about four fifths of its square.
inline constexpr float kGlyphBoxUnits = 1.0f / 0.3f;

// Arrows: orange, or green with Shift; translucent so the pieces under them stay visible.
inline constexpr engine::Color kArrowColA{1.0f, 0.55f, 0.10f, 0.75f};
inline constexpr engine::Color kArrowColB{0.20f, 0.75f, 0.30f, 0.75f};
inline constexpr float kArrowLineWidth = 0.18f;
inline constexpr float kArrowHeadSize = 0.22f;

// The camera sees the board's 8 units plus a little margin across the width (portrait), or
// across the height on a wide screen.
inline constexpr float kViewWidthUnits = 8.3f;
inline constexpr float kMinViewHeightUnits = 11.0f;
inline constexpr float kCameraZ = -10;

// Ten minutes each: a rapid game's time; they decide nothing.
inline constexpr int kClockSeconds = 600;
inline constexpr int kLowTimeThreshold = 10;
inline constexpr engine::Color kLowTimeColour{1.0f, 0.36f, 0.30f, 1};

// Interface, in pixels of the 1080 x 1920 reference screen: the board is 1040 px across, so its
// edges lie 520 px above and below the centre; clocks and the label sit just outside it.
inline constexpr float kBoardHalfPixels = 520;
inline constexpr engine::Vector2 kClockSize{260, 84};
inline constexpr float kClockGap = 16;
inline constexpr float kClockSideInset = 20;
inline constexpr int kClockFont = 56;
inline constexpr engine::Color kClockPlate{0.11f, 0.13f, 0.19f, 0.92f};
inline constexpr engine::Vector2 kDiagnosticsSize{700, 180};
inline constexpr float kDiagnosticsSideInset = 24;
inline constexpr int kDiagnosticsFont = 34;
// The label's lines: depth, evaluation, move, version; dark so they read on blue and on red.
inline constexpr engine::Color kDepthColour{0.08f, 0.12f, 0.26f, 1};
inline constexpr engine::Color kEvalColour{0.04f, 0.22f, 0.12f, 1};
inline constexpr engine::Color kMoveColour{0.22f, 0.07f, 0.30f, 1};
inline constexpr engine::Color kVersionColour{0.20f, 0.20f, 0.24f, 1};
// The turn banners move out to the screen's edges, clear of the board, clocks and label. The
// bottom one sits above the ad strip (131 reference pixels high in the 9:16 window), centred in
// the room between the strip and White's clock, so what it says is never under the ad.
inline constexpr float kBannerInset = 112;
inline constexpr float kBottomBannerInset = 236;
// The pause button and the next-game panel stand over Black's clock, each with a gap to the next.
inline constexpr float kPauseY = 700;
inline constexpr float kNextGameY = 870;
inline constexpr float kNextGameScale = 0.7f;

}  // namespace Chess::Game::SceneValues
