/*
 * Stands between the stones in the scene and the rules game. A person's move comes in through
 * MoveStone and is either executed at once or held in currentMove until RemoveStone completes it.
 * Update then notices the new side to move or the end of the game by comparing with what it last
 * saw, so the computer's moves, which go straight to Game, are announced in the same way.
 */
#include "games/board/nine_mens_morris/GameManagerNineMen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/CameraTweens.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/SceneKit.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::NineMensMorris {

engine::Color GameManagerNineMen::HexToColor(const std::string& hex) {
    return SceneKit::HexColor(hex, engine::Color::white(), "NineMensMorris");
}

void GameManagerNineMen::OnEnable() {
    Instances = this;
    // enabling again (after a deactivation) must not start a second count-down
    if (countdownStarted_) return;
    countdownStarted_ = true;
    // The count-down may outlast this component, so the callback holds a Ref and tests it.
    engine::Ref<GameManagerNineMen> self(this);
    UICountDown::StartCountdown([self] {
        if (self) self->OnCountdownEnded();
    });
}

void GameManagerNineMen::OnCountdownEnded() {
    GameManager::StartGame(true);
    // Until this is set AIBehaviour::Update returns early, so the computer does not search during
    // the count-down.
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    TintCamera(kPlayerOneColorHex);
}

void GameManagerNineMen::TintCamera(const char* hex) {
    if (!camera) return;
    // A tint still running would go on writing the camera's colour against the new one.
    if (cameraTint_) cameraTint_->Kill();
    cameraTint_ = engine::DOColor(camera.get(), HexToColor(hex), kCameraTintTime);
}

bool GameManagerNineMen::AcceptsTaps() const { return GameManager::IsPlaying() && !Game.IsGameOver(); }

void GameManagerNineMen::Update() {
    // the last move hands the turn over too, but nobody is to move once the game is over
    if (Game.CurrentPlayer != previousPlayer && !Game.IsGameOver()) {
        previousPlayer = Game.CurrentPlayer;
        const bool first = Game.CurrentPlayer == 1;
        if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(first ? Player::PLAYER_1 : Player::PLAYER_2, true);
        TintCamera(first ? kPlayerOneColorHex : kPlayerTwoColorHex);
    }
    if (Game.IsGameOver() && !gameOverCalled) {
        // Latched before reporting, since IsGameOver stays true on the following frames.
        gameOverCalled = true;
        const int winner = Game.Winner();
        if (winner == 1)
            GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, kResultDelay, false);
        else if (winner == 2)
            GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0, kResultDelay, false);
        else
            GameManager::DeclareGamesDraw(0, 0, 0, 0, kResultDelay, false);
    }
}

void GameManagerNineMen::MoveStone(int from, int to) {
    // The destination comes first in the braces; -1 in the last place means nothing is taken.
    currentMove = MoveNineMen{to, from, -1};
    bool canTake = false;
    if (Game.WillHaveMill(from, to)) {
        for (int p = 0; p < Game::kPoints && !canTake; ++p)
            canTake = Game.Board[static_cast<size_t>(p)] == Game.OtherPlayer() && Game.CanRemove(p);
    }
    // a mill that can take nothing is an ordinary move, as in the engine's move list
    if (!canTake) {
        ExecuteCurrentMove();
        return;
    }
    // The game has not been told of the move yet, although the board already shows it.
    // CurrentPlayer therefore still names the side that closed the mill, which Stone::OnMouseDown
    // needs to tell own stones from opposing ones.
    MoveState = NineMensMorris::MoveState::RemoveStone;
}

void GameManagerNineMen::RemoveStone(int boardPos) {
    if (!currentMove) {
        engine::Log::Warning("NineMensMorris: a removal without a move waiting for it");
        return;
    }
    currentMove->Remove = boardPos;
    ExecuteCurrentMove();
}

void GameManagerNineMen::ExecuteCurrentMove() {
    if (currentMove && !Game.IsValid(*currentMove))
        engine::Log::Error("NineMensMorris: the move to " + std::to_string(currentMove->To) + " is against the rules");
    if (currentMove) Game.Move(*currentMove);
    MoveState = NineMensMorris::MoveState::MoveStone;
    currentMove.reset();
}

}  // namespace MultiplayerGames::NineMensMorris
