#pragma once
// The pull the rope scene's own values: a 3D scene seen straight on, world y 0 the line between
// the halves. Rule values (the lines, the step, the rhythm) live in PullTheRope.
#include "engine/core/Math.h"

namespace MultiplayerGames::PullTheRopeScene::SceneValues {

// The catalogue name, which is the scene name.
inline constexpr const char* kSceneName = "PullTheRope";

inline constexpr engine::Color kSkyColor{0.62f, 0.82f, 0.6f, 1};
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};
inline constexpr float kFieldOfView = 60;

// The rope hangs down the middle with its flag at its centre; the seats' lines cross it.
inline constexpr float kRopeLength = 11;  // still held by both sticks at either line
inline constexpr float kRopeThickness = 0.18f;
inline constexpr engine::Color kRopeColor{0.8f, 0.65f, 0.4f, 1};
inline constexpr engine::Vector3 kFlagSize{0.7f, 0.25f, 0.1f};
inline constexpr engine::Color kFlagColor{1, 0.9f, 0.2f, 1};
inline constexpr engine::Vector3 kLineSize{3.2f, 0.06f, 0.06f};
inline constexpr engine::Color kBlueColor{0.25f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedColor{0.92f, 0.3f, 0.28f, 1};

// Each seat's stick lies across its half; tapping anywhere on the half meets its tap area.
inline constexpr int kStickLayer = 9;
inline constexpr float kStickY = 3.6f;
inline constexpr engine::Vector3 kStickSize{3, 0.35f, 0.35f};
inline constexpr engine::Vector3 kTapAreaSize{20, 8, 0.2f};
// A pull jerks the stick towards its seat and back.
inline constexpr float kPullReach = 0.35f;
inline constexpr float kPullSeconds = 0.2f;

// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kPullSoundPath = "Sounds/PullTheRope/pull";
inline constexpr const char* kPull2SoundPath = "Sounds/PullTheRope/pull2";

}  // namespace MultiplayerGames::PullTheRopeScene::SceneValues
