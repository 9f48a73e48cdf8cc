/*
 * Pure arithmetic of the duel, with no state between calls: the caller feeds the returned scale
 * back in on the next frame.
 */
#include "games/action/asteroids/rules/ShieldDuel.h"

namespace MultiplayerGames::Asteroids {

float StepShieldScale(float scale, bool shielding, float dt) {
    if (shielding) {
        // With dt 0.1 a step is 0.45, so from 0 the shield goes to 0.45, then 0.9, and stays
        // there.
        const float grown = scale + kShieldGrowth * dt;
        return grown <= 1 ? grown : scale;
    }
    const float step = kShieldShrink * dt;
    return scale >= step ? scale - step : scale;
}

int ScoreOf(float health) { return static_cast<int>(health * kScorePerHealth); }

std::optional<Outcome> WinnerOf(float health1, float health2) {
    if (health1 < 0) return Outcome{Player::PLAYER_2, 0, ScoreOf(health2)};
    if (health2 < 0) return Outcome{Player::PLAYER_1, ScoreOf(health1), 0};
    return std::nullopt;
}

}  // namespace MultiplayerGames::Asteroids
