#pragma once
// The archery scene's own values: the view, the bows, the arrows, the targets. Rule numbers (the
// pass score, the times of a shot, the computer's aim) live with the rules.
#include "engine/core/Math.h"

namespace MultiplayerGames::Archery::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "Archery";

// 10 units high about the centre, where the targets turn.
inline constexpr float kCameraOrthographicSize = 5;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
inline constexpr engine::Color kBackgroundColor{0.36f, 0.6f, 0.34f, 1};

// A target's width: below a third of the narrowest view's width over 1.1, so a layout has room.
inline constexpr float kTargetSize = 0.8f;
inline constexpr engine::Color kTargetOuter{0.95f, 0.95f, 0.92f, 1};
inline constexpr engine::Color kTargetMiddle{0.2f, 0.45f, 0.9f, 1};
inline constexpr engine::Color kTargetInner{0.93f, 0.2f, 0.2f, 1};
inline constexpr engine::Color kTargetBull{0.98f, 0.85f, 0.2f, 1};
inline constexpr engine::Color kOutline{0.1f, 0.1f, 0.1f, 1};

// The bows stand inside their seat's fifth of the screen (beyond 3 units from the centre).
inline constexpr float kBowY = 3.65f;
inline constexpr float kBowWidth = 1.3f;   // tip to tip
inline constexpr float kBowHeight = 0.5f;  // the limbs' bulge toward the targets
inline constexpr float kStringY = 0.05f;   // the string's line and the nock's rest, bow space
inline constexpr float kStringPicture = 0.5f;  // a string picture's width; its length is twice that
inline constexpr float kStringThickness = 0.06f;  // the string's x scale: it shows this thin
inline constexpr engine::Color kBowColor{0.45f, 0.27f, 0.12f, 1};
inline constexpr engine::Color kStringColor{0.95f, 0.95f, 0.9f, 1};
inline constexpr engine::Color kBlueColor{0.2f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedColor{0.92f, 0.22f, 0.22f, 1};

// Arrows: their origin mid-shaft, the nock half a length behind; the set lies beside its bow, in
// the corner the seat's score label leaves free.
inline constexpr float kArrowLength = 0.9f;
inline constexpr float kArrowWidth = 0.14f;
inline constexpr int kArrowsPerSet = 5;
inline constexpr engine::Vector3 kBlueSetStart{1.5f, -3.75f, 0};
inline constexpr float kSetSpacing = 0.22f;
inline constexpr engine::Color kShaftColor{0.55f, 0.36f, 0.18f, 1};

// The seats' key fingers aim at this pace: the whole screen width in about two seconds.
inline constexpr float kKeyDragSpeed = 300;

// Draw order: targets, bows, strings, arrows.
inline constexpr int kTargetOrder = 2;
inline constexpr int kBowOrder = 4;
inline constexpr int kStringOrder = 5;
inline constexpr int kArrowOrder = 6;

inline constexpr const char* kAimTemplatePath = "Archery/Aim";
inline constexpr const char* kBlueArrowTemplatePath = "Archery/BlueArrow";
inline constexpr const char* kRedArrowTemplatePath = "Archery/RedArrow";
// The sound: a file of this name under resources/ when added, else a generated stand-in.
inline constexpr const char* kShotSoundPath = "Sounds/Archery/shot";

}  // namespace MultiplayerGames::Archery::SceneValues
