/*
 * Plain formulas for the race, with TapClock alone keeping something between calls; one angle, w t
 * + phi, ties the push to the bar's swing.
 */
#include "games/sports/tortoise_race/rules/TortoiseRules.h"

#include <algorithm>
#include <cmath>

namespace MultiplayerGames::TortoiseRace {

// At amplitude 1.5 the result runs from 0.75 at the bar's middle down to -0.75 at an end.
float Push(float w, float t, float phi, float amplitude) { return std::fabs(amplitude * std::cos(w * t + phi)) - amplitude * 0.5f; }

std::pair<float, float> Leash(float player1X, float player2X, float maxDistance) {
    if (player2X < player1X)
        player2X = std::max(player2X, player1X - maxDistance);
    else if (player2X > player1X)
        player1X = std::max(player1X, player2X - maxDistance);
    return {player1X, player2X};
}

int Score(float x) { return static_cast<int>(x * kScorePerUnit); }

bool TapClock::Touch(float now, float coolDown) {
    const bool counts = now - last > coolDown;
    last = now;
    return counts;
}

BarSpeed Leverage(float w, float t, float phi1, float phi2, float r) {
    // Solving w t + phi = nw t + new phi keeps the angle: with w 2, t 10, phi 1 and nw 2.5 the new
    // phase is -4, and both sides give 21.
    const float nw = std::max(w, r);
    return {nw, w * t + phi1 - nw * t, w * t + phi2 - nw * t};
}

float CameraX(float cameraX, float player1X, float player2X, float screenWidth) {
    return std::max(cameraX, (player1X + player2X) / 2 + kCameraLead * screenWidth);
}

}  // namespace MultiplayerGames::TortoiseRace
