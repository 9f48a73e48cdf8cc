#pragma once
// The hare and hounds scene's own values: what the rules leave to the scene (where the points
// stand, sizes, colours, pictures, sounds). Rule timings live in HareHoundsController.
#include "engine/core/Math.h"

namespace MultiplayerGames::HareAndHounds::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "HareAndHounds";

// The five columns run across the screen, so both seats see the board alike; interface pixels of
// the 1080 x 1920 layout, from the board's centre.
inline constexpr float kColumnSpacing = 195;
inline constexpr float kRowSpacing = 200;
// A point is large enough to tap with a thumb and leaves the lines visible between points.
inline constexpr float kPointSize = 150;
// The board plate runs a little past the outer points.
inline constexpr engine::Vector2 kBoardSize{1000, 600};
// The board sits in the middle band, clear of both seats' turn banners.
inline constexpr engine::Vector2 kBoardPosition{0, 0};
inline constexpr float kLineWidth = 14;

// A light wooden plate with dark lines reads on both seat tints.
inline constexpr engine::Color kBoardColor{0.93f, 0.86f, 0.72f, 1};
inline constexpr engine::Color kBoardEdge{0.36f, 0.25f, 0.15f, 1};
inline constexpr engine::Color kLineColor{0.36f, 0.25f, 0.15f, 1};
// An empty point: a small dark dot at the crossing.
inline constexpr engine::Color kPointColor{0.36f, 0.25f, 0.15f, 1};
inline constexpr float kPointDotShare = 0.35f;
// Pieces in the seats' colours; the selected state in a light version with a gold rim.
inline constexpr engine::Color kBlue{0.16f, 0.45f, 0.85f, 1};
inline constexpr engine::Color kRed{0.85f, 0.25f, 0.2f, 1};
inline constexpr engine::Color kBlueSelected{0.5f, 0.72f, 1, 1};
inline constexpr engine::Color kRedSelected{1, 0.58f, 0.52f, 1};
inline constexpr engine::Color kPieceEdge{0.1f, 0.1f, 0.12f, 1};
inline constexpr engine::Color kSelectedEdge{1, 0.84f, 0.1f, 1};

// The side-choice panel, shown to the first player (the bottom seat) over the board.
inline constexpr engine::Vector2 kPanelSize{860, 520};
inline constexpr engine::Color kPanelColor{0.09f, 0.1f, 0.14f, 0.95f};
inline constexpr engine::Vector2 kTabSize{340, 150};
inline constexpr float kTabOffset = 190;
inline constexpr float kTabsY = -80;
inline constexpr float kPanelTitleY = 120;
inline constexpr int kPanelFont = 60;
inline constexpr int kTabFont = 56;

// The two move counters sit at each seat's edge, below the turn banners.
inline constexpr engine::Vector2 kTurnLabelSize{500, 110};
inline constexpr float kTurnLabelInset = 170;
// The bottom edge carries the banner ad strip (131 of these pixels on the reference screen): the
// bottom counter stands above it, as the bottom seat's turn banner does.
inline constexpr float kBottomTurnLabelInset = 205;
inline constexpr int kTurnLabelFont = 64;
inline constexpr engine::Color kTurnLabelColor{0.09f, 0.1f, 0.14f, 1};

// Sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kMoveSoundPath = "Sounds/HareAndHounds/move";
inline constexpr const char* kHareWinSoundPath = "Sounds/HareAndHounds/hareWin";
inline constexpr const char* kHoundsWinSoundPath = "Sounds/HareAndHounds/houndsWin";

}  // namespace MultiplayerGames::HareAndHounds::SceneValues
