/*
 * Starts the match after the count-down, sets the computer's seat going and reports the result.
 * Trees and woodcutters reach it through Instances and read playWithBot and isOver from it.
 */
#include "games/reflex/lumberjack/LumberJackManager.h"

#include "games/reflex/lumberjack/PlayerLumberJackController.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace MultiplayerGames {

void LumberJackManager::Awake() {
    Instances = this;
    engine::Ref<LumberJackManager> self(this);
    UICountDown::StartCountdown([self] {
        GameManager::StartGame(true);
        if (self && !self->lumberJackControllers.empty())
            if (PlayerLumberJackController* first = self->lumberJackControllers[0].get()) first->HandleAi();
    });
    // HandleAi reads this when the count-down calls back, so it must be set by then.
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
}

void LumberJackManager::DeclareGameWinner1() {
    if (lumberJackControllers.size() < 2 || !lumberJackControllers[0] || !lumberJackControllers[1]) return;
    Player winner = lumberJackControllers[0]->player;
    int best = 0;
    for (const auto& c : lumberJackControllers)
        if (c && c->score > best) {
            best = c->score;
            winner = c->player;
        }
    // Blue's score goes first although red leads the list: red 97 and blue 100 are passed as 100,
    // 97.
    GameManager::DeclareGamesWinner(winner, lumberJackControllers[1]->score, lumberJackControllers[0]->score, 0, 0, -1, false);
    // From here on TreeLumberJack::Cut ignores chops.
    isOver = true;
}

}  // namespace MultiplayerGames
