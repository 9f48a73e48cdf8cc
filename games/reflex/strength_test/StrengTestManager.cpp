/*
 * Runs the match as a chain of tweens and timers in which one step starts the next: the needle
 * swings, HandleHammer stops it and takes the points, the blow plays out, BarFilled banks the
 * score, and HandleChangeTurn hands the button over or ends the match. The steps share score and
 * turnCount, and turnCount goes up only in HandleChangeTurn, so the steps before it still speak of
 * the seat that struck. Callbacks hold a Ref and test it, since the manager may be gone when they
 * fire. The best scores live in the scoreboard's labels and are read back from there.
 */
#include "games/reflex/strength_test/StrengTestManager.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/strength_test/rules/StrengthRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::StrengthTest {

namespace Rules = StrengthRules;

void StrengTestManager::SetInteractable(bool on) {
    if (btndapBua) btndapBua->SetInteractable(on);
}

// Starts one fade per picture and returns the last. They share a duration, so its end stands for
// them all. With no hammer the result is null, and a caller that chains on it must test it.
engine::TweenPtr StrengTestManager::FadeHammer(float alpha, float duration) {
    // the head is a picture of its own on the handle: it fades with it
    engine::TweenPtr last;
    if (!hammer) return last;
    for (engine::Image* img : hammer->gameObject()->GetComponentsInChildren<engine::Image>(true)) last = engine::DOFade(img, alpha, duration);
    return last;
}

float StrengTestManager::NeedleAngle() const {
    if (!kim) return 0;
    // the rotation comes back through a quaternion: drop its rounding noise, so that 45 degrees
    // read back as 44.99999 or 45.00001 does not cross a whole point
    const float a = Rules::Normalize(kim->transform()->localEulerAngles().z);
    // Three decimals are kept: 44.99999 becomes 45, which scores 50, and so does 45.00001, which
    // unrounded would give 49.
    return std::round(a * 1000) / 1000;
}

void StrengTestManager::SetNeedle(float degrees) {
    if (kim) kim->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
}

int StrengTestManager::ReadScore(Player p) const {
    UIScoreboard* board = UIScoreboard::instance.get();
    engine::Text* label = !board ? nullptr : p == Player::PLAYER_1 ? board->player1Score.get() : board->player2Score.get();
    if (!label) return 0;
    if (std::optional<int> v = Rules::ReadScore(label->text)) return *v;
    Orvex::Contemplator::W("StrengTestManager: the score label '" + label->text + "' is no number; it counts as 0");
    return 0;
}

void StrengTestManager::Start() {
    if (effect) {
        engine::Color c = effect->color;
        c.a = 0;
        effect->color = c;
    }
    // the button waits for the count-down: a press before it would strike with the needle at rest
    SetInteractable(false);
    engine::Ref<StrengTestManager> self(this);
    UICountDown::StartCountdown([self] {
        if (!self) return;
        self->playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
        GameManager::StartGame(true);
        self->HandleKim();
        // Red opens the match, so the button is live only when red is a person.
        if (self->turnCount == 0) {
            self->isS1Turn = false;
            self->SetInteractable(!self->playWithBot);
            if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(Player::PLAYER_2, true);
        }
        // The computer's opening strike is timed here; its later ones are timed in
        // HandleChangeTurn.
        if (self->playWithBot)
            Orvex::Commons::SetTimeout(self.get(), [self] { if (self) self->HandleHammer(); },
                                       engine::Random::Range(kFirstComputerMin, kComputerMax));
    });
}

// Kills the earlier swing first, since two tweens would fight over the angle. One leg from +90 to
// -90 takes 1.5 seconds, and the yoyo loop runs until HandleHammer kills it.
void StrengTestManager::HandleKim() {
    if (!kim) return;
    if (kimTween) kimTween->Kill();
    SetNeedle(kSwingAngle);
    engine::Transform* t = kim->transform();
    engine::Ref<StrengTestManager> self(this);
    kimTween = engine::tween::Property(
                   t, [self] { return self ? self->NeedleAngle() : 0.f; }, [self](float a) { if (self) self->SetNeedle(a); }, -kSwingAngle,
                   kSwingTime)
                   ->SetEase(engine::Ease::InOutCubic)
                   ->SetLoops(-1, engine::LoopType::Yoyo);
}

void StrengTestManager::HandleHammer() {
    // Off until the bar has emptied, so that further presses cannot start a second chain.
    SetInteractable(false);
    if (kimTween) kimTween->Kill();
    // Read after the tween is killed, so the points match the angle at which the needle comes to
    // rest.
    score = Rules::StrikeScore(NeedleAngle());
    engine::Ref<StrengTestManager> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            StrengTestManager* m = self.get();
            // 50 points or more, that is within 45 degrees of upright, sounds as a strong blow.
            Orvex::AudioAgent::PlaySoundIfAllowed(m->score >= kStrongBlow ? m->hit.get() : m->hitweak.get());
            if (!m->hammer) {
                m->BarFilled();
                return;
            }
            engine::DOLocalRotate(m->hammer->transform(), {0, 0, kHammerAngle}, kHammerSwing)->OnComplete([self] {
                if (!self) return;
                StrengTestManager* s = self.get();
                if (engine::Text* label = s->txtScore.get()) {
                    engine::Ref<engine::Text> l(label);
                    int shown = 0;
                    // The getter only supplies the starting 0. The count ends after 2 seconds,
                    // before HandleChangeTurn writes "0" at about 1.46 + 0.25 + 0.75 + 0.5 = 2.96
                    // seconds; a count longer than that would overwrite the reset.
                    engine::DOTween::To([shown]() mutable { return shown; },
                                        [l](int v) { if (l) l->SetText(std::to_string(v)); }, s->score, kCountUpTime)
                        ->SetEase(engine::Ease::OutQuint)
                        ->SetTarget(label);
                }
                Orvex::AudioAgent::PlaySoundIfAllowed(s->point.get());
                // The end of the bar's filling drives the rest of the turn; without a bar the turn
                // goes straight on.
                if (s->scoreBar)
                    engine::DOFillAmount(s->scoreBar.get(), static_cast<float>(s->score) / 100, kBarFillTime)
                        ->SetEase(engine::Ease::OutQuint)
                        ->OnComplete([self] { if (self) self->BarFilled(); });
                else
                    s->BarFilled();
                if (engine::Image* fx = s->effect.get()) {
                    engine::Ref<engine::Image> f(fx);
                    engine::DOFade(fx, 1, kFlashIn)->OnComplete([f] {
                        if (f) engine::DOFade(f.get(), 0, kFlashOut)->SetDelay(kFlashHold);
                    });
                }
                engine::Ref<engine::Image> h(s->hammer);
                if (engine::TweenPtr fade = s->FadeHammer(0, kHammerFadeOut))
                    fade->OnComplete([h] {
                        // The hammer is turned upright again while it is invisible;
                        // HandleChangeTurn fades it back in.
                        if (h) h->transform()->SetLocalRotation(engine::Quaternion::identity());
                    });
            });
        },
        kBlowAfter);
}

// Banks the strike, brings the needle back to +90, waits, empties the bar and only then opens the
// next turn. turnCount has not gone up yet: 0 here means that red's first strike is being banked.
void StrengTestManager::BarFilled() {
    const Player seat = Rules::RedStrikes(turnCount) ? Player::PLAYER_2 : Player::PLAYER_1;
    // Only a better strike replaces the label: after a 60, a 45 leaves 60 standing.
    if (ReadScore(seat) < score && UIScoreboard::instance) UIScoreboard::instance->UpdateScore(seat, score);
    engine::Ref<StrengTestManager> self(this);
    auto after = [self] {
        if (!self) return;
        Orvex::Commons::SetTimeout(
            self.get(),
            [self] {
                if (!self) return;
                auto empty = [self] {
                    if (!self) return;
                    // HandleChangeTurn comes last because it may switch the button off again, for
                    // the computer's turn or after the sixth strike.
                    self->HandleKim();
                    self->SetInteractable(true);
                    self->HandleChangeTurn();
                };
                if (self->scoreBar) engine::DOFillAmount(self->scoreBar.get(), 0, kBarEmptyTime)->OnComplete(empty);
                else empty();
            },
            kBarEmptyAfter);
    };
    if (!kim) {
        after();
        return;
    }
    // back to +90 the short way, from wherever it stopped
    engine::Transform* t = kim->transform();
    engine::tween::Property(
        t, [self] { return self ? self->NeedleAngle() : 0.f; }, [self](float a) { if (self) self->SetNeedle(a); }, kSwingAngle, kNeedleBack)
        ->OnComplete(after);
}

// t is the number of the strike just made, from 0: an even one was red's, so blue is next, and an
// odd one was blue's.
void StrengTestManager::HandleChangeTurn() {
    const int t = turnCount;
    if (t % 2 == 0) {
        if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(Player::PLAYER_1, true);
        if (playWithBot) SetInteractable(true);
    } else {
        if (UIPlayersTurn::instance) UIPlayersTurn::instance->Animate(Player::PLAYER_2, true);
        if (playWithBot) SetInteractable(false);
    }
    if (txtScore) txtScore->SetText("0");
    ++turnCount;
    FadeHammer(1, kHammerFadeIn);
    // After the sixth strike the early return keeps the computer from being timed for a seventh.
    if (turnCount >= Rules::kStrikes) {
        SetInteractable(false);
        engine::Ref<StrengTestManager> self(this);
        Orvex::Commons::SetTimeout(this, [self] { if (self) self->Declare(); }, kResultAfter);
        return;
    }
    // isS1Turn is true while blue is to strike, so a true old value means that red comes next.
    const bool wasBlue = isS1Turn;
    isS1Turn = !isS1Turn;
    if (wasBlue && playWithBot) {
        engine::Ref<StrengTestManager> self(this);
        Orvex::Commons::SetTimeout(this, [self] { if (self) self->HandleHammer(); }, engine::Random::Range(kComputerMin, kComputerMax));
    }
}

void StrengTestManager::Declare() {
    const int p1 = ReadScore(Player::PLAYER_1), p2 = ReadScore(Player::PLAYER_2);
    if (p1 > p2) GameManager::DeclareGamesWinner(Player::PLAYER_1, p1, p2, 0, 0, -1, false);
    else if (p2 > p1) GameManager::DeclareGamesWinner(Player::PLAYER_2, p1, p2, 0, 0, -1, false);
    else GameManager::DeclareGamesDraw(p1, p2, 0, 0, -1, false);
}

}  // namespace MultiplayerGames::StrengthTest
