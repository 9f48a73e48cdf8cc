/*
 * Builds each tween with an engine call and puts its timing options on it before handing it to one
 * shared helper, which sets the ease and attaches the completion action. The two shakes skip that
 * helper because they carry no action. Nothing is stored or returned here, so callers stop a
 * running move, scale or shake through its transform with DKill.
 */
#include "hub/effects/TweenStore.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"

namespace BriskoGames {

namespace {
// An empty action, the default of the public calls, is not attached, so the tween ends without a
// callback. The action is taken by value and moved on, which spares a copy of its captures.
void Finish(const engine::TweenPtr& t, engine::Ease ease, TweenStore::Action action) {
    t->SetEase(ease);
    if (action) t->OnComplete(std::move(action));
}
}  // namespace

void TweenStore::DMove(engine::Transform* transform, engine::Vector3 position, float duration, engine::Ease ease,
                       Action action) {
    Finish(engine::DOMove(transform, position, duration, false), ease, std::move(action));
}

void TweenStore::DLocalMove(engine::Transform* transform, engine::Vector3 position, float duration,
                            engine::Ease ease, Action action) {
    Finish(engine::DOLocalMove(transform, position, duration, false), ease, std::move(action));
}

void TweenStore::DScale(engine::Transform* transform, engine::Vector3 scaleTo, float duration, engine::Ease ease,
                        Action action) {
    Finish(engine::DOScale(transform, scaleTo, duration), ease, std::move(action));
}

void TweenStore::DFadeText(engine::Text* text, float fadeTo, float duration, float delay, engine::Ease ease,
                           Action action) {
    auto t = engine::DOFade(text, fadeTo, duration);
    t->SetDelay(delay);
    Finish(t, ease, std::move(action));
}

void TweenStore::DFadeSpriteRenderer(engine::SpriteRenderer* sprite, float fadeTo, float duration, float delay,
                                     engine::Ease ease, Action action) {
    auto t = engine::DOFade(sprite, fadeTo, duration);
    t->SetDelay(delay);
    Finish(t, ease, std::move(action));
}

// The action hangs on the whole tween: with loop = 3 it runs once after the third pass, not after
// each.
void TweenStore::DFadeImage(engine::Image* image, float fadeTo, float duration, float delay, int loop,
                            engine::LoopType loopType, engine::Ease ease, Action action) {
    auto t = engine::DOFade(image, fadeTo, duration);
    t->SetLoops(loop, loopType);
    t->SetDelay(delay);
    Finish(t, ease, std::move(action));
}

void TweenStore::DShakePosition(engine::Transform* transform, float duration, float strength, int vibrato,
                                float randomness, bool /*snapping*/, bool /*fadeout*/, Action /*action*/) {
    engine::DOShakePosition(transform, duration, strength, vibrato, randomness, false, true)
        ->SetEase(engine::Ease::InOutSine);
}

// The duration holds for the whole run from the current fill: an image at 0.5 with duration 2
// loses 0.25 a second under the linear default.
void TweenStore::DFillAmount(engine::Image* image, float duration, engine::Ease ease, Action action) {
    Finish(engine::DOFillAmount(image, 0, duration), ease, std::move(action));
}

// Strength and duration swap places against DShakePosition: (10, 0.5) here matches (0.5, 10)
// there.
void TweenStore::ShakeCamera(engine::Transform* transform, float strength, float duration, int vibrato,
                             float randomness, engine::Ease ease) {
    engine::DOShakePosition(transform, duration, strength, vibrato, randomness, false, true)->SetEase(ease);
}

void TweenStore::DKill(engine::Transform* transform) { engine::DOKill(transform, false); }

}  // namespace BriskoGames
