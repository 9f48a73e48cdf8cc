/*
 * Starts play after the count-down, drives both runners from one Update and turns their scores
 * into a result. The runners report back through UpdateScore during their own step.
 */
#include "games/action/crown_run/CrownRunLM.h"

#include "engine/core/Time.h"
#include "games/action/crown_run/PlayerController.h"
#include "games/action/crown_run/rules/CrownRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::CrownRun {

void CrownRunLM::Start() {
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
}

void CrownRunLM::Update() {
    const float dt = engine::Time::deltaTime;
    // The order is fixed: when both touch a free crown in the same frame, player1 tries first.
    if (PlayerController* p = player1.get()) p->Step(dt);
    if (PlayerController* p = player2.get()) p->Step(dt);
}

// `score` is the runner's new total, not an amount to add.
void CrownRunLM::UpdateScore(bool isPlayer2, int score) {
    (isPlayer2 ? p2Score : p1Score) = score;
    if (UIScoreboard* board = UIScoreboard::instance) board->UpdateScore(isPlayer2 ? Player::PLAYER_2 : Player::PLAYER_1, score);
    if (p1Score >= kWinScore)
        GameManager::DeclareGamesWinner(Player::PLAYER_1, kWinScore, p2Score, 0, 0, kResultDelay, false);
    else if (p2Score >= kWinScore)
        GameManager::DeclareGamesWinner(Player::PLAYER_2, p1Score, kWinScore, 0, 0, kResultDelay, false);
}

}  // namespace MultiplayerGames::CrownRun
