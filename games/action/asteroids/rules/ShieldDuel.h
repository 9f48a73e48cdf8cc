#pragma once
// The shield duel without a scene: how a shield grows and shrinks, what it and a hit cost, and
// who has won when a health has fallen below 0.
#include <optional>

#include "hub/game/types/GameTypes.h"

namespace MultiplayerGames::Asteroids {

inline constexpr float kStartHealth = 1;
inline constexpr float kShieldGrowth = 4.5f;   // per second while wanted
inline constexpr float kShieldShrink = 1.4f;   // per second once let go
inline constexpr float kShieldDrain = 0.02f;   // health per second while wanted
inline constexpr float kHitCost = 0.1f;
inline constexpr float kScorePerHealth = 50;

// One frame of the shield's size. While wanted it grows unless the step would pass 1; let go it
// shrinks while a whole step is left, so a residue smaller than one step stays.
float StepShieldScale(float scale, bool shielding, float dt);

// A winner's score: its health x 50 rounded toward zero.
int ScoreOf(float health);

struct Outcome {
    Player winner = Player::PLAYER_1;
    int score1 = 0, score2 = 0;
};
// Blue's health is looked at first, so with both below 0 red wins.
std::optional<Outcome> WinnerOf(float health1, float health2);

}  // namespace MultiplayerGames::Asteroids
