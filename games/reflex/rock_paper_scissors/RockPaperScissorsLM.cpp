/*
 * Runs the rounds as a loop of delayed callbacks. StartRound resets panels and hands and launches
 * a count-down, whose end calls Reveal; Reveal reads both selections and leads either to
 * WinTheRound or to a replay. WinTheRound starts the next round itself unless a score has reached
 * kWinScore, which ends the loop. The callbacks check a reference to this component before using
 * it, as it may be gone by the time they run.
 */
#include "games/reflex/rock_paper_scissors/RockPaperScissorsLM.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/scheduling/Watchers.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/rock_paper_scissors/HandController.h"
#include "games/reflex/rock_paper_scissors/UISection.h"
#include "games/reflex/rock_paper_scissors/rules/RoundRules.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::RockPaperScissors {

void RockPaperScissorsLM::Start() {
    // Must come before the first StartRound, where the panel uses the flag to decide whether the
    // computer plays it.
    if (UISection* red = redSection.get()) red->isPlayer2 = true;
    engine::Ref<RockPaperScissorsLM> self(this);
    UICountDown::StartCountdown([self] {
        GameManager::StartGame(true);
        if (self) self->StartRound();
    });
}

void RockPaperScissorsLM::StartRound() {
    ++rounds;
    if (UISection* s = blueSection.get()) s->StartRound();
    if (UISection* s = redSection.get()) s->StartRound();
    for (HandController* h : {blueHand.get(), redHand.get()}) {
        if (!h) continue;
        h->ChangeSprite(kNoChoice);
        h->Whiten();
    }
    engine::Ref<RockPaperScissorsLM> self(this);
    // The 0.8 s wait lets the panels finish their 0.4 s slide before the count-down begins.
    Orvex::LWatcher::Schedule(
        [self] {
            if (!self || !self->counter) return;
            // Each round gets its own copy of the counter; without a copy or its UICountDown the
            // round goes no further, as only the count-down's end calls Reveal.
            engine::GameObject* copy = engine::Instantiate(self->counter);
            UICountDown* cd = copy ? copy->GetComponent<UICountDown>() : nullptr;
            if (!cd) return;
            self->counting = true;
            Orvex::LWatcher::StartLocalCoroutine(cd->CountDown([self] {
                if (self) self->Reveal();
            }));
            // Ends any earlier tick before its handle is overwritten, since a lost handle could no
            // longer be stopped.
            self->StopTick();
            engine::Ref<engine::AudioSource> tick = self->tickSound;
            self->tick_ = Orvex::LWatcher::RunMeEveryNSeconds([tick] { Orvex::AudioAgent::PlaySoundIfAllowed(tick); }, kTickSeconds, true);
        },
        kCountDownDelay);
}

void RockPaperScissorsLM::StopTick() {
    if (tick_) Orvex::LWatcher::StopLocalCoroutine(tick_);
    tick_ = nullptr;
}

void RockPaperScissorsLM::Reveal() {
    StopTick();
    counting = false;
    // Copied now and passed on by value, so a selection changed after the reveal cannot alter the
    // verdict.
    const int bs = blueSection ? blueSection->selection : kNoChoice;
    const int rs = redSection ? redSection->selection : kNoChoice;
    if (UISection* s = blueSection.get()) s->WithDraw();
    if (UISection* s = redSection.get()) s->WithDraw();
    Orvex::AudioAgent::VibrateIfAllowed();

    engine::Ref<RockPaperScissorsLM> self(this);
    auto replay = [self] {
        Orvex::LWatcher::Schedule([self] { if (self) self->StartRound(); }, kNextRoundDelay);
    };
    const bool blueChose = RoundRules::Chose(bs), redChose = RoundRules::Chose(rs);
    if (!blueChose && !redChose) {
        if (blueHand) blueHand->GreyOut();
        if (redHand) redHand->GreyOut();
        replay();
        return;
    }
    // With one choice there is nothing to compare: the chooser's hand plays, the other greys out,
    // and the point is given at once instead of after kVerdictDelay.
    if (!redChose || !blueChose) {
        HandController* loser = blueChose ? redHand.get() : blueHand.get();
        HandController* chooser = blueChose ? blueHand.get() : redHand.get();
        if (loser) loser->GreyOut();
        if (chooser) chooser->Animate(blueChose ? bs : rs);
        WinTheRound(blueChose ? Player::PLAYER_1 : Player::PLAYER_2);
        return;
    }
    if (blueHand) blueHand->Animate(bs);
    if (redHand) redHand->Animate(rs);
    // The 0.8 s wait equals the hands' reach time, so the verdict falls as the signs open. Equal
    // signs then replay 3 s later, about 3.8 s after the reveal.
    Orvex::LWatcher::Schedule(
        [self, bs, rs, replay] {
            if (!self) return;
            switch (RoundRules::Judge(bs, rs)) {
                case RoundOutcome::RedWins: self->WinTheRound(Player::PLAYER_2); break;
                case RoundOutcome::BlueWins: self->WinTheRound(Player::PLAYER_1); break;
                case RoundOutcome::Replay: replay(); break;
            }
        },
        kVerdictDelay);
}

void RockPaperScissorsLM::WinTheRound(Player player) {
    Orvex::AudioAgent::PlaySoundIfAllowed(cheeringSound);
    const bool red = player == Player::PLAYER_2;
    // A reference, so the increment changes the member score itself.
    int& score = red ? p2Score : p1Score;
    ++score;
    if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(player, score);
    if (HandController* h = (red ? redHand : blueHand).get()) h->ActivateParticle();
    // Only one score grows per call, so the order of these two checks does not affect who wins.
    if (p2Score >= kWinScore) {
        GameManager::DeclareGamesWinner(Player::PLAYER_2, p1Score, p2Score, 0, 0, kResultDelay, false);
    } else if (p1Score >= kWinScore) {
        GameManager::DeclareGamesWinner(Player::PLAYER_1, p1Score, p2Score, 0, 0, kResultDelay, false);
    } else {
        engine::Ref<RockPaperScissorsLM> self(this);
        Orvex::LWatcher::Schedule([self] { if (self) self->StartRound(); }, kNextRoundDelay);
    }
}

}  // namespace MultiplayerGames::RockPaperScissors
