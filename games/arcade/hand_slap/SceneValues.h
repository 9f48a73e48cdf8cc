#pragma once
// The slap duel scene's own values: the start, the timing between taps, the hands and their
// moves, the look. World sizes are units of a view 19.2 units high; interface sizes are pixels of
// the 1080 x 1920 reference screen, measured from its centre.
#include <array>

#include "engine/core/Math.h"

namespace BriskoGames::HandSlap::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "HandSlap";

// Blue attacks first: the start banner announces blue.
inline constexpr bool kTurnBlue = true;
// A quarter second between two accepted taps of one side: a held finger slaps four times a second.
inline constexpr float kDelayTime = 0.25f;

inline constexpr float kCameraOrthographicSize = 9.6f;
inline constexpr engine::Color kBackground{0.12f, 0.12f, 0.15f, 1};
// The arena of each side's attack: the whole table tinted in the attacker's colour, tall enough
// for any phone.
inline constexpr float kMapTint = 0.3f;
inline constexpr engine::Vector2 kMapSize{10.8f, 24};
inline constexpr float kMidLineHeight = 0.08f;

// The hands face each other across the middle line; the attacker's reaches the other's.
inline constexpr float kHandY = 2.8f;
inline constexpr float kHandHeight = 2.6f;
inline constexpr float kHandAspect = 0.72f;
inline constexpr float kFingerHeight = 1.1f;
inline constexpr float kFingerWidth = 0.34f;
inline constexpr std::array<float, 4> kFingerX{-0.66f, -0.22f, 0.22f, 0.66f};
inline constexpr engine::Color kSkin{0.96f, 0.80f, 0.66f, 1};
inline constexpr engine::Color kHitSkin{0.95f, 0.45f, 0.40f, 1};
inline constexpr engine::Color kSkinEdge{0.35f, 0.22f, 0.16f, 1};
// A slap's reach toward the other hand, at its landing moment and when back.
inline constexpr float kSlapReach = 3.0f;
inline constexpr float kSlapLands = 0.2f;
inline constexpr float kSlapBack = 0.42f;
// A dodge pulls the hand aside and back within its one-second window.
inline constexpr engine::Vector3 kDodgeAside{3.2f, -0.8f, 0};
inline constexpr float kDodgeOut = 0.12f;
inline constexpr float kDodgeHold = 0.8f;
inline constexpr float kDodgeBack = 0.98f;
// A hit squashes the hand for a moment.
inline constexpr float kHitSquash = 0.82f;
inline constexpr float kHitBack = 0.25f;
// The stars shown on a hit hand, each at its own place on the hand.
inline constexpr std::array<engine::Vector2, 3> kEffectPos{engine::Vector2{0, 0.6f}, engine::Vector2{-0.7f, 0.1f},
                                                           engine::Vector2{0.7f, -0.2f}};
inline constexpr std::array<engine::Color, 3> kEffectColors{engine::Color{1, 0.92f, 0.3f, 1}, engine::Color{1, 0.6f, 0.2f, 1},
                                                            engine::Color{1, 1, 1, 1}};
inline constexpr float kEffectSize = 1.6f;

inline constexpr int kMapOrder = 0;
inline constexpr int kHandOrder = 10;
inline constexpr int kEffectOrder = 20;

// Each side's score and dodge dots in its half, above the banner ad strip at the bottom and clear
// of the pause button at the top.
inline constexpr float kSideY = 560;
inline constexpr engine::Vector2 kScorePos{-330, 0};
inline constexpr engine::Vector2 kScoreSize{260, 120};
inline constexpr int kScoreFontSize = 96;
inline constexpr float kDotSize = 56;
inline constexpr float kDotSpacing = 84;
inline constexpr float kDotsX = 200;
inline constexpr engine::Color kTextColor{1, 1, 1, 1};
inline constexpr engine::Color kDotUsed{0.3f, 0.3f, 0.34f, 1};

// The shell's pause button low on the right, clear of blue's dots; the next-game panel high on
// the right, above red's score and away from the hands.
inline constexpr float kPauseY = -600;
inline constexpr float kNextGameY = 760;

inline constexpr const char* kSlapSound = "Sounds/HandSlap/slap";

}  // namespace BriskoGames::HandSlap::SceneValues
