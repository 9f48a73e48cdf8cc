#pragma once
// The lumberjack scene's own values, in pixels of the 1080 x 1920 reference screen: each seat's
// half, its trunk, branches, woodcutter and controls. Rule values (levels, the stun) live in the
// components.
#include "engine/core/Math.h"

namespace MultiplayerGames::LumberJack::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "LumberJack";
inline constexpr const char* kLeafPath = "LumberJack/Leaf";
inline constexpr const char* kChipPath = "LumberJack/Chip";
inline constexpr const char* kSparkPath = "LumberJack/Spark";

inline constexpr engine::Color kSkyColor{0.55f, 0.8f, 0.95f, 1};
inline constexpr engine::Color kBlueGround{0.72f, 0.84f, 1, 1};
inline constexpr engine::Color kRedGround{1, 0.8f, 0.78f, 1};

// The trunk stands on the seat's edge of its half and reaches past the middle line by a level
// (on the reference screen 960 + a level high), so that it still fills the half when it has
// slid down; each half clips its own.
inline constexpr float kStepHeight = 200;
inline constexpr float kBranchOffset = 52;  // from the trunk's axis: its half width
inline constexpr engine::Vector2 kTrunkSize{104, 960 + kStepHeight};
inline constexpr engine::Color kTrunkColor{0.55f, 0.36f, 0.2f, 1};
inline constexpr engine::Color kBarkColor{0.35f, 0.22f, 0.12f, 1};

// A branch, drawn leftwards from the trunk (mirrored for the right).
inline constexpr engine::Vector2 kLeafSize{230, 56};
inline constexpr engine::Color kLeafColor{0.3f, 0.65f, 0.25f, 1};
inline constexpr engine::Color kLeafOutline{0.35f, 0.22f, 0.12f, 1};

// The woodcutter's poses: across the trunk's side and stood on the seat's edge.
inline constexpr float kPosIdle = 170;
inline constexpr float kPosCut = 115;
inline constexpr float kPosStun = 190;
inline constexpr float kPoseY = 150;
inline constexpr engine::Vector2 kPoseSize{110, 240};
inline constexpr engine::Color kBlueShirt{0.25f, 0.45f, 0.9f, 1};
inline constexpr engine::Color kRedShirt{0.9f, 0.3f, 0.28f, 1};
inline constexpr engine::Color kSkin{1, 0.8f, 0.65f, 1};
inline constexpr engine::Color kAxeHandle{0.45f, 0.3f, 0.15f, 1};
inline constexpr engine::Color kAxeHead{0.7f, 0.72f, 0.76f, 1};
inline constexpr engine::Color kStunStar{1, 0.85f, 0.2f, 1};
inline constexpr engine::Color kOutline{0.1f, 0.1f, 0.15f, 1};

// The chop effects appear where the axe meets the trunk.
inline constexpr float kEffectY = 190;
inline constexpr float kEffectSize = 110;

// The seat's two controls at its sides, half way up its half on the reference screen: clear of
// the scores in the corners, the pause button and the banner. They stand at a distance from the
// middle line, as the pause button stands at a height from it, so that on taller screens red's
// do not run under it.
inline constexpr engine::Vector2 kControlSize{200, 200};
inline constexpr float kControlX = 140;
inline constexpr float kControlFromMiddle = 400;
inline constexpr int kControlFont = 44;

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kCutSoundPath = "Sounds/LumberJack/cut";
inline constexpr const char* kStunSoundPath = "Sounds/LumberJack/stun";


// The shell's next-game panel stands on plain ground on blue's half, between its right control and the trunk.
inline constexpr float kNextGameY = -140;

}  // namespace MultiplayerGames::LumberJack::SceneValues
