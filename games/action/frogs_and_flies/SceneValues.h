#pragma once
// The frogs and flies scene's own values: the pond, the two pads and their frogs, the tongues,
// the dragonflies, the touch halves and the draw order.
#include <array>

#include "engine/core/Math.h"

namespace MultiplayerGames::FrogsAndFlies {

inline constexpr const char* kSceneName = "FrogsAndFlies";
inline constexpr const char* kManagerName = "FrogsAndFliesLM";
inline constexpr const char* kTongueName = "Tongue";
inline constexpr const char* kBodyName = "Body";
inline constexpr const char* kTipName = "TipOfTheTongue";
inline constexpr const char* kBaitTag = "Bait";
// The second kind comes four times as often and is worth less.
inline constexpr const char* kDragonflyPaths[] = {"FrogsAndFlies/BigDragonfly", "FrogsAndFlies/Dragonfly"};
inline constexpr std::array<int, 2> kRewards{3, 1};
inline constexpr std::array<float, 2> kDragonflyLengths{0.9f, 0.6f};
inline constexpr std::array<engine::Color, 2> kDragonflyColors{{{0.95f, 0.75f, 0.15f, 1}, {0.35f, 0.3f, 0.85f, 1}}};
inline constexpr engine::Color kWingColor{0.92f, 0.97f, 1, 0.8f};

// 16 units high, 9 wide on the 9:16 reference screen.
inline constexpr float kCameraOrthographicSize = 8;
inline constexpr engine::Color kWaterColor{0.16f, 0.45f, 0.55f, 1};

// The frogs sit at (0, -3) and (0, 3), the points the dragonflies' destinations keep away from.
inline constexpr engine::Vector3 kBluePad{0, -3, 0};
inline constexpr engine::Vector3 kRedPad{0, 3, 0};
inline constexpr float kLentilSize = 1.8f;
inline constexpr engine::Color kLentilColor{0.32f, 0.62f, 0.25f, 1};
inline constexpr engine::Color kLentilEdge{0.16f, 0.36f, 0.12f, 1};
inline constexpr float kFrogSize = 1;
inline constexpr engine::Color kFrogColor{0.45f, 0.8f, 0.3f, 1};
// Out, the tongue reaches 3 units: short of the other frog's reach in the middle of the pond.
inline constexpr float kTongueLength = 3;
inline constexpr float kTongueWidth = 0.24f;
inline constexpr engine::Color kTongueColor{0.95f, 0.45f, 0.55f, 1};

// Dragonflies: about one a second.
inline constexpr float kMinRate = 0.8f;
inline constexpr float kMaxRate = 1.4f;
inline constexpr float kDragonflyRadius = 0.3f;

// Ripples drifting on the water.
inline constexpr std::array<engine::Vector3, 4> kWavePositions{{{-3, -5.5f, 0}, {3, -1.5f, 0}, {-3, 1.5f, 0}, {3, 5.5f, 0}}};
inline constexpr float kWaveSize = 1.4f;
inline constexpr engine::Color kWaveColor{0.6f, 0.85f, 0.95f, 0.45f};

// Where each seat's key holds its finger: low in its own half, off the pads.
inline constexpr engine::Vector3 kBlueHold{0, -6, 0};
inline constexpr engine::Vector3 kRedHold{0, 6, 0};

// The shell's pause button and next-game panel at the right edge, clear of the pads.
inline constexpr float kPauseY = -520;
inline constexpr float kNextGameY = 120;

// The sounds: files under resources/ when added, else generated stand-ins.
inline constexpr const char* kMosquitoSoundPath = "Sounds/FrogsAndFlies/mosquito";
inline constexpr const char* kCloakingSoundPath = "Sounds/FrogsAndFlies/catch";

// Draw order: ripples, pads, tongues, frogs, dragonflies.
inline constexpr int kWaveOrder = 0;
inline constexpr int kLentilOrder = 1;
inline constexpr int kTongueOrder = 2;
inline constexpr int kFrogOrder = 3;
inline constexpr int kDragonflyOrder = 5;

}  // namespace MultiplayerGames::FrogsAndFlies
