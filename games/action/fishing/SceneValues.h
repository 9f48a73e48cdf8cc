#pragma once
// The fishing scene's own values: the pond, the two hooks and their lines, the baits and the
// fish of each kind, the bait buttons, the touch halves and the draw order.
#include <array>

#include "engine/core/Math.h"

namespace MultiplayerGames::Fishing {

inline constexpr const char* kSceneName = "Fishing";
inline constexpr const char* kManagerName = "FishingLM";
inline constexpr const char* kHolderName = "Holder";
inline constexpr const char* kBaitHookName = "BaitHook";
inline constexpr const char* kBaitTag = "Bait";
inline constexpr const char* kBaitPoolFormat = "Bait{0}";  // "{0}" takes the kind's number

// Three kinds: each fish takes the bait of its own colour.
inline constexpr int kKinds = 3;
inline constexpr const char* kFishPaths[kKinds] = {"Fishing/RedFish", "Fishing/YellowFish", "Fishing/PurpleFish"};
inline constexpr const char* kBaitPaths[kKinds] = {"Fishing/RedBait", "Fishing/YellowBait", "Fishing/PurpleBait"};
inline constexpr std::array<engine::Color, kKinds> kKindColors{{{0.95f, 0.35f, 0.3f, 1}, {0.98f, 0.82f, 0.2f, 1}, {0.7f, 0.4f, 0.9f, 1}}};
// Each kind's baits: the two on the hooks and the two shrinking off them, with room to spare.
inline constexpr int kBaitCopies = 6;

// 16 units high, 9 wide on the 9:16 reference screen.
inline constexpr float kCameraOrthographicSize = 8;
inline constexpr engine::Color kWaterColor{0.14f, 0.4f, 0.55f, 1};
inline constexpr engine::Color kBankColor{0.45f, 0.62f, 0.3f, 1};
inline constexpr float kBankHeight = 1.6f;

// Each hook stands on its bank; at rest the bait hangs there, and 5 units out it reaches 0.5
// short of the middle of the pond.
inline constexpr engine::Vector3 kBlueHook{0, -5.5f, 0};
inline constexpr engine::Vector3 kRedHook{0, 5.5f, 0};
inline constexpr float kRodSize = 0.7f;
inline constexpr float kLineWidth = 0.05f;
inline constexpr float kLineLength = 8;  // drawn from the bait back past the bank
inline constexpr engine::Color kLineColor{0.95f, 0.95f, 0.95f, 0.8f};
inline constexpr float kBaitSize = 0.45f;
inline constexpr float kBaitRadius = 0.3f;

inline constexpr float kFishLength = 0.9f;
inline constexpr float kFishRadius = 0.25f;

// The bait buttons (interface pixels of the 1080 x 1920 layout), a column in the seat's right
// strip, where a finger never casts.
inline constexpr float kBaitButtonSize = 150;
inline constexpr float kBaitButtonGap = 180;
inline constexpr engine::Vector2 kBaitColumnInset{110, 420};  // from the seat's corner to the first button
inline constexpr engine::Color kBaitButtonIdle{1, 1, 1, 0.55f};
inline constexpr float kHighlightSize = 170;

// Where each seat's key holds its finger: in its own half, clear of the strips.
inline constexpr engine::Vector3 kBlueHold{0, -3, 0};
inline constexpr engine::Vector3 kRedHold{0, 3, 0};

// The shell's pause button and next-game panel at the right edge, in red's half below its
// column.
inline constexpr float kPauseY = 120;
inline constexpr float kNextGameY = 330;
inline constexpr float kNextGameScale = 0.7f;

// The sounds: files under resources/ when added, else generated stand-ins.
inline constexpr const char* kPopSoundPath = "Sounds/Fishing/pop";
inline constexpr const char* kTickSoundPath = "Sounds/Fishing/tick";
inline constexpr const char* kCoinSoundPath = "Sounds/Fishing/coin";
inline constexpr const char* kWaterSoundPath = "Sounds/Fishing/water";

// Draw order: banks, lines, fish, rods, baits (a bait at rest hangs over its rod).
inline constexpr int kBankOrder = 0;
inline constexpr int kLineOrder = 1;
inline constexpr int kFishOrder = 2;
inline constexpr int kBaitOrder = 4;
inline constexpr int kRodOrder = 3;

}  // namespace MultiplayerGames::Fishing
