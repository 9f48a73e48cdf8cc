/*
 * Connects the ad handlers to the mediation SDK. SDKInitializer starts the SDK once and queues
 * work until it is ready. Each handler's constructor hands it a step that subscribes to the SDK's
 * events and then calls _OnSDKInitComplete. From there SDK events pass through Guard into the
 * handler's entry points, and paid impressions also go to AnalyticsLogger. Queued work and events
 * check the handler's alive flag first, because either can arrive after the handler is destroyed.
 */
#include "services/ads/MaxMediation.h"

#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "framework/base/Contemplator.h"
#include "services/ads/AdConfiguration.h"
#include "services/ads/AnalyticsLogger.h"

namespace Orvex {
namespace {

using engine::sdk::AdKind;
engine::sdk::IAdMediation& Sdk() { return engine::sdk::Sdk::Mediation(); }

// Runs `f` on the handler only while it lives.
template <typename F>
auto Guard(AdsHandler* h, const std::shared_ptr<bool>& alive, F f) {
    // Held weakly, so a callback the SDK keeps does not prolong the flag's life. The raw handler
    // pointer is used only after both tests: the flag still exists and is still true.
    std::weak_ptr<bool> weak = alive;
    // The generic argument list lets one wrapper serve events with different parameters; f must
    // accept the handler followed by exactly those.
    return [h, weak, f](const auto&... args) {
        if (auto a = weak.lock(); a && *a) f(h, args...);
    };
}

}  // namespace

// ---- SDK initializer ----

void MaxMediation::SDKInitializer::EnsureStarted() {
    if (started_) return;
    started_ = true;
    // Tells this start from earlier ones. If Reset follows start 1 and a new start makes it 2, a
    // late answer to the first holds 1 and is ignored; started_ alone would be true again and let
    // it through.
    const int generation = ++generation_;
    Sdk().OnInitialized([generation] {
        if (!started_ || generation != generation_) return;
        // The queue is taken out before it runs, so an action queued meanwhile lands in an empty
        // slot and is not wiped.
        std::function<void()> queued = std::move(initCompleteAction);
        initCompleteAction = nullptr;
        if (queued) {
            queued();
            engine::Log::Info("Invoking queued actions");
        }
    });
    // The listener above and the key are both in place before Initialize, so an answer that comes
    // at once is not missed.
    Sdk().SetSdkKey(Configuration::AdConfiguration::MaxSdkKey());
    Sdk().Initialize();
}

// Runs the action now, inside this call, if the SDK is ready, and otherwise after those already
// waiting. Callers must cope with both timings. An empty action only starts the SDK.
void MaxMediation::SDKInitializer::RunOrWaitForInit(std::function<void()> action) {
    EnsureStarted();
    if (!action) return;
    if (IsInitialized()) {
        action();
        return;
    }
    if (!initCompleteAction) {
        initCompleteAction = std::move(action);
    } else {
        // Wraps the waiting work and the new action into one function, keeping call order: A, B,
        // then C becomes ((A, B), C). A handler's subscription thus runs before shows queued
        // later. Neither call needs a null test, since empty actions were turned away above.
        initCompleteAction = [first = std::move(initCompleteAction), next = std::move(action)] {
            first();
            next();
        };
    }
    Contemplator::W("MaxSDK has not been initialized. Action was pushed into queue");
}

bool MaxMediation::SDKInitializer::IsInitialized() {
    // Merely asking starts the SDK, so a readiness check on an app-open or rewarded handler can be
    // what launches it.
    EnsureStarted();
    return Sdk().IsInitialized();
}

void MaxMediation::SDKInitializer::Reset() {
    // Waiting actions are dropped without running. generation_ is deliberately not set back, since
    // reusing a number would make an old answer look current.
    initCompleteAction = nullptr;
    started_ = false;
}

// ---- shared event wiring ----

AdInfo MaxMediation::RevenueRecord(const std::string& unitID, const engine::sdk::AdInfo& info) {
    AdInfo r;
    r.revenueInUSD = info.revenue;
    r.networkName = info.networkName;
    // The unit comes from the event's own argument, not from the identifier inside info.
    r.adUnitIdentifier = unitID;
    r.placement = info.placement;
    return r;
}

// Builds the event set shared by the full-screen kinds. The two flags leave onRewardReceived or
// onClicked unset for kinds that don't want them, so those events never reach such a handler.
engine::sdk::FullScreenAdEvents MaxMediation::FullScreenEvents(AdsHandler* handler, const std::shared_ptr<bool>& alive,
                                                               bool withReward, bool withClick) {
    using engine::sdk::AdError;
    using engine::sdk::AdReward;
    using Info = engine::sdk::AdInfo;
    engine::sdk::FullScreenAdEvents e;
    e.onLoaded = Guard(handler, alive, [](AdsHandler* h, const std::string& unit, const Info&) { h->_OnAdLoadedOK(unit); });
    e.onLoadFailed = Guard(handler, alive, [](AdsHandler* h, const std::string& unit, const AdError& err) {
        h->_OnAdLoadedFailed(unit, err.message);
    });
    e.onDisplayed = Guard(handler, alive, [](AdsHandler* h, const std::string& unit, const Info&) { h->_OnAdDisplayedOK(unit); });
    e.onDisplayFailed = Guard(handler, alive, [](AdsHandler* h, const std::string& unit, const AdError& err, const Info&) {
        h->_OnAdDisplayFailed(unit, err.message);
    });
    if (withClick)
        e.onClicked = Guard(handler, alive, [](AdsHandler* h, const std::string& unit, const Info&) { h->_OnAdClicked(unit); });
    e.onHidden = Guard(handler, alive, [](AdsHandler* h, const std::string& unit, const Info&) { h->_OnAdDismissed(unit); });
    if (withReward)
        e.onRewardReceived = Guard(handler, alive, [](AdsHandler* h, const std::string&, const AdReward& reward, const Info&) {
            // Only the amount is passed on; the unit that earned it is not in the record.
            AdInfo r;
            r.userReward = reward.amount;
            h->_OnUserRewardPaid(r);
        });
    e.onRevenuePaid = Guard(handler, alive, [](AdsHandler* h, const std::string& unit, const Info& info) {
        h->_OnAdRevenuePaid(RevenueRecord(unit, info));
        // Analytics gets the SDK's full record, which has the ad format that RevenueRecord leaves
        // out. Being inside Guard, the report is sent only while the handler lives.
        AnalyticsLogger::Analytics_SendEvent_ViewAds(info, "applovin_max_sdk");
    });
    return e;
}

// ---- interstitial ----

MaxMediation::Interstitial::Interstitial() : AdsHandler(MediationNetwork::Max, AdsType::Interstitial) {
    // With the SDK already up, this runs inside the constructor, before the manager has set its
    // callbacks. It must stay in this class and not move to AdsHandler's constructor, where the
    // four operations are still pure virtual.
    SDKInitializer::RunOrWaitForInit([this, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); !a || !*a) return;
        // Subscribed before _OnSDKInitComplete, so events from any load it starts find their
        // listener.
        Sdk().Subscribe(AdKind::Interstitial, FullScreenEvents(this, alive_, false, false));
        _OnSDKInitComplete();
    });
}
// These operations go straight to the SDK, without the start and wait that the app-open and
// rewarded handlers use.
bool MaxMediation::Interstitial::IsAdWithIDReady(const std::string& unitID) { return Sdk().IsReady(AdKind::Interstitial, unitID); }
void MaxMediation::Interstitial::LoadAdWithID(const std::string& unitID) { Sdk().Load(AdKind::Interstitial, unitID); }
void MaxMediation::Interstitial::ShowAdWithID(const std::string& unitID) { Sdk().Show(AdKind::Interstitial, unitID); }
// Nothing here takes down a full-screen ad, so HideAllAds leaves one on screen.
void MaxMediation::Interstitial::HideAdWithID(const std::string&) {}

// ---- banner ----

MaxMediation::Banner::Banner() : AdsHandler(MediationNetwork::Max, AdsType::Banner) {
    SDKInitializer::RunOrWaitForInit([this, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); !a || !*a) return;
        using Info = engine::sdk::AdInfo;
        // Only load, click and revenue events are wired, so displayed and dismissed callbacks set
        // on this handler get no call from the SDK.
        engine::sdk::AdViewEvents e;
        e.onLoaded = Guard(this, alive_, [](AdsHandler* h, const std::string& unit, const Info&) { h->_OnAdLoadedOK(unit); });
        e.onLoadFailed = Guard(this, alive_, [](AdsHandler* h, const std::string& unit, const engine::sdk::AdError& err) {
            h->_OnAdLoadedFailed(unit, err.message);
        });
        e.onClicked = Guard(this, alive_, [](AdsHandler* h, const std::string& unit, const Info&) { h->_OnAdClicked(unit); });
        e.onRevenuePaid = Guard(this, alive_, [](AdsHandler* h, const std::string& unit, const Info& info) {
            h->_OnAdRevenuePaid(RevenueRecord(unit, info));
            AnalyticsLogger::Analytics_SendEvent_ViewAds(info, "applovin_max_sdk");
        });
        Sdk().SubscribeView(AdKind::Banner, std::move(e));
        _OnSDKInitComplete();
    });
}
// Reported ready even before loading, so a show is not refused early; ShowAdWithID does the
// waiting instead.
bool MaxMediation::Banner::IsAdWithIDReady(const std::string&) { return true; }
void MaxMediation::Banner::LoadAdWithID(const std::string& unitID) {
    // For a banner, loading means creating its view, which is then given an opaque black
    // background.
    Sdk().CreateView(AdKind::Banner, unitID, engine::sdk::AdViewPosition::BottomCenter);
    Sdk().SetViewBackgroundColor(unitID, engine::Color(0, 0, 0, 1));
}
// A scene can ask for its banner in its first frame, before the SDK has started and the banner's
// view exists: the show (and a hide after it, in order) waits for the start, like the other kinds.
void MaxMediation::Banner::ShowAdWithID(const std::string& unitID) {
    // The unit id is copied and the handler itself is not captured, so the waiting action touches
    // nothing that may be gone. A show and a hide both asked for before the start run in that
    // order, and the banner ends hidden.
    SDKInitializer::RunOrWaitForInit([unitID, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); !a || !*a) return;
        Contemplator::Log("Showed Banner " + unitID);
        Sdk().ShowView(unitID);
    });
}
void MaxMediation::Banner::HideAdWithID(const std::string& unitID) {
    SDKInitializer::RunOrWaitForInit([unitID, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); a && *a) Sdk().HideView(unitID);
    });
}

// ---- app-open ----

MaxMediation::OpenAds::OpenAds() : AdsHandler(MediationNetwork::Max, AdsType::OpenApp) {
    SDKInitializer::RunOrWaitForInit([this, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); !a || !*a) return;
        // No reward event, but clicks are reported, unlike for interstitials.
        Sdk().Subscribe(AdKind::AppOpen, FullScreenEvents(this, alive_, false, true));
        _OnSDKInitComplete();
    });
}
bool MaxMediation::OpenAds::IsAdWithIDReady(const std::string& unitID) {
    // The start test comes first, so the SDK is not asked about a unit before it is ready.
    return SDKInitializer::IsInitialized() && Sdk().IsReady(AdKind::AppOpen, unitID);
}
void MaxMediation::OpenAds::LoadAdWithID(const std::string& unitID) {
    SDKInitializer::RunOrWaitForInit([unitID, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); a && *a) Sdk().Load(AdKind::AppOpen, unitID);
    });
}
void MaxMediation::OpenAds::ShowAdWithID(const std::string& unitID) {
    // May be postponed until the start, so returning from here does not mean the ad is up; the
    // displayed event tells that.
    SDKInitializer::RunOrWaitForInit([unitID, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); a && *a) Sdk().Show(AdKind::AppOpen, unitID);
    });
}
void MaxMediation::OpenAds::HideAdWithID(const std::string&) {}

// ---- rewarded ----

MaxMediation::Rewarded::Rewarded() : AdsHandler(MediationNetwork::Max, AdsType::Rewarded) {
    SDKInitializer::RunOrWaitForInit([this, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); !a || !*a) return;
        // The one kind that subscribes to rewards, which arrive through _OnUserRewardPaid
        // separately from the dismissal.
        Sdk().Subscribe(AdKind::Rewarded, FullScreenEvents(this, alive_, true, true));
        _OnSDKInitComplete();
    });
}
bool MaxMediation::Rewarded::IsAdWithIDReady(const std::string& unitID) {
    return SDKInitializer::IsInitialized() && Sdk().IsReady(AdKind::Rewarded, unitID);
}
void MaxMediation::Rewarded::LoadAdWithID(const std::string& unitID) {
    SDKInitializer::RunOrWaitForInit([unitID, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); a && *a) Sdk().Load(AdKind::Rewarded, unitID);
    });
}
void MaxMediation::Rewarded::ShowAdWithID(const std::string& unitID) {
    // A show still waiting when the handler is destroyed is dropped silently, with no failure
    // event.
    SDKInitializer::RunOrWaitForInit([unitID, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); a && *a) Sdk().Show(AdKind::Rewarded, unitID);
    });
}
void MaxMediation::Rewarded::HideAdWithID(const std::string&) {}

}  // namespace Orvex
