/*
 * Moves the ball by events: a touch by a figure sets its velocity, and entering a goal's trigger
 * starts the chain that follows a goal. That chain scores through the level manager, sends the
 * ball back with Reset and pushes the message on which the figures walk home. Reset's countdown
 * ends the pause that ScoreInto began.
 */
#include "games/sports/mini_soccer/BallController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BodyTweens2D.h"
#include "framework/base/Contemplator.h"
#include "framework/base/MessageQueue.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "games/sports/mini_soccer/MiniSoccerLevelManager.h"
#include "games/sports/mini_soccer/rules/MiniSoccerRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"

namespace MultiplayerGames::MiniSoccer {

void BallController::Start() { rigidbody2D = GetComponent<engine::Rigidbody2D>(); }

void BallController::Stop() {
    if (engine::Rigidbody2D* rb = rigidbody2D.get()) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
}

void BallController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other || (!other->CompareTag("Player1") && !other->CompareTag("Player2"))) return;
    engine::Rigidbody2D* rb = rigidbody2D.get();
    if (!rb) return;
    const engine::Vector3 figure = other->transform()->position(), at = transform()->position();
    // The old velocity is replaced, not added to: only the line from the figure's centre to the
    // ball's gives the direction. A ball straight above the figure leaves straight up at 4 to 6.25
    // units a second, however it came in.
    rb->SetVelocity(KnockVelocity({figure.x, figure.y}, {at.x, at.y}, engine::Random::Range(kKnockMin, kKnockMax)));
    Orvex::AudioAgent::PlaySoundIfAllowed(kickAudio);
}

void BallController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("Goal")) return;
    // a ball knocked in again while the last goal's reset holds the game counts nothing
    if (!GameManager::IsPlaying()) return;
    MiniSoccerLevelManager* lm = MiniSoccerLevelManager::instance.get();
    const std::optional<Side> goalOf = GoalOf(other->gameObject()->name());
    if (!goalOf) Orvex::Contemplator::W("Tag invalid");
    else if (lm) lm->ScoreInto(*goalOf == Side::Blue ? Player::PLAYER_1 : Player::PLAYER_2);
    // Read after ScoreInto, which may have declared a winner: once the level is over, no return
    // and no new countdown start.
    if (GameManager::levelState() != LevelState::OVER) Reset();
    Orvex::MessageQueue::PushMessage(MiniSoccerLevelManager::kChannel, MiniSoccerLevelManager::kGoalMessage);
    Orvex::AudioAgent::PlaySoundIfAllowed(cheeringAudio);
    Orvex::AudioAgent::VibrateIfAllowed();
}

void BallController::Reset() {
    Stop();
    engine::Ref<BallController> self(this);
    // The ball may be gone when the wait or the glide ends, so the callbacks hold a Ref and look
    // it up again. The wait is 1 s and the glide 2 s, so the countdown starts about 3 s after the
    // goal.
    Orvex::LWatcher::Schedule([self] {
        BallController* ball = self.get();
        engine::Rigidbody2D* rb = ball ? ball->rigidbody2D.get() : nullptr;
        if (!rb) return;
        engine::DOMove(rb, {0, 0}, kReturnTime)->OnComplete([self] {
            // Knocks are not blocked during the return, so any speed picked up on the way is
            // cleared before play goes on.
            if (BallController* b = self.get()) b->Stop();
            UICountDown::StartCountdown([] {
                GameManager::ResumeGame();
                if (MiniSoccerLevelManager* lm = MiniSoccerLevelManager::instance.get()) lm->PlayWhistleSound();
            });
        });
    }, kWaitBeforeReturn);
}

}  // namespace MultiplayerGames::MiniSoccer
