#pragma once
// The last sashimi scene's own values: the table, the pieces, the chopsticks, the pick and
// trigger points and the timings the game leaves to its scene.
#include <cmath>

#include "engine/core/Math.h"

namespace MultiplayerGames::LastSashimiScene {

inline constexpr const char* kSceneName = "LastSashimi";

// 16 units high, 9 wide in the 9:16 portrait view; the camera shows world y > 0 as the upper half.
inline constexpr float kCameraOrthographicSize = 8;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
// A dark wooden counter.
inline constexpr engine::Color kBackgroundColor{0.24f, 0.16f, 0.12f, 1};

// Layers of the stick colliders (what a tap's ray may hit) and of the pieces.
inline constexpr int kStickLayer = 8;
inline constexpr int kFoodLayer = 9;

// The table at the world origin, so a refill's recorded local positions are world ones.
inline constexpr float kTableRadius = 2.7f;
inline constexpr engine::Color kTableColor{0.85f, 0.78f, 0.62f, 1};
inline constexpr engine::Color kTableRim{0.45f, 0.3f, 0.18f, 1};
// Pieces ride at this radius, a quarter turn apart, so they pass both pick points.
inline constexpr float kPieceRing = 1.8f;
inline constexpr float kPieceSize = 0.8f;
// The catch sphere of a stroke: about half a piece beyond its centre.
inline constexpr float kPickArea = 0.5f;

// One turn every 4 s at cruising speed: a piece stays within reach for about a third of a second.
inline constexpr float kSpinTableSpeed = 4;
// A human stroke takes a quarter second down and as long back.
inline constexpr float kPickTime = 0.25f;
inline constexpr float kGetFoodTime = 0.5f;
inline constexpr float kDelayNewWaveTime = 1;
// The computer thinks at least half a second.
inline constexpr float kMinSpeed = 0.5f;

// Each side's chopsticks hang from a holder 3 units out; a stroke reaches 1.2 back towards the
// table, onto the pick point at the piece ring.
inline constexpr float kHolderY = 3.0f;
inline constexpr float kStickRestY = 1.0f;
inline constexpr float kStickRestX = 0.3f;
inline constexpr float kStickLength = 2.6f;
inline constexpr float kStickWidth = 0.2f;
inline constexpr engine::Color kStickColor{0.93f, 0.84f, 0.6f, 1};
inline constexpr engine::Color kStickOutline{0.35f, 0.22f, 0.1f, 1};

// The computer's trigger point lies upstream of the upper pick point (the table turns
// anticlockwise) by the arc the table turns while the aimed stroke goes down (half a human
// stroke), so that stroke arrives with the piece.
inline constexpr float kTriggerLeadDegrees = 360.f / kSpinTableSpeed * (0.5f * kPickTime);
inline engine::Vector3 TriggerPoint() {
    const float a = (90.f - kTriggerLeadDegrees) * 3.14159265f / 180.f;
    return {kPieceRing * std::cos(a), kPieceRing * std::sin(a), 0};
}
// The seats' keys press the middle of each half.
inline constexpr float kHalfMiddleY = 4;

// Taken pieces fly to the taker's edge.
inline constexpr engine::Vector3 kSushiFlyPos{0, 7.2f, 0};

// The sounds: files under resources/ when added, else generated stand-ins.
inline constexpr const char* kGrabSoundPath = "Sounds/LastSashimi/grab";

// Draw order: table, pieces, chopsticks.
inline constexpr int kTableOrder = 1;
inline constexpr int kPieceOrder = 2;
inline constexpr int kStickOrder = 3;

}  // namespace MultiplayerGames::LastSashimiScene
