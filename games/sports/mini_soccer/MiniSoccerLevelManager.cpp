/*
 * Keeps the score of a match and opens and halts play around it. Start runs the countdown that
 * begins the game; later BallController calls ScoreInto for a goal, and its own countdown resumes
 * play and blows the whistle here.
 */
#include "games/sports/mini_soccer/MiniSoccerLevelManager.h"

#include "framework/settings/AudioAgent.h"
#include "games/sports/mini_soccer/UIGoalText.h"
#include "games/sports/mini_soccer/rules/MiniSoccerRules.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames::MiniSoccer {

void MiniSoccerLevelManager::Start() {
    UICountDown::StartCountdown([] {
        GameManager::StartGame(true);
        if (MiniSoccerLevelManager* lm = instance.get()) lm->PlayWhistleSound();
    });
}

void MiniSoccerLevelManager::PlayWhistleSound() { Orvex::AudioAgent::PlaySoundIfAllowed(whistleAudio); }

void MiniSoccerLevelManager::ScoreInto(Player goalOf) {
    // The point goes to the side that does not own the goal: a ball in PLAYER_2's goal raises
    // p1Score.
    ++(goalOf == Player::PLAYER_2 ? p1Score : p2Score);
    const std::optional<Side> winner = Winner(p1Score, p2Score);
    if (winner)
        GameManager::DeclareGamesWinner(*winner == Side::Red ? Player::PLAYER_2 : Player::PLAYER_1, p1Score, p2Score, 0, 0,
                                        kResultDelay, false);
    if (UIScoreboard* board = UIScoreboard::instance.get()) {
        board->UpdateScore(Player::PLAYER_1, p1Score);
        board->UpdateScore(Player::PLAYER_2, p2Score);
    }
    if (UIGoalText* banner = UIGoalText::instance.get()) banner->Show();
    // A won game is not paused, since no countdown would follow to resume it.
    if (!winner) GameManager::PauseGame();
}

}  // namespace MultiplayerGames::MiniSoccer
