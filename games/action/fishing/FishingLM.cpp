/*
 * Starts the game after the countdown and keeps both scores, declaring a winner once RedWins names
 * one.
 */
#include "games/action/fishing/FishingLM.h"

#include "games/action/fishing/rules/FishingRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::Fishing {

void FishingLM::Start() {
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
}

// RedWins gives an empty result while the match is open, so nothing is declared then; true names
// player 2 and false player 1.
void FishingLM::IncreaseScore(bool isPlayer2) {
    int& score = isPlayer2 ? p2Score : p1Score;
    ++score;
    if (UIScoreboard* board = UIScoreboard::instance.get()) board->UpdateScore(isPlayer2 ? Player::PLAYER_2 : Player::PLAYER_1, score);
    // fish landed after the winning one still count; the hub ignores the repeated declarations
    if (const std::optional<bool> redWins = RedWins(p1Score, p2Score))
        GameManager::DeclareGamesWinner(*redWins ? Player::PLAYER_2 : Player::PLAYER_1, p1Score, p2Score, 0, 0, kResultDelay, false);
}

}  // namespace MultiplayerGames::Fishing
