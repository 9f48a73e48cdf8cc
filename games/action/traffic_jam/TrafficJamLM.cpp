/*
 * Keeps the duel's points from the opening countdown to the result: DeduceScore lowers one side's
 * total, shows it on the scoreboard and, once a side stands at 0, declares the winner.
 */
#include "games/action/traffic_jam/TrafficJamLM.h"

#include "framework/scheduling/Watchers.h"
#include "games/action/traffic_jam/rules/TrafficJamRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames::TrafficJam {

void TrafficJamLM::Start() {
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
    engine::Ref<TrafficJamLM> self(this);
    // Waits a frame because the scoreboard's instance may not be set yet while this Start runs.
    Orvex::LWatcher::ScheduleNextFrame([self] {
        if (!self || !UIScoreboard::instance) return;
        UIScoreboard::instance->UpdateScore(Player::PLAYER_2, self->p2Score);
        UIScoreboard::instance->UpdateScore(Player::PLAYER_1, self->p1Score);
    });
}

void TrafficJamLM::DeduceScore(bool isPlayer2, int amount) {
    int& points = isPlayer2 ? p2Score : p1Score;
    points = Deduce(points, amount);
    if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(isPlayer2 ? Player::PLAYER_2 : Player::PLAYER_1, points);
    // Tested after the deduction, so a cost of 100000 against 20 points leaves 0 and ends the game
    // in the same call.
    if (const auto winner = WinnerOf(p1Score, p2Score)) GameManager::DeclareGamesWinner(*winner, p1Score, p2Score, 0, 0, -1, false);
}

}  // namespace MultiplayerGames::TrafficJam
