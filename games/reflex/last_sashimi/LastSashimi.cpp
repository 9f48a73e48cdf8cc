/*
 * Runs the sushi duel from taps to scores, for two people or one against the computer. Update
 * turns presses into strokes, each stroke moves a pair of chopsticks down, tries a catch at the
 * bottom and moves them back. The computer runs a loop of its own: think, strike, return, think
 * again. A catch may end the game or start a new wave, and canGetFood stays false from the last
 * piece until the next count-down ends. Tweens and coroutines can outlive this component, so their
 * callbacks hold a Ref and test it first.
 */
#include "games/reflex/last_sashimi/LastSashimi.h"

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/tween/Tweening.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/common/SushiTable.h"
#include "framework/utils/Supporter.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames {

void LastSashimi::Start() {
    audioSource = GetComponent<engine::AudioSource>();
    GameManager::StartGame(true);
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
    // Resting places are recorded before anything moves, because strokes return to them and
    // refills put the pieces back there.
    for (int i = 0; i < 2; ++i) {
        if (p1Stick[i]) p1StickOriginalPos[i] = p1Stick[i]->localPosition();
        if (p2Stick[i]) p2StickOriginalPos[i] = p2Stick[i]->localPosition();
    }
    for (int i = 0; i < 4; ++i) {
        if (!sushis[i]) continue;
        sushiOriginalPos[i] = sushis[i]->localPosition();
        sushiOriginalRot[i] = sushis[i]->localRotation();
    }
    if (playWithBot) {
        // The strength is set before the first choice, since ChoiceAiMove reads both values.
        SushiTable::SetStrength(sushiMissingRatio, currentSpeed);
        StartChoice();
    }
    RollTable();
}

void LastSashimi::RollTable() {
    engine::Ref<LastSashimi> self(this);
    // The table already turns during the count-down; only the catching waits for it.
    UICountDown::StartCountdown([self] {
        if (self) self->canGetFood = true;
    });
    if (!spinTable) return;
    engine::Transform* table = spinTable.get();
    engine::Vector3 e = table->localEulerAngles();
    // The target is relative to the present angle, so after a refill the table goes on from where
    // it stopped. The first turn gathers speed over 2 * 4 = 8 s, then each further turn takes 4 s.
    engine::DOLocalRotate(table, {e.x, e.y, e.z + 360}, 2 * spinTableSpeed, engine::RotateMode::FastBeyond360)
        ->SetEase(engine::Ease::InSine)
        ->OnComplete([self] {
            if (!self || !self->spinTable) return;
            engine::Transform* t = self->spinTable.get();
            engine::Vector3 a = t->localEulerAngles();
            engine::DOLocalRotate(t, {a.x, a.y, a.z + 360}, self->spinTableSpeed, engine::RotateMode::FastBeyond360)
                ->SetEase(engine::Ease::Linear)
                ->SetLoops(-1, engine::LoopType::Incremental);
        });
}

bool LastSashimi::CanStrike() const { return GameManager::IsPlaying() && canGetFood && !isOver; }

void LastSashimi::Update() {
    if ((engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0) && CanStrike()) GetSushiByStick();
    // Once wailtFood is set, this looks for a piece in every frame in which striking is allowed,
    // until AiGetFood strikes and clears it.
    if (wailtFood && CanStrike()) AiGetFood();
}

void LastSashimi::GetSushiByStick() {
    SushiTable::ForEachPress([this](float x, float y) { RaycastChopsticks(x, y); });
}

void LastSashimi::RaycastChopsticks(float x, float y) {
    const std::optional<float> hitY = SushiTable::HitY(x, y, stickLayer);
    if (!hitY) return;
    // A hit exactly on the middle line counts as the lower half.
    if (*hitY > 0) {
        // the person never plays the computer's side
        if (!playWithBot) P1GetFood();
    } else {
        P2GetFood();
    }
}

void LastSashimi::P1GetFood() {
    // A stroke can't be restarted while the sticks move: with a pickTime of 0.25 s, taps in the
    // 0.5 s of going down and back are dropped.
    if (!p1Stick[0] || engine::DOTween::IsTweening(p1Stick[0].get())) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(audioSource);
    Strike({true, {engine::Vector3{-0.1f, -1.2f, 0}, engine::Vector3{0.1f, -1.2f, 0}}, pickTime, pickTime,
            player1PickPosition, pickArea, false});
}

void LastSashimi::P2GetFood() {
    if (!p2Stick[0] || engine::DOTween::IsTweening(p2Stick[0].get())) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(audioSource);
    Strike({false, {engine::Vector3{-0.25f, 1.2f, 0}, engine::Vector3{0.25f, 1.2f, 0}}, pickTime, pickTime,
            player2PickPosition, pickArea, false});
}

void LastSashimi::Strike(const Stroke& s) {
    auto& sticks = s.upper ? p1Stick : p2Stick;
    if (!sticks[0] || !sticks[1]) return;
    engine::Ref<LastSashimi> self(this);
    engine::DOLocalMove(sticks[0].get(), s.to[0], s.downTime)->SetEase(engine::Ease::InOutSine);
    // Only the second stick carries the callback, so one stroke gives one catch although two
    // sticks move. The stroke is captured by value because the caller's temporary is gone by then.
    engine::DOLocalMove(sticks[1].get(), s.to[1], s.downTime)->SetEase(engine::Ease::InOutSine)->OnComplete([self, s] {
        if (!self) return;
        self->Catch(s);
        auto& st = s.upper ? self->p1Stick : self->p2Stick;
        auto& rest = s.upper ? self->p1StickOriginalPos : self->p2StickOriginalPos;
        if (st[0]) engine::DOLocalMove(st[0].get(), rest[0], s.backTime)->SetEase(engine::Ease::InOutSine);
        if (!st[1]) return;
        engine::DOLocalMove(st[1].get(), rest[1], s.backTime)->SetEase(engine::Ease::InOutSine)->OnComplete([self, s] {
            // The computer thinks again only once its sticks are home, which keeps its strokes
            // from overlapping.
            if (self && s.computer) self->StartChoice();
        });
    });
}

void LastSashimi::Catch(const Stroke& s) {
    engine::Vector3 centre = s.centre ? s.centre->position() : engine::Vector3{};
    engine::Transform* piece = SushiTable::PieceInReach(centre, s.radius, foodLayer, sushiStore.get());
    if (!piece) {
        ShakeCamera();
        return;
    }
    // Leaving sushiStore takes the piece out of the count at once, so the test for an empty table
    // below is right while the piece is still flying.
    piece->SetParent(transform(), true);
    // The lower side's pieces fly to the mirrored point.
    EatThis(piece, s.upper ? sushiFlyPos : -sushiFlyPos);
    UIScoreboard* board = UIScoreboard::instance.get();
    int score;
    Player seat;
    if (s.upper) {
        score = ++p1Score;
        seat = Player::PLAYER_2;
    } else {
        score = ++p2Score;
        seat = Player::PLAYER_1;
    }
    if (board) board->UpdateScore(seat, score);
    // Winning is tested before emptiness, so a tenth piece that also clears the table ends the
    // game and starts no new wave.
    if (score >= winScore) {
        GameManager::DeclareGamesWinner(seat, p2Score, p1Score, 0, 0, -1, false);
        Orvex::AudioAgent::VibrateIfAllowed();
        isOver = true;
        StopTable();
    } else if (isAteTotalSushi()) {
        canGetFood = false;
        // The endless turn has to be killed here, as RollTable will start a fresh one on the same
        // transform.
        StopTable();
        engine::Ref<LastSashimi> self(this);
        StartCoroutine([self]() -> engine::Routine {
            if (self) co_await self->SetNewWave(self->delayNewWaveTime);
        });
    }
}

void LastSashimi::EatThis(engine::Transform* piece, engine::Vector3 target) { SushiTable::FlyAway(piece, target, getFoodTime); }

// A missing store counts as empty.
bool LastSashimi::isAteTotalSushi() const { return !sushiStore || sushiStore->childCount() == 0; }

void LastSashimi::StopTable() {
    if (spinTable) engine::DOKill(spinTable.get());
}

void LastSashimi::ShakeCamera() { SushiTable::ShakeCamera(shakeTween, this); }

engine::Routine LastSashimi::SetNewWave(float delay) {
    engine::Ref<LastSashimi> self(this);
    co_await engine::WaitForSeconds{delay};
    if (!self) co_return;
    // By default the 1 s wait outlasts the last piece's 0.5 s flight, so it has landed before it
    // is put back. Empty slots are skipped.
    for (int i = 0; i < 4; ++i) {
        if (engine::Transform* piece = self->sushis[i].get())
            SushiTable::Regrow(piece, self->sushiOriginalPos[i], self->sushiOriginalRot[i], self->sushiStore.get());
    }
    co_await engine::WaitForSeconds{0.5f};
    if (self) self->RollTable();
}

void LastSashimi::StartChoice() {
    engine::Ref<LastSashimi> self(this);
    StartCoroutine([self]() -> engine::Routine {
        if (self) co_await self->ChoiceAiMove();
    });
}

engine::Routine LastSashimi::ChoiceAiMove() {
    engine::Ref<LastSashimi> self(this);
    // The pause is drawn afresh each time, between 0.5 and 1 s with the default values.
    co_await engine::WaitForSeconds{engine::Random::Range(minSpeed, currentSpeed)};
    if (!self) co_return;
    // sushiMissingRatio governs how often the computer strikes blindly, perhaps at nothing,
    // instead of waiting for a piece to come by.
    if (Orvex::Supporter::RandomBool(self->sushiMissingRatio))
        self->AiRandomGet();
    else
        self->wailtFood = true;
}

void LastSashimi::AiGetFood() {
    engine::Vector3 at = trigerToGetFood ? trigerToGetFood->position() : engine::Vector3{};
    // Looking is stricter than catching: a piece must be within 0.25 of the trigger point, yet the
    // stroke takes one within 0.75 of the pick point. The margin allows for the table turning
    // during the 0.125 s the sticks need to come down.
    if (engine::Physics::OverlapSphere(at, 0.5f * pickArea, foodLayer).empty()) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(audioSource);
    wailtFood = false;
    Strike({true, {engine::Vector3{-0.25f, -1.2f, 0}, engine::Vector3{0.25f, -1.2f, 0}}, 0.5f * pickTime,
            0.5f * pickTime, player1PickPosition, 1.5f * pickArea, true});
}

void LastSashimi::AiRandomGet() {
    // Returning without a new choice ends the computer's loop when the game is over.
    if (isOver) return;
    // during a count-down or a refill the computer thinks again instead of striking
    if (!CanStrike()) {
        StartChoice();
        return;
    }
    // The blind stroke is as fast as the aimed one but has the ordinary reach of 0.5, so it can
    // miss.
    Strike({true, {engine::Vector3{-0.25f, -1.2f, 0}, engine::Vector3{0.25f, -1.2f, 0}}, 0.5f * pickTime,
            0.5f * pickTime, player1PickPosition, pickArea, true});
}

}  // namespace MultiplayerGames
