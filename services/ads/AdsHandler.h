#pragma once
// One ad kind's handler: its unit ids, loading with retries, and the choice of which ready unit
// to show. The adapters (MaxMediation) implement the four operations over the SDK and feed the
// SDK's events into the entry points below.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/ads/AdsTypes.h"

namespace Orvex {

class AdsHandler {
public:
    // A ready-ad record carries only its unit id.
    using ReadyAd = AdInfo;
    // Given the ready ads, the unit id to show.
    using ChooseAdMethod = std::function<std::string(const std::vector<AdInfo>& readyAds)>;
    using AdEventCallback = std::function<void(MediationNetwork, AdsType, const std::string& unitID)>;
    using AdInfoCallback = std::function<void(AdInfo)>;

    // Prefers the ids of its set, in the order of the ready list; otherwise a random ready unit.
    class SelectiveUnitIDChooseAdMethod {
    public:
        explicit SelectiveUnitIDChooseAdMethod(const std::vector<std::string>& unitIDs);
        std::string ChooseAdMethod(const std::vector<AdInfo>& readyAds) const;
        // As a chooser value for the ad manager.
        AdsHandler::ChooseAdMethod AsChooser() const;
        std::set<std::string> unitID;
    };

    AdsHandler(MediationNetwork mediationNetwork, AdsType adsType);
    virtual ~AdsHandler();
    AdsHandler(const AdsHandler&) = delete;
    AdsHandler& operator=(const AdsHandler&) = delete;

    virtual bool IsAdWithIDReady(const std::string& unitID) = 0;
    virtual void LoadAdWithID(const std::string& unitID) = 0;
    virtual void ShowAdWithID(const std::string& unitID) = 0;
    virtual void HideAdWithID(const std::string& unitID) = 0;

    int CountID() const { return static_cast<int>(ids.size()); }
    // None (empty) for an index out of range.
    std::string GetID(int index) const;
    bool HasReadyAds();
    std::vector<AdInfo> GetReadyAds();
    // Shows one ready unit, chosen by `chooseAdMethod` (a random one without).
    void ShowAd(const ChooseAdMethod& chooseAdMethod);
    void HideAllAds();

    // Each sets its callback and returns the handler, so settings chain.
    AdsHandler& OnAdDisplayedOK(AdEventCallback cb);
    AdsHandler& OnAdDisplayFailed(AdEventCallback cb);
    AdsHandler& OnAdDismissed(AdEventCallback cb);
    AdsHandler& OnAdClicked(AdEventCallback cb);
    AdsHandler& OnAdRevenuePaid(AdInfoCallback cb);
    AdsHandler& OnUserRewardPaid(AdInfoCallback cb);

    // Entry points for the adapters.
    void _OnSDKInitComplete();
    void _OnAdLoadedOK(const std::string& unitID);
    void _OnAdLoadedFailed(const std::string& unitID, const std::string& errorMessage);
    void _OnAdDisplayedOK(const std::string& unitID);
    void _OnAdDisplayFailed(const std::string& unitID, const std::string& errorMessage);
    void _OnAdDismissed(const std::string& unitID);
    void _OnAdClicked(const std::string& unitID);
    void _OnAdRevenuePaid(const AdInfo& record);
    void _OnUserRewardPaid(const AdInfo& record);

    // The wait before the next load after `failures` failed loads: 2^min(6, failures) seconds.
    static float RetryDelay(int failures);

    MediationNetwork mediationNetwork;
    AdsType adsType;
    std::vector<std::string> ids;
    int loadRetryAttempt = 0;
    AdEventCallback onAdDisplayedOK, onAdDisplayFailed, onAdDismissed, onAdClicked;
    AdInfoCallback onAdRevenuePaid, onUserRewardPaid;

protected:
    // False once the handler is gone: SDK events and retries that arrive later are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

private:
    std::string Tag(const std::string& unitID) const;
};

}  // namespace Orvex
