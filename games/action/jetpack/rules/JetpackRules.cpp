/*
 * Stateless arithmetic for the race: each result depends on the arguments and fixed constants
 * alone.
 */
#include "games/action/jetpack/rules/JetpackRules.h"

#include <cmath>

namespace MultiplayerGames::Jetpack {

int AddToScore(int score, int increase) {
    const int s = score + increase;
    // A score of 2 with a change of -6 would come to -4 and is returned as 0.
    return s < 0 ? 0 : s;
}

std::optional<Player> WinnerOf(int score1, int score2) {
    if (score1 >= kWinningScore) return Player::PLAYER_1;
    if (score2 >= kWinningScore) return Player::PLAYER_2;
    return std::nullopt;
}

bool IsRedsHalf(float y, int screenHeight) { return y > static_cast<float>(screenHeight) / 2; }

float SpawnMultiplier(bool allowCheating, LevelMode mode) {
    return allowCheating && mode == LevelMode::VS_COMPUTER ? kCheatingMultiplier : 1.f;
}

engine::Vector3 CoinDirection(float u, float v) {
    const engine::Vector3 d = engine::Vector3{u, v, 0}.normalized();
    // both draws at 0: the group lies level
    return d.sqrMagnitude() > 0 ? d : engine::Vector3{1, 0, 0};
}

// With y = 2.5 and h = 10 the offset is -480; y = -2.5 gives the same.
float AlertY(float y, float h) { return -1920 * std::fabs(y) / h; }

}  // namespace MultiplayerGames::Jetpack
