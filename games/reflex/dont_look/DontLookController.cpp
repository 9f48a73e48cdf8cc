/*
 * Runs each round as a chain of timed callbacks. HandleWaitBetweenTurn resets the seats,
 * HandleCountdownEachTurn counts and opens the buttons, Reveal shows the arrows, Beats ticks and
 * then scores, and NextRound starts the chain again or hands over to HandleShowResult. The beat
 * and the tick sound travel as arguments from step to step. Update only advances the timer, which
 * the seats' controls read through Instance when a button is pressed. turnCount goes up as a round
 * begins; it picks the next beat and ends the regular rounds.
 */
#include "games/reflex/dont_look/DontLookController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/dont_look/DirectionDontLook.h"
#include "games/reflex/dont_look/UiControlDontLook.h"
#include "games/reflex/dont_look/rules/DontLookRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames {

namespace Rules = DontLookRules;

namespace {
void Play(engine::AudioSource* s) { Orvex::AudioAgent::PlaySoundIfAllowed(s); }
}  // namespace

// Any value other than 0 to 2 lands on greenScore, so callers must pass a real seat.
int& DontLookController::ScoreOf(int seat) {
    switch (seat) {
        case 0: return blueScore;
        case 1: return redScore;
        case 2: return yellowScore;
        default: return greenScore;
    }
}

// Ticks count from 1, so 1 gives tik1. The clamp turns 0 into 1 and 9 into 5, which keeps the
// index inside the array.
engine::AudioSource* DontLookController::TickSound(int tick) const {
    const engine::Ref<engine::AudioSource>* ticks[] = {&tik1, &tik2, &tik3, &tik4, &tik5};
    return ticks[std::clamp(tick, 1, 5) - 1]->get();
}

// A seat is spread over three lists that share its index. Short lists and null entries are
// skipped.
void DontLookController::SetSeatShown(int seat, bool shown) {
    const size_t s = static_cast<size_t>(seat);
    if (s < listPlayers.size() && listPlayers[s]) listPlayers[s]->SetActive(shown);
    if (s < listControl.size() && listControl[s]) listControl[s]->gameObject()->SetActive(shown);
    if (s < listScore.size() && listScore[s]) listScore[s]->SetActive(shown);
}

void DontLookController::Start() {
    const LevelMode mode = GameManager::levelMode;
    // The computer takes the second seat, so its mode uses two seats, like a two-player game.
    const int seats = mode == LevelMode::VS_COMPUTER || mode == LevelMode::TWO_PLAYER ? 2 : mode == LevelMode::THREE_PLAYER ? 3 : 4;
    for (int s = seats; s < Rules::kSeats; ++s) SetSeatShown(s, false);
    // the computer's panel works hidden
    if (mode == LevelMode::VS_COMPUTER && listControl.size() > 1 && listControl[1]) listControl[1]->gameObject()->SetActive(false);
    // A control reads elapsedTime through this when it is pressed, so it is set before any round
    // can open the buttons.
    Instance = this;
    for (auto& c : listControl)
        if (c) c->HandleStateIdle();
    // The text's parent is what gets switched, so both texts need a holder of their own: a text
    // placed straight on the board would hide the whole board.
    if (txtCountdownEachTurn && txtCountdownEachTurn->transform()->parent())
        txtCountdownEachTurn->transform()->parent()->gameObject()->SetActive(false);
    if (txtCountRound && txtCountRound->transform()->parent()) txtCountRound->transform()->parent()->gameObject()->SetActive(false);
    engine::Ref<DontLookController> self(this);
    UICountDown::StartCountdown([self] {
        if (!self) return;
        GameManager::StartGame(true);
        self->ShowBanner();
        // Waits out the banner, 0.2 + 1 + 0.2 = 1.4 s, before the first round begins.
        Orvex::Commons::SetTimeout(
            self.get(), [self] { if (self) self->HandleWaitBetweenTurn(Rules::BeatFor(0).beat, self->tik1.get()); },
            kBannerIn + kBannerHold + kBannerOut);
    });
}

// The timer runs from the "0" to the scoring and so includes the beat before the reveal: with a
// 0.8 s beat, a pick 0.3 s after the arrows show is stamped about 1.1 s.
void DontLookController::Update() {
    if (isCounting) elapsedTime += engine::Time::deltaTime;
}

// Callers do not wait for the banner to finish; they set a timeout of the same total length, so
// the game goes on even without a banner.
void DontLookController::ShowBanner() {
    engine::Transform* banner = txtCountRound ? txtCountRound->transform()->parent() : nullptr;
    if (!banner) return;
    engine::Ref<engine::GameObject> go(banner->gameObject());
    go->SetActive(true);
    engine::DOKill(banner);
    banner->SetLocalScale({0, 0, 0});
    auto seq = engine::DOTween::Sequence();
    seq->Append(engine::DOScale(banner, 1, kBannerIn))
        ->AppendInterval(kBannerHold)
        ->Append(engine::DOScale(banner, 0, kBannerOut))
        ->OnComplete([go] { if (go) go->SetActive(false); });
    // DOKill above looks tweens up by target, so without this a later call could not stop this
    // sequence.
    seq->SetTarget(banner);
}

// Wipes the last picks, the unused names and the timer, so the previous round must be scored
// before this runs.
void DontLookController::HandleWaitBetweenTurn(float beat, engine::AudioSource* tick) {
    for (auto& c : listControl)
        if (c) c->HandleStateIdle();
    if (directionDontLook) directionDontLook->unusedNames.clear();
    elapsedTime = 0;
    // From here on turnCount is the number of the round under way, 1 in the first.
    ++turnCount;
    beat_ = beat;
    engine::Ref<DontLookController> self(this);
    engine::Ref<engine::AudioSource> k(tick);
    Orvex::Commons::SetTimeout(
        this,
        [self, beat, k] {
            if (!self) return;
            Play(self->turnStart.get());
            Orvex::Commons::SetTimeout(self.get(), [self, beat, k] { if (self) self->HandleCountdownEachTurn(beat, k.get()); }, kCountAfter);
        },
        kTurnStartAfter);
}

// Shows the four steps one beat apart. With a beat of 0.8 s they come at 0, 0.8, 1.6 and 2.4 s,
// and the reveal follows at 3.2 s.
void DontLookController::HandleCountdownEachTurn(float beat, engine::AudioSource* tick) {
    Orvex::Contemplator::Log(tick ? tick->gameObject()->name() : std::string("no tick sound"));
    if (txtCountdownEachTurn && txtCountdownEachTurn->transform()->parent())
        txtCountdownEachTurn->transform()->parent()->gameObject()->SetActive(true);
    engine::Ref<DontLookController> self(this);
    engine::Ref<engine::AudioSource> k(tick);
    static const char* kSteps[] = {"3", "2", "1", "0"};
    for (int i = 0; i < 4; ++i) {
        auto step = [self, k, i, beat] {
            if (!self) return;
            if (self->txtCountdownEachTurn) self->txtCountdownEachTurn->SetText(kSteps[i]);
            if (i < 3) {
                Play(k.get());
                return;
            }
            Play(self->startMove.get());
            for (auto& c : self->listControl)
                if (c) c->EnableButton();
            // The timer starts together with the buttons. Picks count from here, even before an
            // arrow shows, and an earlier right pick ranks higher.
            self->isCounting = true;
            Orvex::Commons::SetTimeout(self.get(), [self, beat, k] { if (self) self->Reveal(beat, k.get()); }, beat);
        };
        // the first step at once, so that a pick's time runs from "0" exactly
        if (i == 0) step();
        else Orvex::Commons::SetTimeout(this, step, beat * static_cast<float>(i));
    }
}

void DontLookController::Reveal(float beat, engine::AudioSource* tick) {
    if (directionDontLook) directionDontLook->HandleTurns();
    // The count stands where the arrows appear, so it goes as they come.
    if (txtCountdownEachTurn && txtCountdownEachTurn->transform()->parent())
        txtCountdownEachTurn->transform()->parent()->gameObject()->SetActive(false);
    if (GameManager::levelMode == LevelMode::VS_COMPUTER && listControl.size() > 1) {
        engine::Ref<UiControlDontLook> computer = listControl[1];
        // The delay ignores the beat. At 0.8 s the scoring comes 2.4 s after the reveal, past the
        // longest delay of 2.2 s; at 0.41 s it comes after 1.23 s, and a later computer pick earns
        // nothing.
        Orvex::Commons::SetTimeout(this, [computer] { if (computer) computer->RandomAction(); },
                                   engine::Random::Range(kComputerMin, kComputerMax));
    }
    Beats(beat, tick, 3);
}

void DontLookController::Beats(float beat, engine::AudioSource* tick, int left) {
    // every beat is timed from the reveal, so that frame steps do not add up over the three
    engine::Ref<DontLookController> self(this);
    engine::Ref<engine::AudioSource> k(tick);
    for (int i = 0; i < left; ++i) {
        auto play = [k] { Play(k.get()); };
        if (i == 0) play();
        else Orvex::Commons::SetTimeout(this, play, beat * static_cast<float>(i));
    }
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            Play(self->startMove.get());
            self->HandleScorePlayer();
            self->isCounting = false;
            Orvex::Commons::SetTimeout(self.get(), [self] { if (self) self->NextRound(); }, kNextRoundAfter);
        },
        beat * static_cast<float>(left));
}

// Awards come fastest first, but the particle bursts are ranked by new total. If seat 0 is fastest
// and goes from 2 to 5 while seat 1 goes from 6 to 8, seat 1 gets scale 1.8 and seat 0 gets 1.4.
void DontLookController::HandleScorePlayer() {
    std::vector<Rules::Pick> picks;
    for (size_t s = 0; s < listControl.size(); ++s)
        if (UiControlDontLook* c = listControl[s].get()) picks.push_back({static_cast<int>(s), c->dirChoosing, c->picked, c->timeClick});
    const std::vector<std::string> unused = directionDontLook ? directionDontLook->unusedNames : std::vector<std::string>{};
    const std::vector<Rules::Award> awards = Rules::ScoreRound(picks, unused);
    struct Scored {
        int seat, score;
    };
    std::vector<Scored> scored;
    for (const Rules::Award& a : awards) {
        int& score = ScoreOf(a.seat);
        score += a.points;
        if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(static_cast<Player>(a.seat), score);
        scored.push_back({a.seat, score});
        HandleEffectCorrect(a.seat);
    }
    // The stable sort keeps seats with equal totals in order of speed.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });
    for (size_t i = 0; i < scored.size(); ++i) {
        const size_t seat = static_cast<size_t>(scored[i].seat);
        engine::GameObject* fig = seat < listPlayers.size() ? listPlayers[seat].get() : nullptr;
        // Walks from the figure through Correct and Glow to Glow's second child, Sparkle, as
        // BuildSeat nests them. A figure that lacks one of these steps gets no burst.
        engine::Transform* t = fig && fig->transform()->childCount() > 0 ? fig->transform()->GetChild(0) : nullptr;
        t = t && t->childCount() > 0 ? t->GetChild(0) : nullptr;
        t = t && t->childCount() > 1 ? t->GetChild(1) : nullptr;
        if (!t) continue;
        if (auto* ps = t->gameObject()->GetComponent<engine::ParticleSystem>()) {
            ps->main.startSize = kParticleSize * Rules::EffectScale(static_cast<int>(i));
            ps->Play();
        }
    }
}

// Called before the burst is played, because the particles sit inside the child switched on here.
void DontLookController::HandleEffectCorrect(int seat) {
    const size_t s = static_cast<size_t>(seat);
    engine::GameObject* fig = s < listPlayers.size() ? listPlayers[s].get() : nullptr;
    if (!fig || fig->transform()->childCount() == 0) return;
    engine::Ref<engine::GameObject> effect(fig->transform()->GetChild(0)->gameObject());
    effect->SetActive(true);
    Orvex::Commons::SetTimeout(this, [effect] { if (effect) effect->SetActive(false); }, kEffectTime);
}

// Hides the arrows first, since the banner takes their place on the board.
void DontLookController::NextRound() {
    if (directionDontLook) directionDontLook->HideDirection();
    // turnCount still names the finished round: after round 4, BeatFor(4) gives 0.56 s for round
    // 5.
    const Rules::Beat next = Rules::BeatFor(turnCount);
    // Tie-break rounds raise turnCount past kRounds, so each of them comes back to the result as
    // well.
    if (turnCount >= Rules::kRounds) {
        HandleShowResult();
        return;
    }
    if (txtCountRound) txtCountRound->SetText("Round " + std::to_string(turnCount + 1));
    ShowBanner();
    engine::Ref<DontLookController> self(this);
    Orvex::Commons::SetTimeout(
        this, [self, next] { if (self) self->HandleWaitBetweenTurn(next.beat, self->TickSound(next.tick)); },
        kBannerIn + kBannerHold + kBannerOut);
}

// Totals are kept through a tie-break. A round in which nobody scores leads here again with the
// same leaders.
void DontLookController::HandleShowResult() {
    const std::array<int, 4> s = Scores();
    const Rules::Result r = Rules::Decide(s);
    if (r.outcome == Rules::Outcome::Draw) {
        GameManager::DeclareGamesDraw(s[0], s[1], s[2], s[3], 1, false);
        return;
    }
    if (r.outcome == Rules::Outcome::Winner) {
        GameManager::DeclareGamesWinner(static_cast<Player>(r.leaders[0]), s[0], s[1], s[2], s[3], 1, false);
        return;
    }
    engine::Ref<DontLookController> self(this);
    const std::vector<int> leaders = r.leaders;
    Orvex::Commons::SetTimeout(
        this,
        [self, leaders] {
            if (!self) return;
            for (int seat = 0; seat < Rules::kSeats; ++seat)
                if (std::find(leaders.begin(), leaders.end(), seat) == leaders.end()) self->SetSeatShown(seat, false);
        },
        kHideLosersAfter);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            if (self->txtCountRound) self->txtCountRound->SetText(kTieBreakText);
            self->ShowBanner();
            // Tie-break rounds keep the pace of the last regular round, BeatFor(9): 0.41 s with
            // tik5.
            const Rules::Beat last = Rules::BeatFor(Rules::kRounds - 1);
            Orvex::Commons::SetTimeout(
                self.get(), [self, last] { if (self) self->HandleWaitBetweenTurn(last.beat, self->TickSound(last.tick)); },
                kBannerIn + kBannerHold + kBannerOut);
        },
        kTieBreakBannerAfter);
}

}  // namespace MultiplayerGames
