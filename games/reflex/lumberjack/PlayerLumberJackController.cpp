/*
 * Shows a seat's woodcutter, counts its points and drives the computer's chops.
 * TreeLumberJack::Cut calls ChangePosPlayer, which also starts the delayed point; UpdateScoreP
 * then adds it and ends the game at winScore.
 */
#include "games/reflex/lumberjack/PlayerLumberJackController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/lumberjack/LumberJackManager.h"
#include "games/reflex/lumberjack/TreeLumberJack.h"
#include "hub/widgets/Widgets.h"

namespace MultiplayerGames {

void PlayerLumberJackController::HandleCallAction(int idAction) {
    // Hiding the whole list first leaves one pose at most; an index outside the list leaves none
    // visible.
    for (const auto& pose : listAction)
        if (pose) pose->SetActive(false);
    if (idAction >= 0 && idAction < static_cast<int>(listAction.size()) && listAction[static_cast<size_t>(idAction)])
        listAction[static_cast<size_t>(idAction)]->SetActive(true);
}

void PlayerLumberJackController::ChangePosPlayer(bool isLeft) {
    if (isStun) return;
    engine::Ref<PlayerLumberJackController> self(this);
    // The delay lets Cut test the branch first: a hit sets isStun before the timer fires, and the
    // point is lost.
    Orvex::Commons::SetTimeout(this, [self] { if (self) self->UpdateScoreP(); }, kScoreDelay);
    const float xs[3] = {posIdle, posCut, posStun};
    // Hidden poses are moved too, so a later switch to idle or stunned appears on the same side.
    // With posIdle 170, a chop from the left puts the idle pose at x -170.
    for (size_t i = 0; i < listAction.size() && i < 3; ++i) {
        engine::GameObject* pose = listAction[i].get();
        if (!pose) continue;
        // from the right the woodcutter is turned round, so it faces the trunk from both sides
        const float x = isLeft ? -xs[i] : xs[i];
        if (auto* rt = dynamic_cast<engine::RectTransform*>(pose->transform()))
            rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
        else
            pose->transform()->SetLocalPosition({x, pose->transform()->localPosition().y, 0});
        pose->transform()->SetLocalEulerAngles({0, isLeft ? 0.f : 180.f, 0});
    }
}

void PlayerLumberJackController::UpdateScoreP() {
    if (isStun) return;
    ++score;
    if (UIScoreboard::instance) UIScoreboard::instance->UpdateScore(player, score);
    // The tree is looked up on this same object, so both components must share one.
    if (auto* tree = GetComponent<TreeLumberJack>()) Orvex::AudioAgent::PlaySoundIfAllowed(tree->cut);
    if (score >= winScore)
        if (LumberJackManager* m = LumberJackManager::Instances.get()) m->DeclareGameWinner1();
}

void PlayerLumberJackController::HandleAi() {
    LumberJackManager* m = LumberJackManager::Instances.get();
    if (!m || !m->playWithBot) return;
    // Drawn once per match, so the rhythm stays even. Ticks during a stun or a pause do nothing,
    // because Cut turns them away.
    const float d = engine::Random::Range(0.2f, 0.4f);
    engine::Ref<PlayerLumberJackController> self(this);
    Orvex::Commons::SetInterval(
        this,
        [self] {
            if (!self) return;
            if (auto* tree = self->GetComponent<TreeLumberJack>()) tree->Cut(engine::Random::value() > 0.5f ? -1 : 1);
        },
        d);
}

}  // namespace MultiplayerGames
