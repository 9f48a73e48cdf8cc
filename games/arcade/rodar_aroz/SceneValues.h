#pragma once
// The coin-knocking scene's own values: what the game leaves to its scene (coins and rewards,
// roll and stun timings, the clock, the look). Interface sizes are pixels of the 1080 x 1920
// reference screen, measured from its centre.
#include <array>

#include "engine/core/Math.h"

namespace BriskoGames::RodarAroz::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "RodarAroz";

// The coins in reward order, the bomb last: copper, silver and gold pay 1, 2 and 3; the bomb
// takes 5 (a score never drops below 0).
inline constexpr std::array<float, 4> kRewards{1, 2, 3, -5};
inline constexpr std::array<const char*, 4> kCoinLabels{"+1", "+2", "+3", "BOMB"};
inline constexpr std::array<engine::Color, 4> kCoinColors{
    engine::Color{0.80f, 0.50f, 0.25f, 1}, engine::Color{0.78f, 0.80f, 0.84f, 1},
    engine::Color{1.00f, 0.80f, 0.15f, 1}, engine::Color{0.12f, 0.12f, 0.14f, 1}};
inline constexpr int kBombIndex = 3;

// A two-second roll of twenty pictures; the next one three seconds after it stops.
inline constexpr float kRandomTime = 2;
inline constexpr float kRandomDelayTime = 0.1f;
// A stun keeps a hasty seat out of the next two rolls' first moments.
inline constexpr float kTurnTime = 2;
// Half a second between two knocks of one seat: a held finger knocks twice a second.
inline constexpr float kReloadTimeButton = 0.5f;
// The clock's length in seconds.
inline constexpr int kRemainTime = 40;

// The camera: the game sets its size from the screen; this is the 1080 x 1920 value.
inline constexpr float kCameraOrthographicSize = 24;
inline constexpr engine::Color kBackground{0.10f, 0.11f, 0.14f, 1};
// Each quadrant is tinted with its seat's colour at this strength over the background.
inline constexpr float kQuadrantTint = 0.35f;
// World size of a quadrant's tint (half the 27-unit-wide view, and tall enough for any phone).
inline constexpr engine::Vector2 kQuadrantSize{13.5f, 40};

// Seat 0's pieces (bottom-left); the other seats mirror them into their quadrants. The button
// stays above the banner ad strip, which takes the bottom seventh of a 540 x 960 window, and,
// mirrored to the top right, clear of the hub's pause button.
inline constexpr engine::Vector2 kButtonPos{-270, -570};
inline constexpr float kButtonSize = 230;
// the button's word, well inside its rim
inline constexpr int kKnockFontSize = 46;
inline constexpr engine::Vector2 kHandPos{-270, -240};
inline constexpr engine::Vector2 kHandSize{120, 180};
inline constexpr float kStunRingSize = 230;
inline constexpr engine::Vector2 kScorePos{-270, -400};
inline constexpr engine::Vector2 kLabelSize{300, 90};
inline constexpr int kScoreFontSize = 64;
inline constexpr int kPopUpFontSize = 56;

// The middle: the clock ring around the coin, its number below the coin.
inline constexpr float kClockSize = 440;
inline constexpr float kCoinSize = 190;
inline constexpr engine::Vector2 kCoinPos{0, 40};
inline constexpr engine::Vector2 kTimePos{0, -120};
inline constexpr int kTimeFontSize = 54;
inline constexpr engine::Color kClockColor{0.35f, 0.85f, 0.55f, 1};
inline constexpr engine::Color kClockRedColor{0.95f, 0.25f, 0.2f, 1};
inline constexpr engine::Color kClockBack{0.2f, 0.22f, 0.27f, 1};
inline constexpr engine::Color kTextColor{1, 1, 1, 1};

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kClickSound = "Sounds/RodarAroz/click";
inline constexpr const char* kCoinSound = "Sounds/RodarAroz/coin";
inline constexpr const char* kBombSound = "Sounds/RodarAroz/bomb";
inline constexpr const char* kRollSound = "Sounds/RodarAroz/roll";

}  // namespace BriskoGames::RodarAroz::SceneValues
