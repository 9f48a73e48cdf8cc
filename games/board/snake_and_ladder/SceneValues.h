#pragma once
// The snakes-and-ladders scene's own values: the camera, board art, zones, dice, tokens, sounds.
#include "engine/core/Math.h"

namespace SnakeAndLadder::SceneValues {

inline constexpr const char* kSceneName = "SnakeAndLadder";
inline constexpr const char* kPieceTemplatePath = "SnakeAndLadder/Piece";

// Half the view's height: 10 units high is 5.6 wide in a portrait window, so the 4.8-unit
// board fits with a margin and the seat zones sit above and below it.
inline constexpr float kCameraOrthographicSize = 5;
// Square index 0 at the board's lower left; the board is centred on the origin.
inline constexpr engine::Vector3 kStartPos{-2.16f, -2.16f, 0};

// Squares alternate two warm shades; their numbers stay readable on both.
inline constexpr engine::Color kSquareLight{0.99f, 0.93f, 0.78f, 1};
inline constexpr engine::Color kSquareDark{0.96f, 0.78f, 0.55f, 1};
inline constexpr engine::Color kFrameColor{0.35f, 0.22f, 0.12f, 1};
inline constexpr float kFrameSize = 5.0f;
inline constexpr float kSquareFill = 0.46f;
// Ladders are brown rails with rungs; snakes green bands with a head.
inline constexpr engine::Color kLadderColor{0.5f, 0.3f, 0.12f, 1};
inline constexpr float kRailWidth = 0.05f;
inline constexpr float kRailGap = 0.16f;
inline constexpr float kRungStep = 0.3f;
inline constexpr engine::Color kSnakeColor{0.2f, 0.62f, 0.25f, 0.95f};
inline constexpr engine::Color kSnakeTail{0.55f, 0.85f, 0.3f, 0.95f};
inline constexpr float kSnakeWidth = 0.12f;
inline constexpr float kSnakeWave = 0.12f;
inline constexpr float kSnakeHead = 0.2f;

// Seat zones in the screen corners, the top two turned to face their players. They keep in from
// the side edges: the hub's pause button sits at the right edge beside the top-right seat.
inline constexpr engine::Vector2 kZoneSize{1.9f, 1.5f};
inline constexpr float kZoneX = 1.0f;
inline constexpr float kZoneY = 3.7f;
// The bottom edge carries the banner ad strip (about a fifteenth of the height): the bottom
// zones stand a little higher, just under the turn text.
inline constexpr float kBottomZoneY = 3.55f;
inline constexpr float kDieSize = 0.95f;
inline constexpr float kDieX = -0.4f;
inline constexpr float kCounterX = 0.55f;
inline constexpr float kCounterCharacterSize = 0.12f;
inline constexpr int kCounterFont = 48;
inline constexpr float kHighlightSize = 1.1f;
inline constexpr engine::Color kHighlightColor{1, 0.85f, 0.2f, 1};

// Tokens a little smaller than a square, each with a dark rim.
inline constexpr float kPieceSize = 0.34f;
inline constexpr engine::Color kPieceOutline{0.1f, 0.1f, 0.12f, 1};
inline constexpr float kPieceZ = -0.1f;

// The die's roll: about a second of tumbling faces, then the result.
inline constexpr float kRollLength = 1;
inline constexpr float kRollFaceStep = 0.1f;

// The hand swings between these local x positions, pointing at the die from its right.
inline constexpr float kHandStartX = 0.6f;
inline constexpr float kHandEndX = 0.7f;

// Turn text midway between the board's lower edge and the bottom zones' upper edge: a world
// height, followed as a share of the screen's height, which the view's height sets (it grows
// on screens narrower than the reference), while the interface scales with the width too.
inline constexpr float kTurnTextWorldY = -(kFrameSize / 2 + kBottomZoneY - kZoneSize.y / 2) / 2;
inline constexpr int kTurnFont = 60;

// Draw order: frame, squares, ladders and snakes, zones, dice, tokens, hand.
inline constexpr int kFrameOrder = 0;
inline constexpr int kSquareOrder = 1;
inline constexpr int kJointOrder = 2;
inline constexpr int kZoneOrder = 3;
inline constexpr int kDieOrder = 4;
inline constexpr int kPieceOrder = 6;
inline constexpr int kHandOrder = 7;

inline constexpr const char* kMoveSoundPath = "Sounds/SnakeAndLadder/move";
inline constexpr const char* kLadderSoundPath = "Sounds/SnakeAndLadder/ladder";
inline constexpr const char* kRollSoundPath = "Sounds/SnakeAndLadder/roll";
inline constexpr const char* kSnakeSoundPath = "Sounds/SnakeAndLadder/snake";

}  // namespace SnakeAndLadder::SceneValues
