/*
 * Turns a press on a bait button into a call of callback with that button's index and a pulse of
 * the matching highlight. Start gathers buttons and highlights in child order, so an index means
 * the same bait in both lists, and InvokeCallback serves presses and the automatic first choice
 * alike.
 */
#include "games/action/fishing/BaitManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "framework/scheduling/Watchers.h"

namespace MultiplayerGames::Fishing {

void BaitManager::Start() {
    engine::Ref<BaitManager> self(this);
    baitImages.clear();
    effTransforms.clear();
    if (transform()->childCount() > 1) {
        engine::Transform* buttons = transform()->GetChild(1);
        for (int j = 0; j < buttons->childCount(); ++j) {
            engine::Transform* b = buttons->GetChild(j);
            baitImages.emplace_back(b->GetComponent<engine::Image>());
            if (auto* button = b->GetComponent<engine::Button>()) button->onClick.AddListener([self, j] {
                if (self) self->InvokeCallback(j);
            });
        }
    }
    if (transform()->childCount() > 0) {
        engine::Transform* effs = transform()->GetChild(0);
        for (int j = 0; j < effs->childCount(); ++j) {
            effTransforms.emplace_back(effs->GetChild(j));
            effs->GetChild(j)->gameObject()->SetActive(false);
        }
    }
    highlights_.resize(effTransforms.size());
    // The first bait is chosen a frame later so that HookController::Start can set callback first,
    // whichever of the two starts earlier; called at once, the choice could reach nobody.
    Orvex::LWatcher::ScheduleNextFrame([self] {
        if (self) self->InvokeCallback(0);
    });
}

int BaitManager::GetBaitCount() const { return static_cast<int>(baitImages.size()); }

void BaitManager::InvokeCallback(int j) {
    if (callback) callback(j);
    const size_t k = static_cast<size_t>(j);
    if (k < baitImages.size() && baitImages[k]) engine::DOColor(baitImages[k].get(), {1, 1, 1, 1}, 0.1f);
    if (k >= effTransforms.size() || !effTransforms[k]) return;
    engine::Transform* eff = effTransforms[k].get();
    eff->gameObject()->SetActive(true);
    // A second press within the 2.2 s pulse must end the first one: both would drive the same
    // scale, and the older one's OnComplete would hide the highlight early.
    if (highlights_[k]) highlights_[k]->Kill();
    engine::DOTween::Kill(eff);
    engine::Ref<engine::Transform> ref(eff);
    highlights_[k] = engine::DOTween::Sequence();
    highlights_[k]
        ->Append(engine::DOScale(eff, 1.5f, 0.5f))
        ->Append(engine::DOScale(eff, 1.f, 0.5f))
        ->Append(engine::DOScale(eff, 1.5f, 0.5f))
        ->Append(engine::DOScale(eff, 0.f, 0.7f))
        ->OnComplete([ref] {
            if (ref) ref->gameObject()->SetActive(false);
        });
}

}  // namespace MultiplayerGames::Fishing
