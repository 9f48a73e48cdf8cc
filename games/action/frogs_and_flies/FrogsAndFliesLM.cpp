/*
 * Keeps the two scores and declares the winner. Start runs the countdown that opens play and
 * starts the looping mosquito sound; after that Dragonfly::Catch drives everything through
 * IncreaseScore.
 */
#include "games/action/frogs_and_flies/FrogsAndFliesLM.h"

#include "engine/audio/AudioSource.h"
#include "framework/settings/AudioAgent.h"
#include "games/action/frogs_and_flies/rules/FrogsAndFliesRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::FrogsAndFlies {

void FrogsAndFliesLM::Start() {
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
    if (mosquitoSound) {
        mosquitoSound->loop = true;
        mosquitoSound->Play();
        Orvex::AudioAgent::UnmuteSoundIfAllowed(mosquitoSound);
    }
}

void FrogsAndFliesLM::IncreaseScore(bool isPlayer2, int reward) {
    (isPlayer2 ? p2Score : p1Score) += reward;
    // The board is optional: the scores are already counted above, so the win test works without
    // it.
    if (UIScoreboard* board = UIScoreboard::instance.get()) {
        board->UpdateScore(Player::PLAYER_1, p1Score);
        board->UpdateScore(Player::PLAYER_2, p2Score);
    }
    const std::optional<bool> redWins = RedWins(p1Score, p2Score);
    // An empty result means that no side has won yet, so it has to be ruled out before redWins is
    // dereferenced.
    if (!redWins) return;
    // no end flag: a later catch declares again, which the hub ignores
    GameManager::DeclareGamesWinner(*redWins ? Player::PLAYER_2 : Player::PLAYER_1, p1Score, p2Score, 0, 0, kResultDelay, false);
    Orvex::AudioAgent::VibrateIfAllowed();
}

}  // namespace MultiplayerGames::FrogsAndFlies
