#pragma once
// The duel scene's own values: a view 10 units high with the duelists facing each other across
// the middle, and the board, lights and marks in pixels of the 1080 x 1920 reference screen.
// Rule values live in DuelLevelManager.
#include "engine/core/Math.h"

namespace MultiplayerGames::Duel::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "Duel";

inline constexpr engine::Color kSand{0.93f, 0.8f, 0.55f, 1};
inline constexpr engine::Color kLineColor{0.6f, 0.42f, 0.25f, 1};
// The middle line across the whole view.
inline constexpr float kLineWidth = 0.06f;
inline constexpr float kLineLength = 12;
inline constexpr engine::Color kBlue{0.2f, 0.4f, 0.85f, 1};
inline constexpr engine::Color kRed{0.85f, 0.25f, 0.22f, 1};
inline constexpr engine::Color kOutline{0.09f, 0.1f, 0.14f, 1};
inline constexpr engine::Color kGun{0.25f, 0.25f, 0.28f, 1};

// The duelists walk in from near their edges to their marks at y -2 and 2.
inline constexpr float kStartY = 4.2f;
inline constexpr float kBodyHeight = 0.9f;
inline constexpr float kHatHeight = 0.45f;
inline constexpr float kGunLength = 0.5f;
inline constexpr engine::Vector3 kGunOffset{0.3f, 0.35f, 0};
inline constexpr int kGroundOrder = 0;
inline constexpr int kDuelistOrder = 5;
// Each half is one seat's tap zone; its key taps the middle of it.
inline constexpr float kZoneY = 2.5f;

// The board: one panel per duelist, each reading from its own side, between the marks.
inline constexpr engine::Vector2 kPanelSize{460, 140};
inline constexpr float kPanelY = 150;
inline constexpr int kWordFont = 80;
inline constexpr engine::Color kPanelFill{0.99f, 0.96f, 0.86f, 1};
inline constexpr engine::Color kWordColor{0.25f, 0.15f, 0.08f, 1};

// The lights: blue's two left of the middle under it, red's two right of it above, clear of
// the board panels.
inline constexpr float kLightSize = 70;
inline constexpr float kLightX = 300;
inline constexpr float kLightSpacing = 100;
inline constexpr float kLightY = 150;
inline constexpr engine::Color kLightOn{1, 0.3f, 0.2f, 1};
inline constexpr engine::Color kLightOff{0.45f, 0.42f, 0.4f, 1};

// The miss marks stand over the duelists' marks (2 units at 192 pixels a unit).
inline constexpr float kMarkY = 384;
inline constexpr float kMarkSize = 220;
inline constexpr engine::Color kMarkColor{0.9f, 0.1f, 0.1f, 1};

// The next-game panel at the right edge in blue's half, clear of red's lights.
inline constexpr float kNextGameY = -400;

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kGunShotPath = "Sounds/Duel/gunshot";
inline constexpr const char* kPopPath = "Sounds/Duel/pop";

}  // namespace MultiplayerGames::Duel::SceneValues
