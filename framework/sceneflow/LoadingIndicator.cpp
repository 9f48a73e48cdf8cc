/*
 * Shows a progress display while a scene loads and takes it down afterwards. LoadScene fills in
 * defaults and starts a routine on the always-alive scheduler, which waits, loads, animates the
 * percentage and waits again. The percentage follows the estimated time, not the real loading
 * progress. Dismissal comes from the end of that routine or from a message, and destroys the whole
 * root object after a delay.
 */
#include "framework/sceneflow/LoadingIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"
#include "framework/scheduling/Watchers.h"

namespace Orvex {

namespace {
// NaN means the argument was not given; isnan is needed because NaN does not compare equal even to
// itself.
float OrDefault(float v, float d) { return std::isnan(v) ? d : v; }
}  // namespace

void LoadingIndicator::Start() {
    OrvexWatcher::CarryMeAndDestroyOthers(kCarryKey, transform());
    MessageQueue::Subscribe(kDismissChannel, this);
    ShowPercent(0);
}

void LoadingIndicator::ShowPercent(float percent) {
    // Either widget may be absent. At 42.9 the bar is filled to 0.429 and the text, cut to a whole
    // number, reads "42%".
    if (progress) progress->SetFillAmount(percent / 100);
    if (text) text->SetText(std::to_string(static_cast<int>(percent)) + "%");
}

void LoadingIndicator::LoadScene(const std::string& sceneName, bool destroyIndicatorAfterDone, float delayBefore,
                                 float delayAfter, float estimatedTime, float minimumTime) {
    // An indicator serves one load; further calls are ignored.
    if (loaded) return;
    loaded = true;
    delayBefore = OrDefault(delayBefore, 0);
    delayAfter = OrDefault(delayAfter, 0);
    estimatedTime = OrDefault(estimatedTime, 1.5f);
    // The routine divides by this value, so zero, negative and tiny estimates fall back to 1.5
    // seconds.
    if (estimatedTime < 0.1f) estimatedTime = 1.5f;
    minimumTime = OrDefault(minimumTime, 1.5f);
    OrvexWatcher::StartAlwaysAliveCoroutine(LoadRoutine(engine::Ref<LoadingIndicator>(this), sceneName,
                                                        destroyIndicatorAfterDone, delayBefore, delayAfter,
                                                        estimatedTime, minimumTime));
}

// The parameters are taken by value because the routine outlives the call that starts it. The
// indicator may vanish meanwhile, so self is tested before each use.
engine::Routine LoadingIndicator::LoadRoutine(engine::Ref<LoadingIndicator> self, std::string sceneName,
                                              bool destroyAfter, float delayBefore, float delayAfter,
                                              float estimatedTime, float minimumTime) {
    engine::Log::Info("[LoadingIndicator] Start loading scene: " + sceneName);
    const double started = engine::Time::time;
    if (sceneName.empty()) {
        engine::Log::Error("[LoadingIndicator] Scene name is null or empty!");
        co_return;
    }
    if (self && !self->progress) engine::Log::Warning("[LoadingIndicator] progress is null!");
    if (self && !self->text) engine::Log::Warning("[LoadingIndicator] text is null!");
    while (delayBefore > 0) {
        co_await engine::NextFrame{};
        delayBefore -= engine::Time::deltaTime;
    }
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!op) {
        engine::Log::Error("[LoadingIndicator] Failed to load scene: " + sceneName);
        co_return;
    }
    float percent = 0;
    float required = minimumTime;
    // Holds the display below 100, at a slightly different point for each load, while the
    // remaining time is unknown.
    const float cap = engine::Random::Range(93.0f, 99.0f);
    if (self) self->cap_ = cap;
    // Runs until the scene is loaded and the minimum time has passed, so a quick load still shows
    // the indicator that long.
    while (!op->IsDone() || required > 0) {
        // With an estimate of 1.5 s, a frame of 0.03 s adds 100 / 1.5 * 0.03 = 2 percent, until
        // the cap is reached and the display stands still.
        percent = std::clamp(percent + 100 / estimatedTime * engine::Time::deltaTime, 0.0f, cap);
        if (self) self->ShowPercent(percent);
        co_await engine::NextFrame{};
        required -= engine::Time::deltaTime;
    }
    while (delayAfter > 0) {
        co_await engine::NextFrame{};
        delayAfter -= engine::Time::deltaTime;
    }
    engine::Log::Info("[LoadingIndicator] Scene " + sceneName + " loaded in " +
                      Contemplator::ToText(static_cast<float>(engine::Time::time - started)) + "s");
    if (destroyAfter && self) self->Dismiss();
}

void LoadingIndicator::Dismiss() {
    if (!engine::IsAlive(this) || IsDestroyPending()) return;
    // The root is looked up now and held by Ref, since it may be destroyed before the timeout
    // fires. Repeated calls within the delay each set a timeout; one that finds the root already
    // gone only logs a warning.
    engine::Ref<engine::GameObject> root(transform()->root()->gameObject());
    Commons::SetTimeout(this, [root] {
        if (!root || root->IsDestroyPending()) {
            Contemplator::W("LoadingIndicator Dismiss Failed. Dismiss might be called more than once.");
            return;
        }
        engine::Destroy(root.get());
    }, kDismissDelay);
}

void LoadingIndicator::MessageArrives(const std::string& channel, const std::string& message) {
    // Both the channel and the text must match; other messages are ignored.
    if (channel == kDismissChannel && message == kDismissMessage) Dismiss();
}

}  // namespace Orvex
