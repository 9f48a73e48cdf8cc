/*
 * Runs the match from countdown to winner. Start reads the mode, then sets the countdown and the
 * seating of figures going side by side. Each rally comes in through GiveRally, which scores it
 * and resets the ball; looking for a winner is left to CheckEndGame, a separate call.
 */
#include "games/sports/beach_volleyball/VolleyballSandManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/settings/AudioAgent.h"
#include "games/sports/beach_volleyball/BallVolleyballSand.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace MultiplayerGames::BeachVolleyball {

namespace {
void Activate(const engine::Ref<engine::GameObject>& g) {
    if (g) g->SetActive(true);
}
}  // namespace

void VolleyballSandManager::Awake() { Instances = this; }

void VolleyballSandManager::Start() {
    Instances = this;
    // Any other mode leaves playerNumber as it was, 0 by default, and then no figure or joystick
    // is activated.
    if (GameManager::levelMode == LevelMode::VS_COMPUTER) playerNumber = 1;
    else if (GameManager::levelMode == LevelMode::TWO_PLAYER) playerNumber = 2;
    UICountDown::StartCountdown([] {
        GameManager::StartGame(true);
        // The manager is looked up again when the countdown ends, since it may be gone by then.
        if (VolleyballSandManager* lm = Instances.get()) Orvex::AudioAgent::PlaySoundIfAllowed(lm->whistle);
    });
    StartCoroutine(InstantiatePlayers());
}

engine::Routine VolleyballSandManager::InstantiatePlayers() {
    if (playerNumber == 2) {
        Activate(players[0]);
        Activate(players[1]);
        co_await engine::WaitForSeconds{startIn};
        Activate(joysticks[0]);
        Activate(joysticks[1]);
    } else if (playerNumber == 1) {
        Activate(players[0]);
        // The computer always takes the red seat, index 1, and gets no joystick.
        Activate(bots[1]);
        co_await engine::WaitForSeconds{startIn};
        Activate(joysticks[0]);
    }
}

void VolleyballSandManager::UpdateScore() {
    for (int i = 0; i < 2; ++i)
        if (engine::Text* t = scoreText[static_cast<size_t>(i)].get()) t->text = std::to_string(rally.score[i]);
}

void VolleyballSandManager::GiveRally(bool blue) {
    rally.Win(blue);
    UpdateScore();
    if (BallVolleyballSand* ball = BallVolleyballSand::Instances.get()) ball->ResetBoard(blue);
}

void VolleyballSandManager::CheckEndGame() {
    // Makes the winner be declared once, however often this is called.
    if (isEndGame) return;
    const std::optional<bool> blue = rally.BlueWon();
    if (!blue) return;
    GameManager::DeclareGamesWinner(*blue ? Player::PLAYER_1 : Player::PLAYER_2, rally.score[0], rally.score[1], 0, 0, -1, false);
    isEndGame = true;
}

}  // namespace MultiplayerGames::BeachVolleyball
