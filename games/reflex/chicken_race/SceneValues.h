#pragma once
// The chicken race scenes' own values: the two courses at the scale of the chickens' speeds
// (a jump climbs about 0.2 to 0.35 units a second and runs 0.1 to 0.6 forward), the chickens, the
// split-screen cameras, the clock and the voice race's read-outs.
#include <array>

#include "engine/core/Math.h"

namespace MultiplayerGames::ChickenRace::SceneValues {

inline constexpr const char* kSceneName = "ChickenRace";
inline constexpr const char* kVoiceSceneName = "ChickenRaceVoice";

// Each half of the screen shows 2 units of height: a chicken 0.3 units high stands a seventh of
// its half tall. The ground's top is at y 0 of each course, 45 % up its half from the outer
// edge, clear of the banner below and the pause button above.
inline constexpr float kCameraOrthographicSize = 1;
inline constexpr float kCameraY = 0.1f;
inline constexpr float kCameraZ = -10;
inline constexpr engine::Color kBottomSky{0.55f, 0.78f, 0.95f, 1};
inline constexpr engine::Color kTopSky{0.95f, 0.72f, 0.6f, 1};
// The top course lies far above the bottom one, so neither camera sees the other course.
inline constexpr engine::Vector3 kTopCourseAt{0, 10, 0};

// The chickens: small and light, so the jump's few tenths of a unit a second carry them.
inline constexpr float kChickenScale = 0.3f;        // the chicken is drawn 1 unit high and scaled
inline constexpr float kChickenRadius = 0.45f;      // its collider, in its own units
inline constexpr float kGravityScale = 0.08f;
inline constexpr float kJumpTime = 1.2f;            // a long hold climbs about 0.4: into the saws
inline constexpr float kFriction = 1;               // a landed chicken stops
inline constexpr engine::Color kBlueChicken{0.96f, 0.97f, 1, 1};
inline constexpr engine::Color kRedChicken{1, 0.93f, 0.85f, 1};
inline constexpr engine::Color kBlueMark{0.2f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedMark{0.92f, 0.25f, 0.22f, 1};
inline constexpr engine::Color kBeakColor{0.98f, 0.6f, 0.1f, 1};
inline constexpr engine::Color kLegColor{0.9f, 0.5f, 0.1f, 1};
inline constexpr engine::Color kWingColor{0.85f, 0.85f, 0.85f, 1};
inline constexpr engine::Color kEdge{0.15f, 0.12f, 0.1f, 1};
// Resting angles of the parts (degrees).
inline constexpr float kLegLeftRest = 0;
inline constexpr float kLegRightRest = 0;
inline constexpr float kWingRest = 0;
inline constexpr float kBeakRest = 0;

// A course, along its own direction from the start at 0: plain ground up to the plank over the
// water, ground again under the saws, and the sliding finish piece. The top chicken starts
// slower and gains less a jump, so its course is shorter: the same play finishes both within a
// tenth of each other.
struct Course {
    float plankAt;    // where the water and its plank begin
    float afterGap;   // where the ground goes on
    std::array<float, 2> saws;
    float finishAt;   // the sliding finish piece's start
};
inline constexpr Course kBottomCourse{4.0f, 4.35f, {7.0f, 10.5f}, 13.0f};
inline constexpr Course kTopCourse{3.0f, 3.35f, {5.3f, 8.0f}, 9.95f};
inline constexpr float kCourseStart = -1.5f;
inline constexpr float kGroundDepth = 1.2f;
inline constexpr float kFinishLength = 2;
inline constexpr float kFinishSlide = 0.15f;      // the finish piece slides this far and back
inline constexpr float kFinishPostAt = 0.4f;      // the finish line on the piece
inline constexpr float kCameraEndMargin = 0.6f;   // the camera stops with the finish in view
inline constexpr float kSawHeight = 0.55f;        // a saw's centre above the ground
inline constexpr float kSawRadius = 0.12f;
inline constexpr float kPlankScale = 0.25f;       // the plank's shake of 0.1 is 0.025 units
inline constexpr float kPlankThickness = 0.06f;
// The water is a band under the plank with earth below it, so the course's ground is plain
// where the pause button stands over it.
inline constexpr float kWaterTop = 0.05f;
inline constexpr float kWaterDepth = 0.25f;
inline constexpr engine::Color kGrassColor{0.35f, 0.7f, 0.25f, 1};
inline constexpr engine::Color kDirtColor{0.5f, 0.35f, 0.2f, 1};
inline constexpr engine::Color kWaterColor{0.2f, 0.45f, 0.85f, 1};
inline constexpr engine::Color kPlankColor{0.65f, 0.45f, 0.25f, 1};
inline constexpr engine::Color kSawColor{0.7f, 0.72f, 0.75f, 1};
inline constexpr engine::Color kFinishColor{1, 1, 1, 1};

// The interface (pixels of the 1080 x 1920 layout): the clock at the left of the split, a wave
// along the split, and in the voice race the level, the listening device and the message when
// no microphone gives a sound.
// The shell's pause button in the top course's ground, the next-game panel, smaller, in the
// bottom one's above the banner.
inline constexpr float kPauseY = 840;
inline constexpr float kNextGameY = -700;
inline constexpr float kNextGameScale = 0.6f;
inline constexpr engine::Vector2 kClockSize{150, 90};
inline constexpr engine::Vector2 kClockPosition{100, 0};
inline constexpr int kClockFontSize = 60;
inline constexpr engine::Vector2 kWaveSize{1080, 36};
inline constexpr float kWaveRise = 24;
inline constexpr float kWaveTime = 1.2f;
inline constexpr engine::Color kWaveColor{0.25f, 0.5f, 0.9f, 0.6f};
inline constexpr engine::Vector2 kLevelSize{220, 60};
inline constexpr engine::Vector2 kLevelPosition{-130, -60};
inline constexpr engine::Vector2 kDeviceSize{700, 50};
inline constexpr engine::Vector2 kDevicePosition{80, 60};
inline constexpr int kSmallFontSize = 32;
// the level and device lines stand on the light skies beside the split: dark ink reads there
inline constexpr engine::Color kSmallTextColor{0.15f, 0.12f, 0.1f, 1};
inline constexpr engine::Vector2 kMessageSize{1000, 100};
inline constexpr float kMessageY = 260;  // in each half's sky, clear of the clock at the split
inline constexpr int kMessageFontSize = 38;
inline constexpr float kVoiceThreshold = 0.1f;
// A voice boosts after half a second: within the jump's 1.2 s of boost time.
inline constexpr float kVoiceHoldTime = 0.5f;

// The sounds: files under resources/ when added, else generated stand-ins.
inline constexpr const char* kDeathSoundPath = "Sounds/ChickenRace/death";
inline constexpr const char* kJumpTopSoundPath = "Sounds/ChickenRace/jumpTop";
inline constexpr const char* kFallWaterSoundPath = "Sounds/ChickenRace/fallWater";
inline constexpr const char* kJumpSoundPath = "Sounds/ChickenRace/jump";

// Draw order: water, plank (a falling plank sinks behind the earth), ground, finish line, saws,
// chicken parts.
inline constexpr int kWaterOrder = 0;
inline constexpr int kPlankOrder = 1;
inline constexpr int kGroundOrder = 2;
inline constexpr int kPieceOrder = 3;
inline constexpr int kSawOrder = 4;
inline constexpr int kChickenOrder = 5;

}  // namespace MultiplayerGames::ChickenRace::SceneValues
