/*
 * Works out landings, winners, stroke bands and headings from plain values, keeping no state
 * besides the score in RallyScore.
 */
#include "games/sports/beach_volleyball/rules/VolleyballRules.h"

#include <cmath>

namespace MultiplayerGames::BeachVolleyball {

namespace {
constexpr float kReferenceHeight = 1920;
constexpr float kMiddleBand = 300;
constexpr float kBottomMargin = 220;
constexpr float kStraightAhead = 0.1f;
}  // namespace

bool LandingIn(const std::vector<LandingHit>& hits) {
    // The ball's collider plus the board is in. The ball alone is off the court, and a figure
    // standing on the spot makes three hits, so both are out.
    if (hits.size() != 2) return false;
    const bool ownFirst = hits[0].own && !hits[1].own && hits[1].board;
    const bool ownSecond = hits[1].own && !hits[0].own && hits[0].board;
    return ownFirst || ownSecond;
}

std::optional<bool> RallyScore::BlueWon() const {
    // The test is for equality, so a win must be looked for before the same side scores again: 6
    // is not a win.
    if (score[0] == kWinScore) return true;
    if (score[1] == kWinScore) return false;
    return std::nullopt;
}

PixelRange BlueStrokeRange(int screenWidth, int screenHeight) {
    // A screen 960 high gives s = 0.5, so the band runs from 480 + 150 = 630 up to 960.
    const float h = static_cast<float>(screenHeight), s = h / kReferenceHeight;
    return {{0, h * 0.5f + kMiddleBand * s}, {static_cast<float>(screenWidth), h}};
}

PixelRange RedStrokeRange(int screenWidth, int screenHeight) {
    const float s = static_cast<float>(screenHeight) / kReferenceHeight;
    // At 1920 high this is 220 to 960 - 300 = 660.
    return {{0, kBottomMargin * s}, {static_cast<float>(screenWidth), static_cast<float>(screenHeight / 2) - kMiddleBand * s}};
}

engine::Vector2 DrawIn(const PixelRange& r, engine::Rng& rng) {
    // x is drawn before y; swapping them would change the points a seeded generator gives.
    const float x = rng.Range(r.min.x, r.max.x);
    return {x, rng.Range(r.min.y, r.max.y)};
}

std::optional<float> JoystickHeading(engine::Vector2 stick) {
    if (stick.x == 0 && stick.y == 0) return std::nullopt;
    const float a = std::atan2(stick.y, stick.x) * 180 / 3.14159265358979f;
    if (a > kStraightAhead || a < -kStraightAhead) return a;
    return std::nullopt;
}

}  // namespace MultiplayerGames::BeachVolleyball
