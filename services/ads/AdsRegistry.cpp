#include "engine/core/Runtime.h"
#include "framework/products/FTM.h"
#include "framework/scheduling/SchedulerHooks.h"
#include "services/ads/AdCardLayer.h"
#include "services/ads/AdsValtor.h"
#include "services/profile/GameHManager.h"

namespace Orvex {

void RegisterAds() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    SchedulerHooks::onWake = [] { AdsValtor::WakeUp(); };
    FTM::processRV = [](const std::function<void(bool)>& callback, int n) { AdsValtor::ProcessRV(callback, n); };
    AdCardLayer::Install();
    // The SDKs' answers come to the main thread through the profile holder's queue; until a holder
    // lives (before the boot scene places one) the queue is drained here, so no answer is lost.
    engine::Runtime::AddHook(
        engine::Phase::Input,
        [] {
            if (!MultiplayerGames::GameHManager::Instances) MultiplayerGames::GameHManager::DrainMainThreadQueue();
        },
        60);
}

}  // namespace Orvex
