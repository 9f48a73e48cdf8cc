/*
 * Plain functions of their arguments that keep nothing between calls, so the caller holds the
 * points and the time of the last counted crash and passes them in.
 */
#include "games/action/traffic_jam/rules/TrafficJamRules.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "hub/effects/Effects.h"

namespace MultiplayerGames::TrafficJam {

Steer SteerFor(engine::Vector2 direction) {
    // From here the length is 1 or 0, so a push as small as 0.01 counts as a full steer.
    const engine::Vector2 d = direction.magnitude() < 0.00001f ? engine::Vector2{} : direction.normalized();
    if (d.magnitude() < 0.1f) return {kRestAngle, kIdleExhaust};
    float angle = 0;
    // The sideways part is always taken as leftward, so a steer to the right does not turn the
    // nose round. Steeper steers, such as (0.6, 0.8), get the full tilt.
    if (std::abs(d.y) < kSinFifteen)
        angle = GameSupporter::ZRotate({-std::abs(d.x), d.y, 0}, 0);
    else
        angle = d.y > 0 ? 75.f : 105.f;
    return {angle, kDrivingExhaust};
}

std::optional<Crash> CrashWith(const char* tag) {
    if (!tag) return std::nullopt;
    // A push of 15.9, against 0.5 for the dearer crash below.
    if (std::strcmp(tag, "Collider") == 0) return Crash{1, 0.3f, 53 * 0.3f};
    if (std::strcmp(tag, "Neither") == 0) return Crash{2, 0.1f, 5 * 0.1f};
    return std::nullopt;
}

bool CrashCounts(float now, float lastCollision) { return now - lastCollision > kCrashWindow; }

int Deduce(int points, int amount) { return std::max(points - amount, 0); }

std::optional<Player> WinnerOf(int p1Score, int p2Score) {
    if (p1Score > 0 && p2Score > 0) return std::nullopt;
    // With both sides at 0 red wins, because blue's points are tested first.
    return p1Score <= 0 ? Player::PLAYER_2 : Player::PLAYER_1;
}

int StripePool(float viewWidth, float distance) {
    // A view 5 wide with stripes 1.2 apart gives 4 + 5 = 9; a distance of 0 or less skips the
    // division.
    return distance > 0 ? static_cast<int>(std::floor(viewWidth / distance)) + 5 : 5;
}

float CommuterTop(bool vsComputer, float viewHeight, float draw) { return vsComputer ? viewHeight / draw : viewHeight / 4; }

}  // namespace MultiplayerGames::TrafficJam
