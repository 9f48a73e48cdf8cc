#pragma once
// The car duel without a scene: the angle a car turns to for a steer, what a crash costs and
// stuns, the 0.4 s between counted crashes, the points and the winner, the stripes' pool and
// how high commuters may enter.
#include <optional>

#include "engine/core/Math.h"
#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::TrafficJam {

inline constexpr int kStartPoints = 20;
inline constexpr int kBoundaryCost = 100000;  // all the points
inline constexpr float kCrashWindow = 0.4f;
inline constexpr float kRestAngle = 90;       // the car's up axis points left, down the road
inline constexpr float kSinFifteen = 0.25881904f;
inline constexpr float kIdleExhaust = 30, kDrivingExhaust = 250;
// a person's push per second of steer: sideways and up and down
inline constexpr float kPushX = 4 * 8, kPushY = 7 * 8;
inline constexpr float kMachinePush = 15;

struct Steer {
    float angle = kRestAngle;  // the z angle the car turns to
    float exhaust = kIdleExhaust;
};
// What a steer in `direction` gives: at rest 90 degrees and a quiet exhaust; otherwise a tilt of
// up to 15 degrees toward the steer.
Steer SteerFor(engine::Vector2 direction);

// What a crash with a collider of `tag` does; none for other tags.
struct Crash {
    int cost = 0;
    float stun = 0;
    float push = 0;  // the impulse away from the contact
};
std::optional<Crash> CrashWith(const char* tag);
// A crash counts only more than 0.4 s of game clock after the last counted one.
bool CrashCounts(float now, float lastCollision);

int Deduce(int points, int amount);
// With a side at 0: red wins when blue's points are gone, else blue.
std::optional<Player> WinnerOf(int p1Score, int p2Score);

// Copies of the stripe: enough for the road's width and five more.
int StripePool(float viewWidth, float distance);
// The highest a commuter may enter: a quarter of the view up with two people, the view's height
// divided by `draw` (1.5 to 4) against the computer.
float CommuterTop(bool vsComputer, float viewHeight, float draw);

}  // namespace MultiplayerGames::TrafficJam
