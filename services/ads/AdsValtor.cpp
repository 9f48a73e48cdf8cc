/*
 * Decides whether an ad may be shown now and tells the caller how the request ended. Public calls
 * pass through EnsureStarted, which builds the handlers and wires their events. Interstitial and
 * app-open requests then meet the cool-down, readiness and skip tests, and a request that starts
 * an ad stamps the time and kind that the next test reads. Interstitial callers are answered
 * through two stored actions, app-open listeners through messages on kOpenAppChannel, and rewarded
 * callers through resultNotifier. This state is static and has no lock, so calls and SDK events
 * must come on one thread.
 */
#include "services/ads/AdsValtor.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/base/Contemplator.h"
#include "framework/base/MessageQueue.h"
#include "framework/sceneflow/SceneManager.h"
#include "framework/settings/AudioSetting.h"
#include "services/ads/AdConfiguration.h"
#include "services/ads/AnalyticsLogger.h"
#include "services/ads/MaxMediation.h"

namespace Orvex {
namespace {

float Now() { return engine::Time::unscaledTimeF(); }

// Empties the slot before the call, so an action runs at most once and may itself ask for another
// interstitial: what that request stores in the slot is not wiped afterwards. The explicit null is
// needed because a moved-from std::function has an unspecified value.
void RunAndClear(AdsValtor::Action& action) {
    AdsValtor::Action a = std::move(action);
    action = nullptr;
    if (a) a();
}

}  // namespace

void AdsValtor::EnsureStarted() {
    if (started_) return;
    // Raised before the handlers are built, so a call back into the manager during the build
    // returns at once instead of building a second set.
    started_ = true;
    // Kept apart from started_, which Reset lowers: a restart must not add the reset hook a second
    // time.
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Runtime::AddResetHook(&AdsValtor::Reset);
    }
    // Reset leaves the channel in place, so a restart may find it already there.
    MessageQueue::AddChannelIfNotExists(kOpenAppChannel);

    auto inter = std::make_unique<MaxMediation::Interstitial>();
    inter->OnAdDisplayedOK([](MediationNetwork, AdsType, const std::string&) { RunAndClear(afterInterstitialDisplayedAction); })
        .OnAdDisplayFailed([](MediationNetwork, AdsType, const std::string&) {
            // A failed display will bring no dismissal, so both waiting actions run here, in the
            // order a shown ad would have run them.
            AudioSetting::ReleaseAudio();
            RunAndClear(afterInterstitialDisplayedAction);
            RunAndClear(afterInterstitialDismissedAction);
        })
        .OnAdDismissed([](MediationNetwork, AdsType, const std::string&) {
            // The caller's action runs while the audio is still held; the release follows it.
            RunAndClear(afterInterstitialDismissedAction);
            AudioSetting::ReleaseAudio();
        });
    handlers[AdsType::Interstitial] = std::move(inter);

    handlers[AdsType::Banner] = std::make_unique<MaxMediation::Banner>();

    auto open = std::make_unique<MaxMediation::OpenAds>();
    open->OnAdDisplayFailed([](MediationNetwork, AdsType, const std::string&) {
            // Listeners get the full pair even when the display fails, so one waiting for
            // "Dismissed" is not left hanging.
            MessageQueue::PushMessage(kOpenAppChannel, "Displayed");
            MessageQueue::PushMessage(kOpenAppChannel, "Dismissed");
            AudioSetting::ReleaseAudio();
        })
        .OnAdDisplayedOK([](MediationNetwork, AdsType, const std::string&) { MessageQueue::PushMessage(kOpenAppChannel, "Displayed"); })
        .OnAdDismissed([](MediationNetwork, AdsType, const std::string&) {
            MessageQueue::PushMessage(kOpenAppChannel, "Dismissed");
            AudioSetting::ReleaseAudio();
        });
    handlers[AdsType::OpenApp] = std::move(open);
}

void AdsValtor::WakeUp() { EnsureStarted(); }

AdsHandler* AdsValtor::GetHandler(AdsType type) {
    EnsureStarted();
    auto it = handlers.find(type);
    // The map keeps ownership; the pointer is good only until Reset clears the handlers.
    return it == handlers.end() ? nullptr : it->second.get();
}

bool AdsValtor::IsHubScene(const std::string& sceneName) {
    static const char* hubScenes[] = {"ChooseModeScreen", "TournamentDifficulty", "TournamentIntroduction", "TournamentProgress",
                                      "TournamentEnd"};
    return std::any_of(std::begin(hubScenes), std::end(hubScenes), [&](const char* s) { return sceneName == s; });
}

bool AdsValtor::CoolDownPassed() {
    // The bound is inclusive: with a cool-down of 30, an ad started at 100 blocks requests until
    // 130, where 30 >= 30 passes. The starting value of -1000000 lets the first request through
    // for any ordinary cool-down.
    return Now() - lastFullScreenAdTime >= Configuration::AdConfiguration::GetFullScreenAdCoolDownAfter(lastFullScreenAdType);
}

void AdsValtor::LogDeclined(const char* what) {
    Contemplator::Log(std::string(what) + " CoolDown = " +
                      engine::fmt::ToString(Configuration::AdConfiguration::GetFullScreenAdCoolDownAfter(lastFullScreenAdType)) +
                      ", last ad = " + ToString(lastFullScreenAdType) + " at " + engine::fmt::ToString(lastFullScreenAdTime) +
                      ", now = " + engine::fmt::ToString(Now()));
}

bool AdsValtor::ShowInterstitial(Action afterLoadingAction, Action afterDismissedAction, AdsHandler::ChooseAdMethod chooseAdMethod) {
    EnsureStarted();
    AdsHandler* h = GetHandler(AdsType::Interstitial);
    // Read before any callback runs, since an action may change the active scene and the record
    // must describe the scene of the request.
    const bool outsideHub = !IsHubScene(SceneManager::GetActiveSceneName());
    if (CoolDownPassed() && h && h->HasReadyAds() && numberOfForceInterstitialsSkipping <= 0) {
        Contemplator::Log("Showing Interstital Ad");
        // Both slots are filled before ShowAd, because the ad's events look for their actions
        // there.
        afterInterstitialDisplayedAction = std::move(afterLoadingAction);
        afterInterstitialDismissedAction = std::move(afterDismissedAction);
        h->ShowAd(chooseAdMethod);
        AudioSetting::HoldAudio();
        // The cool-down starts with the request, not with the displayed event, so an ad that then
        // fails to display still counts.
        lastFullScreenAdTime = Now();
        lastFullScreenAdType = AdsType::Interstitial;
        if (outsideHub && recordShowedInter) recordShowedInter(true);
        return true;
    }
    // Any declined request uses up one skip, even when the cool-down or a missing ad would have
    // declined it anyway. With the counter at 2, the next two requests are declined and the third
    // is judged on the other tests.
    if (numberOfForceInterstitialsSkipping > 0) --numberOfForceInterstitialsSkipping;
    LogDeclined("Interstitial ad is not ready, still in its cool-down or skipped.");
    afterInterstitialDisplayedAction = nullptr;
    if (afterLoadingAction) afterLoadingAction();
    afterInterstitialDismissedAction = nullptr;
    if (afterDismissedAction) afterDismissedAction();
    if (outsideHub && recordShowedInter) recordShowedInter(false);
    return false;
}

bool AdsValtor::ShowOpenAppAd(AdsHandler::ChooseAdMethod chooseAdMethod) {
    EnsureStarted();
    AdsHandler* h = GetHandler(AdsType::OpenApp);
    if (CoolDownPassed() && h && h->HasReadyAds() && numberOfForceOpenAppAdsSkipping <= 0) {
        Contemplator::Log("Showing Open App Ad");
        h->ShowAd(chooseAdMethod);
        AudioSetting::HoldAudio();
        lastFullScreenAdTime = Now();
        lastFullScreenAdType = AdsType::OpenApp;
        return true;
    }
    // Counts down as for interstitials, but on its own counter: skipping one kind does not use up
    // the other's skips.
    if (numberOfForceOpenAppAdsSkipping > 0) --numberOfForceOpenAppAdsSkipping;
    // a listener sees the same pair of messages as for a shown ad
    MessageQueue::PushMessage(kOpenAppChannel, "Displayed");
    MessageQueue::PushMessage(kOpenAppChannel, "Dismissed");
    LogDeclined("Open app ad requested but not shown: not ready, another ad on screen, or cool-down not over.");
    return false;
}

namespace {
void SetSkip(int& counter, int n, const char* what) {
    if (n >= 5) Contemplator::W(std::string("Skipping ") + std::to_string(n) + " " + what + " may be too many.");
    // Requests to skip overlap instead of adding up: with 3 pending, n = 2 leaves 3 and n = 5
    // makes it 5, with the warning above. Zero or a negative n changes nothing, so pending skips
    // can't be cancelled this way.
    counter = std::max(counter, n);
}
}  // namespace

void AdsValtor::ForceSkipTheNextNInterstitials(int n) {
    EnsureStarted();
    SetSkip(numberOfForceInterstitialsSkipping, n, "interstitials");
}

void AdsValtor::ForceSkipTheNextNOpenAppAds(int n) {
    EnsureStarted();
    SetSkip(numberOfForceOpenAppAdsSkipping, n, "open app ads");
}

void AdsValtor::ForceNotShowingNextNBanners(int n) {
    EnsureStarted();
    SetSkip(numberOfForceNotShowingBanners, n, "banners");
}

void AdsValtor::ShowBanner(AdsHandler::ChooseAdMethod chooseAdMethod) {
    EnsureStarted();
    if (showedBanner > 0) return;
    engine::Log::Info("Showbanner " + std::to_string(showedBanner));
    // Marks the banner as asked for even when it is held back below, so another attempt needs
    // HideBanner first. With 2 to hold back, the first call leaves 1, a repeat without a hide
    // returns early and uses none, and the next call after a hide leaves 0.
    showedBanner = 1;
    lastBannerChooser = chooseAdMethod;
    AdsHandler* h = GetHandler(AdsType::Banner);
    if (numberOfForceNotShowingBanners <= 0 && h) {
        h->ShowAd(chooseAdMethod);
        return;
    }
    Contemplator::Log("Banner is held back.");
    if (numberOfForceNotShowingBanners > 0) --numberOfForceNotShowingBanners;
}

void AdsValtor::HideBanner() {
    EnsureStarted();
    if (showedBanner <= 0) return;
    Contemplator::Log("Hidebanner " + std::to_string(showedBanner));
    showedBanner = 0;
    // Also runs for a banner that was held back; the flag does not tell the two cases apart.
    if (AdsHandler* h = GetHandler(AdsType::Banner)) h->HideAllAds();
}

void AdsValtor::SetThePrice(std::function<void(bool)> notifier, int n) {
    EnsureStarted();
    // Only one price can be pending. An earlier caller still waiting is told false, after its
    // notifier has left the slot, so it can't be answered twice.
    if (resultNotifier) {
        auto old = std::move(resultNotifier);
        resultNotifier = nullptr;
        old(false);
    }
    resultNotifier = std::move(notifier);
    numberOfRVsRequired = n;
}

void AdsValtor::ProcessRV(std::function<void(bool)> callback, int n, AdsHandler::ChooseAdMethod chooseAdMethod) {
    EnsureStarted();
    // Such a call returns without any answer and leaves a pending price untouched.
    if (!callback || n <= 0) return;
    if (n != 1)
        Contemplator::Log(
            "ProcessRV called with more than one ad required. Showing more than one ad consecutively is usually a bad idea; "
            "however, AdsValtor still manages to support. Consider showing ads one by one and alert the players in between.");
    SetThePrice(std::move(callback), n);
    currentRewardedChooseAdMethod = std::move(chooseAdMethod);
    ShowRewardedAd();
}

// Takes its chooser and notifier from the slots ProcessRV fills. No cool-down or skip is tested
// here. EnsureStarted installs no rewarded handler, so GetHandler gives null and the request falls
// through to the false answer.
void AdsValtor::ShowRewardedAd() {
    EnsureStarted();
    AdsHandler* h = GetHandler(AdsType::Rewarded);
    if (h && h->HasReadyAds()) {
        Contemplator::Log("Showing Reward Ad");
        h->ShowAd(currentRewardedChooseAdMethod);
        AudioSetting::HoldAudio();
        lastFullScreenAdTime = Now();
        lastFullScreenAdType = AdsType::Rewarded;
        return;
    }
    Contemplator::Log("Something went wrong and the reward ad is not ready");
    // Moved out first, so the notifier may set a new price from inside its own call.
    auto notifier = std::move(resultNotifier);
    resultNotifier = nullptr;
    if (notifier) notifier(false);
}

// Destroys the handlers first, which also ends the alive flags their late SDK events check.
// recordShowedInter is kept, as it belongs to the profile that set it, and the pending actions and
// notifier are dropped without being called.
void AdsValtor::Reset() {
    handlers.clear();
    started_ = false;
    lastFullScreenAdTime = -1000000;
    lastFullScreenAdType = AdsType::Interstitial;
    numberOfForceInterstitialsSkipping = 0;
    afterInterstitialDisplayedAction = nullptr;
    afterInterstitialDismissedAction = nullptr;
    numberOfRVsRequired = -1;
    resultNotifier = nullptr;
    currentRewardedChooseAdMethod = nullptr;
    numberOfForceOpenAppAdsSkipping = 0;
    numberOfForceNotShowingBanners = 0;
    showedBanner = 0;
    lastBannerChooser = nullptr;
    MaxMediation::SDKInitializer::Reset();
    AnalyticsLogger::Reset();
}

}  // namespace Orvex
