#pragma once
// The frogs fight scene's own values: the pond and its pads, the frogs on their shores, the
// dragonflies, the side buttons and the draw order.
#include <array>

#include "engine/core/Math.h"

namespace MultiplayerGames::FrogsFight {

inline constexpr const char* kSceneName = "FrogsFight";
inline constexpr const char* kManagerName = "FrogsFightLM";
inline constexpr const char* kLentilsName = "Lentils";
inline constexpr const char* kBlueFrogName = "BlueFrog";
inline constexpr const char* kRedFrogName = "RedFrog";
inline constexpr const char* kEffName = "eff";
inline constexpr const char* kBaitTag = "Bait";
inline constexpr const char* kJumpState = "Jump";
inline constexpr const char* kDragonflyPaths[] = {"FrogsFight/Dragonfly", "FrogsFight/GreenDragonfly"};

// The layer the leap's ray looks at: the pads only.
inline constexpr int kCharactersLayer = 8;

// 16 units high, 9 wide on the 9:16 reference screen.
inline constexpr float kCameraOrthographicSize = 8;
inline constexpr engine::Color kWaterColor{0.16f, 0.45f, 0.55f, 1};

// Seven pads: the two home pads before each shore, four around the middle and one in it, spaced
// so a leap across the pond passes between pads it does not aim at.
inline constexpr std::array<engine::Vector3, 7> kLentilPositions{{
    {0, -3.6f, 0}, {0, 3.6f, 0}, {-2.6f, -1.2f, 0}, {2.6f, -1.2f, 0}, {-2.6f, 1.2f, 0}, {2.6f, 1.2f, 0}, {0, 0, 0},
}};
inline constexpr float kLentilSize = 1.6f;
inline constexpr engine::Color kLentilColor{0.32f, 0.62f, 0.25f, 1};
inline constexpr engine::Color kLentilEdge{0.16f, 0.36f, 0.12f, 1};
// The landing ripple, a ring just wider than the pad.
inline constexpr float kEffSize = 2.1f;
inline constexpr engine::Color kEffColor{0.85f, 0.95f, 1, 0.8f};

// Each frog waits on its shore, facing the pond.
inline constexpr engine::Vector3 kBlueShore{0, -6.3f, 0};
inline constexpr engine::Vector3 kRedShore{0, 6.3f, 0};
inline constexpr float kFrogSize = 0.9f;
inline constexpr float kFrogRadius = 0.4f;  // what touches a dragonfly
inline constexpr engine::Color kFrogColor{0.45f, 0.8f, 0.3f, 1};
inline constexpr float kJumpSquash = 1.25f;  // the "Jump" state stretches the frog this much
inline constexpr float kJumpClipTime = 0.3f;
inline constexpr engine::Color kShoreColor{0.82f, 0.74f, 0.5f, 1};
inline constexpr float kShoreHeight = 2.4f;

// Dragonflies: about one every 1.5 s, each staying 4 to 8 s.
inline constexpr float kMinRate = 0.5f;
inline constexpr float kMaxRate = 0.9f;
inline constexpr float kMinLifeTime = 4;
inline constexpr float kMaxLifeTime = 8;
inline constexpr float kDragonflyLength = 0.7f;
inline constexpr float kDragonflyRadius = 0.3f;
inline constexpr std::array<engine::Color, 2> kDragonflyColors{{{0.95f, 0.55f, 0.2f, 1}, {0.35f, 0.3f, 0.85f, 1}}};
inline constexpr engine::Color kWingColor{0.92f, 0.97f, 1, 0.8f};

// Ripples drifting on the water.
inline constexpr std::array<engine::Vector3, 4> kWavePositions{{{-3, -4.8f, 0}, {3, -2.6f, 0}, {-3, 2.8f, 0}, {3, 4.6f, 0}}};
inline constexpr float kWaveSize = 1.4f;
inline constexpr engine::Color kWaveColor{0.6f, 0.85f, 0.95f, 0.45f};

// The side buttons (interface pixels of the 1080 x 1920 layout), beside each shore at its
// person's right hand.
inline constexpr float kButtonSize = 230;
inline constexpr engine::Vector2 kButtonInset{190, 190};

// The shell's pause button and next-game panel stand at the right edge, clear of the pads.
inline constexpr float kPauseY = -520;
inline constexpr float kNextGameY = 420;

// The sounds: files under resources/ when added, else generated stand-ins.
inline constexpr const char* kMosquitoSoundPath = "Sounds/FrogsFight/mosquito";
inline constexpr const char* kJumpSoundPath = "Sounds/FrogsFight/jump";
inline constexpr const char* kSinkSoundPath = "Sounds/FrogsFight/sink";

// Draw order: ripples, pads, landing ripple, frogs, dragonflies.
inline constexpr int kWaveOrder = 0;
inline constexpr int kShoreOrder = 0;
inline constexpr int kLentilOrder = 1;
inline constexpr int kEffOrder = 2;
inline constexpr int kFrogOrder = 3;
inline constexpr int kDragonflyOrder = 5;

}  // namespace MultiplayerGames::FrogsFight
