#pragma once
// The spin war scene's own values: the table seen from above, the tops, the fall ring and the
// joysticks. Rule values (speeds, timings) live in the components.
#include "engine/core/Math.h"

namespace MultiplayerGames::SpinWarScene::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "SpinWar";
inline constexpr const char* kBumpPath = "SpinWar/Bump";

// 16 units high, 9 wide in the 9:16 portrait view.
inline constexpr float kCameraOrthographicSize = 8;
inline constexpr engine::Color kFloorColor{0.2f, 0.22f, 0.3f, 1};

// The table, and the arena the tops stand in: its scale puts the tops' starting points
// (0, -0.5) and (0, 0.5) 1.5 units from the middle.
inline constexpr float kTableRadius = 4;
inline constexpr engine::Color kTableColor{0.85f, 0.75f, 0.55f, 1};
inline constexpr engine::Color kTableRim{0.45f, 0.3f, 0.15f, 1};
inline constexpr float kRimWidth = 0.15f;
inline constexpr float kArenaScale = 3;

// A top at its bout scale (0.2) in the arena is 0.9 units across.
inline constexpr float kTopDiameter = 1.5f;
inline constexpr engine::Color kBlueTop{0.3f, 0.5f, 1, 1};
inline constexpr engine::Color kRedTop{1, 0.35f, 0.3f, 1};
inline constexpr engine::Color kTopOutline{0.1f, 0.1f, 0.15f, 1};
inline constexpr float kTopMass = 0.25f;
inline constexpr float kTopDrag = 0.4f;
inline constexpr float kTopBounce = 0.6f;

// "block" triggers all round the rim, a top's radius out, so that a top falls when its middle
// leaves the table.
inline constexpr int kBlocks = 36;
inline constexpr float kBlockDepth = 1.5f;

inline constexpr float kBumpSize = 0.8f;
inline constexpr engine::Color kBumpColor{1, 0.95f, 0.5f, 1};

// The joysticks, each on its seat's side below and above the table.
inline constexpr float kJoystickSize = 260;
inline constexpr engine::Vector2 kBlueJoystickPos{0, -700};
inline constexpr engine::Vector2 kRedJoystickPos{0, 700};
inline constexpr float kJoystickRadius = 100;

// Draw order: rim, table, tops, bumps.
inline constexpr int kTableOrder = 2;
inline constexpr int kTopOrder = 3;
inline constexpr int kBumpOrder = 5;

inline constexpr const char* kHitSoundPath = "Sounds/SpinWar/hit";


// The shell's next-game panel stands on plain ground below the table, beside blue's joystick.
inline constexpr float kNextGameY = -560;

}  // namespace MultiplayerGames::SpinWarScene::SceneValues
