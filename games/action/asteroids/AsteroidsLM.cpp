/*
 * Health starts at 1 for each ship and is lowered by raised shields and by asteroid hits, and each
 * change is passed straight to the bars. The winner check asks WinnerOf and declares a result only
 * when it returns an outcome.
 */
#include "games/action/asteroids/AsteroidsLM.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "games/action/asteroids/SceneValues.h"
#include "games/action/asteroids/rules/ShieldDuel.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Asteroids {

void AsteroidsLM::Start() {
    // no count-down: the ships are in danger from the first frame
    GameManager::StartGame(true);
    UpdateHealthUI();
}

void AsteroidsLM::ConsumeHealthForShield(bool isPlayer2) {
    (isPlayer2 ? health2 : health1) -= kShieldDrain * engine::Time::deltaTime;
    UpdateHealthUI();
    CheckForWinner();
}

void AsteroidsLM::Hit(bool isVictimPlayer2) {
    (isVictimPlayer2 ? health2 : health1) -= kHitCost;
    UpdateHealthUI();
}

void AsteroidsLM::UpdateHealthUI() {
    if (healthUI1) healthUI1->SetFillAmount(health1);
    if (healthUI2) healthUI2->SetFillAmount(health2);
}

void AsteroidsLM::CheckForWinner() {
    const auto outcome = WinnerOf(health1, health2);
    if (!outcome) return;
    GameManager::DeclareGamesWinner(outcome->winner, outcome->score1, outcome->score2, 0, 0, kResultDelay, false);
}

}  // namespace MultiplayerGames::Asteroids
