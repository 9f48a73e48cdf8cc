/*
 * Works out the duel's decisions from plain numbers, without touching the scene or keeping state:
 * whether a strike costs health, how a shield is paced, tilted and limited, and which bullet the
 * computer goes for. MachineAim builds on NearestBelow; the other functions stand alone.
 */
#include "games/action/ship_battle/rules/ShipRules.h"

#include <algorithm>

namespace MultiplayerGames::ShipBattle {

// Strictly more than the window: a strike exactly one second after the last does not count. A last
// time of -100 lets the first strike of a game count.
bool HitCounts(float now, float lastHit) { return now - lastHit > kHitWindow; }

ShieldPace PaceFor(AIDifficulty difficulty) {
    switch (difficulty) {
        case AIDifficulty::EASY: return {ReAim::EverySeconds, 0.2f, 7};
        case AIDifficulty::MEDIUM: return {ReAim::EverySeconds, 0.1f, 9};
        default: return {ReAim::EveryFrame, 0, 11};
    }
}

// For a shield resting at 180, a point on its left gives +10, negated to -10, so 170; one resting
// at 0 gets 10. A point level with the shield gives the resting angle.
float ShieldAngle(float pointX, float shieldX, float org) {
    float tilt = pointX < shieldX ? kShieldTilt : pointX > shieldX ? -kShieldTilt : 0;
    if (org > 90) tilt = -tilt;
    return org + tilt;
}

// Needs leftX no greater than rightX, as std::clamp does. With edges at -2.8 and 2.8, a point at
// 2.5 is held at 2.1.
float ShieldX(float pointX, float leftX, float rightX) { return std::clamp(pointX, kShieldReach * leftX, kShieldReach * rightX); }

std::optional<size_t> NearestBelow(const std::vector<engine::Vector3>& bullets, engine::Vector3 shield) {
    std::optional<size_t> best;
    float bound = 10'000'000;
    for (size_t i = 0; i < bullets.size(); ++i) {
        // A bullet level with the shield is passed over like one above it.
        if (bullets[i].y >= shield.y) continue;
        const float d = engine::Vector3::Distance(bullets[i], shield);
        if (d < bound) {
            bound = d;
            best = i;
        }
    }
    return best;
}

std::optional<engine::Vector3> MachineAim(const std::vector<engine::Vector3>& bullets, engine::Vector3 shield) {
    if (bullets.empty()) return std::nullopt;
    if (const auto i = NearestBelow(bullets, shield)) return bullets[*i];
    return engine::Vector3{0, 0, 0};
}

}  // namespace MultiplayerGames::ShipBattle
