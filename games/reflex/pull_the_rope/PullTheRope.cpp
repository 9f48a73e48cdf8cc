/*
 * Taps and the computer's timed pulls shift one number, pos, and a repeating tick turns it into
 * rope movement and points. Update pulls only while isStartGame is set, whereas UpdateRope runs on
 * its own timer from Start on, moving the rope to pos and checking both lines. A point leads to
 * SetNewWave, which clears isStartGame until the next count-down ends; isIncreaseScore keeps one
 * crossing from scoring twice.
 */
#include "games/reflex/pull_the_rope/PullTheRope.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweening.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/common/SushiTable.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames {

void PullTheRope::Start() {
    engine::Ref<PullTheRope> self(this);
    UICountDown::StartCountdown([self] {
        if (!self) return;
        self->isStartGame = true;
        GameManager::StartGame(true);
    });
    Orvex::LWatcher::RunMeEveryNSeconds([self] { if (self) self->UpdateRope(); }, kRopeTick, true);
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    if (playWithBot) {
        switch (GameManager::aIDifficulty()) {
            // Seconds between two computer pulls, drawn anew after each one. At about 0.75 s, some
            // 14 unanswered pulls of 0.1 bring the rope to red's line in roughly 10 seconds.
            case AIDifficulty::EASY: minInterval = 0.7f; maxInterval = 0.8f; break;
            case AIDifficulty::MEDIUM: minInterval = 0.5f; maxInterval = 0.6f; break;
            // the larger first: the draw is between the two either way round
            default: minInterval = 0.4f; maxInterval = 0.3f; break;
        }
    }
}

void PullTheRope::Update() {
    if (playWithBot && isStartGame) {
        timer += engine::Time::deltaTime;
        // nextMoveTime starts at 0, so the computer's first pull comes on the first frame of play.
        if (timer >= nextMoveTime) {
            timer = 0;
            P2Move();
            nextMoveTime = engine::Random::Range(minInterval, maxInterval);
        }
    }
    if (!isStartGame) return;
    bool pressed = engine::Input::GetMouseButtonDown(0);
    // Several touches beginning in one frame still lead to a single scan, since ForEachPress goes
    // through the presses itself.
    for (const engine::Touch& t : engine::Input::touches()) pressed = pressed || t.phase == engine::TouchPhase::Began;
    if (pressed) GetSushiByStick();
}

void PullTheRope::GetSushiByStick() {
    SushiTable::ForEachPress([this](float x, float y) { RaycastChopsticks(x, y); });
}

void PullTheRope::RaycastChopsticks(float x, float y) {
    const std::optional<float> hitY = SushiTable::HitY(x, y, stickLayer);
    if (!hitY) return;
    // The border between the halves is y 0; a hit at exactly 0 counts as blue's.
    if (*hitY > 0) {
        // the person never plays the computer's side
        if (!playWithBot) P2Move();
    } else {
        P1Move();
    }
}

void PullTheRope::P1Move() {
    pos -= kStep;
    if (animation1) animation1->Play(kPullClip);
    if (canPlayPull1Audio) PlayAudio1AfterDelay(kSoundDelay, pullAudio.get());
}

void PullTheRope::P2Move() {
    pos += kStep;
    if (animation2) animation2->Play(kPullClip);
    if (canPlayPull2Audio) PlayAudio2AfterDelay(kSoundDelay, pull2Audio.get());
}

void PullTheRope::PlayAudio1AfterDelay(float delay, engine::AudioSource* audio) { PlayAfterDelay(false, delay, audio); }

void PullTheRope::PlayAudio2AfterDelay(float delay, engine::AudioSource* audio) { PlayAfterDelay(true, delay, audio); }

// The side's flag drops before the sound is scheduled, so pulls during the wait add none: pulls at
// 0, 0.3 and 0.9 s give one sound at 1 s.
void PullTheRope::PlayAfterDelay(bool red, float delay, engine::AudioSource* audio) {
    (red ? canPlayPull2Audio : canPlayPull1Audio) = false;
    engine::Ref<PullTheRope> self(this);
    engine::Ref<engine::AudioSource> a(audio);
    Orvex::LWatcher::Schedule(
        [self, a, red] {
            Orvex::AudioAgent::PlaySoundIfAllowed(a);
            if (self) (red ? self->canPlayPull2Audio : self->canPlayPull1Audio) = true;
        },
        delay);
}

void PullTheRope::UpdateRope() {
    // The tween lasts one tick, so the rope glides towards pos instead of jumping every 0.1 s.
    if (player1) engine::DOMoveY(player1.get(), pos, kRopeTick);
    if (pos < kBlueLine && !isIncreaseScore) {
        isIncreaseScore = true;
        ++p1Score;
        if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(Player::PLAYER_1, p1Score);
        // Strictly greater: with winScore 2 the third point wins. Returning here leaves
        // isIncreaseScore set, so later ticks cannot declare a winner again.
        if (p1Score > winScore) {
            GameManager::DeclareGamesWinner(Player::PLAYER_1, p1Score, p2Score, 0, 0, -1, false);
            return;
        }
        SetNewWave();
    } else if (pos > kRedLine && !isIncreaseScore) {
        isIncreaseScore = true;
        ++p2Score;
        if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(Player::PLAYER_2, p2Score);
        if (p2Score > winScore) {
            GameManager::DeclareGamesWinner(Player::PLAYER_2, p1Score, p2Score, 0, 0, -1, false);
            return;
        }
        SetNewWave();
    }
}

void PullTheRope::SetNewWave() {
    // The tick keeps running, so its next tween carries the rope back to the middle during the
    // count-down.
    pos = 0;
    isStartGame = false;
    engine::Ref<PullTheRope> self(this);
    UICountDown::StartCountdown([self] {
        if (!self) return;
        self->isIncreaseScore = false;
        self->isStartGame = true;
        GameManager::StartGame(true);
    });
}

}  // namespace MultiplayerGames
