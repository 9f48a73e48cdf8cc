/*
 * Polls the manager's game each frame and, once it is over, opens the panel and writes the result
 * as seen by player 1; OnRestart starts afresh by loading the active scene again.
 */
#include "games/board/nine_mens_morris/GameOverUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "games/board/nine_mens_morris/GameManagerNineMen.h"

namespace MultiplayerGames::NineMensMorris {

void GameOverUI::Start() { game = GameManagerNineMen::Instances; }

void GameOverUI::Update() {
    if (!game || !game->Game.IsGameOver()) return;
    if (canvasGameobject && !canvasGameobject->activeSelf()) canvasGameobject->SetActive(true);
    const int winner = game->Game.Winner();
    // A winner other than 1 or 2 reads as a draw.
    if (winLooseText) winLooseText->text = winner == 1 ? kWonText : winner == 2 ? kLostText : kDrawText;
}

void GameOverUI::OnRestart() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name()); }

}  // namespace MultiplayerGames::NineMensMorris
