/*
 * Shows the goal banner by tweening its size and its alpha side by side for the same 2 seconds.
 * Start must have found the rect and the image and hidden it, else Show does nothing.
 */
#include "games/sports/mini_soccer/UIGoalText.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/UITweens.h"

namespace MultiplayerGames::MiniSoccer {

namespace {
constexpr engine::Vector2 kFrom{2, 1};
constexpr engine::Vector2 kTo{1080, 1000};
}  // namespace

void UIGoalText::Start() {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    image = GetComponent<engine::Image>();
    if (engine::Image* i = image.get()) i->color = engine::Color::clear();
}

void UIGoalText::Show() {
    engine::RectTransform* rt = rectTransform.get();
    engine::Image* i = image.get();
    if (!rt || !i) return;
    // Ends a show still running, so that two sets of tweens never drive one banner.
    engine::DOKill(rt);
    engine::DOKill(i);
    rt->SetSizeDelta(kFrom);
    engine::DOSizeDelta(rt, kTo, kShowTime);
    i->color = engine::Color::white();
    engine::Ref<engine::Image> ref(i);
    // The fade stops at half alpha; the callback then hides the banner in one step.
    engine::DOFade(i, kFadedAlpha, kShowTime)->OnComplete([ref] {
        if (engine::Image* img = ref.get()) img->color = engine::Color::clear();
    });
}

}  // namespace MultiplayerGames::MiniSoccer
