#pragma once
// The ad manager: decides whether an ad may be shown now. Interstitial and app-open ads share one
// full-screen cool-down, measured in unscaled time from the start of the last full-screen ad and
// as long as that ad's kind's cool-down; callers may skip the next n of them or hold back the
// next n banners; the banner is shown at most once until hidden; audio is held while a
// full-screen ad is up. Starts on first use (the schedulers wake it) and lives for the process.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/ads/AdsHandler.h"
#include "services/ads/AdsTypes.h"

namespace Orvex {

class AdsValtor {
public:
    AdsValtor() = delete;
    using AdInfo = Orvex::AdInfo;
    using Action = std::function<void()>;

    static constexpr const char* kOpenAppChannel = "AdsValtor_OpenApp";

    // Starts the manager on its first call; nothing later.
    static void WakeUp();
    // Always ends in afterDismissedAction: later when an ad is shown, at once when not.
    static bool ShowInterstitial(Action afterLoadingAction = nullptr, Action afterDismissedAction = nullptr,
                                 AdsHandler::ChooseAdMethod chooseAdMethod = nullptr);
    static bool ShowOpenAppAd(AdsHandler::ChooseAdMethod chooseAdMethod = nullptr);
    static void ShowBanner(AdsHandler::ChooseAdMethod chooseAdMethod = nullptr);
    static void HideBanner();
    static void ForceSkipTheNextNInterstitials(int n);
    static void ForceSkipTheNextNOpenAppAds(int n);
    static void ForceNotShowingNextNBanners(int n);
    // No rewarded handler is registered, so every request is answered false.
    static void ProcessRV(std::function<void(bool)> callback, int numberOfRVsRequired,
                          AdsHandler::ChooseAdMethod chooseAdMethod = nullptr);
    static void SetThePrice(std::function<void(bool)> resultNotifier, int numberOfRVsRequired);
    static void ShowRewardedAd();

    // The handler of a kind; null when none is registered.
    static AdsHandler* GetHandler(AdsType type);

    // Hub scenes: outside them an interstitial request is recorded in the profile's flag.
    static bool IsHubScene(const std::string& sceneName);
    // Set by the profile while its holder exists: records whether an interstitial started
    // (GameHManager.isShowedInter). Empty: no profile.
    static inline std::function<void(bool)> recordShowedInter;

    static inline float lastFullScreenAdTime = -1000000;
    static inline AdsType lastFullScreenAdType = AdsType::Interstitial;
    static inline int numberOfForceInterstitialsSkipping = 0;
    static inline Action afterInterstitialDisplayedAction;
    static inline Action afterInterstitialDismissedAction;
    static inline int numberOfRVsRequired = -1;
    static inline std::function<void(bool)> resultNotifier;
    static inline AdsHandler::ChooseAdMethod currentRewardedChooseAdMethod;
    static inline int numberOfForceOpenAppAdsSkipping = 0;
    static inline int numberOfForceNotShowingBanners = 0;
    static inline int showedBanner = 0;
    // The chooser of the last banner asked for (inspection).
    static inline AdsHandler::ChooseAdMethod lastBannerChooser;

    // Forgets the manager: the next use starts it again (runtime reset between tests).
    static void Reset();

private:
    static void EnsureStarted();
    static bool CoolDownPassed();
    static void LogDeclined(const char* what);
    static inline bool started_ = false;
    static inline std::map<AdsType, std::unique_ptr<AdsHandler>> handlers;
};

// Wires the ad manager into the app: the schedulers wake it, rewarded prices go through it,
// runtime resets forget it, and the full-screen card layer is installed. Idempotent.
void RegisterAds();

}  // namespace Orvex
