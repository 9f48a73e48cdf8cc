/*
 * Turns taps into selections, removals and moves. OnMouseDown selects an own stone or, while a
 * mill is waiting, takes the tapped opposing one; Board::Update later calls OnDrop on the selected
 * stone. Both check the rules first, then update the board's record and the manager. The selection
 * and the glide are static, shared by all stones, so AIBehaviour can wait for them.
 */
#include "games/board/nine_mens_morris/Stone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"
#include "framework/settings/AudioAgent.h"
#include "games/board/nine_mens_morris/Board.h"
#include "games/board/nine_mens_morris/GameManagerNineMen.h"
#include "games/board/nine_mens_morris/rules/Game.h"

namespace MultiplayerGames::NineMensMorris {

bool Stone::MoveTweenPlaying() { return moveTween && moveTween->IsPlaying(); }

// The old border goes off before the new one comes on, so selecting the same stone again leaves it
// lit.
void Stone::SetDraggingStone(Stone* stone) {
    if (Stone* previous = draggingStone_.get()) {
        if (previous->border) previous->border->SetActive(false);
    }
    draggingStone_ = stone;
    if (stone && stone->border) stone->border->SetActive(true);
}

Game* Stone::game() const { return gameManager ? &gameManager->Game : nullptr; }

void Stone::Start() {
    if (!board) {
        if (engine::GameObject* go = engine::GameObject::Find("Board")) board = go->GetComponent<Board>();
    }
    gameManager = GameManagerNineMen::Instances;
}

void Stone::OnMouseDown() {
    if (!GameManagerNineMen::Instances) {
        engine::Log::Error("GameManagerNineMen.Instances is null");
        return;
    }
    if (!gameManager) {
        engine::Log::Error("gameManager is null");
        return;
    }
    Game* g = game();
    if (!g) {
        engine::Log::Error("game is null");
        return;
    }
    if (!board) {
        engine::Log::Error("board is null");
        return;
    }
    if (!gameManager->AcceptsTaps()) return;
    // against the computer the person always plays player 1
    if (gameManager->playWithBot && g->CurrentPlayer != 1) return;
    const int mover = gameManager->playWithBot ? 1 : g->CurrentPlayer;
    const bool own = owner == mover;

    if (gameManager->MoveState == MoveState::MoveStone) {
        if (own) SetDraggingStone(this);
        return;
    }
    // a mill waits for the stone it takes: an opposing stone on the board, outside mills
    if (own) return;
    const Board::Nearest at = board->GetNearestPosition(transform()->position());
    // A stone still in hand has a nearest point too; only the board's record proves that this very
    // stone stands there.
    if (at.index < 0 || board->Stones[static_cast<size_t>(at.index)].get() != gameObject()) return;
    if (!g->CanRemove(at.index)) return;
    board->RemoveStone(at.index);
    gameManager->RemoveStone(at.index);
}

void Stone::OnDrop(engine::Vector3 world) {
    Game* g = game();
    if (!g || !board || !gameManager || !gameManager->AcceptsTaps()) return;
    if (gameManager->MoveState != MoveState::MoveStone) return;
    const Board::Nearest at = board->GetNearestPosition(world);
    // Exactly 5 is already too far. A press in a waiting row at z = 11.4 is at least 5.4 from the
    // outer side at z = 6, so it is ignored.
    if (at.index < 0 || at.distance >= kDropReach) return;
    // boardPos is -1 for a stone from the hand, so placing and sliding go through the same check.
    if (g->Board[static_cast<size_t>(at.index)] != 0 || !g->IsValidFromTo(boardPos, at.index)) return;

    Orvex::AudioAgent::PlaySoundIfAllowed(gameManager->move);
    // Saved because boardPos is overwritten before the manager is told where the stone came from.
    const int from = boardPos;
    board->MoveStone(from, at.index, gameObject());
    boardPos = at.index;
    gameManager->MoveStone(from, at.index);
    // Only the picture is still on its way here; the board's record has already changed.
    moveTween = engine::DOMove(transform(), board->Positions[static_cast<size_t>(at.index)], kMoveTime);
    SetDraggingStone(nullptr);
}

}  // namespace MultiplayerGames::NineMensMorris
