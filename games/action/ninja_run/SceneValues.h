#pragma once
// What the ninja run scene chooses, each with its reason.
#include <array>

#include "engine/core/Math.h"

namespace MultiplayerGames::NinjaRun {

inline constexpr const char* kSceneName = "NinjaRun";  // the catalogue entry's name
inline constexpr const char* kManagerName = "NinjaRunLM";
inline constexpr const char* kGoalTag = "Goal";
inline constexpr const char* kHazardTag = "Collider";
inline constexpr float kResultDelay = 1;
inline constexpr float kFlipMin = 2, kFlipMax = 3;  // the computer flips every 2 to 3 s
inline constexpr float kShurikenTurn = 180, kShurikenTurnMin = 0.7f, kShurikenTurnMax = 1.2f;
inline constexpr int kRunnerLayer = 8;  // runners pass through one another
inline constexpr const char* kWalkState = "Walk";
inline constexpr float kWalkDelayMax = 0.5f;  // the runners' strides start apart
inline constexpr float kStrideTilt = 8, kStrideTime = 0.3f;

// the track: a floor and a ceiling, walls standing on one or the other, shurikens beside them,
// the goal far enough on that the count-down's run cannot reach it
inline constexpr float kCameraOrthographicSize = 8;  // the narrow screen still shows some way ahead
inline constexpr float kTrackHalf = 2.2f;
inline constexpr float kWallThickness = 0.5f;
inline constexpr float kTrackStart = -6, kGoalX = 150;
inline constexpr float kFirstObstacle = 34;  // past where the count-down's run ends
inline constexpr float kObstacleGap = 8;     // about a second at the run's speed
inline constexpr float kBlockHeight = 1.7f, kBlockWidth = 0.6f;
inline constexpr float kShurikenSize = 0.8f;
inline constexpr float kGoalWidth = 0.6f;
inline constexpr float kRunnerGravity = 3;  // a flip crosses the track in about half a second
inline constexpr engine::Vector2 kRunnerSize{0.55f, 0.8f};
inline constexpr float kRunnerGap = 0.7f;  // seat 0 starts in front, the others just behind

inline constexpr const char* kSkyHex = "1E2433";
inline constexpr const char* kTrackHex = "5A4A3A";
inline constexpr const char* kBlockHex = "8C7A66";
inline constexpr const char* kShurikenHex = "D9DEE8";
inline constexpr const char* kGoalHex = "F2F2F2";
inline constexpr int kTrackOrder = 2, kObstacleOrder = 3, kRunnerOrder = 5;

// the seats' tap buttons, in the reference screen's pixels from its centre: blue and yellow at
// the bottom above the banner strip, red and green at the top (turned to face them)
inline constexpr std::array<engine::Vector2, 4> kButtonPos{engine::Vector2{-330, -600}, engine::Vector2{330, 640},
                                                           engine::Vector2{330, -600}, engine::Vector2{-330, 640}};
inline constexpr float kButtonSize = 200;
inline constexpr float kButtonFace = 120;  // the face springs to 140 when pressed
// the shell's pause button on the plain sky above the track, right of red's button; the next-game
// panel below the track, midway between the bottom seats' buttons (above the track it lay over
// red's button)
inline constexpr float kPauseY = 820, kNextGameY = -600, kNextGameX = 540;

}  // namespace MultiplayerGames::NinjaRun
