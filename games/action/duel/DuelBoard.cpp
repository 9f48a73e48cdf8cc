/*
 * Drives the duel's board, false-shot lights and miss marks as three separate components. Each
 * gathers its child objects in Awake, so the hierarchy's order and names matter, and afterwards
 * only reacts to calls. Missing children are tolerated: they leave null references that are tested
 * before use.
 */
#include "games/action/duel/DuelBoard.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/settings/AudioAgent.h"
#include "framework/utils/TransformUtility.h"
#include "games/action/duel/rules/DuelRules.h"

namespace MultiplayerGames::Duel {

void CommandController::Awake() {
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* rt = dynamic_cast<engine::RectTransform*>(transform()->GetChild(i));
        // Only panels with a child are kept, and both lists grow together, so texts[i] belongs to
        // rectTransforms[i] even when the text is null.
        if (!rt || rt->childCount() == 0) continue;
        rectTransforms.emplace_back(rt);
        texts.emplace_back(rt->GetChild(0)->gameObject()->GetComponent<engine::Text>());
    }
}

void CommandController::ChangeText(const std::string& text, bool playSound) {
    if (playSound) Orvex::AudioAgent::PlaySoundIfAllowed(popSound);
    for (size_t i = 0; i < rectTransforms.size(); ++i) {
        if (engine::Text* t = texts[i].get()) t->text = text;
        engine::RectTransform* rt = rectTransforms[i].get();
        if (!rt) continue;
        // An unfinished slide is stopped first so that it can't go on pulling the panel against
        // the new one.
        engine::DOKill(rt);
        const float x = rt->anchoredPosition().x;
        engine::Ref<engine::RectTransform> panel(rt);
        auto slideIn = [panel] {
            if (!panel) return;
            panel->SetAnchoredPosition({kOffScreen, panel->anchoredPosition().y});
            engine::DOAnchorPosX(panel.get(), 0, kSlideSeconds);
        };
        // A panel at x 0 leaves to -2000, jumps to 2000 and returns to 0; one already beyond 1900
        // either way skips the exit.
        if (x >= -kOnScreen && x <= kOnScreen)
            engine::DOAnchorPosX(rt, -kOffScreen, kSlideSeconds)->OnComplete(slideIn);
        else
            slideIn();
    }
}

void PenaltyController::Awake() {
    for (const char* name : {"0", "1", "2", "3"}) {
        engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(transform(), name, true);
        // A missing lamp is stored as null to keep index and lamp number in step.
        srs.emplace_back(t ? t->gameObject()->GetComponent<engine::Image>() : nullptr);
    }
}

void PenaltyController::UpdatePenalty(int penalty) {
    const auto lights = DuelRules::Lights(penalty);
    // No pattern for this penalty means the lamps keep their last state.
    if (!lights) return;
    for (size_t i = 0; i < srs.size() && i < lights->size(); ++i)
        if (engine::Image* image = srs[i].get()) image->sprite = (*lights)[i] ? onSprite : offSprite;
}

void XController::Awake() {
    if (transform()->childCount() < 2) return;
    btop = transform()->GetChild(0);
    bbottom = transform()->GetChild(1);
    if (btop->childCount() > 0) xtop = btop->GetChild(0);
    if (bbottom->childCount() > 0) xbottom = bbottom->GetChild(0);
    HideAll();
}

void XController::AnimateFail(bool isPlayer2) {
    engine::Transform* mark = (isPlayer2 ? btop : bbottom).get();
    engine::Transform* x = (isPlayer2 ? xtop : xbottom).get();
    if (!mark || !x) return;
    mark->gameObject()->SetActive(true);
    engine::DOKill(x);
    // A stopped pulse may leave the mark enlarged, and the yoyo returns to its starting scale, so
    // start from 1: it grows to 1.5 and back.
    x->SetLocalScale(engine::Vector3::one());
    engine::Ref<XController> self(this);
    engine::DOScale(x, kPulseScale, kPulseSeconds)->SetLoops(2, engine::LoopType::Yoyo)->OnComplete([self] {
        if (self) self->HideAll();
    });
}

void XController::HideAll() {
    if (btop) btop->gameObject()->SetActive(false);
    if (bbottom) bbottom->gameObject()->SetActive(false);
}

}  // namespace MultiplayerGames::Duel
