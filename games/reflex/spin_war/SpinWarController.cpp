/*
 * Runs the bouts as a cycle: a count-down, play, a scored fall, a short reset and the next
 * count-down. The tops read its flags through Instances, with isStartGame freeing them and
 * isStartMove letting the computer chase. Their falls come back through HandleScorePlayer, which
 * either declares a winner or calls SetNewWave.
 */
#include "games/reflex/spin_war/SpinWarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/tween/Tweening.h"
#include "framework/scheduling/Commons.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames {

void SpinWarController::Start() {
    engine::Time::targetFrameRate = kFrameRate;
    Instances = this;
    BeginBout();
}

void SpinWarController::BeginBout() {
    engine::Ref<SpinWarController> self(this);
    UICountDown::StartCountdown([self] {
        if (!self) return;
        self->isStartGame = true;
        GameManager::StartGame(true);
        self->isCheckedTrigger = false;
        // The computer's chase begins kChaseAfter, one second, after the count-down, which gives
        // the person a head start.
        Orvex::Commons::SetTimeout(self.get(), [self] { if (self) self->isStartMove = true; }, kChaseAfter);
    });
}

void SpinWarController::HandleScorePlayer(const std::string& namePlayer) {
    // Set from the first scored fall until the next count-down ends, so if both tops go over in
    // one bout only the first report counts.
    if (isCheckedTrigger) return;
    // Any name other than kBlueTop is taken as red's, and the point goes to the seat that did not
    // fall.
    const bool blueFell = namePlayer == kBlueTop;
    int& score = blueFell ? p2Score : p1Score;
    ++score;
    if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(blueFell ? Player::PLAYER_2 : Player::PLAYER_1, score);
    // Strictly greater, so with winScore 3 the fourth point wins.
    if (score > winScore) {
        GameManager::DeclareGamesWinner(blueFell ? Player::PLAYER_2 : Player::PLAYER_1, p1Score, p2Score, 0, 0, 1, false);
        isEndGame = true;
        return;
    }
    SetNewWave();
}

void SpinWarController::SetNewWave() {
    if (isEndGame) return;
    isStartMove = false;
    isCheckedTrigger = true;
    for (engine::Transform* t : {player1.get(), player2.get()}) {
        if (!t) continue;
        // a top still shrinking from a fall of its own must not shrink the next bout's top
        engine::DOKill(t);
        t->gameObject()->SetActive(false);
        // Local to the arena that holds the tops, whose scale of 3 turns 0.5 into 1.5 world units.
        t->SetLocalPosition({0, t == player1.get() ? -0.5f : 0.5f, 0});
    }
    engine::Ref<SpinWarController> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            for (engine::Transform* t : {self->player1.get(), self->player2.get()}) {
                if (!t) continue;
                engine::DOKill(t);
                // A fall leaves the scale at 0 and the collider off, so both are restored here
                // along with the active state.
                t->SetLocalScale({kTopScale, kTopScale, kTopScale});
                t->gameObject()->SetActive(true);
                if (auto* c = t->gameObject()->GetComponent<engine::CircleCollider2D>()) c->SetEnabled(true);
            }
            // Cleared before the count-down starts, so that the tops' Update keeps them still
            // until it ends.
            self->isStartGame = false;
            self->BeginBout();
        },
        kResetSeconds);
}

}  // namespace MultiplayerGames
