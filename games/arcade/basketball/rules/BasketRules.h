#pragma once
// The basketball game's rules as plain code: a shot's value, the winner, the computer's aim test
// and when a push turns a player.
#include <array>

#include "engine/core/Math.h"

namespace BriskoGames::BasketBall {

inline constexpr int kSeats = 4;
// A thrown ball flies as its twin this long, the only time it can score.
inline constexpr float kFlightSeconds = 0.5f;
inline constexpr float kAimDegrees = 10;

// The value of a shot released where `overlaps` score areas overlap the test circle: one (the
// outer ring) 2, two (the inner area inside the ring) 1, none (outside) 3, and any other count 3.
int ShotValue(int overlaps);

// Seats 0 to 3 with best = 0: a score strictly above the best takes the win, so ties go to the
// lower seat and no score above 0 leaves seat 0 the winner.
int Winner(const std::array<int, kSeats>& score);

// The computer throws when its facing is within 10 degrees of the way to the basket, whatever the
// distance; also when either direction has no length.
bool AimToBasket(engine::Vector2 facing, engine::Vector2 toBasket);

// A person's player turns towards its push only when the push's angle is beyond 0.1 degrees
// either side of straight right (a joystick at rest reads 0).
bool PushTurns(float h, float v);
// The joystick reads as pushed (a squared length of 1e-10 or more).
bool Pushed(float h, float v);

}  // namespace BriskoGames::BasketBall
