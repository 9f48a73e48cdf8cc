/*
 * Builds tweens that read and write a live UI object through a pair of lambdas handed to
 * tween::Property. The lambdas capture the raw pointer, so the target has to exist whenever one of
 * them runs.
 */
#pragma once
// One-line tweens of UI properties. Header-only over tween::Property, so only code that uses them
// links engine_tween.
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

inline TweenPtr DOAnchorPos(RectTransform* rt, Vector2 to, float duration) {
    return tween::Property(rt, [rt] { return rt->anchoredPosition(); }, [rt](Vector2 v) { rt->SetAnchoredPosition(v); }, to, duration);
}
inline TweenPtr DOAnchorPosX(RectTransform* rt, float to, float duration) {
    // The setter reads y again at each write, so this tween can run beside DOAnchorPosY on one
    // rect: at (10, 40), writing x = 15 gives (15, 40).
    return tween::Property(rt, [rt] { return rt->anchoredPosition().x; },
                           [rt](float x) { rt->SetAnchoredPosition({x, rt->anchoredPosition().y}); }, to, duration);
}
inline TweenPtr DOAnchorPosY(RectTransform* rt, float to, float duration) {
    return tween::Property(rt, [rt] { return rt->anchoredPosition().y; },
                           [rt](float y) { rt->SetAnchoredPosition({rt->anchoredPosition().x, y}); }, to, duration);
}
inline TweenPtr DOSizeDelta(RectTransform* rt, Vector2 to, float duration) {
    return tween::Property(rt, [rt] { return rt->sizeDelta(); }, [rt](Vector2 v) { rt->SetSizeDelta(v); }, to, duration);
}
inline TweenPtr DOFillAmount(Image* image, float to, float duration) {
    return tween::Property(image, [image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); }, to, duration);
}
// Writes the group's alpha field directly, where the other tweens here go through a setter method.
inline TweenPtr DOFade(CanvasGroup* group, float to, float duration) {
    return tween::Property(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, duration);
}

}  // namespace engine
