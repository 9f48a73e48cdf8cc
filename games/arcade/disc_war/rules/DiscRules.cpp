/*
 * Turns plain values such as pulls, positions and speeds into the duel's angles, side changes,
 * winner and computer shots, with DiscCount as the only state kept between calls.
 */
#include "games/arcade/disc_war/rules/DiscRules.h"

#include <algorithm>
#include <cmath>

namespace BriskoGames::DiscWar {

// Both components are negated because the disc flies against the pull: a pull of (0, -1) gives
// atan2(1, 0), so 90 degrees, straight up.
float ArrowAngle(engine::Vector2 pull) { return std::atan2(-pull.y, -pull.x) * engine::Mathf::Rad2Deg; }

float ArrowScale(engine::Vector2 pull) { return std::max(pull.magnitude(), 0.7f); }

Crossing CrossingOf(float worldY, bool isBlue) {
    if (worldY > 0 && isBlue) return Crossing::ToRed;
    if (worldY < 0 && !isBlue) return Crossing::ToBlue;
    return Crossing::None;
}

bool DiscCount::Arrive(bool onBlue) {
    lastHitScoreIsBlue = onBlue;
    if (onBlue) {
        ++blueScore;
        --redScore;
    } else {
        --blueScore;
        ++redScore;
    }
    // An arrival moves one disc across, so the sum stays 10 and checking blue alone covers red
    // too: blue at 10 means red at 0.
    return blueScore == kDiscs || blueScore == 0;
}

int DiscCount::Winner() const {
    if (blueScore < redScore) return kBlueSeat;
    if (redScore < blueScore) return kRedSeat;
    return lastHitScoreIsBlue ? kRedSeat : kBlueSeat;
}

std::string ClockText(int seconds) { return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60); }

int BotPick(const std::vector<BotDisc>& discs, engine::Vector2 hole, float slowerThan) {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < discs.size(); ++i) {
        const BotDisc& d = discs[i];
        if (d.isBlue || !(d.speed < slowerThan)) continue;
        const float distance = engine::Vector2::Distance(d.position, hole);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

engine::Vector2 BotShot(engine::Vector2 from, engine::Vector2 hole, float force) {
    const engine::Vector2 d = hole - from;
    // A zero-length vector has no direction to normalize, so the shot is zero instead.
    if (d.magnitude() < 1e-5f) return {};
    return d.normalized() * force;
}

}  // namespace BriskoGames::DiscWar
