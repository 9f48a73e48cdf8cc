#pragma once
// The golden hand scene's own values: the table, the piece and its lid, the hands, the pick
// points, the light and the timings the game leaves to its scene.
#include "engine/core/Math.h"

namespace MultiplayerGames::GoldenHandScene {

inline constexpr const char* kSceneName = "GoldenHand";

// 16 units high, 9 wide in the 9:16 portrait view; world y > 0 is the upper half, blue's.
inline constexpr float kCameraOrthographicSize = 8;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};

// Layers of the tap colliders and of the piece.
inline constexpr int kStickLayer = 8;
inline constexpr int kFoodLayer = 9;

// The table and store at the world origin, so a refill's recorded local position is a world one.
inline constexpr float kTableRadius = 1.9f;
inline constexpr engine::Color kTableColor{0.95f, 0.78f, 0.3f, 1};
inline constexpr engine::Color kTableRim{0.55f, 0.38f, 0.1f, 1};
inline constexpr float kPieceSize = 0.9f;
inline constexpr float kLidSize = 1.6f;
inline constexpr engine::Color kLidColor{0.78f, 0.8f, 0.85f, 1};
inline constexpr engine::Color kLidRim{0.3f, 0.3f, 0.35f, 1};

// Each hand's parent sits 2.5 out, so its stroke to (0, -/+2.5, 0) lands on the piece; at rest
// the hand waits 2 further out.
inline constexpr float kHandParentY = 2.5f;
inline constexpr float kHandRestY = 2.0f;
inline constexpr float kHandLength = 2.4f;
inline constexpr float kHandWidth = 0.9f;
inline constexpr float kPalmSize = 1.1f;
inline constexpr engine::Color kBlueHandColor{0.35f, 0.55f, 0.95f, 1};
inline constexpr engine::Color kRedHandColor{0.92f, 0.35f, 0.3f, 1};
inline constexpr engine::Color kHandOutline{0.98f, 0.85f, 0.35f, 1};

// The pick points sit just off the piece on each side; the catch sphere reaches its middle.
inline constexpr float kPickOffset = 0.25f;
inline constexpr float kPickArea = 0.5f;
// A stroke takes 0.3 s each way: quick enough to beat the lid, slow enough to see.
inline constexpr float kPickTime = 0.3f;
inline constexpr float kGetFoodTime = 0.5f;
inline constexpr float kMinSpeed = 0.5f;
inline constexpr engine::Vector3 kSushiFlyPos{0, 7.2f, 0};

// The seats' keys press the middle of each half.
inline constexpr float kHalfMiddleY = 4;

// The swinging light hangs at the right edge; its beam sweeps across the table.
inline constexpr engine::Vector3 kLightPosition{4.2f, 0, 0};
inline constexpr float kBeamLength = 6;
inline constexpr engine::Color kBeamColor{1, 0.95f, 0.6f, 0.22f};

// The sounds: files under resources/ when added, else generated stand-ins.
inline constexpr const char* kGrabSoundPath = "Sounds/GoldenHand/grab";
inline constexpr const char* kFoulSoundPath = "Sounds/GoldenHand/foul";

// Draw order: table, piece, lid, beam, hands.
inline constexpr int kTableOrder = 1;
inline constexpr int kPieceOrder = 2;
inline constexpr int kLidOrder = 3;
inline constexpr int kBeamOrder = 4;
inline constexpr int kHandOrder = 5;

}  // namespace MultiplayerGames::GoldenHandScene
