/*
 * Keeps the match score: Start fills the pop-up pools and runs the count-down whose end begins
 * play, and IncreaseTheScore then clamps, stores and shows a change before testing both seats for
 * a win.
 */
#include "games/reflex/happy_hippos/HappyHipposLM.h"

#include <climits>

#include "framework/pooling/ObjectPooler.h"
#include "framework/settings/AudioAgent.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::HappyHippos {

void HappyHipposLM::Start() {
    Orvex::ObjectPooler::PoolWithinScene(blueNotifier, kBlueNotifier, kNotifierCount);
    Orvex::ObjectPooler::PoolWithinScene(redNotifier, kRedNotifier, kNotifierCount);
    Orvex::ObjectPooler::PoolWithinScene(p1GreyNotifier, kP1GreyNotifier, kNotifierCount);
    Orvex::ObjectPooler::PoolWithinScene(p2GreyNotifier, kP2GreyNotifier, kNotifierCount);
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
}

void HappyHipposLM::IncreaseTheScore(bool isPlayer2, int delta) {
    int& score = isPlayer2 ? p2Score : p1Score;
    // The sum is made in a wider type so that it cannot overflow before the clamp: a score of 0
    // with delta -1 gives -1 here and is stored as 0.
    long long next = static_cast<long long>(score) + delta;
    score = static_cast<int>(next < 0 ? 0 : (next > INT_MAX ? INT_MAX : next));
    if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(isPlayer2 ? Player::PLAYER_2 : Player::PLAYER_1, score);
    // PLAYER_1 is tested first, so one call declares at most one winner.
    if (p1Score >= kWinScore) {
        GameManager::DeclareGamesWinner(Player::PLAYER_1, p1Score, p2Score, 0, 0, -1, false);
        Orvex::AudioAgent::VibrateIfAllowed();
    } else if (p2Score >= kWinScore) {
        GameManager::DeclareGamesWinner(Player::PLAYER_2, p1Score, p2Score, 0, 0, -1, false);
        Orvex::AudioAgent::VibrateIfAllowed();
    }
}

}  // namespace MultiplayerGames::HappyHippos
