#pragma once
// Racing's rules without a track: the car's speed from frame to frame, the crash clock, the lap
// gate and the result.
#include <optional>

#include "engine/core/Math.h"

namespace MultiplayerGames::RacingCars {

inline constexpr int kLapsToWin = 3;
inline constexpr float kZeroToSixty = 15;     // a frame closes this fraction of the gap to top speed
inline constexpr float kMinPush = 0.05f;      // a joystick pushed less is released
inline constexpr float kTopSpeedMin = 4, kTopSpeedMax = 6;
inline constexpr float kBodyBlend = 3;        // the body's velocity follows at this rate a second
inline constexpr float kPersonTurn = 4, kMachineTurn = 15;
inline constexpr float kCrashWindow = 0.5f;   // crashes closer together count once
inline constexpr float kStunTime = 0.25f;
inline constexpr float kCoastDamping = 0.8f;  // a frame's velocity kept while the game is not on
inline constexpr float kStillSpeed = 0.05f;

// One frame of a person's car speed: toward `maxVelocity` by a `zeroToSixty`th of the gap while
// pushed, down by a `zeroToSixty`th while not; never negative.
float SpeedStep(float velocity, float maxVelocity, bool pushed, float zeroToSixty = kZeroToSixty);

// The body's velocity moved toward `target` by kBodyBlend x dt of the gap (all of it past 1).
engine::Vector2 BlendVelocity(engine::Vector2 velocity, engine::Vector2 target, float dt);

// The crash clock: a crash counts when more than kCrashWindow has passed since the last one that
// counted, and stuns the car for kStunTime.
struct CrashClock {
    float lastHit = -10000;
    float stunnedTime = -1;
    bool Crash(float now);
    void Step(float dt) { stunnedTime -= dt; }
    bool Stunned() const { return stunnedTime >= 0; }
};

// The lap gate: a lap counts at the finish line crossed forward after the middle line. A
// backward crossing counts nothing and, like any crossing of the finish, closes the gate until
// the middle line opens it again, so a car that turns back at the middle line counts no lap.
struct LapGate {
    bool fL = true;
    // Whether this crossing counts a lap.
    bool FinishLine(bool forward);
    void MiddleLine() { fL = false; }
};

// A car entering a gate at `car` crosses it forward when it comes from behind the gate at
// `gate`, whose forward axis is `forward`.
bool CrossesForward(engine::Vector2 car, engine::Vector2 gate, engine::Vector2 forward);

// The winner once a side has its laps: false for blue (tested first), true for red.
std::optional<bool> LapWinner(int player1Score, int player2Score);

}  // namespace MultiplayerGames::RacingCars
