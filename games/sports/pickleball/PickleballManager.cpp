/*
 * Runs a match around one SideOutScore. Start shows the racket that fits the mode and begins the
 * count-down, whose callback starts the game and sounds the whistle. During play, AwardRally turns
 * a won rally into points and UpdateScore does the rest: once the score accepts the update, it
 * refreshes the labels, clears the ball's flight state, checks for a winner and resets the board
 * for the side named.
 */
#include "games/sports/pickleball/PickleballManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "framework/settings/AudioAgent.h"
#include "games/sports/pickleball/BallPickleball.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace MultiplayerGames::Pickleball {

void PickleballManager::Awake() { Instance = this; }

void PickleballManager::Start() {
    Instance = this;
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    if (listPlayerPickleball.size() >= 3) {
        if (engine::GameObject* red = listPlayerPickleball[1].get()) red->SetActive(!playWithBot);
        if (engine::GameObject* computer = listPlayerPickleball[2].get()) computer->SetActive(playWithBot);
    }
    UICountDown::StartCountdown([] {
        GameManager::StartGame(true);
        // Instance is read again here, as the manager may be gone by the time the count-down ends.
        if (PickleballManager* lm = Instance.get()) Orvex::AudioAgent::PlaySoundIfAllowed(lm->whistle);
    });
}

float PickleballManager::GameClock() { return static_cast<float>(engine::Time::timeSinceLevelLoad()); }

bool PickleballManager::UpdateScore(bool isUpdateScoreBlue, int points) {
    // A refused update must leave the labels and the ball alone, or a repeated call would reset
    // the board again.
    if (!score.Update(isUpdateScoreBlue, points, GameClock())) return false;
    if (engine::Text* t = txtBlueScore.get()) t->text = std::to_string(score.blueScore);
    if (engine::Text* t = txtRedScore.get()) t->text = std::to_string(score.redScore);
    if (BallPickleball* ball = BallPickleball::Instances.get()) {
        ball->distanceTraveled = 0;
        ball->StopRotation();
        ball->hasCalledOnce = false;
        ball->timeToHalfDistance = ball->timeToHalfDistances = 0;
        ball->isPlayerTouching = false;
        ball->isPrepareKickOff = true;
        // A grounded ball makes PlayerPickleBall::Update return early, so touches move no racket.
        ball->SetGrounded(true);
        // Runs before ResetBoard, so isEndGame is already settled when the board is reset.
        CheckEndGame();
        ball->ResetBoard(isUpdateScoreBlue);
    } else {
        CheckEndGame();
    }
    return true;
}

bool PickleballManager::AwardRally(bool blueWins) { return UpdateScore(blueWins, blueWins == score.isBlueKickOff ? 1 : 0); }

void PickleballManager::CheckEndGame() {
    // Declares once: with a side at 7, a later 0-point update would find the same winner again.
    if (isEndGame) return;
    const std::optional<bool> blue = score.BlueWon();
    if (!blue) return;
    isShowResult = true;
    GameManager::DeclareGamesWinner(*blue ? Player::PLAYER_1 : Player::PLAYER_2, score.blueScore, score.redScore, 0, 0, -1, false);
    isEndGame = true;
}

int PickleballManager::LabelScore(bool blue) const {
    const int kept = blue ? score.blueScore : score.redScore;
    const engine::Text* t = (blue ? txtBlueScore : txtRedScore).get();
    if (!t) return kept;
    if (std::optional<int> v = ParseScore(t->text)) return *v;
    engine::Log::Error("PickleballManager: score label '" + t->text + "' holds no integer; using " + std::to_string(kept));
    return kept;
}

}  // namespace MultiplayerGames::Pickleball
