#pragma once
// The reversi scene's own values: what the board and the life cycle leave to the scene (sizes,
// colours, the computer's class, the camera). Fixed rule timings live in BoardScript.
#include "engine/core/Math.h"

namespace MultiplayerGames::Reversi::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "Reversi";
// The disc template (also used for the move markers).
inline constexpr const char* kDiscTemplatePath = "Reversi/Disc";

// The strongest of the three players; its five plies answer well inside one frame.
inline constexpr const char* kPlayerOneScriptClassName = "NegamaxABAI";
inline constexpr const char* kPlayerTwoScriptClassName = "NegamaxABAI";
// No mode gives black to the computer.
inline constexpr bool kIsPlayerOneAI = false;

// The placement and flip sounds: files of these names under resources/ when added, else the
// runtime's generated stand-ins.
inline constexpr const char* kTapSoundPath = "Sounds/Reversi/tap";
inline constexpr const char* kEatSoundPath = "Sounds/Reversi/eat";

// Half the view's height in units: 16 units high is 9 wide in the 9:16 portrait window, so the
// eight squares fit with half a square to spare on each side.
inline constexpr float kCameraOrthographicSize = 8;
// The board sits in the middle of the view, with room for the hub's score labels and turn
// banners above and below it.
inline constexpr engine::Vector3 kBoardPosition{0, 0, 0};
// The camera looks along +z from in front of the board.
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};

// Board: the classic green cloth; a darker frame shows the grid lines between squares.
inline constexpr engine::Color kSquareColor{0.13f, 0.55f, 0.30f, 1};
inline constexpr engine::Color kFrameColor{0.05f, 0.28f, 0.14f, 1};
// Squares leave a thin gap of frame colour as grid lines.
inline constexpr float kSquareSize = 0.95f;
// The frame runs a little past the outer squares.
inline constexpr float kFrameSize = 8.3f;

// Discs: black and white, each with a dark edge that sets it off from the green.
inline constexpr engine::Color kBlackDiscColor{0.08f, 0.08f, 0.09f, 1};
inline constexpr engine::Color kWhiteDiscColor{0.96f, 0.96f, 0.93f, 1};
inline constexpr engine::Color kDiscOutlineColor{0.02f, 0.1f, 0.05f, 1};
// A disc fills most of its square and leaves the grid visible around it.
inline constexpr float kDiscDiameter = 0.84f;
// The marker picture is a plain white disc so the marker tint shows as it is.
inline constexpr engine::Color kMarkerColor{1, 1, 1, 1};

// Each seat's disc sits beside its score label (interface pixels of the 1080 x 1920 layout),
// as large as the label is high.
inline constexpr float kSeatDiscSize = 120;
inline constexpr float kSeatDiscGap = 30;

// Draw order: frame, squares, then discs and markers on top.
inline constexpr int kFrameSortingOrder = 0;
inline constexpr int kSquareSortingOrder = 1;
inline constexpr int kDiscSortingOrder = 2;

}  // namespace MultiplayerGames::Reversi::SceneValues
