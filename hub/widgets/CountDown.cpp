/*
 * Runs the opening count-down from a cached template copied once per start. StartCountdown looks
 * the template up, instantiates it and hands the CountDown routine of the copy to the scheduler.
 * The routine then walks through the step list, animates the counter's scale and picture, waits
 * between steps, calls the continuation and destroys the copy. Because the object can vanish
 * during a wait, the routine tests a weak reference to it after it resumes.
 */
#include "hub/widgets/CountDown.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "framework/scheduling/Watchers.h"
#include "framework/utils/TransformUtility.h"

namespace MultiplayerGames {
namespace {

std::optional<engine::Prefab>& CachedCountDown() {
    static std::optional<engine::Prefab> p;
    return p;
}

constexpr float kStartScale = 0.6f;
constexpr float kEndScale = 1.2f;

}  // namespace

void UICountDown::Awake() { Orvex::OrvexWatcher::GameTimer = engine::Time::realtimeF(); }

void UICountDown::ResetCache() { CachedCountDown().reset(); }

void UICountDown::StartCountdown(std::function<void()> after) {
    auto& cached = CachedCountDown();
    // a missing template is no error here: the game simply does not start
    if (!cached && engine::Templates::Has(kTemplatePath)) cached = engine::Templates::Get(kTemplatePath);
    if (!cached || !*cached) return;
    engine::GameObject* copy = engine::Instantiate(*cached);
    if (!copy) return;
    UICountDown* cd = copy->GetComponent<UICountDown>();
    if (!cd) return;
    Orvex::LWatcher::StartLocalCoroutine(cd->CountDown(std::move(after)));
}

engine::Routine UICountDown::CountDown(std::function<void()> after) {
    // the routine runs on the scene scheduler, so it checks that this object still lives
    engine::Ref<UICountDown> self(this);
    // The flag is set before the search, so a template without a "counter" child is searched once
    // and the steps then pass without a picture.
    if (!counterLooked_) {
        counterLooked_ = true;
        if (engine::Transform* t = Orvex::TransformUtility::FindFirstChildWithName(transform(), "counter")) {
            counter_ = t;
            counterImage_ = t->gameObject()->GetComponent<engine::Image>();
        }
    }
    // The steps are copied into the routine, so the loop stays valid if the component, and its
    // vector with it, goes away during a wait.
    const auto steps = counterDefinitions;
    for (const auto& step : steps) {
        if (!self) co_return;
        if (engine::Transform* counter = counter_.get()) {
            if (engine::SceneManager::GetActiveScene().name() == "DontLook") {
                counter->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
            }
            // a step shorter than the last one's picture restarts the picture, not both at once
            engine::DOKill(counter);
            counter->SetLocalScale(engine::Vector3(kStartScale, kStartScale, kStartScale));
            engine::DOScale(counter, kEndScale, step.visibleTime * 0.25f);
        }
        // With visibleTime 0.7 and time 1, the growth ends at 0.175 s, the fade runs from 0.35 s
        // to 0.7 s, and 0.3 s stay empty before the next step.
        if (engine::Image* image = counterImage_.get()) {
            engine::DOKill(image);
            image->sprite = step.sprite;
            image->color = engine::Color::white();
            engine::DOFade(image, 0, step.visibleTime * 0.5f)
                ->SetDelay(step.visibleTime * 0.5f)
                ->SetEase(engine::Ease::InSine);
        }
        co_await engine::WaitForSeconds{step.time};
    }
    if (!self) co_return;
    if (after) after();
    // The callback may itself have destroyed this object, hence one more test.
    if (self) engine::Destroy(self->gameObject());
}

}  // namespace MultiplayerGames
