#pragma once
// The racing scene's own values: the view, the track round its infield, the three environments,
// the cars, the computer's path and the joysticks. Rule numbers live with the rules.
#include <array>

#include "engine/core/Math.h"

namespace MultiplayerGames::RacingCars::SceneValues {

// The catalogue name, which is the scene name and the shop's name for the game.
inline constexpr const char* kSceneName = "RacingCars";

inline constexpr float kCameraOrthographicSize = 5;
inline constexpr engine::Vector3 kCameraPosition{0, 0, -10};

// The track: a loop round the infield, between the verge along the top (under the score and the
// pause button) and the one along the bottom (under the banner ad and blue's score).
inline constexpr engine::Vector2 kInfieldHalf{0.9f, 2.3f};
inline constexpr float kTopVerge = 3.95f;      // the track ends this high
inline constexpr float kBottomVerge = -3.95f;  // and this low
inline constexpr float kTrackHalfWidth = 2.85f;
// A stand in the top-right corner under the pause button.
inline constexpr engine::Vector2 kStandCentre{2.45f, 3.45f};
inline constexpr engine::Vector2 kStandSize{1.2f, 1.1f};
// The gates across the side lanes: the finish on the right, crossed going up; the middle line on
// the left, crossed going down (so both face the way round, anticlockwise).
inline constexpr float kGateThickness = 0.2f;

// The three environments: ground, track and infield colours, and the obstacles each puts off the
// racing line.
struct Look {
    const char* name;
    engine::Color ground, track, infield, obstacle;
};
inline constexpr std::array<Look, 3> kLooks{{
    {"Meadow", {0.3f, 0.55f, 0.28f, 1}, {0.36f, 0.36f, 0.4f, 1}, {0.42f, 0.68f, 0.34f, 1}, {0.5f, 0.32f, 0.18f, 1}},
    {"Desert", {0.85f, 0.72f, 0.45f, 1}, {0.55f, 0.45f, 0.35f, 1}, {0.9f, 0.8f, 0.55f, 1}, {0.55f, 0.42f, 0.3f, 1}},
    {"Snow", {0.9f, 0.93f, 0.97f, 1}, {0.5f, 0.55f, 0.62f, 1}, {0.8f, 0.86f, 0.93f, 1}, {0.95f, 0.5f, 0.15f, 1}},
}};
// Obstacles per environment (centre, radius; radius 0: none), clear of the computer's line.
inline constexpr std::array<std::array<engine::Vector3, 2>, 3> kObstacles{{
    {{{0, 0, 0}, {0, 0, 0}}},
    {{{-0.3f, 2.8f, 0.25f}, {0.4f, -2.85f, 0.25f}}},
    {{{-1.2f, 1.2f, 0.2f}, {1.3f, 1.0f, 0.2f}}},
}};
inline constexpr engine::Color kLineColor{0.95f, 0.95f, 0.95f, 1};
inline constexpr engine::Color kMiddleColor{0.95f, 0.85f, 0.2f, 0.8f};

// The cars: side by side below the finish, facing up the right lane.
inline constexpr engine::Vector2 kCarSize{0.42f, 0.78f};
inline constexpr engine::Vector3 kBlueStart{1.4f, -1.0f, 0};
inline constexpr engine::Vector3 kRedStart{2.3f, -1.0f, 0};
inline constexpr engine::Color kBlueColor{0.2f, 0.45f, 0.95f, 1};
inline constexpr engine::Color kRedColor{0.92f, 0.22f, 0.22f, 1};
inline constexpr engine::Color kOutline{0.08f, 0.08f, 0.1f, 1};
inline constexpr float kCarDrag = 0;
inline constexpr float kWallBounce = 0.3f;

// The computer's line round the loop from red's start and back to it, anticlockwise.
inline constexpr std::array<engine::Vector3, 12> kPath{{{2.3f, 1.6f, 0},
                                                        {1.4f, 2.75f, 0},
                                                        {0.5f, 3.35f, 0},
                                                        {-0.8f, 3.35f, 0},
                                                        {-1.9f, 2.6f, 0},
                                                        {-1.95f, 0, 0},
                                                        {-1.9f, -2.6f, 0},
                                                        {-0.8f, -3.4f, 0},
                                                        {0.8f, -3.4f, 0},
                                                        {1.95f, -2.75f, 0},
                                                        {2.3f, -1.8f, 0},
                                                        {2.3f, -1.0f, 0}}};
// A lap of the computer's line: slower than a driver near top speed, faster than one who crashes
// or dawdles.
inline constexpr float kMachineCirclingTime = 9;

// The joysticks stand on the infield, blue's in its lower half, red's in its upper half, clear of
// the track (reference pixels from the screen's centre).
inline constexpr engine::Vector2 kBlueStickAt{0, -230};
inline constexpr engine::Vector2 kRedStickAt{0, 230};

// Draw order: ground, track, lines, obstacles, cars.
inline constexpr int kGroundOrder = 0;
inline constexpr int kTrackOrder = 1;
inline constexpr int kLineOrder = 2;
inline constexpr int kObstacleOrder = 3;
inline constexpr int kCarOrder = 5;

inline constexpr const char* kEnvTemplatePrefix = "RacingCars/Env";
// The sounds: files of these names under resources/ when added, else generated stand-ins.
inline constexpr const char* kEngineSoundPath = "Sounds/RacingCars/engine";
inline constexpr const char* kCrashSoundPath = "Sounds/RacingCars/crash";

}  // namespace MultiplayerGames::RacingCars::SceneValues
