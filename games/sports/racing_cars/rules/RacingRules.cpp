/*
 * Works out a car's speed steps, which crashes and finish crossings count, and who has won; the
 * only state kept from call to call is in CrashClock and LapGate.
 */
#include "games/sports/racing_cars/rules/RacingRules.h"

#include <algorithm>
#include <cmath>

namespace MultiplayerGames::RacingCars {

float SpeedStep(float velocity, float maxVelocity, bool pushed, float zeroToSixty) {
    // A zero or negative divisor falls back to kZeroToSixty. From rest with a top speed of 6, the
    // first pushed frame at the default gives 6 / 15 = 0.4.
    if (zeroToSixty <= 0) zeroToSixty = kZeroToSixty;
    velocity += pushed ? (maxVelocity - velocity) / zeroToSixty : -velocity / zeroToSixty;
    return std::fabs(velocity);
}

engine::Vector2 BlendVelocity(engine::Vector2 velocity, engine::Vector2 target, float dt) {
    return velocity + (target - velocity) * std::clamp(kBodyBlend * dt, 0.f, 1.f);
}

bool CrashClock::Crash(float now) {
    if (now - lastHit <= kCrashWindow) return false;
    lastHit = now;
    stunnedTime = kStunTime;
    return true;
}

bool LapGate::FinishLine(bool forward) {
    const bool counts = forward && !fL;
    fL = true;
    return counts;
}

bool CrossesForward(engine::Vector2 car, engine::Vector2 gate, engine::Vector2 forward) {
    return engine::Vector2::Dot(car - gate, forward) < 0;
}

std::optional<bool> LapWinner(int player1Score, int player2Score) {
    if (player1Score >= kLapsToWin) return false;
    if (player2Score >= kLapsToWin) return true;
    return std::nullopt;
}

}  // namespace MultiplayerGames::RacingCars
