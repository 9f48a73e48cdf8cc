#pragma once
// The voice runner scene's own values: the view, the ground and stage pieces, the runner's body
// and forces, the labels and the timings the game leaves to its scene.
#include "engine/core/Math.h"

namespace VoiceRunner::SceneValues {

inline constexpr const char* kSceneName = "VoiceRunner";

// 9 units high in the portrait view, about 5 wide; the ground's top a third of the way up.
inline constexpr float kCameraOrthographicSize = 4.5f;
inline constexpr float kCameraZ = -10;
// the runner keeps to the left of the view, to see what comes
inline constexpr float kCameraLead = 1.2f;
inline constexpr float kGroundTop = -1.5f;
inline constexpr float kGroundDepth = 1.2f;

// The start ground, outside the pool, reaching to where the first piece goes.
inline constexpr float kStartGroundFrom = -8;
// New pieces go at the marker, just beyond the view's right edge; passed ground is removed just
// beyond its left edge.
inline constexpr float kMarkerAhead = 2.8f;
inline constexpr float kRemoverBehind = -3.6f;
inline constexpr float kStartGroundTo = kCameraLead + kMarkerAhead;
// Everything that falls meets the water under the view.
inline constexpr float kWaterY = -3.4f;
inline constexpr float kSeaTop = -2.5f;
inline constexpr float kSeaWidth = 14;
// the sky reaches past the view on a taller screen
inline constexpr float kSkyHeight = 14;

// Stage pieces: 3 units each, placed every 2.8 to 3.6 units, so they meet, overlap a little or
// leave a small gap.
inline constexpr float kPieceLength = 3;
inline constexpr float kPondGapFrom = 0.8f, kPondGapTo = 2.2f;
inline constexpr float kBridgeFrom = 0.7f, kBridgeTo = 2.3f;
inline constexpr float kPlankThickness = 0.18f;
inline constexpr float kEnemyAt = 1.5f;
inline constexpr float kEnemyHeight = 0.5f, kEnemyWidth = 0.5f;
inline constexpr float kScoreGateHeight = 5;
inline constexpr float kStarHeight = 1.6f;  // above the ground
inline constexpr float kStarSize = 0.35f;

// The runner: a ball 0.5 across of mass 1 under plain gravity. With these a walk hops about a
// unit forward, "Jump" flies some 3 units at most 0.8 high (a pond's 1.4 gap cleared), and
// "JumpManh" rises about 2 (an enemy's 0.5 cleared).
inline constexpr float kRunnerRadius = 0.25f;
inline constexpr float kRunnerMass = 1;
inline constexpr float kGravityScale = 1;
inline constexpr int kMultiply = 1;
inline constexpr float kFriction = 0.6f;
// A quiet room's noise floor reads about -50 on the runner's scale (-70 dBFS), above the -60
// the runner would walk at: walking starts at -40, so silence stands still.
inline constexpr float kStartWalk = -40;

// The clouds drift slowly left while a run is on.
inline constexpr float kCloudSpeed = -0.3f;
inline constexpr float kCloudSpacing = 6;
inline constexpr int kClouds = 70;
inline constexpr float kCloudY = 2.6f;

// The death shake.
inline constexpr float kShakeDuration = 0.5f;
inline constexpr float kShakeMagnitude = 0.1f;

// The interface, in pixels of the 1080 x 1920 reference screen; the next-game panel rests on the
// sea, above the banner.
inline constexpr float kPauseY = 860;
inline constexpr float kNextGameY = -720;
inline constexpr float kNextGameScale = 0.8f;
inline constexpr engine::Vector2 kBestSize{300, 110};
inline constexpr float kBestY = 690;
inline constexpr float kBestX = 330;
inline constexpr engine::Vector2 kScoreSize{300, 150};
inline constexpr float kScoreY = 560;
inline constexpr engine::Vector2 kClockSize{220, 90};
inline constexpr float kClockY = 430;
inline constexpr engine::Vector2 kHeartSize{70, 64};
inline constexpr float kHeartsY = 330;
inline constexpr float kHeartGap = 90;
inline constexpr engine::Vector2 kLevelSize{300, 60};
inline constexpr float kLevelY = 250;
inline constexpr engine::Vector2 kDropdownSize{600, 70};
inline constexpr float kDropdownY = 150;
inline constexpr engine::Vector2 kMessageSize{900, 220};
inline constexpr float kMessageY = 100;
// the level meter stands at the left edge beside the hearts, clear of the best labels
inline constexpr engine::Vector2 kMeterSize{36, 220};
inline constexpr float kMeterX = -490;
inline constexpr float kMeterY = 330;
inline constexpr int kBigFont = 96;
inline constexpr int kFont = 48;
inline constexpr int kSmallFont = 32;

// Colours.
inline constexpr engine::Color kBlue{0.25f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRed{0.9f, 0.3f, 0.3f, 1};
inline constexpr engine::Color kInk{0.1f, 0.12f, 0.2f, 1};
inline constexpr engine::Color kGrass{0.35f, 0.7f, 0.3f, 1};
inline constexpr engine::Color kDirt{0.55f, 0.38f, 0.22f, 1};
inline constexpr engine::Color kSea{0.2f, 0.5f, 0.85f, 1};
inline constexpr engine::Color kPlank{0.72f, 0.52f, 0.3f, 1};
inline constexpr engine::Color kEnemy{0.35f, 0.1f, 0.4f, 1};
inline constexpr engine::Color kStar{1, 0.85f, 0.2f, 1};
inline constexpr engine::Color kRunner{1, 0.8f, 0.25f, 1};
inline constexpr engine::Color kCloud{1, 1, 1, 0.85f};
inline constexpr engine::Color kNote{0.3f, 0.25f, 0.6f, 1};
inline constexpr engine::Color kSkies[3] = {{0.6f, 0.82f, 0.98f, 1}, {0.98f, 0.78f, 0.6f, 1}, {0.75f, 0.7f, 0.95f, 1}};

// Sounds: files under resources/ when added, else generated stand-ins.
inline constexpr const char* kJumpSoundPath = "Sounds/VoiceRunner/jump";
inline constexpr const char* kSplashSoundPath = "Sounds/VoiceRunner/splash";
inline constexpr const char* kRecordSoundPath = "Sounds/VoiceRunner/record";
inline constexpr const char* kGameOverSoundPath = "Sounds/VoiceRunner/gameover";

// Templates.
inline constexpr const char* kStagePaths[4] = {"VoiceRunner/Meadow", "VoiceRunner/Pond", "VoiceRunner/Enemy", "VoiceRunner/Bridge"};
inline constexpr const char* kSplashPath = "VoiceRunner/Splash";

// Draw order: sky, clouds, sea, ground, pieces, runner.
inline constexpr int kSkyOrder = -20;
inline constexpr int kCloudOrder = -10;
inline constexpr int kSeaOrder = 0;
inline constexpr int kGroundOrder = 2;
inline constexpr int kPieceOrder = 3;
inline constexpr int kRunnerOrder = 6;

}  // namespace VoiceRunner::SceneValues
