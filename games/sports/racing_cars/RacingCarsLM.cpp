/*
 * Runs a race from the count-down to the result. Start lays out a track and starts the count-down,
 * whose end starts the game; from then on the cars report their laps through Cross, which declares
 * the winner.
 */
#include "games/sports/racing_cars/RacingCarsLM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "framework/settings/AudioAgent.h"
#include "games/sports/racing_cars/rules/RacingRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames::RacingCars {

void RacingCarsLM::Start() {
    // With no environments the draw is skipped, as there would be no valid index.
    if (!envs.empty()) environment = engine::Instantiate(envs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(envs.size())))]);
    UICountDown::StartCountdown([] {
        GameManager::StartGame(true);
        // Looked up when the count-down ends, since the manager may be gone by then.
        if (RacingCarsLM* lm = instance.get()) Orvex::AudioAgent::PlaySoundIfAllowed(lm->engineSound);
    });
}

void RacingCarsLM::Cross(bool isPlayer2) {
    int& score = isPlayer2 ? player2Score : player1Score;
    ++score;
    if (UIScoreboard* board = UIScoreboard::instance.get()) board->UpdateScore(isPlayer2 ? Player::PLAYER_2 : Player::PLAYER_1, score);
    // Empty while the race is open; otherwise true means red has won.
    if (const auto red = LapWinner(player1Score, player2Score))
        GameManager::DeclareGamesWinner(*red ? Player::PLAYER_2 : Player::PLAYER_1, player1Score, player2Score, 0, 0, -1, false);
}

void RacingCarsLM::PlayHitSound() { Orvex::AudioAgent::PlaySoundIfAllowed(crashSound); }

}  // namespace MultiplayerGames::RacingCars
