#pragma once
// The sticky tongues scene's own values: the pond, the frogs and their tongues, the dragonflies,
// the joysticks and the wave clock's place.
#include "engine/core/Math.h"

namespace MultiplayerGames::StickyTongues::SceneValues {

inline constexpr const char* kSceneName = "StickyTongues";
inline constexpr const char* kRedDragonflyPath = "StickyTongues/RedDragonfly";
inline constexpr const char* kBlueDragonflyPath = "StickyTongues/BlueDragonfly";
inline constexpr const char* kCollidePath = "StickyTongues/Collide";

// 16 units high, 9 wide in the 9:16 portrait view: the lick band is y -4 to 4.
inline constexpr float kCameraOrthographicSize = 8;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
inline constexpr engine::Color kPondColor{0.18f, 0.42f, 0.5f, 1};
inline constexpr engine::Color kPadColor{0.2f, 0.45f, 0.2f, 1};
inline constexpr engine::Color kPadEdge{0.1f, 0.3f, 0.1f, 1};

// Wave 1 lasts 30 s, like wave 2.
inline constexpr int kFirstWaveLength = 30;

// Each frog sits on a lily pad near its own edge.
inline constexpr float kFrogY = 6.2f;
inline constexpr float kFrogSize = 1.5f;
inline constexpr engine::Color kFrogColor{0.35f, 0.75f, 0.3f, 1};
inline constexpr engine::Color kTongueColor{0.95f, 0.45f, 0.55f, 1};
inline constexpr float kTongueWidth = 0.22f;

// Dragonflies start in the middle of the band; new ones appear at its centre.
inline constexpr engine::Vector3 kSpawn{0, 0, 0};
inline constexpr float kDragonflyLength = 0.9f;
inline constexpr engine::Color kBlueFlyColor{0.3f, 0.5f, 1, 1};
inline constexpr engine::Color kRedFlyColor{1, 0.35f, 0.3f, 1};
inline constexpr engine::Color kWingColor{0.92f, 0.97f, 1, 0.8f};
inline constexpr engine::Color kWingEdge{0.4f, 0.5f, 0.6f, 1};
inline constexpr engine::Color kFlyEdge{0.1f, 0.1f, 0.15f, 1};

// The lick marker: a small splash where the tongue ends.
inline constexpr float kCollideSize = 0.45f;
inline constexpr engine::Color kCollideColor{1, 0.85f, 0.9f, 0.9f};

// Joysticks (interface pixels of the 1080 x 1920 layout): blue's at the bottom right, red's at
// the top left, clear of the score chips in the other corners.
inline constexpr float kJoystickSize = 260;
inline constexpr engine::Vector2 kJoystickInset{220, 340};

// The wave clock at the left edge, half way up.
inline constexpr engine::Vector2 kClockSize{120, 90};
inline constexpr engine::Vector2 kClockBarSize{24, 300};

// The sounds: files under resources/ when added, else generated stand-ins.
inline constexpr const char* kCatchSoundPath = "Sounds/StickyTongues/catch";
inline constexpr const char* kLickSoundPath = "Sounds/StickyTongues/lick";

// Draw order: pads, frogs, dragonflies, tongues, markers.
inline constexpr int kPadOrder = 1;
inline constexpr int kFrogOrder = 2;
inline constexpr int kFlyOrder = 3;
inline constexpr int kTongueOrder = 4;
inline constexpr int kMarkerOrder = 5;

}  // namespace MultiplayerGames::StickyTongues::SceneValues
