/*
 * Runs the match as a cycle. Shoot places server and ball and starts the count-down, whose end
 * opens play; Update watches for the ball leaving the view; PointTo scores, closes play and either
 * declares the winner or schedules the next Shoot. Play is gated by liveBall, gamePaused and the
 * ball's collider, which PointTo shuts together and the serve opens in stages.
 */
#include "games/sports/ping_pong/PingPongLevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "framework/base/MessageQueue.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "framework/utils/TransformUtility.h"
#include "games/sports/ping_pong/BallController.h"
#include "games/sports/ping_pong/rules/PingPongRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames::PingPong {

namespace {

// Sets transform and physics body alike, so neither holds the old place after a jump.
void PlaceBody(engine::Transform* t, engine::Vector3 at) {
    t->SetPosition(at);
    if (auto* rb = t->gameObject()->GetComponent<engine::Rigidbody2D>()) rb->SetPosition({at.x, at.y});
}

}  // namespace

void PingPongLevelManager::Start() {
    bat1 = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Player1Bat");
    bat2 = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Player2Bat");
    ball = Orvex::TransformUtility::FindFirstChildWithName(transform(), "Ball");
    w = Orvex::Supporter::orthoWidth();
    h = Orvex::Supporter::orthoHeight();
    if (engine::Transform* b = ball.get()) {
        ballCollider = b->gameObject()->GetComponent<engine::Collider2D>();
        // Off until the count-down ends, so no bat can strike the waiting ball.
        if (engine::Collider2D* c = ballCollider.get()) c->SetEnabled(false);
    }
    StartCoroutine([this]() -> engine::Routine {
        // The wait lets the rest of Start record pos1 and pos2, which Shoot needs.
        co_await engine::NextFrame{};
        if (engine::Transform* b = ball.get()) rball = b->gameObject()->GetComponent<engine::Rigidbody2D>();
        Shoot();
    });
    if (engine::Transform* b = bat1.get()) pos1 = b->position();
    if (engine::Transform* b = bat2.get()) pos2 = b->position();
    GameManager::StartGame(true);
    gamePaused = true;
}

void PingPongLevelManager::Update() {
    if (!GameManager::IsPlaying() || gamePaused || !liveBall) return;
    engine::Transform* b = ball.get();
    if (!b) return;
    const engine::Vector3 at = b->position();
    if (IsOut({at.x, at.y}, w, h)) PointTo(BlueScoresOut(at.y));
}

void PingPongLevelManager::Shoot() {
    engine::Transform* b = ball.get();
    engine::Transform* bat = (player1Shoot ? bat1 : bat2).get();
    if (!b || !bat) return;
    if (engine::Rigidbody2D* rb = rball.get()) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    const engine::Vector3 start = player1Shoot ? pos1 : pos2;
    // The server goes to x = 1 at its starting height; the other bat is left where it is.
    PlaceBody(bat, {1, start.y, start.z});
    const engine::Vector3 up = bat->up(), right = bat->right();
    // With an unrotated bat, blue at (1, -3.4) puts the ball at (1.7, -3.1). Red uses the negated
    // offset, so from (1, 3.4) it lands at (0.3, 3.1).
    const engine::Vector3 offset = up * 0.3f + right * 0.7f;
    PlaceBody(b, bat->position() + (player1Shoot ? offset : offset * -1.f));
    // the bats stay where they stand, the moved one included
    Orvex::MessageQueue::PushMessage(kChannel, kShootMessage);
    liveBall = true;
    // The callbacks look the manager up again instead of capturing it, and do nothing if there is
    // none.
    UICountDown::StartCountdown([] {
        PingPongLevelManager* lm = instance.get();
        if (!lm) return;
        if (engine::Collider2D* c = lm->ballCollider.get()) c->SetEnabled(true);
        Orvex::LWatcher::ScheduleNextFrame([] {
            if (PingPongLevelManager* m = instance.get()) m->gamePaused = false;
        });
    });
    if (auto* ballController = b->gameObject()->GetComponent<BallController>()) {
        if (engine::TrailRenderer* trail = ballController->trail.get()) {
            trail->Clear();
            trail->emitting = true;
        }
        // Touches count per serve. The computer's aim can start to slip once they exceed the
        // threshold, drawn from 5 to 11; the stroke mean is not reset here.
        ballController->curTouches = 0;
        ballController->threshold = engine::Random::RangeInclusive(5, 11);
    }
    // The serve alternates whoever won the point.
    player1Shoot = !player1Shoot;
}

void PingPongLevelManager::PointTo(bool blueScores) {
    int& score = blueScores ? player1Score : player2Score;
    ++score;
    if (score >= kWinScore) {
        GameManager::DeclareGamesWinner(blueScores ? Player::PLAYER_1 : Player::PLAYER_2, player1Score, player2Score, 0, 0,
                                        kResultDelay, false);
    } else {
        if (engine::Transform* b = ball.get())
            if (auto* ballController = b->gameObject()->GetComponent<BallController>())
                if (engine::TrailRenderer* trail = ballController->trail.get()) trail->emitting = false;
        // Scheduled only while nobody has won, so the winning point ends the cycle.
        Orvex::LWatcher::Schedule([] {
            if (PingPongLevelManager* lm = instance.get()) lm->Shoot();
        }, kServeDelay);
    }
    if (UIScoreboard* board = UIScoreboard::instance.get()) board->UpdateScore(blueScores ? Player::PLAYER_1 : Player::PLAYER_2, score);
    Orvex::AudioAgent::VibrateIfAllowed();
    // Together with gamePaused this stops Update from scoring the same ball again on the next
    // frame. The ball keeps its velocity until Shoot clears it.
    liveBall = false;
    Orvex::AudioAgent::VibrateIfAllowed();
    gamePaused = true;
    if (engine::Collider2D* c = ballCollider.get()) c->SetEnabled(false);
}

}  // namespace MultiplayerGames::PingPong
