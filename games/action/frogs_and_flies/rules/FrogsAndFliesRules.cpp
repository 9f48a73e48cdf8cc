/*
 * Stateless tests and sums over their arguments and the header's constants; whoever calls them
 * keeps the last shot time, the angle and the scores.
 */
#include "games/action/frogs_and_flies/rules/FrogsAndFliesRules.h"

namespace MultiplayerGames::FrogsAndFlies {

bool CanShoot(double now, double lastShoot) { return now - lastShoot > kShootCoolDown; }

// An angle of 90 turning at speed 100 with dir -1 for 0.02 s becomes 88, or 89.6 when slowed.
float SpunAngle(float z, float speed, float dir, float dt, bool slowed) { return z + speed * dir * dt * (slowed ? kSlowedSpin : 1); }

bool AcceptsDestination(engine::Vector3 p, engine::Vector3 f1, engine::Vector3 f2) {
    return engine::Vector3::Distance(p, f1) > kKeepAway && engine::Vector3::Distance(p, f2) > kKeepAway;
}

std::optional<bool> RedWins(int p1Score, int p2Score) {
    if (p1Score >= kWinScore) return false;
    if (p2Score >= kWinScore) return true;
    return std::nullopt;
}

}  // namespace MultiplayerGames::FrogsAndFlies
