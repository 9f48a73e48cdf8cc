#pragma once
// The katana duel scene's own values: the view, the table and its item, the two katanas and
// their swings, the tap zones and the timings the game leaves to its scene.
#include "engine/core/Math.h"

namespace MultiplayerGames::KatanaScene {

inline constexpr const char* kSceneName = "RuvidAzavaz";

// 16 units high, 9 wide in the portrait view; world y > 0 is the upper half, blue's.
inline constexpr float kCameraOrthographicSize = 8;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
inline constexpr engine::Color kBackground{0.16f, 0.12f, 0.2f, 1};

// The layer of the two halves' tap zones, which is all a tap's ray may meet.
inline constexpr int kStickLayer = 8;
inline constexpr float kHalfMiddleY = 4;
inline constexpr engine::Vector3 kHalfSize{40, 8, 0.1f};
// each half faintly in its side's colour, so a player sees where to tap
inline constexpr engine::Vector2 kHalfTintSize{12, 10};
inline constexpr engine::Color kBlueTint{0.25f, 0.4f, 0.9f, 0.18f};
inline constexpr engine::Color kRedTint{0.9f, 0.3f, 0.3f, 0.18f};
inline constexpr int kTintOrder = 0;

// The table and its turning board under the item.
inline constexpr engine::Vector2 kTableSize{6.4f, 3.2f};
inline constexpr engine::Color kTableColor{0.55f, 0.35f, 0.2f, 1};
inline constexpr engine::Color kTableRim{0.3f, 0.18f, 0.1f, 1};
inline constexpr float kBoardSize = 2.4f;
inline constexpr engine::Color kBoardColor{0.85f, 0.72f, 0.5f, 1};
inline constexpr float kBoardTurnSeconds = 12;

// The item: 1.3 units, its trigger a little smaller than its picture.
inline constexpr float kItemSize = 1.3f;
inline constexpr float kItemHit = 1.0f;
inline constexpr engine::Color kFruitColors[3] = {{0.9f, 0.2f, 0.2f, 1}, {1, 0.6f, 0.1f, 1}, {0.3f, 0.75f, 0.3f, 1}};
inline constexpr engine::Color kBombColor{0.12f, 0.12f, 0.14f, 1};
inline constexpr engine::Color kBombFuse{1, 0.75f, 0.2f, 1};
inline constexpr engine::Color kFlesh{1, 0.92f, 0.75f, 1};

// Each katana turns about its hilt: blue's upper left, red's lower right. At rest the blade
// points away from the table; a swing sweeps it through the item and back.
inline constexpr engine::Vector3 kBluePivot{-2.6f, 2.4f, 0};
inline constexpr engine::Vector3 kRedPivot{2.6f, -2.4f, 0};
inline constexpr float kBlueRest = 30, kBlueThrough = -80;
inline constexpr float kRedRest = 210, kRedThrough = 100;
inline constexpr float kBladeLength = 4.2f;
inline constexpr float kBladeWidth = 0.28f;
inline constexpr float kHiltLength = 0.9f;
inline constexpr float kGuardSize = 0.5f;
inline constexpr engine::Color kBlade{0.85f, 0.88f, 0.92f, 1};
inline constexpr engine::Color kBlueHilt{0.25f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedHilt{0.9f, 0.3f, 0.3f, 1};
// A cut at a fruit is quick; at a bomb the swing hesitates.
inline constexpr float kFruitSwing = 0.3f;
inline constexpr float kBombSwing = 0.45f;

// The bomb's flash on the cutter's side.
inline constexpr float kFlashSize = 3;
inline constexpr engine::Color kFlashColor{1, 0.5f, 0.1f, 0.6f};

inline constexpr float kMinSpeed = 0.5f;

// The interface, in pixels of the reference screen.
inline constexpr float kNextGameY = 300;

// Sounds: files under resources/ when added, else generated stand-ins.
inline constexpr const char* kCutSoundPath = "Sounds/RuvidAzavaz/cut";
inline constexpr const char* kBombSoundPath = "Sounds/RuvidAzavaz/bomb";
inline constexpr const char* kItemPath = "RuvidAzavaz/Item";

// Draw order: table, board, item, flying half, katanas, flashes.
inline constexpr int kTableOrder = 1;
inline constexpr int kBoardOrder = 2;
inline constexpr int kItemOrder = 3;
inline constexpr int kFlyOrder = 4;
inline constexpr int kKatanaOrder = 5;
inline constexpr int kFlashOrder = 6;

}  // namespace MultiplayerGames::KatanaScene
