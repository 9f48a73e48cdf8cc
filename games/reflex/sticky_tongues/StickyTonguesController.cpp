/*
 * Leads the match through its two waves and keeps the score. Awake starts the first count-down,
 * whose end starts the game and, through StartMoveSoon, lets licks count. The wave clock then
 * calls SetNewWave after wave 1 and HandleWinPlayer after wave 2, while a frog's catch reports to
 * HandleIcreaseScrore.
 */
#include "games/reflex/sticky_tongues/StickyTonguesController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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
}

// `isStartMove` is set before the routine starts, so the computer's first lick can already count.
// Wave 1 passes false because the computer's frog, the red one, plays in wave 2.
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

// The point goes to the wave's frog, found from the clock's turn: 0 is blue, 1 is red. Once the
// turn reaches 2 nothing is added; without a clock the turn counts as 0.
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

// Licks stop counting first, then the roles swap: blue now flies, so its joystick shows and red's
// hides.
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
        UICountDown::StartCountdown([self] {
            GameManager::StartGame(true);
            if (self) self->StartMoveSoon(true);
        });
    }, 0.2f);
}

// Only the first call declares a result. Equal scores, 0 to 0 included, are a draw.
void StickyTonguesController::HandleWinPlayer() {
    if (declared_) return;
    declared_ = true;
    if (scoreP1 > scoreP2)
        GameManager::DeclareGamesWinner(Player::PLAYER_1, scoreP1, scoreP2, 0, 0, -1, false);
    else if (scoreP2 > scoreP1)
        GameManager::DeclareGamesWinner(Player::PLAYER_2, scoreP1, scoreP2, 0, 0, -1, false);
    else
        GameManager::DeclareGamesDraw(scoreP1, scoreP2, 0, 0, -1, false);
}

}  // namespace MultiplayerGames::StickyTongues
