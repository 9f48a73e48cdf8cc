/*
 * Times one chicken race and settles its result. Start runs the hub's count-down, whose callback
 * opens the race and starts the clock coroutine. The verdict comes either from ShowResultEndGame
 * or from the clock running out, and both share isShowedResult so that one race declares one
 * result.
 */
#include "games/reflex/chicken_race/ChickenRaceManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "games/reflex/chicken_race/Chicken.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::ChickenRace {

void ChickenRaceManager::Start() {
    if (txtCountdownTimer) txtCountdownTimer->SetText(std::to_string(countdownTime));
    engine::Ref<ChickenRaceManager> self(this);
    UICountDown::StartCountdown([self] {
        // This comes before the test of `self`, so the hub's game starts even if the manager is
        // gone by then.
        GameManager::StartGame(true);
        if (!self) return;
        self->playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
        engine::Log::Info(std::string("playWithBot: ") + (self->playWithBot ? "True" : "False"));
        self->raceOn_ = true;
        self->StartCoroutine(self->CountdownTimer());
    });
}

void ChickenRaceManager::ShowResultEndGame(bool isPlayer1) {
    if (isShowedResult) return;
    if (isPlayer1)
        GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, -1, false);
    else
        GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0, -1, false);
    isShowedResult = true;
}

float ChickenRaceManager::Progress(const Chicken& chicken) {
    // An empty range would divide by zero below, so it counts as no progress. Example: with
    // isMoveLeft and a range of -11.35 to 0, a camera at -5.675 gives 5.675 / 11.35 = 0.5.
    if (!chicken.camera || chicken.xMax <= chicken.xMin) return 0;
    const float x = std::clamp(chicken.camera->transform()->localPosition().x, chicken.xMin, chicken.xMax);
    const float along = chicken.isMoveLeft ? chicken.xMax - x : x - chicken.xMin;
    return along / (chicken.xMax - chicken.xMin);
}

engine::Routine ChickenRaceManager::CountdownTimer() {
    while (countdownTime > 0) {
        // The label is written before the count drops, so 60 stands through the first second and 1
        // through the last.
        if (txtCountdownTimer) txtCountdownTimer->SetText(std::to_string(countdownTime));
        --countdownTime;
        co_await engine::WaitForSeconds{1};
    }
    countdownTime = 0;
    if (txtCountdownTimer) txtCountdownTimer->SetText("0");
    // An earlier win does not stop the clock, so it has to look here before it declares.
    if (isShowedResult) co_return;
    // each course is measured in its own direction, so a left-running top course is not behind
    // for running left; level progress is a draw rather than no result at all
    const float b = chickenManager ? Progress(*chickenManager) : 0;
    const float t = chickenManagerTop ? Progress(*chickenManagerTop) : 0;
    if (b > t)
        GameManager::DeclareGamesWinner(Player::PLAYER_1, 1, 0, 0, 0, -1, false);
    else if (b < t)
        GameManager::DeclareGamesWinner(Player::PLAYER_2, 0, 1, 0, 0, -1, false);
    else
        GameManager::DeclareGamesDraw(0, 0, 0, 0, -1, false);
    isShowedResult = true;
}

}  // namespace MultiplayerGames::ChickenRace
