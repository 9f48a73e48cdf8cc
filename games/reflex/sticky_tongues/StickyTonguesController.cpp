#include "games/reflex/sticky_tongues/StickyTonguesController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SeatKeys.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Commons.h"
#include "games/reflex/sticky_tongues/FrogStickyTongues.h"
#include "games/reflex/sticky_tongues/TimeStickyTongues.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames::StickyTongues {

void StickyTonguesController::Awake() {
    Instances = this;
    engine::Time::targetFrameRate = kTargetFrameRate;
    engine::Ref<StickyTonguesController> self(this);
    UICountDown::StartCountdown([self] {
        GameManager::StartGame(true);
        if (self) self->StartMoveSoon(false);
    });
    // blue is wave 1's frog
    if (!listFixedJoystick.empty() && listFixedJoystick[0]) listFixedJoystick[0]->Hide();
    LayOutSeatKeys();
}

void StickyTonguesController::StartMoveSoon(bool startBotFrog) {
    engine::Ref<StickyTonguesController> self(this);
    Orvex::Commons::SetTimeout(this, [self, startBotFrog] {
        if (!self) return;
        self->isStartMove = true;
        if (startBotFrog && self->IsMachineControlled() && self->frogRed) {
            engine::Ref<FrogStickyTongues> frog = self->frogRed;
            self->StartCoroutine([frog]() -> engine::Routine {
                if (frog) co_await frog->HandleBotFrog();
            });
        }
    }, 0.1f);
}

bool StickyTonguesController::IsMachineControlled() const {
    return frogRed && frogRed->isPlayer2 && GameManager::levelMode == LevelMode::VS_COMPUTER;
}

void StickyTonguesController::LayOutSeatKeys() {
    engine::SeatKeys::SetLayout(0, {});
    engine::SeatKeys::SetLayout(1, {});
    TimeStickyTongues* clock = TimeStickyTongues::Instances.get();
    const bool secondWave = clock && clock->countTurn >= 1;
    // wave 1: red flies (a person only in two-player mode); wave 2: blue flies
    const int seat = secondWave ? 0 : 1;
    if (!secondWave && GameManager::levelMode == LevelMode::VS_COMPUTER) return;
    if (static_cast<size_t>(seat) >= listFixedJoystick.size() || !listFixedJoystick[seat]) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(listFixedJoystick[seat]->transform());
    if (!rt) return;
    const engine::Rect r = rt->rect();
    const engine::Vector3 centre = rt->localToWorldMatrix().MultiplyPoint3x4({r.center().x, r.center().y, 0});
    engine::SeatLayout layout;
    layout.hasJoystick = true;
    layout.joystick = {centre.x, centre.y};
    layout.joystickRadius = r.width * 0.5f * std::abs(rt->lossyScale().x);
    engine::SeatKeys::SetLayout(seat, layout);
}

void StickyTonguesController::HandleIcreaseScrore() {
    TimeStickyTongues* clock = TimeStickyTongues::Instances.get();
    const int turn = clock ? clock->countTurn : 0;
    UIScoreboard* board = UIScoreboard::instance.get();
    if (turn == 0) {
        ++scoreP1;
        if (board) board->UpdateScore(Player::PLAYER_1, scoreP1);
    } else if (turn == 1) {
        ++scoreP2;
        if (board) board->UpdateScore(Player::PLAYER_2, scoreP2);
    }
}

void StickyTonguesController::SetNewWave() {
    isStartMove = false;
    if (turn1) turn1->SetActive(false);
    if (listFixedJoystick.size() > 1) {
        if (listFixedJoystick[0]) listFixedJoystick[0]->Show();
        if (listFixedJoystick[1]) listFixedJoystick[1]->Hide();
    }
    engine::Ref<StickyTonguesController> self(this);
    Orvex::Commons::SetTimeout(this, [self] {
        if (!self) return;
        if (self->turn2) self->turn2->SetActive(true);
        self->LayOutSeatKeys();
        UICountDown::StartCountdown([self] {
            GameManager::StartGame(true);
            if (self) self->StartMoveSoon(true);
        });
    }, 0.2f);
}

void StickyTonguesController::HandleWinPlayer() {
    if (declared_) return;
    declared_ = true;
    engine::SeatKeys::SetLayout(0, {});
    engine::SeatKeys::SetLayout(1, {});
    if (scoreP1 > scoreP2)
        GameManager::DeclareGamesWinner(Player::PLAYER_1, scoreP1, scoreP2, 0, 0, -1, false);
    else if (scoreP2 > scoreP1)
        GameManager::DeclareGamesWinner(Player::PLAYER_2, scoreP1, scoreP2, 0, 0, -1, false);
    else
        GameManager::DeclareGamesDraw(scoreP1, scoreP2, 0, 0, -1, false);
}

}  // namespace MultiplayerGames::StickyTongues
