/*
 * Runs the turns of a pool game from the count-down to the result. NextTurn hands the white ball
 * to a player or the computer, the ball calls Shoot, and once everything rests and a pause has
 * passed the next turn is decided and begun. A potted black leaves this loop: blackDown stops
 * further turns and EndGame follows.
 */
#include "games/sports/pool/PoolLM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/scheduling/Watchers.h"
#include "games/sports/pool/Balls.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"
#include "hub/widgets/PlayersTurn.h"

namespace MultiplayerGames::Pool {

void PoolLM::Start() {
    whiteBall = GetComponentInChildren<WhiteBall>();
    blackBall = GetComponentInChildren<BlackBall>();
    balls.clear();
    // The white ball's body must be added last, since AllStill knows it by its index. The black is
    // no BallController and is watched separately.
    for (BallController* b : gameObject()->GetComponentsInChildren<BallController>())
        if (auto* rb = b->GetComponent<engine::Rigidbody2D>()) balls.emplace_back(rb);
    if (whiteBall)
        if (auto* rb = whiteBall->GetComponent<engine::Rigidbody2D>()) balls.emplace_back(rb);
    UICountDown::StartCountdown([] {
        // Goes first because NextTurn does nothing unless the game is playing.
        GameManager::StartGame(true);
        if (PoolLM* lm = instance.get()) lm->NextTurn();
    });
}

// The ball's colour decides who scores, whoever shot it. The count comes first so the board shows
// the new score.
void PoolLM::EnterHole(bool isRed) {
    CountBall(isRed);
    if (UIScoreboard* board = UIScoreboard::instance.get())
        board->UpdateScore(isRed ? Player::PLAYER_2 : Player::PLAYER_1, isRed ? p2Score : p1Score);
}

void PoolLM::BlackBallEntersHole() {
    if (blackDown) return;
    blackDown = true;
    const bool shooter = shooterIsRed;
    // Scores are read only when the pause ends, so balls dropping in the meantime still count.
    Orvex::LWatcher::Schedule([shooter] {
        if (PoolLM* lm = instance.get()) lm->EndGame(shooter);
    }, kTurnPause);
}

void PoolLM::EndGame(bool shooter) {
    const BlackEnd end = JudgeBlack(shooter, p1Score, p2Score);
    if (end.p1Score != p1Score || end.p2Score != p2Score) {
        p1Score = end.p1Score;
        p2Score = end.p2Score;
        if (UIScoreboard* board = UIScoreboard::instance.get())
            board->UpdateScore(shooter ? Player::PLAYER_2 : Player::PLAYER_1, shooter ? p2Score : p1Score);
    }
    GameManager::DeclareGamesWinner(end.redWins ? Player::PLAYER_2 : Player::PLAYER_1, p1Score, p2Score, 0, 0, kResultDelay,
                                    false);
}

bool PoolLM::AllStill() const {
    for (size_t i = 0; i < balls.size(); ++i) {
        const engine::Rigidbody2D* rb = balls[i].get();
        // Potted balls leave empty references behind; the list never shrinks, so the white stays
        // last. At a speed of 0.07 a coloured ball counts as resting, the white does not.
        if (!rb) continue;
        const float limit = i + 1 == balls.size() ? kWhiteStillSpeed : kStillSpeed;
        if (rb->velocity().magnitude() > limit) return false;
    }
    if (const BlackBall* black = blackBall.get())
        if (const engine::Rigidbody2D* rb = black->rigidbody2D.get())
            if (rb->velocity().magnitude() > kStillSpeed) return false;
    return true;
}

engine::Routine PoolLM::WaitForAllStill(std::function<void()> action) {
    while (!AllStill()) co_await engine::NextFrame{};
    action();
}

void PoolLM::Shoot() {
    // Noted now, because DecideAfterShot may pass the turn on.
    shooterIsRed = isPlayer2sTurn;
    Orvex::LWatcher::StartLocalCoroutine(WaitForAllStill([] {
        Orvex::LWatcher::Schedule([] {
            PoolLM* lm = instance.get();
            // Tested after the pause, so a black that drops during it still stops the next turn.
            if (!lm || lm->blackDown) return;
            lm->DecideAfterShot();
            if (UIPlayersTurn* turn = UIPlayersTurn::instance.get())
                turn->Animate(lm->isPlayer2sTurn ? Player::PLAYER_2 : Player::PLAYER_1, true);
            lm->NextTurn();
        }, kTurnPause);
    }));
}

void PoolLM::NextTurn() {
    if (!GameManager::IsPlaying() || blackDown) return;
    if (WhiteBall* white = whiteBall.get()) {
        if (isPlayer2sTurn && GameManager::levelMode == LevelMode::VS_COMPUTER)
            white->NextMachinesTurn();
        else
            white->NextTurn();
    } else {
        engine::Log::Error("PoolLM: no white ball below the level manager");
    }
    BeginTurn();
}

}  // namespace MultiplayerGames::Pool
