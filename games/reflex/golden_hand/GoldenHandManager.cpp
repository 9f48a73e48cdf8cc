/*
 * Runs the rounds of the game from stroke to score to refill. A press, or for the computer a
 * random wait, leads to Strike, which moves a hand to the table; when it gets there Arrive decides
 * between foul, catch and miss and sends the hand home. A catch either ends the game or starts
 * SetNewWave, which puts lid and piece back and counts down again. The lid timer and the
 * count-down run independently, so strokes can open while the lid is still on. Callbacks and
 * routines hold a Ref and test it after each delay, because the component may be gone by then.
 */
#include "games/reflex/golden_hand/GoldenHandManager.h"

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/common/SushiTable.h"
#include "framework/utils/Supporter.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames {

void GoldenHandManager::Start() {
    // These three flags read the opposite way to their names: true means the side may strike, and
    // Arrive sets one to false after a foul. The computer uses isStunPlayer, not isStunPlayer1,
    // although it shares the upper hand.
    isStunPlayer1 = isStunPlayer2 = isStunPlayer = true;
    audioSource = GetComponent<engine::AudioSource>();
    GameManager::StartGame(true);
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // Rest positions are recorded before any stroke moves a hand; Arrive sends the hand back to
    // them. The piece's place and rotation are kept for SetNewWave in the same way.
    if (p1Stick[0]) p1StickOriginalPos[0] = p1Stick[0]->localPosition();
    if (p2Stick[0]) p2StickOriginalPos[0] = p2Stick[0]->localPosition();
    if (sushis[0]) {
        sushiOriginalPos[0] = sushis[0]->localPosition();
        sushiOriginalRot[0] = sushis[0]->localRotation();
    }
    if (playWithBot) {
        // Comes before StartChoice, whose routine reads both values for its first wait and first
        // decision.
        SushiTable::SetStrength(sushiMissingRatio, currentSpeed);
        StartChoice();
    }
    SetBackground(kLidOnColor);
    ScheduleLid();
    RollTable();
}

void GoldenHandManager::SetBackground(const char* hex) {
    // No hex string gives negative channels, so getting this colour back means the text did not
    // parse, and the background then stays as it is.
    const engine::Color unparsed{-1, -1, -1, -1};
    engine::Color c = engine::Color::FromHex(hex, unparsed);
    if (camera && c != unparsed) camera->backgroundColor = c;
}

void GoldenHandManager::ScheduleLid() {
    engine::Ref<GoldenHandManager> self(this);
    Orvex::Commons::SetTimeout(this, [self] { if (self) self->LiftLid(); }, engine::Random::Range(4.f, 8.f));
}

// Arrive tests whether the lid object is active, so hiding it is what ends the fouls; the colour
// is only the visible cue.
void GoldenHandManager::LiftLid() {
    SetBackground(kLidOffColor);
    if (lid) lid->SetActive(false);
}

// Turns nothing: it runs the count-down and opens the table to strokes when that ends. Start and
// SetNewWave both finish with it.
void GoldenHandManager::RollTable() {
    engine::Ref<GoldenHandManager> self(this);
    UICountDown::StartCountdown([self] {
        if (self) self->canGetFood = true;
    });
}

bool GoldenHandManager::CanStrike() const { return GameManager::IsPlaying() && canGetFood && !isOver; }

void GoldenHandManager::Update() {
    if ((engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0) && CanStrike()) GetSushiByStick();
    if (playWithBot && wailtFood && CanStrike()) {
        timer += engine::Time::deltaTime;
        // The timer grows only while strokes are allowed, and it keeps growing while the computer
        // is blocked by a foul. With a delay of 1.5 s and a 2 s block, the stroke therefore comes
        // on the first frame after the block. The delay starts at 0, so the first stroke on this
        // path does not wait.
        if (timer >= delay && isStunPlayer) {
            AiRandomGet();
            delay = engine::Random::Range(1.f, 3.f);
            timer = 0;
        }
    }
}

void GoldenHandManager::GetSushiByStick() {
    SushiTable::ForEachPress([this](float x, float y) { RaycastChopsticks(x, y); });
}

void GoldenHandManager::RaycastChopsticks(float x, float y) {
    // Only the sign of the hit's y matters: above 0 is the upper half, while exactly 0 counts as
    // the lower. Against the computer a press on the upper half does nothing.
    const std::optional<float> hitY = SushiTable::HitY(x, y, stickLayer);
    if (!hitY) return;
    if (*hitY > 0) {
        // the person never strikes with the computer's hand
        if (isStunPlayer1 && !playWithBot) P1GetFood();
    } else if (isStunPlayer2) {
        P2GetFood();
    }
}

void GoldenHandManager::P1GetFood() {
    // A hand that is still going out or coming back ignores further presses, so one side cannot
    // have two strokes under way.
    if (!p1Stick[0] || engine::DOTween::IsTweening(p1Stick[0].get())) return;
    Strike(Side::Upper);
}

void GoldenHandManager::P2GetFood() {
    if (!p2Stick[0] || engine::DOTween::IsTweening(p2Stick[0].get())) return;
    Strike(Side::Lower);
}

// Sends the hand out only; nothing is judged until Arrive. The target is local to the hand's
// parent, so the parent has to sit 2.5 units from the piece. Side::Computer moves the upper hand.
void GoldenHandManager::Strike(Side side) {
    engine::Transform* hand = side == Side::Lower ? p2Stick[0].get() : p1Stick[0].get();
    if (!hand) return;
    engine::Ref<GoldenHandManager> self(this);
    const engine::Vector3 to{0, side == Side::Lower ? 2.5f : -2.5f, 0};
    engine::DOLocalMove(hand, to, pickTime)->SetEase(engine::Ease::InOutSine)->OnComplete([self, side] {
        if (self) self->Arrive(side);
    });
}

void GoldenHandManager::Arrive(Side side) {
    const bool upper = side != Side::Lower;
    engine::Transform* hand = upper ? p1Stick[0].get() : p2Stick[0].get();
    const engine::Vector3 rest = upper ? p1StickOriginalPos[0] : p2StickOriginalPos[0];
    engine::Ref<GoldenHandManager> self(this);
    float back = pickTime;
    // The lid is tested on arrival, not at the press. With a pickTime of 0.3 s, a press 0.2 s
    // before the lid lifts still arrives 0.1 s after it and is no foul.
    if (lid && lid->activeInHierarchy()) {
        // a foul: that side is blocked for 2 s; nothing is caught and nothing shakes
        bool& flag = side == Side::Upper ? isStunPlayer1 : side == Side::Lower ? isStunPlayer2 : isStunPlayer;
        flag = false;
        Orvex::AudioAgent::PlaySoundIfAllowed(failAudio);
        Orvex::Commons::SetTimeout(this, [self, side] {
            if (!self) return;
            (side == Side::Upper ? self->isStunPlayer1 : side == Side::Lower ? self->isStunPlayer2 : self->isStunPlayer) = true;
        }, 2);
    } else {
        // The computer's hand returns in half the time after a catch or a miss, 0.15 s for a
        // pickTime of 0.3 s; after a foul it takes the full time.
        if (side == Side::Computer) back = 0.5f * pickTime;
        engine::Vector3 centre = upper ? (player1PickPosition ? player1PickPosition->position() : engine::Vector3{})
                                       : (player2PickPosition ? player2PickPosition->position() : engine::Vector3{});
        engine::Transform* piece = SushiTable::PieceInReach(centre, pickArea, foodLayer, sushiStore.get());
        if (piece) {
            Orvex::AudioAgent::PlaySoundIfAllowed(audioSource);
            // Taking the piece out of sushiStore is what marks it as eaten, since isAteTotalSushi
            // counts the store's children. It must happen before that test below, or no new wave
            // would start.
            piece->SetParent(transform(), true);
            EatThis(piece, upper ? sushiFlyPos : -sushiFlyPos);
            const int score = upper ? ++p1Score : ++p2Score;
            const Player seat = upper ? Player::PLAYER_1 : Player::PLAYER_2;
            // The board follows 0.4 s after the catch and reads the score at that moment, not the
            // one at the catch.
            Orvex::Commons::SetTimeout(this, [self, upper, seat] {
                if (self && UIScoreboard::instance) UIScoreboard::instance->UpdateScore(seat, upper ? self->p1Score : self->p2Score);
            }, 0.4f);
            // The score is already raised here: with winScore 5, going from 4 to 5 ends the game,
            // and no refill is started.
            if (score >= winScore) {
                GameManager::DeclareGamesWinner(seat, p1Score, p2Score, 0, 0, -1, false);
                Orvex::AudioAgent::VibrateIfAllowed();
                isOver = true;
                if (spinTable) engine::DOKill(spinTable.get());
            } else if (isAteTotalSushi()) {
                // Closed until the count-down of the next wave ends, so neither side can strike at
                // the empty table.
                canGetFood = false;
                if (spinTable) engine::DOKill(spinTable.get());
                StartCoroutine([self]() -> engine::Routine {
                    if (self) co_await self->SetNewWave(self->delayNewWaveTime);
                });
            }
        } else {
            ShakeCamera();
        }
    }
    if (!hand) return;
    // The hand goes home after a foul, catch or miss alike. For the computer, being home is also
    // what starts its next wait.
    engine::DOLocalMove(hand, rest, back)->SetEase(engine::Ease::InOutSine)->OnComplete([self, side] {
        if (self && side == Side::Computer) self->StartChoice();
    });
}

void GoldenHandManager::EatThis(engine::Transform* piece, engine::Vector3 target) { SushiTable::FlyAway(piece, target, getFoodTime); }

bool GoldenHandManager::isAteTotalSushi() const { return !sushiStore || sushiStore->childCount() == 0; }

void GoldenHandManager::ShakeCamera() { SushiTable::ShakeCamera(shakeTween, this); }

engine::Routine GoldenHandManager::SetNewWave(float wait) {
    engine::Ref<GoldenHandManager> self(this);
    co_await engine::WaitForSeconds{wait};
    if (!self) co_return;
    for (size_t i = 0; i < self->sushis.size(); ++i) {
        engine::Transform* piece = self->sushis[i].get();
        if (!piece) continue;
        self->SetBackground(kLidOnColor);
        if (self->lid) self->lid->SetActive(true);
        // The piece has flown off and left the store, so it gets back its recorded place and
        // rotation along with the store.
        SushiTable::Regrow(piece, self->sushiOriginalPos[i], self->sushiOriginalRot[i], self->sushiStore.get());
        // The 4 to 8 s start here, so the pause below and the count-down use up part of the lid's
        // time.
        self->ScheduleLid();
    }
    co_await engine::WaitForSeconds{0.5f};
    if (self) self->RollTable();
}

void GoldenHandManager::StartChoice() {
    engine::Ref<GoldenHandManager> self(this);
    StartCoroutine([self]() -> engine::Routine {
        if (self) co_await self->ChoiceAiMove();
    });
}

engine::Routine GoldenHandManager::ChoiceAiMove() {
    engine::Ref<GoldenHandManager> self(this);
    co_await engine::WaitForSeconds{engine::Random::Range(minSpeed, currentSpeed)};
    if (!self) co_return;
    // True strikes now, or waits again if blocked; false sets wailtFood, which lets the timer in
    // Update make the strokes.
    if (Orvex::Supporter::RandomBool(self->sushiMissingRatio)) {
        if (self->isStunPlayer)
            self->AiRandomGet();
        else
            self->StartChoice();  // blocked: think again rather than stop playing for good
    } else {
        self->wailtFood = true;
    }
}

void GoldenHandManager::AiRandomGet() {
    // Returning without StartChoice ends the computer's chain of waits once the game is won.
    if (isOver) return;
    // no stroke during a count-down or refill (or under the pause): think again instead
    if (!CanStrike()) {
        StartChoice();
        return;
    }
    Strike(Side::Computer);
}

}  // namespace MultiplayerGames
