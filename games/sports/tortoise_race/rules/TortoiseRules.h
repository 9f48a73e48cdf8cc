#pragma once
// Tortoise race's rules without a scene: the push a tap gives at a moment of its bar's swing, the
// push's decay, the leash on the trailing tortoise, the score, the tap clock, the bars' speed-up
// and the camera that only goes forward.
#include <utility>

namespace MultiplayerGames::TortoiseRace {

inline constexpr float kAmplitude = 1.5f;
inline constexpr float kStartW = 2;         // radians a second
inline constexpr float kCoolDown = 0.25f;   // a tap counts after more than this since the last touch
inline constexpr float kDecay = 1.5f;
inline constexpr float kWalking = 0.05f;    // slower than this a tortoise stands
inline constexpr float kLeash = 0.7f;       // of a screen width
inline constexpr float kScorePerUnit = 3;
inline constexpr int kWinScore = 40;
inline constexpr float kCameraLead = 0.2f;  // of a screen width ahead of the pair
inline constexpr float kLeverageMin = 1.5f, kLeverageMax = 3;
inline constexpr float kMachineMin = 0.3f, kMachineMax = 0.5f;
inline constexpr float kEffectInCentre = 35;  // canvas units from the bar's middle: a centre hit

// The speed a tap gives: |amplitude cos(w t + phi)| - amplitude / 2, strongest at the bar's
// middle and backwards near its ends.
float Push(float w, float t, float phi, float amplitude = kAmplitude);

// One frame of a push fading: v - dt v 1.5.
inline float Decay(float v, float dt) { return v - dt * v * kDecay; }

// The trailing tortoise pulled to within `maxDistance` of the leader.
std::pair<float, float> Leash(float player1X, float player2X, float maxDistance);

// Three points a unit, truncated toward zero.
int Score(float x);

// A side's taps: every touch is registered, and a tap counts when more than the cool-down has
// passed since the last registered one, so a held finger counts once.
struct TapClock {
    float last = -100;
    bool Touch(float now, float coolDown = kCoolDown);
};

// The bars' new speed: never slower than `w`; the phase moved so the bar's angle at `t` stays.
struct BarSpeed {
    float w, phi1, phi2;
};
BarSpeed Leverage(float w, float t, float phi1, float phi2, float r);
// The draw for the new speed: uniform in [x / 20 + 2, x / 10 + 2] of blue's position.
inline float LeverageLow(float player1X) { return player1X / 20 + 2; }
inline float LeverageHigh(float player1X) { return player1X / 10 + 2; }

// The camera's x: never back, 0.2 of a screen ahead of the pair's middle.
float CameraX(float cameraX, float player1X, float player2X, float screenWidth);

}  // namespace MultiplayerGames::TortoiseRace
