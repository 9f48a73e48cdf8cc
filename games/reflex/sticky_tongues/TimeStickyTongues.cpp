/*
 * Times both waves in one routine and tells the controller when each ends. `countTurn` is 0 in
 * wave 1, 1 in wave 2 and 2 at the end, and the controller reads it to decide who gets a point.
 */
#include "games/reflex/sticky_tongues/TimeStickyTongues.h"

#include <string>

#include "engine/tween/Tweening.h"
#include "engine/ui/Graphic.h"
#include "games/reflex/sticky_tongues/StickyTonguesController.h"

namespace MultiplayerGames::StickyTongues {

void TimeStickyTongues::Awake() {
    Instances = this;
    StartCoroutine([this]() -> engine::Routine { co_await TimeCollapse(); });
}

void TimeStickyTongues::Show(int remaining) {
    if (timeText) timeText->text = std::to_string(remaining);
}

engine::Routine TimeStickyTongues::TimeCollapse() {
    // the routine ends with the component, so `this` holds while it runs
    while (countTurn <= 1) {
        // With the 3 s lead, a wave of 30 takes 33 s in all.
        int remaining = timeInAWave;
        Show(remaining);
        co_await engine::WaitForSeconds{3};
        // Started after the lead and not awaited, so the bar empties alongside the label's
        // one-second steps.
        DFillAmount(fillTimeImage.get(), static_cast<float>(timeInAWave), engine::Ease::Linear, nullptr);
        while (remaining > 0) {
            co_await engine::WaitForSeconds{1};
            --remaining;
            Show(remaining);
        }
        ++countTurn;
        if (countTurn > 1) {
            // Set before the winner is declared; the computer's frog ends its loop on this flag.
            isEndGame = true;
            if (StickyTonguesController::Instances) StickyTonguesController::Instances->HandleWinPlayer();
        } else {
            timeInAWave = kSecondWaveLength;
            if (fillTimeImage) fillTimeImage->SetFillAmount(1);
            if (StickyTonguesController::Instances) StickyTonguesController::Instances->SetNewWave();
        }
    }
}

void TimeStickyTongues::DFillAmount(engine::Image* image, float duration, engine::Ease ease, std::function<void()> action) {
    // Without an image the call ends here and `action` is not run.
    if (!image) return;
    engine::Ref<engine::Image> ref(image);
    engine::DOTween::To([ref] { return ref ? ref->fillAmount() : 0.f; },
                        [ref](float v) {
                            if (ref) ref->SetFillAmount(v);
                        },
                        0.f, duration)
        ->SetTarget(image)
        ->SetEase(ease)
        ->OnComplete([action] {
            if (action) action();
        });
}

}  // namespace MultiplayerGames::StickyTongues
