/*
 * Connects the mediation SDK, the analytics SDK and the attribution SDK to one facade kept across
 * scenes. The facade's Start creates the wrapper, which subscribes to rewarded events once the
 * mediation SDK is initialised and then loads, shows and reloads the video. Results travel back
 * through static callback slots that the facade fills before each show. Analytics events wait in a
 * queue until the readiness check succeeds, and are dropped once it has failed. Nearly all the
 * state is static, so Reset has to clear it between runs.
 */
#include "services/ads/ServiceManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/sdk/Sdk.h"
#include "framework/base/Contemplator.h"
#include "framework/scheduling/Commons.h"
#include "services/ads/MaxMediation.h"
#include "services/profile/GameHManager.h"

namespace {

using engine::sdk::AdKind;
engine::sdk::IAdMediation& Sdk() { return engine::sdk::Sdk::Mediation(); }

}  // namespace

// ---- wrapper ----

ApplovinAds::ApplovinAds() = default;
// SDK handlers keep a weak reference to this flag beside their raw this pointer. After destruction
// the flag is either gone or false, so a late event returns before touching the object.
ApplovinAds::~ApplovinAds() { *alive_ = false; }

// One failure gives 2 s, three give 8 s, and from the sixth on the wait stays at 64 s.
float ApplovinAds::RetryDelay(int failures) { return std::pow(2.0f, static_cast<float>(std::min(6, failures))); }

void ApplovinAds::Later(std::function<void()> action, int failures) {
    try {
        // Without a scheduler the retry is silently dropped, and nothing loads until another load
        // is requested.
        if (DelayExecuteMethod) DelayExecuteMethod(std::move(action), RetryDelay(failures));
    } catch (const std::exception&) {
        // a retry that cannot be scheduled is dropped
    }
}

// The first two callbacks are unnamed and ignored: only the rewarded kind is set up here.
void ApplovinAds::Init(std::function<void()>, std::function<void()>, std::function<void()> onRewardSuccess,
                       std::function<void()> onRewardFail, RevenueCallback onRevenuePaid, std::function<void()> onCompleteInitAd) {
    RewardedAdUnitId = engine::Settings::Get(kRewardedUnitSetting, "rewarded_main");
    std::weak_ptr<bool> alive = alive_;
    Orvex::MaxMediation::SDKInitializer::RunOrWaitForInit([this, alive, onRewardSuccess, onRewardFail, onRevenuePaid] {
        if (auto a = alive.lock(); a && *a) InitializeRewardedAds(onRewardSuccess, onRewardFail, onRevenuePaid);
    });
    // This runs as soon as the wait above has been handed over, so it does not mean that a
    // rewarded ad is loaded.
    if (onCompleteInitAd) onCompleteInitAd();
}

void ApplovinAds::InitializeRewardedAds(std::function<void()> OnSuccess, std::function<void()> OnFail, RevenueCallback OnRevenuePaid) {
    using Info = engine::sdk::AdInfo;
    std::weak_ptr<bool> alive = alive_;
    auto live = [alive] {
        auto a = alive.lock();
        return a && *a;
    };
    engine::sdk::FullScreenAdEvents e;
    e.onLoaded = [this, live](const std::string&, const Info&) {
        // A successful load ends the streak, so the next failure waits 2 s again.
        if (live()) rewardedRetryAttempt = 0;
    };
    e.onLoadFailed = [this, live](const std::string&, const engine::sdk::AdError&) {
        if (!live()) return;
        ++rewardedRetryAttempt;
        // The counter is raised first, so the first failure already counts as one. The wrapper may
        // be destroyed during the wait, hence the second check inside the delayed action.
        Later([this, live] { if (live()) LoadRewardedAd(); }, rewardedRetryAttempt);
    };
    e.onDisplayed = [this, live](const std::string&, const Info&) {
        // Cleared for each video, so a reward from an earlier one cannot hide that this one was
        // closed early.
        if (live()) isRewardReceived = false;
    };
    // A video that never appeared is settled as a failure, and another load is requested.
    e.onDisplayFailed = [this, live, OnFail](const std::string&, const engine::sdk::AdError&, const Info&) {
        if (!live()) return;
        isShowingAds = false;
        if (OnFail) OnFail();
        LoadRewardedAd();
    };
    e.onClicked = [](const std::string&, const Info&) {};
    e.onHidden = [this, live, OnFail](const std::string&, const Info&) {
        if (!live()) return;
        isShowingAds = false;
        LoadRewardedAd();
        // Closing without a reward is what counts as failure. This relies on the reward event
        // arriving before the hidden one; then isRewardReceived is already true and only OnSuccess
        // has run.
        if (!isRewardReceived && OnFail) OnFail();
    };
    e.onRewardReceived = [this, live, OnSuccess](const std::string&, const engine::sdk::AdReward&, const Info&) {
        if (!live()) return;
        if (OnSuccess) OnSuccess();
        isRewardReceived = true;
    };
    e.onRevenuePaid = [live, OnRevenuePaid](const std::string&, const Info& info) {
        if (live() && OnRevenuePaid) OnRevenuePaid(info);
    };
    // Subscribing comes before the first load, so neither its success nor its failure goes
    // unhandled.
    Sdk().Subscribe(AdKind::Rewarded, std::move(e));
    LoadRewardedAd();
}

void ApplovinAds::LoadRewardedAd() {
    // An ad that is already waiting is kept instead of being requested again.
    if (!Sdk().IsReady(AdKind::Rewarded, RewardedAdUnitId)) Sdk().Load(AdKind::Rewarded, RewardedAdUnitId);
}

bool ApplovinAds::IsRewardReady() { return Sdk().IsReady(AdKind::Rewarded, RewardedAdUnitId); }

void ApplovinAds::ShowReward() {
    // While this is set, IsAppOpenAdsReady answers false. The hidden and display-failed handlers
    // clear it.
    isShowingAds = true;
    Sdk().Show(AdKind::Rewarded, RewardedAdUnitId);
}

void ApplovinAds::InitializeInterstitialAds(std::function<void()> onHiddentCallBack, RevenueCallback OnRevenuePaid) {
    using Info = engine::sdk::AdInfo;
    std::weak_ptr<bool> alive = alive_;
    auto live = [alive] {
        auto a = alive.lock();
        return a && *a;
    };
    // A closed ad and one that failed to display end the same way: the flag is cleared, the
    // callback runs, then the next ad is loaded. A caller waiting to continue is thus released in
    // both cases.
    auto closed = [this, live, onHiddentCallBack] {
        if (!live()) return;
        isShowingAds = false;
        if (onHiddentCallBack) onHiddentCallBack();
        LoadInterstitial();
    };
    engine::sdk::FullScreenAdEvents e;
    e.onLoaded = [this, live](const std::string&, const Info&) {
        if (live()) interstitialRetryAttempt = 0;
    };
    e.onLoadFailed = [this, live](const std::string&, const engine::sdk::AdError&) {
        if (!live()) return;
        ++interstitialRetryAttempt;
        Later([this, live] { if (live()) LoadInterstitial(); }, interstitialRetryAttempt);
    };
    e.onDisplayFailed = [closed](const std::string&, const engine::sdk::AdError&, const Info&) { closed(); };
    e.onHidden = [closed](const std::string&, const Info&) { closed(); };
    e.onRevenuePaid = [live, OnRevenuePaid](const std::string&, const Info& info) {
        if (live() && OnRevenuePaid) OnRevenuePaid(info);
    };
    Sdk().Subscribe(AdKind::Interstitial, std::move(e));
    LoadInterstitial();
}

// Unlike the rewarded load, this one asks the SDK without checking whether an ad is ready.
void ApplovinAds::LoadInterstitial() { Sdk().Load(AdKind::Interstitial, InterstitialAdUnitId); }
bool ApplovinAds::IsInterReady() { return Sdk().IsReady(AdKind::Interstitial, InterstitialAdUnitId); }
void ApplovinAds::ShowInter() {
    isShowingAds = true;
    Sdk().Show(AdKind::Interstitial, InterstitialAdUnitId);
}

void ApplovinAds::InitializeAppOpen(std::function<void()> OnHidden, RevenueCallback OnRevenuePaid) {
    using Info = engine::sdk::AdInfo;
    std::weak_ptr<bool> alive = alive_;
    auto live = [alive] {
        auto a = alive.lock();
        return a && *a;
    };
    engine::sdk::FullScreenAdEvents e;
    e.onRevenuePaid = [live, OnRevenuePaid](const std::string&, const Info& info) {
        if (live() && OnRevenuePaid) OnRevenuePaid(info);
    };
    e.onHidden = [this, live, OnHidden](const std::string&, const Info&) {
        if (!live()) return;
        isShowingAds = false;
        // The owner is told before the next app-open ad is requested.
        if (OnHidden) OnHidden();
        Sdk().Load(AdKind::AppOpen, AppOpenAdUnitId);
    };
    e.onLoaded = [this, live](const std::string&, const Info&) {
        if (live()) appopenRetryAttempt = 0;
    };
    e.onLoadFailed = [this, live](const std::string&, const engine::sdk::AdError&) {
        if (!live()) return;
        ++appopenRetryAttempt;
        Later([this, live] { if (live()) Sdk().Load(AdKind::AppOpen, AppOpenAdUnitId); }, appopenRetryAttempt);
    };
    Sdk().Subscribe(AdKind::AppOpen, std::move(e));
    Sdk().Load(AdKind::AppOpen, AppOpenAdUnitId);
}

// An app-open ad is held back while this wrapper believes another full-screen ad is up, even if
// the SDK has one loaded.
bool ApplovinAds::IsAppOpenAdsReady() { return !isShowingAds && Sdk().IsReady(AdKind::AppOpen, AppOpenAdUnitId); }
void ApplovinAds::ShowAppOpenAds() {
    isShowingAds = true;
    Sdk().Show(AdKind::AppOpen, AppOpenAdUnitId);
}

void ApplovinAds::InitializeBannerAds(RevenueCallback OnRevenuePaid) {
    // The flag is static and may be left over from an earlier wrapper; a stale true would make
    // ShowBanner return without showing the new view.
    isBannerShowed = false;
    engine::sdk::AdViewEvents e;
    std::weak_ptr<bool> alive = alive_;
    e.onRevenuePaid = [alive, OnRevenuePaid](const std::string&, const engine::sdk::AdInfo& info) {
        if (auto a = alive.lock(); a && *a && OnRevenuePaid) OnRevenuePaid(info);
    };
    Sdk().SubscribeView(AdKind::Banner, std::move(e));
    Sdk().CreateView(AdKind::Banner, BannerAdUnitId, engine::sdk::AdViewPosition::BottomCenter);
    Sdk().SetViewBackgroundColor(BannerAdUnitId, engine::Color(0, 0, 0, 1));
}

void ApplovinAds::ShowBanner() {
    // Repeated show calls stop here until HideBanner clears the flag. Hiding has no such check and
    // always reaches the SDK.
    if (isBannerShowed) return;
    Sdk().ShowView(BannerAdUnitId);
    isBannerShowed = true;
}

void ApplovinAds::HideBanner() {
    Sdk().HideView(BannerAdUnitId);
    isBannerShowed = false;
}

void ApplovinAds::SetBannerPosition(engine::sdk::AdViewPosition position) {
    // the stand-in has no move: the banner is made again at the new place
    Sdk().DestroyView(BannerAdUnitId);
    Sdk().CreateView(AdKind::Banner, BannerAdUnitId, position);
}

// ---- facade ----

namespace MultiplayerGames {
namespace {
// Unscaled time keeps the interstitial pacing independent of game pauses and slow motion.
float Now() { return engine::Time::unscaledTimeF(); }

// The facade's state lives for the run; a runtime reset (between tests) forgets it.
void EnsureResetHook() {
    // The local static makes the hook register once, however often Start and TryLog call this.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Runtime::AddResetHook(&ServiceManager::Reset);
}

void Send(const std::string& name, const std::vector<engine::sdk::EventParameter>& parameters) {
    engine::sdk::Sdk::Analytics().LogEvent(name, parameters);
}
}  // namespace

void ServiceManager::Start() {
    // A second facade destroys its own object and returns before it can replace the wrapper, the
    // scheduler or the callbacks of the first.
    if (Instance && Instance.get() != this) {
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    EnsureResetHook();
    engine::DontDestroyOnLoad(gameObject());
    Instance = this;
    try {
        applovinAds = std::make_shared<ApplovinAds>();
        // The scheduler is set before Init, because a failed load needs it for its retry. It looks
        // up Instance at each call, so a retry is dropped when no facade exists.
        ApplovinAds::DelayExecuteMethod = [](std::function<void()> action, float delay) {
            if (Instance) Instance->DelayMethod(std::move(action), delay);
        };
        // These lambdas read the static slots when an event arrives, so each show can install a
        // new callback without subscribing again.
        applovinAds->Init([] { if (OnAppOpenAction) OnAppOpenAction(); }, [] { if (OnInterAction) OnInterAction(); },
                          [] { if (OnRewardAction) OnRewardAction(true); }, [] { if (OnRewardAction) OnRewardAction(false); },
                          [self = engine::Ref<ServiceManager>(this)](const engine::sdk::AdInfo& info) {
                              if (self) self->OnRevenuePaid(info);
                          },
                          [] { engine::Log::Info("Applovin Ads Initialized"); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Ad set-up failed: ") + e.what());
    }
    // the readiness check is left to us: run it once, when the facade starts
    FirebaseInit();
}

bool ServiceManager::ShowReward(std::function<void(bool)> onReward) {
    if (isStaging) {
        Orvex::Commons::SetTimeout(this, [onReward] { if (onReward) onReward(true); }, 1);
        return true;
    }
    // On refusal onReward is neither stored nor called, so the caller must act on the false
    // result.
    if (!applovinAds || !applovinAds->IsRewardReady()) {
        Orvex::Contemplator::E("Not Readyy");
        if (onUnavailableAds) onUnavailableAds();
        return false;
    }
    // The callback is in place before the show call, so even an immediate display failure reaches
    // the right caller.
    OnRewardAction = std::move(onReward);
    applovinAds->ShowReward();
    // A rewarded video can push the next interstitial back but never bring it forward. With
    // interReadyTime at 146 and the default 30 s, a video at 110 leaves 146, while one at 120
    // moves it to 150.
    interReadyTime = std::max(interReadyTime, Now() + minDelayApterReward);
    TryLog("reward_shown");
    return true;
}

void ServiceManager::ShowInter(std::function<void()> onInterHide) {
    // If any of these conditions fails, no ad is shown and onInterHide runs at once below, so the
    // caller's flow continues either way.
    if (!isStaging && IsTimerInterReady() && applovinAds && applovinAds->IsInterReady()) {
        OnInterAction = std::move(onInterHide);
        applovinAds->ShowInter();
        // With the default 46 s, an interstitial at 200 blocks the next one until the clock has
        // passed 246.
        interReadyTime = Now() + interDelayTime;
        TryLog("inter_shown");
        return;
    }
    if (onInterHide) onInterHide();
}

void ServiceManager::ShowAppOpen(std::function<void()> onAppOpen) {
    OnAppOpenAction = std::move(onAppOpen);
    if (applovinAds) applovinAds->ShowAppOpenAds();
}

void ServiceManager::ShowBanner() {
    // Staging blocks showing only; HideBanner still goes through.
    if (!isStaging && applovinAds) applovinAds->ShowBanner();
}

void ServiceManager::HideBanner() {
    if (applovinAds) applovinAds->HideBanner();
}

void ServiceManager::Init() { Instance = this; }
bool ServiceManager::IsInterReady() { return applovinAds && applovinAds->IsInterReady(); }
bool ServiceManager::IsRewardReady() { return applovinAds && applovinAds->IsRewardReady(); }
// The comparison is strict, so the exact ready time is still too early. The initial 0 imposes no
// wait on the first interstitial once the clock is above zero.
bool ServiceManager::IsTimerInterReady() { return interReadyTime < Now(); }

// Analytics and attribution are reported in separate try blocks, so an exception in one does not
// cost the other its record.
void ServiceManager::OnRevenuePaid(const engine::sdk::AdInfo& info) {
    try {
        TryLog("ad_impression", {{"ad_platform", std::string("applovin_max_sdk")},
                                 {"ad_source", info.networkName},
                                 {"ad_unit_name", info.adUnitIdentifier},
                                 {"ad_format", info.adFormat},
                                 {"value", info.revenue},
                                 {"currency", std::string("USD")}});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Ad revenue event failed: ") + e.what());
    }
    try {
        engine::sdk::AttributionAdRevenue record;
        record.source = "applovin_max_sdk";
        record.revenue = info.revenue;
        record.currency = "USD";
        record.network = info.networkName;
        record.adUnit = info.adUnitIdentifier;
        record.placement = info.placement;
        engine::sdk::Sdk::Attribution().TrackAdRevenue(record);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Ad revenue record failed: ") + e.what());
    }
}

void ServiceManager::TryLog(const std::string& name, const std::vector<engine::sdk::EventParameter>& parameters) {
    // Events can be queued before any facade has started, so the reset hook is also ensured here.
    EnsureResetHook();
    if (failedInitFirebase) return;
    if (firebaseApp) {
        Send(name, parameters);
        return;
    }
    // Name and parameters are copied into the closure, since the caller's objects may be gone by
    // the time the queue is sent.
    waitingEvents.push_back([name, parameters] { Send(name, parameters); });
}

void ServiceManager::TryLog(const std::string& name) { TryLog(name, std::vector<engine::sdk::EventParameter>{}); }
// The single-value forms wrap their pair in a one-element list, so every event passes the same
// readiness check.
void ServiceManager::TryLog(const std::string& name, const std::string& key, int64_t value) { TryLog(name, {{key, value}}); }
void ServiceManager::TryLog(const std::string& name, const std::string& key, const std::string& value) {
    TryLog(name, {{key, value}});
}

void ServiceManager::FirebaseInit() {
    engine::sdk::Sdk::Analytics().CheckAndFixDependencies([](engine::sdk::DependencyStatus status) {
        // answered on a worker thread: the queue is only touched on the main thread
        GameHManager::ExecuteOnMainThread([status] {
            if (status == engine::sdk::DependencyStatus::Available) {
                // The flag is set before the queue is drained, so an event logged by one of the
                // sends goes out directly instead of joining the queue. Queued events leave in the
                // order they were logged.
                firebaseApp = true;
                while (!waitingEvents.empty()) {
                    // The entry is taken out and removed before it runs, so it does not depend on
                    // the queue staying unchanged.
                    auto send = std::move(waitingEvents.front());
                    waitingEvents.pop_front();
                    if (send) send();
                }
                return;
            }
            Orvex::Contemplator::E(engine::fmt::Format("Could not resolve all Firebase dependencies: {0}", engine::sdk::ToString(status)));
            // From here TryLog discards new events until Reset clears this flag.
            failedInitFirebase = true;
        });
    });
}

void ServiceManager::DelayMethod(std::function<void()> action, float delay) { Orvex::Commons::SetTimeout(this, std::move(action), delay); }

void ServiceManager::Reset() {
    Instance.reset();
    // Dropping the last owner runs the wrapper's destructor, which turns any SDK event still to
    // come into a no-op.
    applovinAds.reset();
    ApplovinAds::DelayExecuteMethod = nullptr;
    ApplovinAds::isBannerShowed = false;
    firebaseApp = false;
    failedInitFirebase = false;
    OnRewardAction = nullptr;
    OnInterAction = nullptr;
    OnAppOpenAction = nullptr;
    interReadyTime = 0;
    // Events that were never sent are discarded, so they cannot turn up in the next run.
    waitingEvents.clear();
}

}  // namespace MultiplayerGames
