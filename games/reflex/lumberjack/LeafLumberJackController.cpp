/*
 * Handles the two short-lived events of a chop: the stun when a branch is hit, and the flash that
 * fades and destroys itself. TreeLumberJack::Cut calls the stun directly, and the isStun flag it
 * sets blocks further chops and points until the timer clears it.
 */
#include "games/reflex/lumberjack/LeafLumberJackController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "framework/scheduling/Commons.h"
#include "framework/settings/AudioAgent.h"
#include "games/reflex/lumberjack/LumberJackManager.h"
#include "games/reflex/lumberjack/PlayerLumberJackController.h"
#include "games/reflex/lumberjack/TreeLumberJack.h"

namespace MultiplayerGames {

void LeafLumberJackController::OnTriggerEnter2DD(PlayerLumberJackController* player) {
    if (!player) return;
    if (TreeLumberJack* tree = treeLumberJack.get()) Orvex::AudioAgent::PlaySoundIfAllowed(tree->stun);
    player->HandleCallAction(2);
    // Set within the same call as the chop, so the point that ChangePosPlayer has already put on a
    // 0.05 s timer is dropped when UpdateScoreP finds the flag.
    player->isStun = true;
    engine::Ref<PlayerLumberJackController> seat(player);
    // on the manager, so that the stun ends even when this branch is rebuilt meanwhile
    engine::Component* owner = LumberJackManager::Instances.get();
    Orvex::Commons::SetTimeout(
        owner ? owner : static_cast<engine::Component*>(player),
        [seat] {
            if (!seat) return;
            seat->isStun = false;
            seat->HandleCallAction(0);
        },
        kStunSeconds);
}

void EffectLumberJack::Start() {
    engine::Ref<EffectLumberJack> self(this);
    Orvex::Commons::SetTimeout(
        this,
        [self] {
            if (!self) return;
            auto* g = self->GetComponent<engine::Graphic>();
            // Without a graphic there is nothing to fade, so the object goes at once; otherwise it
            // lasts 0.25 s plus 0.1 s of fading.
            if (!g) {
                engine::Destroy(self->gameObject());
                return;
            }
            engine::DOFade(g, 0, kFadeSeconds)->OnComplete([self] {
                if (self) engine::Destroy(self->gameObject());
            });
        },
        kShowSeconds);
}

}  // namespace MultiplayerGames
