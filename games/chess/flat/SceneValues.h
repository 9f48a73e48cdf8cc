#pragma once
// The flat chess scene's own values: layout of the 1080 x 1920 reference screen, colours, the
// themes and the pictures drawn for the pieces. Rule timings live with the pieces and manager.
#include "engine/core/Math.h"

namespace MultiplayerGames::FlatChess::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "Chess";
inline constexpr const char* kCellTemplatePath = "Chess/Cell";
inline constexpr const char* kPieceTemplatePath = "Chess/Piece";

// Under the hub's widgets (turn banners, count-down, dialogs), which draw at 10 and above.
inline constexpr int kCanvasOrder = 5;
// The board: 880 reference pixels square, centred, between the two seats' turn banners.
inline constexpr float kBoardSize = 880;

// The cells: light and dark wood (the light one is the template's picture).
inline constexpr engine::Color kLightCell{0.94f, 0.85f, 0.71f, 1};
inline constexpr engine::Color kDarkCell{0.64f, 0.45f, 0.32f, 1};
inline constexpr engine::Color kBoardFrame{0.24f, 0.15f, 0.1f, 1};
inline constexpr float kFrameWidth = 16;

// The basic piece pictures: white's side in the first seat's blue, black's in the second's red,
// each with a dark outline so it reads on both cell colours.
inline constexpr engine::Color kBluePiece{0.2f, 0.52f, 0.9f, 1};
inline constexpr engine::Color kRedPiece{0.86f, 0.24f, 0.18f, 1};
inline constexpr engine::Color kPieceOutline{0.08f, 0.08f, 0.1f, 1};
// Glyph pictures are drawn at this many pixels high.
inline constexpr int kPiecePixels = 160;

// The clock faces: a light plate in each seat's corner, black's turned to face the top.
inline constexpr engine::Vector2 kClockSize{260, 100};
inline constexpr engine::Vector2 kClockInset{170, 345};
// Black's clock sits further in, clear of the pause button in the top right corner.
inline constexpr engine::Vector2 kTopClockInset{360, 345};
inline constexpr int kClockFont = 56;
inline constexpr engine::Color kClockPlate{0.97f, 0.96f, 0.93f, 0.92f};

// The buttons: two rows at the bottom, above the banner ad strip along the bottom edge.
inline constexpr float kButtonHeight = 100;
inline constexpr float kButtonRow1 = 345;
inline constexpr float kButtonRow2 = 225;
inline constexpr int kButtonFont = 34;
inline constexpr engine::Color kButtonColor{0.12f, 0.13f, 0.18f, 0.92f};
inline constexpr engine::Color kButtonText{0.97f, 0.97f, 0.97f, 1};

// Two themes besides the plain board.
struct ThemeValues {
    const char* name;
    const char* label;
    engine::Color whiteCell, blackCell, whitePiece, blackPiece;
    const char* spriteFolder;
};
inline constexpr ThemeValues kThemes[] = {
    {"ThemeWood", "Wood", {0.93f, 0.8f, 0.6f, 1}, {0.55f, 0.35f, 0.2f, 1}, {0.99f, 0.97f, 0.92f, 1}, {0.16f, 0.12f, 0.1f, 1}, "wood"},
    {"ThemeSlate", "Slate", {0.8f, 0.86f, 0.9f, 1}, {0.33f, 0.42f, 0.52f, 1}, {0.98f, 0.95f, 0.55f, 1}, {0.1f, 0.12f, 0.2f, 1}, "slate"},
};

}  // namespace MultiplayerGames::FlatChess::SceneValues
