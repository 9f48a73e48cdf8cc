/*
 * Requests an app-open ad after a start delay and on each resume. Both paths depend on carried_,
 * so a trigger that loses the carry check in Start requests nothing.
 */
#include "services/ads/OpenAppAdTrigger.h"

#include "framework/sceneflow/SceneManager.h"
#include "framework/scheduling/Watchers.h"
#include "services/ads/AdsValtor.h"

namespace Orvex {

void OpenAppAdTrigger::Start() {
    carried_ = OrvexWatcher::CarryOrDestroyMe(kCarryKey, transform());
    if (!carried_) return;
    if (runOnStart) {
        OrvexWatcher::Schedule(
            [] {
                // Indicators go first, so none is left up when the ad is requested.
                SceneManager::DismissLoadingIndicators();
                AdsValtor::ShowOpenAppAd();
            },
            delayOnStart);
    }
}

void OpenAppAdTrigger::OnApplicationPause(bool paused) {
    // going away does nothing; coming back asks again
    if (!paused && carried_) AdsValtor::ShowOpenAppAd();
}

}  // namespace Orvex
