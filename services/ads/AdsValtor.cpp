#include "services/ads/AdsValtor.h"

#include <string>

#include "framework/base/Contemplator.h"

namespace Orvex {

void AdsValtor::ShowBanner(AdsHandler::ChooseAdMethod chooseAdMethod) {
    if (showedBanner > 0) return;
    showedBanner = 1;
    lastBannerChooser = std::move(chooseAdMethod);
}

void AdsValtor::HideBanner() {
    if (showedBanner <= 0) return;
    Contemplator::Log("Hidebanner " + std::to_string(showedBanner));
    showedBanner = 0;
}

void AdsValtor::Reset() {
    showedBanner = 0;
    lastBannerChooser = nullptr;
}

}  // namespace Orvex
