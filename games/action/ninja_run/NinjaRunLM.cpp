/*
 * Gathers the runners among its children, gives the computer its seats, and calls a draw once the
 * last runner is gone.
 */
#include "games/action/ninja_run/NinjaRunLM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "games/action/ninja_run/PlayerController.h"
#include "games/action/ninja_run/SceneValues.h"
#include "games/action/ninja_run/rules/NinjaRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace MultiplayerGames::NinjaRun {

void NinjaRunLM::Awake() {
    UBehavior::Awake();
    players.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* p = transform()->GetChild(i)->GetComponent<PlayerController>();
        if (!p) continue;
        // The size before the push is the runner's place in the list; children without a
        // PlayerController use up no number.
        p->index = static_cast<int>(players.size());
        players.emplace_back(p);
    }
    // Done in Awake because each runner's Start reads machineControlled to choose between its
    // button and the timer.
    if (const auto machine = MachineSeats(GameManager::levelMode))
        for (size_t i = 0; i < players.size() && i < machine->size(); ++i) players[i]->machineControlled = (*machine)[i];
}

void NinjaRunLM::Start() {
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
}

void NinjaRunLM::RunnerDestroyed() {
    // A runner counts as out when its reference is empty or its flag is set.
    for (const auto& p : players)
        if (p && !p->destroyed) return;
    // nobody can reach the goal any more
    GameManager::DeclareGamesDraw(0, 0, 0, 0, kResultDelay, true);
}

}  // namespace MultiplayerGames::NinjaRun
