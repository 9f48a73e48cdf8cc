/*
 * Runs the duel as a loop of exchanges. Reset walks the duelists in and starts the count-down,
 * NextPhase then keeps swapping words on a timer, and the first accepted shot, from Update's input
 * or the computer's timer, scores or adds a penalty before EndExchange pauses play and schedules
 * Reset again. currentWord decides whether a press is good or false, and together with the hub's
 * playing state whether it counts at all. Once showResult is set, no further exchange is started.
 */
#include "games/action/duel/DuelLevelManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "games/action/duel/DuelBoard.h"
#include "games/action/duel/rules/DuelRules.h"
#include "hub/effects/Effects.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::Duel {

namespace {
void PlayState(engine::Animator* a, const char* state) {
    if (a) a->Play(state);
}
}  // namespace

// The starting places are saved before the first Reset moves anyone, because every later exchange
// walks in from them again. Pausing right after StartGame keeps shots out until the count-down
// resumes play.
void DuelLevelManager::Start() {
    if (player1) orgPos1 = player1->position();
    if (player2) orgPos2 = player2->position();
    GameManager::StartGame(true);
    GameManager::PauseGame();
    Reset();
}

void DuelLevelManager::Reset() {
    PlayState(animator1.get(), "Walk");
    PlayState(animator2.get(), "Walk");
    // Tweens, count-down and timers can outlast this object, so their callbacks test the captured
    // Ref before using it.
    engine::Ref<DuelLevelManager> self(this);
    if (player1) {
        player1->SetPosition(orgPos1);
        engine::DOMoveY(player1.get(), -kMarkY, kWalkSeconds)->OnComplete([self] { if (self) PlayState(self->animator1.get(), "Idle"); });
    }
    if (player2) {
        player2->SetPosition(orgPos2);
        engine::DOMoveY(player2.get(), kMarkY, kWalkSeconds)->OnComplete([self] { if (self) PlayState(self->animator2.get(), "Idle"); });
    }
    currentWord = kReady;
    if (commander) commander->ChangeText(currentWord, false);
    UICountDown::StartCountdown([self] {
        GameManager::ResumeGame();
        if (self) self->NextPhase();
    });
}

void DuelLevelManager::NextPhase() {
    currentWord = std::string(kWords[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kWords.size())))]);
    if (commander) commander->ChangeText(currentWord, true);
    engine::Ref<DuelLevelManager> self(this);
    if (GameManager::levelMode == LevelMode::VS_COMPUTER) {
        // The computer's shot planned for the last word is dropped, so a false shot can't carry
        // over into a following kShoot.
        if (machineCoroutine) Orvex::LWatcher::StopLocalCoroutine(machineCoroutine);
        machineCoroutine = nullptr;
        if (currentWord != kShoot) {
            if (engine::Random::value() < kFalseShotChance)
                machineCoroutine = Orvex::LWatcher::Schedule([self] { if (self) self->MakeBadShot(true); },
                                                             engine::Random::Range(kFalseShotMin, kFalseShotMax));
        } else {
            machineCoroutine = Orvex::LWatcher::Schedule([self] { if (self) self->MakeGoodShot(true); },
                                                         engine::Random::Range(kGoodShotMin, kGoodShotMax));
        }
    }
    // Each word books the next one, so the words go on until ClearCoroutine stops the timer.
    phaseCoroutine = Orvex::LWatcher::Schedule([self] { if (self) self->NextPhase(); }, engine::Random::Range(kWordMin, kWordMax));
}

void DuelLevelManager::Update() {
    if (engine::Input::touchCount() > 0) {
        const engine::Vector2 p = engine::Input::GetTouch(0).position;
        ProcessClick(p.x, p.y);
    } else if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 p = engine::Input::mousePosition();
        ProcessClick(p.x, p.y);
    }
}

void DuelLevelManager::ProcessClick(float, float y) {
    const auto side = DuelRules::SideOf(y, engine::Screen::height, GameManager::levelMode == LevelMode::TWO_PLAYER);
    if (!side) return;
    const bool red = *side == Side::Red;
    if (currentWord == kShoot)
        MakeGoodShot(red);
    else
        MakeBadShot(red);
}

bool DuelLevelManager::CanShoot() const {
    // only while a word of the list is live: "Ready" is on the board through the walk-in and
    // count-down, whatever the hub's state is
    return GameManager::IsPlaying() && DuelRules::IsLiveWord(currentWord);
}

void DuelLevelManager::Fire(bool isPlayer2) {
    Orvex::AudioAgent::PlaySoundIfAllowed(gunShot);
    PlayState((isPlayer2 ? animator2 : animator1).get(), "Shoot");
    engine::Transform* shooter = (isPlayer2 ? player2 : player1).get();
    // The offset follows the shooter's own axes: an unturned duelist at (0, -3) flashes at (0.3,
    // -2.5), while one turned by 180 degrees gets both offsets reversed.
    if (shooter && CommonEffectRandomizer::instance)
        CommonEffectRandomizer::instance->ShowEffectAt(shooter->position() + shooter->right() * 0.3f + shooter->up() * 0.5f, 0.f);
}

void DuelLevelManager::MakeGoodShot(bool isPlayer2) {
    if (!CanShoot()) return;
    Fire(isPlayer2);
    ++(isPlayer2 ? player2Score : player1Score);
    // Penalty is one counter for both sides, so a hit by either wipes the false shots of both.
    penalty = 0;
    if (penaltyController) penaltyController->UpdatePenalty(0);
    // The mark goes over the duelist who was hit; in MakeBadShot it goes over the shooter.
    if (xController) xController->AnimateFail(!isPlayer2);
    currentWord = kNone;
    CheckScore();
    EndExchange();
}

void DuelLevelManager::MakeBadShot(bool isPlayer2) {
    if (!CanShoot()) return;
    Fire(isPlayer2);
    penalty = DuelRules::AddFalseShot(penalty, isPlayer2 ? Side::Red : Side::Blue);
    // CheckPenalty may award a point, so it has to run before CheckScore shows and judges the
    // scores.
    CheckPenalty();
    CheckScore();
    if (xController) xController->AnimateFail(isPlayer2);
    currentWord = kNone;
    EndExchange();
}

void DuelLevelManager::CheckPenalty() {
    if (const auto side = DuelRules::PointFor(penalty)) {
        ++(*side == Side::Blue ? player1Score : player2Score);
        // Zeroed before the lamps are updated, so they show the fresh count rather than the one
        // that earned the point.
        penalty = 0;
    }
    if (penaltyController) penaltyController->UpdatePenalty(penalty);
}

void DuelLevelManager::EndExchange() {
    // Stops the pending word change and computer shot first, so neither breaks into the pause.
    ClearCoroutine();
    Orvex::AudioAgent::VibrateIfAllowed();
    if (engine::Camera* cam = engine::Camera::main())
        engine::DOShakePosition(cam->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, false, true);
    // Set by CheckScore, which therefore has to be called earlier; after a win no new exchange is
    // booked.
    if (showResult) return;
    GameManager::PauseGame();
    engine::Ref<DuelLevelManager> self(this);
    Orvex::LWatcher::Schedule([self] { if (self) self->Reset(); }, kNextExchangeDelay);
}

void DuelLevelManager::CheckScore() {
    // The winner is declared once. An exchange adds at most one point, so both sides can't reach
    // kWinScore together.
    if (showResult) return;
    if (UIScoreboard* board = UIScoreboard::instance) {
        board->UpdateScore(Player::PLAYER_1, player1Score);
        board->UpdateScore(Player::PLAYER_2, player2Score);
    }
    if (player1Score >= kWinScore) {
        showResult = true;
        GameManager::DeclareGamesWinner(Player::PLAYER_1, player1Score, player2Score, 0, 0, kResultDelay, false);
    } else if (player2Score >= kWinScore) {
        showResult = true;
        GameManager::DeclareGamesWinner(Player::PLAYER_2, player1Score, player2Score, 0, 0, kResultDelay, false);
    }
}

void DuelLevelManager::ClearCoroutine() {
    if (phaseCoroutine) Orvex::LWatcher::StopLocalCoroutine(phaseCoroutine);
    if (machineCoroutine) Orvex::LWatcher::StopLocalCoroutine(machineCoroutine);
    phaseCoroutine = nullptr;
    machineCoroutine = nullptr;
}

}  // namespace MultiplayerGames::Duel
