#pragma once
// The tortoise race scene's own values: the view, the two lanes to the line at 40, the tortoises
// and the power bars. Rule numbers live with the rules.
#include "engine/core/Math.h"

namespace MultiplayerGames::TortoiseRace::SceneValues {

inline constexpr const char* kSceneName = "TortoiseRace";

inline constexpr float kCameraOrthographicSize = 5;
inline constexpr engine::Color kSkyColor{0.55f, 0.78f, 0.45f, 1};

// Both start at x 0; the line is where the score reaches 40.
inline constexpr float kStartX = 0;
inline constexpr float kFinishX = 40.f / 3;
inline constexpr float kTrackFrom = -6, kTrackTo = 24;
inline constexpr float kBlueY = -2.5f;
inline constexpr float kRedY = 2.0f;  // drawn upside down for the person across the table
inline constexpr float kLaneHeight = 1.6f;
inline constexpr float kMarkerEvery = 2;  // posts along the lanes, so the walk is seen
inline constexpr engine::Color kLaneColor{0.8f, 0.7f, 0.48f, 1};
inline constexpr engine::Color kPostColor{0.45f, 0.3f, 0.15f, 1};
inline constexpr engine::Color kShellColor{0.35f, 0.55f, 0.25f, 1};
inline constexpr engine::Color kSkinColor{0.65f, 0.75f, 0.4f, 1};
inline constexpr engine::Color kBlueColor{0.2f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedColor{0.92f, 0.22f, 0.22f, 1};
inline constexpr engine::Color kOutline{0.08f, 0.08f, 0.1f, 1};

// The bars, in reference pixels: blue's above the banner ad, red's below the top edge turned to
// face red; each clear of the lanes, the score labels and the pause button.
inline constexpr engine::Vector2 kBarSize{560, 56};
inline constexpr float kBarY = 700;
inline constexpr float kCentreZone = 70;  // the bar's middle, where a tap pushes hardest
inline constexpr engine::Vector2 kMarkerSize{24, 90};
inline constexpr engine::Color kBarColor{0.15f, 0.15f, 0.18f, 0.85f};
inline constexpr engine::Color kCentreColor{0.3f, 0.85f, 0.35f, 1};
inline constexpr engine::Color kMarkerColor{1, 1, 1, 1};

// The shell's pause button above red's lane, the next-game panel between the lanes (canvas
// heights on the right edge).
inline constexpr float kPauseY = 700;
inline constexpr float kNextGameY = -100;

inline constexpr int kLaneOrder = 1;
inline constexpr int kPostOrder = 2;
inline constexpr int kTortoiseOrder = 4;

}  // namespace MultiplayerGames::TortoiseRace::SceneValues
