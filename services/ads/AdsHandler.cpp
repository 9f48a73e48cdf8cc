/*
 * Holds the unit ids of one network and ad type, picks a ready one to show and passes ad events on
 * to optional callbacks. Loading, showing, hiding and readiness go through per-id calls such as
 * LoadAdWithID. _OnSDKInitComplete starts a load for each id; after that a dismissal or failed
 * display reloads the unit at once, and a failed load retries after a growing delay. A shared flag
 * keeps a waiting retry from touching a destroyed handler.
 */
#include "services/ads/AdsHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Watchers.h"
#include "services/ads/AdConfiguration.h"

namespace Orvex {

AdsHandler::SelectiveUnitIDChooseAdMethod::SelectiveUnitIDChooseAdMethod(const std::vector<std::string>& unitIDs)
    : unitID(unitIDs.begin(), unitIDs.end()) {}

// Takes the first ready ad whose id is in the set, so the order of `readyAds` decides and not that
// of the set: with A, B, C ready and C, B preferred, B is shown. When none matches, a random ready
// ad is used.
std::string AdsHandler::SelectiveUnitIDChooseAdMethod::ChooseAdMethod(const std::vector<AdInfo>& readyAds) const {
    for (const auto& ad : readyAds) {
        if (unitID.count(ad.unitID)) return ad.unitID;
    }
    // an empty list has nothing to show
    if (readyAds.empty()) return {};
    return readyAds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(readyAds.size())))].unitID;
}

AdsHandler::ChooseAdMethod AdsHandler::SelectiveUnitIDChooseAdMethod::AsChooser() const {
    // The chooser captures a copy, so it may outlive the object it was made from.
    auto self = *this;
    return [self](const std::vector<AdInfo>& readyAds) { return self.ChooseAdMethod(readyAds); };
}

// The ids are read once here, so reloading the configuration does not change a handler that
// already exists.
AdsHandler::AdsHandler(MediationNetwork network, AdsType type)
    : mediationNetwork(network), adsType(type), ids(Configuration::AdConfiguration::GetAdIDs(network, type)) {
    Contemplator::Log(engine::fmt::Format("Initializing {0}:{1}", ToString(network), ToString(type)));
}

// Tells a retry still waiting in the scheduler that its `this` is no longer valid.
AdsHandler::~AdsHandler() { *alive_ = false; }

std::string AdsHandler::Tag(const std::string& unitID) const {
    return std::string(ToString(mediationNetwork)) + ":" + ToString(adsType) + ":" + unitID;
}

std::string AdsHandler::GetID(int index) const {
    // An index out of range gives an empty string: with two ids, both -1 and 2 do.
    if (index < 0 || index >= CountID()) return {};
    return ids[static_cast<size_t>(index)];
}

bool AdsHandler::HasReadyAds() {
    for (const auto& id : ids)
        if (IsAdWithIDReady(id)) return true;
    return false;
}

// The result keeps the configured order, which a chooser that takes the first match depends on.
std::vector<AdInfo> AdsHandler::GetReadyAds() {
    std::vector<AdInfo> ready;
    for (const auto& id : ids)
        if (IsAdWithIDReady(id)) ready.push_back(AdInfo::Ready(id));
    return ready;
}

void AdsHandler::ShowAd(const ChooseAdMethod& chooseAdMethod) {
    std::vector<AdInfo> ready = GetReadyAds();
    // Leaving here means a chooser is never called with an empty list, and the random index below
    // has at least one entry to pick from.
    if (ready.empty()) {
        Contemplator::W(engine::fmt::Format("AdsHandler {0}:{1} -> Ad requested but no ad is ready.", ToString(mediationNetwork),
                                            ToString(adsType)));
        return;
    }
    std::string unit = chooseAdMethod ? chooseAdMethod(ready)
                                      : ready[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ready.size())))].unitID;
    ShowAdWithID(unit);
}

void AdsHandler::HideAllAds() {
    // Loops over a copy, so the loop stays valid even if a call changes `ids`.
    for (const auto& id : std::vector<std::string>(ids)) HideAdWithID(id);
}

// Each setter replaces the earlier callback instead of adding to it, and returns the handler so
// that calls can be chained.
AdsHandler& AdsHandler::OnAdDisplayedOK(AdEventCallback cb) { onAdDisplayedOK = std::move(cb); return *this; }
AdsHandler& AdsHandler::OnAdDisplayFailed(AdEventCallback cb) { onAdDisplayFailed = std::move(cb); return *this; }
AdsHandler& AdsHandler::OnAdDismissed(AdEventCallback cb) { onAdDismissed = std::move(cb); return *this; }
AdsHandler& AdsHandler::OnAdClicked(AdEventCallback cb) { onAdClicked = std::move(cb); return *this; }
AdsHandler& AdsHandler::OnAdRevenuePaid(AdInfoCallback cb) { onAdRevenuePaid = std::move(cb); return *this; }
AdsHandler& AdsHandler::OnUserRewardPaid(AdInfoCallback cb) { onUserRewardPaid = std::move(cb); return *this; }

// Doubles with each failure up to the sixth: 1 gives 2 seconds, 3 gives 8, and 6 or more give 64.
float AdsHandler::RetryDelay(int failures) { return std::pow(2.0f, static_cast<float>(std::min(6, failures))); }

void AdsHandler::_OnSDKInitComplete() {
    Contemplator::Log(engine::fmt::Format("Initialized {0}:{1}. Loading Ads", ToString(mediationNetwork), ToString(adsType)));
    for (const auto& id : std::vector<std::string>(ids)) LoadAdWithID(id);
}

void AdsHandler::_OnAdLoadedOK(const std::string& unitID) {
    Contemplator::Log("Loaded Ad " + Tag(unitID));
    // Puts the next retry delay back to 2 seconds.
    loadRetryAttempt = 0;
}

void AdsHandler::_OnAdLoadedFailed(const std::string& unitID, const std::string& errorMessage) {
    // Counted before the delay is computed, so the first failure waits 2 seconds and not 1.
    ++loadRetryAttempt;
    const float delay = RetryDelay(loadRetryAttempt);
    Contemplator::Log("Ad load failed with info: " + Tag(unitID) + ". Error string: " + errorMessage + ". Retrying in " +
                      engine::fmt::ToString(delay) + "s...");
    // The scheduled call holds a plain `this`, so it also carries a weak pointer to the flag. The
    // retry goes ahead only if the flag still exists and is true.
    std::weak_ptr<bool> alive = alive_;
    OrvexWatcher::Schedule(
        [this, alive, unitID] {
            if (auto a = alive.lock(); a && *a) LoadAdWithID(unitID);
        },
        delay);
}

void AdsHandler::_OnAdDisplayedOK(const std::string& unitID) {
    Contemplator::Log("Displayed Ad " + Tag(unitID));
    if (onAdDisplayedOK) onAdDisplayedOK(mediationNetwork, adsType, unitID);
}

void AdsHandler::_OnAdDisplayFailed(const std::string& unitID, const std::string& errorMessage) {
    Contemplator::Log("Failed to Displayed Ad " + Tag(unitID) + ". Error message: " + errorMessage);
    if (onAdDisplayFailed) onAdDisplayFailed(mediationNetwork, adsType, unitID);
    // The reload comes after the callback, so the listener hears of the failure before a new load
    // begins.
    LoadAdWithID(unitID);
}

void AdsHandler::_OnAdDismissed(const std::string& unitID) {
    Contemplator::Log("Dismissed Ad " + Tag(unitID));
    if (onAdDismissed) onAdDismissed(mediationNetwork, adsType, unitID);
    // A shown ad is used up, so the unit is loaded again for the next request.
    LoadAdWithID(unitID);
}

void AdsHandler::_OnAdClicked(const std::string& unitID) {
    Contemplator::Log("Clicked Ad " + Tag(unitID));
    if (onAdClicked) onAdClicked(mediationNetwork, adsType, unitID);
}

void AdsHandler::_OnAdRevenuePaid(const AdInfo& record) {
    Contemplator::Log("Revenue Paid Ad " + Tag(record.adUnitIdentifier));
    if (onAdRevenuePaid) onAdRevenuePaid(record);
}

// Only reports the reward; the reload waits for the dismissal event.
void AdsHandler::_OnUserRewardPaid(const AdInfo& record) {
    Contemplator::Log("Reward Paid Ad " + Tag(record.adUnitIdentifier));
    if (onUserRewardPaid) onUserRewardPaid(record);
}

}  // namespace Orvex
