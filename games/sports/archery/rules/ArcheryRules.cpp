/*
 * Calculates where targets go, when the game ends, which part of the screen belongs to a bow and
 * what angle a finger gives. Nothing here keeps state, and chance comes in only through
 * LayoutDraws, so the same draws give the same layout.
 */
#include "games/sports/archery/rules/ArcheryRules.h"

#include <algorithm>
#include <cmath>

namespace MultiplayerGames::Archery {

namespace {
constexpr int kTriesPerPoint = 9;
constexpr float kSpacing = 1.1f;
}  // namespace

std::vector<engine::Vector2> TargetLayout::Positions() const {
    std::vector<engine::Vector2> out;
    if (centre) out.push_back({0, 0});
    for (engine::Vector2 p : points)
        for (engine::Vector2 q : {engine::Vector2{-p.x, -p.y}, {-p.x, p.y}, {p.x, -p.y}, {p.x, p.y}}) out.push_back(q);
    return out;
}

TargetLayout DrawLayout(float wW, float s, const LayoutDraws& draws) {
    TargetLayout layout;
    const float lo = s / 2, hi = wW / 3 - 0.6f * s;
    // The layout stays empty when the view is too narrow or a draw is missing. With s 0.8 and wW
    // 5.7, points run from 0.4 to 1.42.
    if (lo > hi || !draws.real || !draws.integer) return layout;
    const int n = draws.integer(2, 4);
    for (int i = 0; i < n; ++i) {
        for (int attempt = 0; attempt < kTriesPerPoint; ++attempt) {
            const engine::Vector2 p{draws.real(lo, hi), draws.real(lo, hi)};
            const bool apart = std::all_of(layout.points.begin(), layout.points.end(),
                                           [&](engine::Vector2 q) { return engine::Vector2::Distance(p, q) >= kSpacing * s; });
            if (apart) {
                layout.points.push_back(p);
                break;
            }
        }
    }
    // The empty check is needed because all_of is true for no points, which would leave a lone
    // target in the centre.
    layout.centre = !layout.points.empty() && std::all_of(layout.points.begin(), layout.points.end(),
                                                          [&](engine::Vector2 q) { return q.magnitude() >= kSpacing * s; });
    return layout;
}

RoundResult ResultAfterRound(int blueScore, int redScore, int passScore) {
    if (blueScore < passScore && redScore < passScore) return {};
    if (redScore >= passScore && blueScore < passScore) return {true, true};
    if (blueScore >= passScore && redScore < passScore) return {true, false};
    // Both sides have passed by here, so the higher score wins: 22 to 25 goes to red.
    if (blueScore == redScore) return {true, std::nullopt};
    return {true, redScore > blueScore};
}

bool InBowZone(float y, float screenHeight, bool isPlayer2) {
    return isPlayer2 ? y >= screenHeight * 4 / 5 : y < screenHeight / 5;
}

float BowAngle(float x, float screenWidth, bool isPlayer2) {
    if (screenWidth <= 0) return isPlayer2 ? 180.f : 0.f;
    // The clamp keeps asin within its domain. A finger three quarters across gives 0.5, so 30
    // degrees, or 150 for red.
    const float f = std::clamp((x - screenWidth / 2) / screenWidth * 2, -1.f, 1.f);
    const float v = std::asin(f) * engine::Mathf::Rad2Deg;
    return isPlayer2 ? -v + 180 : v;
}

AimRow AimFor(Difficulty d) {
    switch (d) {
        case Difficulty::HARD: return {17, 5};
        case Difficulty::MEDIUM: return {25, 3};
        case Difficulty::EASY: break;
    }
    return {35, 1};
}

}  // namespace MultiplayerGames::Archery
