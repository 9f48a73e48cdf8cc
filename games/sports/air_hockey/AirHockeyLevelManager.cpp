/*
 * Keeps the score of an air hockey match and stages the face-offs between points. Start remembers
 * where the mallets and puck stand, and Reset brings them back there, pauses play, counts down and
 * lets one mallet strike before play resumes. Hit adds a goal's point and then either calls Reset
 * or declares the winner.
 */
#include "games/sports/air_hockey/AirHockeyLevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BodyTweens2D.h"
#include "framework/touch/TouchSupporter.h"
#include "games/sports/air_hockey/MalletController.h"
#include "games/sports/air_hockey/rules/AirHockeyRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames::AirHockey {

void AirHockeyLevelManager::Start() {
    if (engine::Transform* b = ball.get()) {
        rball = b->gameObject()->GetComponent<engine::Rigidbody2D>();
        tball = b->gameObject()->GetComponent<engine::TrailRenderer>();
        bPosition = b->position();
    }
    if (engine::Transform* s = blueShield.get()) {
        player1Mallet = s->gameObject()->GetComponent<MalletController>();
        bSPosition = s->position();
    }
    if (engine::Transform* s = redShield.get()) {
        player2Mallet = s->gameObject()->GetComponent<MalletController>();
        rSPosition = s->position();
    }
    // Reset does nothing unless the game is playing, so the game has to be started first.
    GameManager::StartGame(true);
    Reset();
}

void AirHockeyLevelManager::Reset() {
    if (!GameManager::IsPlaying() || !matchActivated) return;
    GameManager::PauseGame();
    if (MalletController* m = player1Mallet.get()) m->PlaceAt(bSPosition);
    if (MalletController* m = player2Mallet.get()) m->PlaceAt(rSPosition);
    // Fixed here and captured by value, so the puck's spot and the striker belong to the same side
    // even though the flag flips later.
    const bool blue = player1Initializing;
    const engine::Vector3 spot = FaceOffSpot(blue, bPosition);
    if (engine::TrailRenderer* trail = tball.get()) {
        // The trail is off and emptied during the jump, otherwise it would draw a streak from the
        // goal to the face-off spot.
        trail->emitting = false;
        trail->Clear();
    }
    if (engine::Transform* b = ball.get()) b->SetPosition(spot);
    if (engine::Rigidbody2D* rb = rball.get()) {
        rb->SetPosition({spot.x, spot.y});
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    if (engine::TrailRenderer* trail = tball.get()) trail->emitting = true;
    matchActivated = false;
    UICountDown::StartCountdown([blue, spot] {
        // Looks the manager up again instead of capturing `this`, since the level may be gone when
        // the count-down ends.
        AirHockeyLevelManager* lm = instance.get();
        if (!lm) return;
        // the first touch after the count-down lets the next face-off happen
        Orvex::TouchSupporter::RecognizeTap([](const Orvex::TouchSupporter::TouchResultInfo&) {
            if (AirHockeyLevelManager* m = instance.get()) m->matchActivated = true;
        }, 1, 1);
        MalletController* striker = (blue ? lm->player1Mallet : lm->player2Mallet).get();
        // Play resumes when the strike ends, or at once if there is no mallet body to move;
        // without that second path the game would stay paused.
        if (engine::Rigidbody2D* rb = striker ? striker->rigidbody2D.get() : nullptr)
            engine::DOMove(rb, {spot.x, spot.y}, kStrikeTime)->OnComplete([] { GameManager::ResumeGame(); });
        else
            GameManager::ResumeGame();
        // Sides take turns at the face-off, whoever scored last.
        lm->player1Initializing = !lm->player1Initializing;
    });
}

void AirHockeyLevelManager::Hit(bool isRedGoal) {
    // a point still on its way when the game was won counts for nothing
    if (GameManager::levelState() == LevelState::OVER) return;
    // The goal's colour is the side that conceded: at 4:3 a red goal makes it 5:3 and blue wins.
    int& score = isRedGoal ? player1Score : player2Score;
    ++score;
    if (UIScoreboard* board = UIScoreboard::instance.get()) board->UpdateScore(isRedGoal ? Player::PLAYER_1 : Player::PLAYER_2, score);
    if (player1Score < kWinScore && player2Score < kWinScore) {
        Reset();
        return;
    }
    GameManager::DeclareGamesWinner(player1Score >= kWinScore ? Player::PLAYER_1 : Player::PLAYER_2, player1Score, player2Score, 0,
                                    0, kResultDelay, false);
}

}  // namespace MultiplayerGames::AirHockey
