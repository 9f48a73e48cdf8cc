/*
 * Pure functions over plain values that keep no state between calls, so they may be called in any
 * order; a missing result comes back as -1 or an empty optional.
 */
#include "games/action/frogs_fight/rules/FrogsFightRules.h"

#include <algorithm>
#include <cmath>

namespace MultiplayerGames::FrogsFight {

int HalvedScore(int score) {
    if (score > 1) return (score + 1) / 2;
    return 0;
}

int HomePad(bool isRed, int blueIndex, int redIndex, int padCount) {
    // Returning early here also keeps the modulo below from dividing by zero.
    if (padCount <= 0) return -1;
    if (!isRed) return redIndex == 0 ? 1 % padCount : 0;
    return blueIndex == 1 ? 2 % padCount : 1 % padCount;
}

int NearestLentil(const std::vector<LentilHit>& hits, int exclusion) {
    // A hit at this distance or beyond is never picked.
    float best = 1000000;
    int found = -1;
    for (const LentilHit& h : hits) {
        if (h.index < 0 || h.index == exclusion) continue;
        if (h.distance < best) {
            best = h.distance;
            found = h.index;
        }
    }
    return found;
}

float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    const float la = std::sqrt(a.x * a.x + a.y * a.y);
    const float lb = std::sqrt(b.x * b.x + b.y * b.y);
    if (la <= 0 || lb <= 0) return 0;
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
    // NaN.
    const float c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.f, 1.f);
    return std::acos(c) * 57.29578f;
}

std::optional<bool> RedWinsAtTimeUp(int p1Score, int p2Score) {
    if (p1Score > p2Score) return false;
    if (p2Score > p1Score) return true;
    return std::nullopt;
}

}  // namespace MultiplayerGames::FrogsFight
