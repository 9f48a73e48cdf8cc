#include "services/ads/AdsHandler.h"

#include "engine/core/Random.h"

namespace Orvex {

AdsHandler::SelectiveUnitIDChooseAdMethod::SelectiveUnitIDChooseAdMethod(const std::vector<std::string>& unitIDs)
    : unitID(unitIDs.begin(), unitIDs.end()) {}

std::string AdsHandler::SelectiveUnitIDChooseAdMethod::ChooseAdMethod(const std::vector<ReadyAd>& readyAds) const {
    for (const auto& ad : readyAds) {
        if (unitID.count(ad.unitID)) return ad.unitID;
    }
    // an empty list has nothing to show
    if (readyAds.empty()) return {};
    return readyAds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(readyAds.size())))].unitID;
}

AdsHandler::ChooseAdMethod AdsHandler::SelectiveUnitIDChooseAdMethod::AsChooser() const {
    auto self = *this;
    return [self](const std::vector<ReadyAd>& readyAds) { return self.ChooseAdMethod(readyAds); };
}

}  // namespace Orvex
