/*
 * Computes the race's numbers from plain values, with no state of its own; only SpendFrame changes
 * an argument.
 */
#include "games/sports/camel_race/rules/CamelRules.h"

#include <algorithm>
#include <cmath>

namespace MultiplayerGames::CamelRace {

namespace {
constexpr float kScoreScale = 20.5f;
constexpr float kHumps = 18.849556f;  // six humps: 6 pi
constexpr float kBobHeight = 0.2f;
}  // namespace

bool SpendFrame(float& time, float frame) {
    // A remainder shorter than a frame stays for the next purchase: 0.25 s at 0.1 s a frame gives
    // two running frames and leaves 0.05.
    if (time < frame) return false;
    time -= frame;
    return true;
}

int ProgressScore(float x, float startX, float finishX) {
    if (finishX == startX) return 0;
    const float p = (x - startX) / (finishX - startX);
    return std::clamp(static_cast<int>(std::floor(p * kScoreScale)), 0, kMaxScore);
}

// At p = 0 the camel is at the top of a hump; at p = 1/12 the cosine is 0 and it touches baseY.
float BobY(float baseY, float p) { return baseY + std::fabs(std::cos(kHumps * p)) * kBobHeight; }

std::optional<bool> PastTheLine(float blueX, float redX, float finishX) {
    if (finishX - blueX < 0) return false;
    if (finishX - redX < 0) return true;
    return std::nullopt;
}

}  // namespace MultiplayerGames::CamelRace
