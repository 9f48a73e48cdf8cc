#include "framework/products/FTM.h"
#include "framework/scheduling/SchedulerHooks.h"
#include "services/ads/AdCardLayer.h"
#include "services/ads/AdsValtor.h"

namespace Orvex {

void RegisterAds() {
    SchedulerHooks::onWake = [] { AdsValtor::WakeUp(); };
    FTM::processRV = [](const std::function<void(bool)>& callback, int n) { AdsValtor::ProcessRV(callback, n); };
    AdCardLayer::Install();
}

}  // namespace Orvex
