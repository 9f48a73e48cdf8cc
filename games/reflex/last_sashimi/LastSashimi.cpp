#include "games/reflex/last_sashimi/LastSashimi.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweening.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/Supporter.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames {

void LastSashimi::Start() {
    audioSource = GetComponent<engine::AudioSource>();
    GameManager::StartGame(true);
    playWithBot = GameManager::levelMode == LevelMode::VS_COMPUTER;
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
        switch (GameManager::aIDifficulty()) {
            case AIDifficulty::EASY: sushiMissingRatio = 0.5f; currentSpeed = 3; break;
            case AIDifficulty::MEDIUM: sushiMissingRatio = 0.4f; currentSpeed = 2; break;
            case AIDifficulty::HARD: sushiMissingRatio = 0.2f; currentSpeed = 1; break;
        }
        StartChoice();
    }
    RollTable();
}

void LastSashimi::RollTable() {
    engine::Ref<LastSashimi> self(this);
    UICountDown::StartCountdown([self] {
        if (self) self->canGetFood = true;
    });
    if (!spinTable) return;
    engine::Transform* table = spinTable.get();
    engine::Vector3 e = table->localEulerAngles();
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
    if (wailtFood && CanStrike()) AiGetFood();
}

void LastSashimi::GetSushiByStick() {
    const auto& touches = engine::Input::touches();
    if (!touches.empty()) {
        for (const engine::Touch& t : touches) RaycastChopsticks(t.position.x, t.position.y);
    } else if (engine::Input::GetMouseButton(0)) {
        engine::Vector3 m = engine::Input::mousePosition();
        RaycastChopsticks(m.x, m.y);
    }
}

void LastSashimi::RaycastChopsticks(float x, float y) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Ray ray = cam->ScreenPointToRay({x, y, 0});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::Mathf::Infinity, stickLayer)) return;
    if (hit.point.y > 0) {
        // the person never plays the computer's side
        if (!playWithBot) P1GetFood();
    } else {
        P2GetFood();
    }
}

void LastSashimi::P1GetFood() {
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
    engine::DOLocalMove(sticks[1].get(), s.to[1], s.downTime)->SetEase(engine::Ease::InOutSine)->OnComplete([self, s] {
        if (!self) return;
        self->Catch(s);
        auto& st = s.upper ? self->p1Stick : self->p2Stick;
        auto& rest = s.upper ? self->p1StickOriginalPos : self->p2StickOriginalPos;
        if (st[0]) engine::DOLocalMove(st[0].get(), rest[0], s.backTime)->SetEase(engine::Ease::InOutSine);
        if (!st[1]) return;
        engine::DOLocalMove(st[1].get(), rest[1], s.backTime)->SetEase(engine::Ease::InOutSine)->OnComplete([self, s] {
            if (self && s.computer) self->StartChoice();
        });
    });
}

void LastSashimi::Catch(const Stroke& s) {
    engine::Vector3 centre = s.centre ? s.centre->position() : engine::Vector3{};
    // only a piece still lying in the store can be taken: one already flying off is not
    // taken (and scored) a second time by a stroke that follows at once
    engine::Transform* piece = nullptr;
    for (engine::Collider* c : engine::Physics::OverlapSphere(centre, s.radius, foodLayer)) {
        if (c->transform()->parent() == sushiStore.get()) {
            piece = c->transform();
            break;
        }
    }
    if (!piece) {
        ShakeCamera();
        return;
    }
    piece->SetParent(transform(), true);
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
    if (score >= winScore) {
        GameManager::DeclareGamesWinner(seat, p2Score, p1Score, 0, 0, -1, false);
        Orvex::AudioAgent::VibrateIfAllowed();
        isOver = true;
        StopTable();
    } else if (isAteTotalSushi()) {
        canGetFood = false;
        StopTable();
        engine::Ref<LastSashimi> self(this);
        StartCoroutine([self]() -> engine::Routine {
            if (self) co_await self->SetNewWave(self->delayNewWaveTime);
        });
    }
}

void LastSashimi::EatThis(engine::Transform* piece, engine::Vector3 target) {
    engine::Ref<engine::GameObject> go(piece->gameObject());
    engine::DOMove(piece, target, getFoodTime)->OnComplete([go] {
        if (go) go->SetActive(false);
    });
    engine::DOLocalRotate(piece, {0, 0, 360}, getFoodTime, engine::RotateMode::FastBeyond360);
}

bool LastSashimi::isAteTotalSushi() const { return !sushiStore || sushiStore->childCount() == 0; }

void LastSashimi::StopTable() {
    if (spinTable) engine::DOKill(spinTable.get());
}

void LastSashimi::ShakeCamera() {
    if (shakeTween) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Ref<LastSashimi> self(this);
    shakeTween = engine::DOShakePosition(cam->transform(), 0.1f, 0.2f, 30, 0, false, true)->OnComplete([self] {
        if (self) self->shakeTween = nullptr;
    });
}

engine::Routine LastSashimi::SetNewWave(float delay) {
    engine::Ref<LastSashimi> self(this);
    co_await engine::WaitForSeconds{delay};
    if (!self) co_return;
    for (int i = 0; i < 4; ++i) {
        engine::Transform* piece = self->sushis[i].get();
        if (!piece) continue;
        engine::DOKill(piece);
        piece->SetPosition(self->sushiOriginalPos[i]);
        piece->SetLocalRotation(self->sushiOriginalRot[i]);
        piece->gameObject()->SetActive(true);
        piece->SetParent(self->sushiStore.get(), true);
        piece->SetLocalScale({0, 0, 0});
        engine::DOScale(piece, 1.f, 0.5f);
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
    co_await engine::WaitForSeconds{engine::Random::Range(minSpeed, currentSpeed)};
    if (!self) co_return;
    if (Orvex::Supporter::RandomBool(self->sushiMissingRatio))
        self->AiRandomGet();
    else
        self->wailtFood = true;
}

void LastSashimi::AiGetFood() {
    engine::Vector3 at = trigerToGetFood ? trigerToGetFood->position() : engine::Vector3{};
    if (engine::Physics::OverlapSphere(at, 0.5f * pickArea, foodLayer).empty()) return;
    Orvex::AudioAgent::PlaySoundIfAllowed(audioSource);
    wailtFood = false;
    Strike({true, {engine::Vector3{-0.25f, -1.2f, 0}, engine::Vector3{0.25f, -1.2f, 0}}, 0.5f * pickTime,
            0.5f * pickTime, player1PickPosition, 1.5f * pickArea, true});
}

void LastSashimi::AiRandomGet() {
    if (isOver) return;
    // during a count-down or a refill the computer thinks again instead of striking
    if (!CanStrike()) {
        StartChoice();
        return;
    }
    Strike({true, {engine::Vector3{-0.25f, -1.2f, 0}, engine::Vector3{0.25f, -1.2f, 0}}, 0.5f * pickTime,
            0.5f * pickTime, player1PickPosition, pickArea, true});
}

}  // namespace MultiplayerGames
