/*
 * Links the move search to the visible game. Each white move it is given is searched first and
 * then applied to the tree, and black's reply goes out as two tile presses, so the ordinary click
 * handling selects, checks and animates it.
 */
#include "games/board/checkers/CPUPlayer.h"

#include "games/board/checkers/TurnHandler.h"
#include "hub/game/GameManager.h"

namespace MultiplayerGames::Checkers {

void CPUPlayer::Awake() {
    if (!tileGetter) tileGetter = GetComponent<TileGetter>();
    if (!turnHandler) turnHandler = GetComponent<TurnHandler>();
}

void CPUPlayer::DoPlayerMove(Move move) {
    if (!MoveTreeBuilder) return;
    MoveTreeBuilder->CreateMoveTree(move);
    MoveTreeBuilder->DoMove(move);
}

void CPUPlayer::DoCPUMove() {
    if (!MoveTreeBuilder || !MoveTreeBuilder->HasNextMove()) {
        if (turnHandler) turnHandler->Forfeit();
        return;
    }
    const Move chosen = MoveTreeBuilder->ChooseNextCPUMove();
    if (!tileGetter) return;
    // The order matters: the first press selects the pawn, the second sends it to its square.
    for (TileIndex press : {chosen.From, chosen.To}) {
        engine::GameObject* tile = tileGetter->GetTile(press);
        if (auto* detector = tile ? tile->GetComponent<TileClickDetector>() : nullptr) detector->ClickTile();
    }
}

void AIManager::Awake() {
    if (GameManager::levelMode == LevelMode::VS_COMPUTER) return;
    if (cpuPlayer) cpuPlayer->SetEnabled(false);
    gameObject()->SetActive(false);
}

}  // namespace MultiplayerGames::Checkers
