/*
 * Runs the duel as a chain of rounds. StartRound puts both heads outside their start places,
 * resets them and slides them in, and the count-down's callback sets roundPlaying. LateUpdate then
 * reads the crash flags, updates the score and either declares the winner or schedules the next
 * StartRound. The heads check roundPlaying before they move or report a crash, so it must be set
 * only when a round is really open.
 */
#include "games/action/snake/SnakeLevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/snake/Arena.h"
#include "games/action/snake/SceneValues.h"
#include "games/action/snake/SnakeController.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames::Snake {

void SnakeLevelManager::Start() {
    player1Snake = Orvex::TransformUtility::FindFirstChildWithName(transform(), kRedName);
    player2Snake = Orvex::TransformUtility::FindFirstChildWithName(transform(), kBlueName);
    // The start places are read once, before any round moves the heads; later rounds would find
    // them wherever the last one ended.
    if (player1Snake) orgPos1 = player1Snake->position();
    if (player2Snake) orgPos2 = player2Snake->position();
    engine::Ref<SnakeLevelManager> self(this);
    StartCoroutine([self]() -> engine::Routine {
        // The wait lets StartGame below run before the first round is set up.
        co_await engine::NextFrame{};
        if (self) self->StartRound();
    });
    // the hub's game runs from here to the result; the rounds run under it
    GameManager::StartGame(true);
}

void SnakeLevelManager::SlideIn(engine::Transform* head, engine::Vector3 to) {
    if (!head) return;
    auto* controller = head->GetComponent<SnakeController>();
    engine::Ref<SnakeController> c(controller);
    // The heads' own Update does nothing until roundPlaying is set, so the tween has to move the
    // body along itself.
    engine::DOMove(head, to, kSlideIn)->OnUpdate([c] {
        if (c && c->snake) c->snake->UpdateSnake();
    });
}

void SnakeLevelManager::StartRound() {
    if (NestManager::instance) NestManager::instance->ShowNests();
    const struct {
        engine::Transform* head;
        engine::Vector3 start;
    } heads[] = {{player1Snake.get(), orgPos1}, {player2Snake.get(), orgPos2}};
    for (const auto& h : heads) {
        if (!h.head) continue;
        // A slide left over from the last round would pull the head away from the position set
        // next.
        engine::DOTween::Kill(h.head);
        // Doubling moves the head outward on the line from the origin: a start at y -3 begins at y
        // -6 and slides back to -3.
        h.head->SetPosition(h.start * 2.f);
    }
    // A separate loop, so both heads stand at their outer places before either gets its new snake.
    for (const auto& h : heads)
        if (auto* c = h.head ? h.head->GetComponent<SnakeController>() : nullptr) c->Reset();
    engine::Ref<SnakeLevelManager> self(this);
    StartCoroutine([self]() -> engine::Routine {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        // The manager may have been destroyed during the two frames, so the reference is tested
        // after the waits.
        if (!self) co_return;
        self->SlideIn(self->player1Snake.get(), self->orgPos1);
        self->SlideIn(self->player2Snake.get(), self->orgPos2);
    });
    UICountDown::StartCountdown([self] {
        if (!self) return;
        self->roundPlaying = true;
        if (NestManager::instance) NestManager::instance->HideNests();
    });
}

// Only records the crash; deciding in LateUpdate leaves the other head time to crash in the same
// frame.
void SnakeLevelManager::ReportCrash(const std::string& tag) { flags_.ReportCrash(tag); }

void SnakeLevelManager::LateUpdate() {
    // a crash counts however many physics steps the frame had; the flags are set again only
    // once read
    const RoundOutcome outcome = flags_.Read();
    // The flags have been read and set again by now, so a crash outside a round is dropped and
    // cannot decide the next one.
    if (!roundPlaying || outcome == RoundOutcome::Undecided) return;
    switch (outcome) {
        case RoundOutcome::Snake1Won:
            engine::Log::Info("Snake 1 won the round");
            ++player1Score;
            break;
        case RoundOutcome::Snake2Won:
            engine::Log::Info("Snake 2 won the round");
            ++player2Score;
            break;
        // Undecided has already returned, so only a draw arrives here; it raises neither score.
        default:
            engine::Log::Info("Draw");
            ++draws;
            break;
    }
    ++roundsDecided;
    if (UIScoreboard::instance) {
        UIScoreboard::instance->UpdateScore(Player::PLAYER_1, player1Score);
        UIScoreboard::instance->UpdateScore(Player::PLAYER_2, player2Score);
    }
    // Closing the round stops the heads and makes the following frames return early while the next
    // round is waiting.
    roundPlaying = false;
    Orvex::AudioAgent::VibrateIfAllowed();
    // At most one score rises per round, so both players can never reach the limit together.
    if (player1Score >= kWinningRounds) {
        GameManager::DeclareGamesWinner(Player::PLAYER_1, player1Score, player2Score, 0, 0, kResultDelay, false);
    } else if (player2Score >= kWinningRounds) {
        GameManager::DeclareGamesWinner(Player::PLAYER_2, player1Score, player2Score, 0, 0, kResultDelay, false);
    } else {
        engine::Ref<SnakeLevelManager> self(this);
        Orvex::Commons::SetTimeout(this, [self] {
            if (self) self->StartRound();
        }, kNextRoundDelay);
    }
}

}  // namespace MultiplayerGames::Snake
