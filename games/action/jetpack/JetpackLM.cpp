/*
 * Keeps the race's two scores and shows warning signs for spawned obstacles. Characters report
 * through JetpackLM, which updates the scoreboard and then checks for a winner. AlertSystem takes
 * signs from a pool filled in its Start and hides each one again by timer.
 */
#include "games/action/jetpack/JetpackLM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/pooling/ObjectPooler.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/RectTransformUtility.h"
#include "framework/utils/Supporter.h"
#include "games/action/jetpack/SceneValues.h"
#include "games/action/jetpack/rules/JetpackRules.h"
#include "hub/game/GameManager.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Labels.h"

namespace MultiplayerGames::Jetpack {

void JetpackLM::Start() {
    // Play begins only when the count-down calls back.
    UICountDown::StartCountdown([] { GameManager::StartGame(true); });
}

void JetpackLM::UpdateScore(bool isPlayer2, int increase) {
    // A reference, so the sum is written back to the right seat's field before both scores are
    // read below.
    int& score = isPlayer2 ? score2 : score1;
    score = AddToScore(score, increase);
    if (UIScoreboard::instance) {
        UIScoreboard::instance->UpdateScore(Player::PLAYER_1, score1);
        UIScoreboard::instance->UpdateScore(Player::PLAYER_2, score2);
    }
    // Checked after every change; the two zeros fill the seats this game does not use.
    if (const auto winner = WinnerOf(score1, score2)) GameManager::DeclareGamesWinner(*winner, score1, score2, 0, 0, kResultDelay, false);
}

void AlertSystem::Start() {
    std::tie(w, h) = Orvex::Supporter::GetCameraOrthographicSize();
    Orvex::ObjectPooler::PoolUnderCustomTransform(Orvex::PoolTemplate(alert), kAlertPool, transform(), kCopies);
}

void AlertSystem::AlertAt(engine::Vector3 position) {
    engine::GameObject* sign = Orvex::ObjectPooler::GetNextGameObject(kAlertPool);
    // `h` is 0 until Start has read the camera, and no sign can be placed without it.
    if (!sign || h <= 0) return;
    sign->SetActive(true);
    if (sign->transform()->childCount() > 0)
        if (auto* child = dynamic_cast<engine::RectTransform*>(sign->transform()->GetChild(0)))
            Orvex::RectTransformUtility::SetAnchoredY(child, AlertY(position.y, h));
    // Anything above the middle is turned to face the top seat; a height of exactly 0 stays
    // upright.
    sign->transform()->SetLocalRotation(position.y > 0 ? engine::Quaternion::Euler(0, 0, 180) : engine::Quaternion::identity());
    engine::Ref<engine::GameObject> shown(sign);
    Orvex::LWatcher::Schedule([shown] {
        if (shown) shown->SetActive(false);
    }, kShown);
}

}  // namespace MultiplayerGames::Jetpack
