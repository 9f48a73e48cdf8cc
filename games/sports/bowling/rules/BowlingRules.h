#pragma once
// Bowling's rules without a scene: the swipe's angle, the throw it makes, which pins have
// fallen, and the turns (blue four throws, red three).
#include <optional>

#include "engine/core/Math.h"

namespace MultiplayerGames::Bowling {

inline constexpr float kThrowSpeed = 10;
inline constexpr float kThrowDown = -5;         // the throw presses the ball onto the lane
inline constexpr float kMaxSwipeAngle = 15;     // degrees either way
inline constexpr float kComputerAngle = 25;     // the computer throws within this either way
inline constexpr float kFallenDegrees = 10;
inline constexpr int kTurnsEach = 3;

// The angle in degrees of a swipe from `initial` to `last` (screen points, y up), or nothing
// when it does not go up the screen (down it, with the camera turned for red). Its sign follows
// the sideways movement as the thrower sees it; it is clamped to 15 degrees either way.
std::optional<float> SwipeAngle(engine::Vector2 initial, engine::Vector2 last, bool reverse);

// The ball's velocity for a throw at `angle` degrees: sideways by its sine, down the lane by its
// cosine, pressed onto the lane.
engine::Vector3 ThrowVelocity(float angleDegrees, float speed = kThrowSpeed);

// Degrees between a rotation and upright (0 when within a hair of it).
float TiltDegrees(engine::Quaternion q);
bool Fallen(engine::Quaternion q);

// Whose throw comes next and the running totals. Blue starts; each throw ends with the pins it
// felled. Both sides start with three turns left, counted down after the throw, and blue's throw
// is still taken at zero: blue throws four times, red three.
struct Turns {
    int blueTurns = kTurnsEach, redTurns = kTurnsEach;
    bool isPlayer2sTurn = false;
    int blueScore = 0, redScore = 0;
    bool over = false;

    // The thrower's pins counted; false when the game is over.
    bool EndTurn(int fallen);
    // The side with more pins (0 blue, 1 red), nothing when level.
    std::optional<int> Winner() const;
};

}  // namespace MultiplayerGames::Bowling
