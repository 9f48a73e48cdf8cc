#pragma once
// The checkers scenes' own values: what the board, the turns and the menus leave to the scene
// (pictures, colours, placements, the camera, sounds and timings of the menus).
#include "engine/core/Math.h"

namespace MultiplayerGames::Checkers::SceneValues {

// The catalogue name, which is the hub's scene name; "Menu" and "Main" are the stand-alone pair.
inline constexpr const char* kSceneName = "Checkers";
inline constexpr const char* kMenuSceneName = "Menu";
inline constexpr const char* kMainSceneName = "Main";

// Templates, built in code.
inline constexpr const char* kTileTemplate = "Checkers/Tile";
inline constexpr const char* kPawnTemplate = "Checkers/Pawn";
inline constexpr const char* kCrownTemplate = "Checkers/Crown";
inline constexpr const char* kSelectionTemplate = "Checkers/PawnSelection";
inline constexpr const char* kBorderTemplate = "Checkers/Border";
inline constexpr const char* kCornerTemplate = "Checkers/Corner";

// Squares: the playing squares (column + row even) dark walnut, the others pale maple, as on a
// wooden draughts board.
inline constexpr engine::Color kDarkSquareColor{0.42f, 0.24f, 0.14f, 1};
inline constexpr engine::Color kLightSquareColor{0.93f, 0.85f, 0.68f, 1};
// The frame round the squares, darker than either square.
inline constexpr engine::Color kBorderColor{0.24f, 0.13f, 0.07f, 1};
inline constexpr engine::Color kCornerColor{0.18f, 0.1f, 0.05f, 1};
// Pawns: ivory and ebony, each ringed in a contrasting edge so it stands out on the dark squares.
inline constexpr engine::Color kWhitePawnColor{0.97f, 0.95f, 0.88f, 1};
inline constexpr engine::Color kWhitePawnEdge{0.35f, 0.3f, 0.22f, 1};
inline constexpr engine::Color kBlackPawnColor{0.1f, 0.1f, 0.11f, 1};
inline constexpr engine::Color kBlackPawnEdge{0.75f, 0.72f, 0.65f, 1};
// A pawn fills most of its square.
inline constexpr float kPawnDiameter = 0.82f;
// The king's crown: a gold star on the pawn; the selection marker: a yellow ring round it.
inline constexpr engine::Color kCrownColor{1.0f, 0.8f, 0.15f, 1};
inline constexpr float kCrownSize = 0.5f;
inline constexpr engine::Color kSelectionColor{1.0f, 0.92f, 0.1f, 1};
inline constexpr float kSelectionSize = 0.98f;
// Draw order on the board: squares and frame, pawns, then crown and marker over the pawn.
inline constexpr int kTileOrder = 0;
inline constexpr int kPawnOrder = 1;
inline constexpr int kCrownOrder = 2;
inline constexpr int kSelectionOrder = 3;

// The camera orbits the board from behind its turned plane: a pitch of 180 degrees puts row 0,
// white's, at the bottom of the screen with column 0 on the left (a dark square in white's
// left-hand corner). Right-drag tilts it by up to 50 degrees either way.
inline constexpr float kInitialRotation = 180;
inline constexpr float kMinViewingAngle = 130;
inline constexpr float kMaxViewingAngle = 230;
inline constexpr float kMouseSensitivity = 3;
inline constexpr float kScrollSensitivity = 2;
inline constexpr float kRotationSmoothing = 10;
inline constexpr float kScrollSmoothing = 8;
// Wide enough that the framed 10 x 10 board fits the width of a portrait screen at the camera's
// largest distance (n times the square root of two).
inline constexpr float kFieldOfView = 80;

// The captions beside the two counters (interface pixels): two short lines each.
inline constexpr engine::Vector2 kCounterCaptionSize{300, 110};
inline constexpr float kCounterCaptionGap = 20;
inline constexpr int kCounterCaptionFont = 38;
// Turn text and clock of the stand-alone game.
inline constexpr float kDigitsSpacing = 0.6f;
// Music fade on leaving a stand-alone scene.
inline constexpr float kMusicFadeDurationInSeconds = 0.6f;
inline constexpr int kMusicFadeSteps = 4;
// The title and the game-over panel animate out for this long before the next scene loads.
inline constexpr float kLeaveAnimationSeconds = 0.6f;
// The stand-alone game opens with a fade from black of this length.
inline constexpr float kFadingPanelSeconds = 0.5f;

// Sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kMoveSound = "Sounds/Checkers/move";
inline constexpr const char* kCaptureSound = "Sounds/Checkers/capture";
inline constexpr const char* kPromotionSound = "Sounds/Checkers/promotion";
inline constexpr const char* kButtonSound = "Sounds/Checkers/button";
inline constexpr const char* kSliderSound = "Sounds/Checkers/slider";
inline constexpr const char* kGameMusic = "Sounds/Checkers/game_music";
inline constexpr const char* kMenuMusic = "Sounds/Checkers/menu_music";

}  // namespace MultiplayerGames::Checkers::SceneValues
